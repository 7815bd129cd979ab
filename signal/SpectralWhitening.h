#pragma once
// Spectral whitening of one trace: "norm frequ.bands" scales ten frequency bands between f1 and
// f2 to a common envelope, "add derivatives" adds weighted derivatives of the band-passed trace.
// n is the transform length (a power of two, at most 65536); interval is the sample interval
// times 1000 as the frequency filter takes it.
#include <cstdint>

#include "signal/TraceFilters.h"

namespace processing {

void WhitenFrequencyBands(const FilterArray& source, FilterArray& destination, int32_t n, float interval, float f1,
                          float f2, float nyquist, float scale);

void WhitenByDerivatives(const FilterArray& source, FilterArray& destination, int32_t n, float interval, float f1,
                         float f2, float nyquist, float scale);

// gain[i], i = 1..n (at most 65500): from the envelope env[i], the median of |trace| over
// i - 10 .. i + 10 (the end samples stand in outside 1..n). resetMaximum sets maximum to the
// largest envelope first. inverse: maximum / env (1 where env is 0); otherwise env / maximum
// (a zero maximum counts as 1).
void MedianEnvelopeGain(const FilterArray& trace, FilterArray& gain, int32_t n, bool inverse, bool resetMaximum,
                        float& maximum);

}  // namespace processing
