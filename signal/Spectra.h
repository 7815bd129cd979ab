#pragma once
// Amplitude and phase spectra of one trace. The transform length n must be a power of two from
// 2 to 65536; for any other length the output and the increment are left as they are.
#include <cstdint>

#include "signal/TraceFilters.h"

namespace processing {

// destination[k], k = 1..n/2: sqrt(2 * |pair k|^2) * 0.001 * dt of the packed spectrum of
// source[1..n] (pair 1, frequency 0 and Nyquist, is 0). May run in place. Source elements above
// 65500 are set to 0. frequencyIncrement := 1000 / (dt * n), 0 when that product is not positive.
void CalcAmplitudeSpectrum(FilterArray& source, FilterArray& destination, int32_t n, float dt,
                           float& frequencyIncrement);
// The amplitudes of CalcAmplitudeSpectrum from the spectrum[1..n] that ForwardSpectrumWithoutPairOne
// made; may run in place.
void AmplitudesOfSpectrum(const FilterArray& spectrum, FilterArray& destination, int32_t n, float dt);

// destination[k], k = 1..n/2: the angle of pair k in 0..2*pi (0 for pair 1). As above otherwise.
void CalcPhaseSpectrum(FilterArray& source, FilterArray& destination, int32_t n, float dt, float& frequencyIncrement);

}  // namespace processing
