#pragma once
// Autocorrelation of a trace window and correlation of traces with a reference trace.
// Arrays are sample arrays used from index 1.
#include <cstdint>

#include "signal/TraceFilters.h"

namespace processing {

// Normalised autocorrelation of x[1..w] into r: r[j + 1] is lag j (r[1] = 1). Windows up to 512
// samples go through the transform (x is padded with zeros in place), larger ones, or direct
// set on entry, through direct sums (r[1..w + 1]); direct is set when the sums were used.
// w is limited to 65500.
void AutocorrelateTrace(FilterArray& x, FilterArray& r, bool& direct, int32_t w);

// Correlation of reference[1..q] with the trace: destination[i], i = 1..n, is the sum of
// reference[k] * trace[i + k] (oneSided) or trace[i + k - q div 2] over the terms within 1..n,
// divided by the square root of their count and by scale (0 when that is not positive).
// q is limited to 0..n and n to 0..65500 (q written back).
void CorrelateWithReference(const FilterArray& reference, const FilterArray& trace, FilterArray& destination,
                            int32_t n, int32_t& q, float scale, bool oneSided);

// The same correlation for destination[first..last] alone (within 1..n), the other places left
// as they are: the values equal those of CorrelateWithReference. For a search over a few lags.
void CorrelateWithReferenceAt(const FilterArray& reference, const FilterArray& trace, FilterArray& destination,
                              int32_t n, int32_t& q, float scale, bool oneSided, int32_t first, int32_t last);

// The even part of the same correlation through the transform of length NextPowerOfTwo(n):
// destination[1..that length], divided by sqrt(q) * q * scale when that is positive.
void CorrelateWithReferenceFFT(const FilterArray& reference, const FilterArray& trace, FilterArray& destination,
                               int32_t n, int32_t& q, float scale, bool oneSided);

}  // namespace processing
