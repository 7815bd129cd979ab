#pragma once
// Zero-phase time-domain Butterworth band-pass (ten poles: five 4th-order sections run forwards
// and backwards) and its coefficient design by the bilinear transform with prewarping.
#include <cstdint>

#include "signal/ProcessingState.h"
#include "signal/TraceFilters.h"

namespace processing {

// Designs sections 1..sectionCount (at most 5) for the corners fLow and fHigh; interval in the
// reciprocal unit of the frequencies (f * interval in cycles per sample). Corners are clamped
// to 0 .. just below the Nyquist frequency.
void ButterworthBandpassDesign(double fLow, double fHigh, double interval, int32_t sectionCount,
                               ButterworthCoefficients& sections);

// Filters source[1..n] (n at most 65500) forwards and backwards into destination[1..n]; source
// is overwritten by the forward pass, extended by up to 50 samples of the filter's tail within
// the 65500 samples. When designNeeded is set the sections are designed for (f1, f2) first; with
// timeDependent they are redesigned before every sample for corners moving linearly from
// (f1, f2) at the first sample to (f3, f4) at sample n. designNeeded is false on return.
void ButterworthBandpassTrace(FilterArray& source, FilterArray& destination, int32_t n, double f1, double f2,
                              double f3, double f4, double interval, bool& designNeeded, bool timeDependent);

}  // namespace processing
