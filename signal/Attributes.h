#pragma once
// Traces derived from one trace: the complex-trace attributes through a frequency-domain
// Hilbert transform, the repair of clipped and of wrapped-around 16-bit data, band-limited
// random noise and a plain time shift. Traces are sample arrays used from index 1; source and
// destination are different arrays.
#include <cstdint>
#include <string_view>

#include "signal/TraceFilters.h"

namespace processing {

// Attribute `name` of source[1..n] (n a power of two, 2..65536; elements above 65500 count as
// 0) over samples 1..n: "envelope" sqrt(x^2 + h^2) with h the quadrature trace;
// "instant.frequency" |10^6/(2 pi) * (h x' - x h') / (x^2 + h^2)| with the derivatives by
// central differences over `interval` (the sample interval times 1000), 0 at samples 1 and n;
// "instant.phase/cont." the phase angle 0..2 pi plus pi for every jump of more than pi/2;
// any other name the phase angle 0..2 pi. `error` is set (and nothing computed) when
// interval <= 0 or n is not a power of two within that range.
void CalcHilbertAttribute(const FilterArray& source, FilterArray& destination, int32_t n, float interval,
                          std::string_view name, bool& error);

// Declipping: runs of samples at or above `threshold` in magnitude (from sample 3 to
// NumberOfSamples - 2) that are flat - or, in threshold mode, merely above the threshold - are
// replaced by the cubic through the two input samples on either side. The result is multiplied
// by `scale`. Samples 1..NumberOfSamples.
void DeclipTrace(const FilterArray& source, FilterArray& destination, float scale, float threshold,
                 bool thresholdMode);

// Unwrapping of 16-bit data that wrapped around: after a jump of at least `wrapValue` the
// samples up to the jump back are moved by wrapValue to continue from the sample before the
// jump. The result is multiplied by `scale`. Samples 1..NumberOfSamples.
void UnwrapTrace(const FilterArray& source, FilterArray& destination, float scale, float wrapValue);

// Adds random noise of `percent` of fileMaxAmplitude to samples 1..NumberOfSamples, shaped in
// the frequency domain around noiseFrequency: noiseType 0 white (cut above twice the nominal
// frequency), 1 normal, 2 exponential, 3 self-similar. `noise` is work space of at least the
// next power of two of the sample count (at most 32768 samples are shaped; longer traces get
// the unshaped noise beyond). Draws from the C library generator.
void AddRandomNoise(const FilterArray& source, FilterArray& destination, FilterArray& noise, float percent,
                    float noiseFrequency, float fileMaxAmplitude, int32_t noiseType);

// Shifts samples 1..NumberOfSamples by round(shift / TimeIncrement) samples toward earlier
// times (a negative shift toward later times), filling with 0.
void ShiftTraceByTime(const FilterArray& source, FilterArray& destination, float shift);

}  // namespace processing
