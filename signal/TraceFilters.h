#pragma once
// Per-trace window filters on sample arrays used from index 1 (element i is sample i). Source
// and destination are different arrays; no routine allocates, reads a file or shows a message.
#include <cstdint>

#include "shell/profile/ProfileState.h"

namespace processing {

// A trace as the filters take it: 65537 singles, samples from index 1.
using FilterArray = shell::SampleArray;

// destination[i], i = 1..NumberOfSamples: the mean of source[i + o] over the offsets
// o = first..last whose position lies within 1..65500 (positions past the trace's last sample
// count with what the array holds there); source[i] when no position qualifies. Sums are
// single precision.
void RunningMeanTrace(const FilterArray& source, FilterArray& destination, int32_t first, int32_t last);

// Dewow: destination[j] := source[j] - the mean of source[j + first .. j + last] clipped to
// 1..count (0 when no position lies there), j = 1..count (at most 65500). The window sum is
// carried from sample to sample in single precision and never recomputed. Returns the number of
// samples in the last window.
int32_t SubtractRunningMean(const FilterArray& source, FilterArray& destination, int32_t count, int32_t first,
                            int32_t last);

// Jump-triggered median filter: destination[i] := source[i] where |source[i] - source[i - 1]|
// (|source[2] - source[1]| for i = 1) is below threshold, else the value at slot 0 of the window
// source[i + first .. i + last] sorted ascending (the trace's first and last sample stand in
// for positions outside 1..count). The window has room for offsets -1024..1024 and must hold
// slot 0: first is limited to -1024..0 and last to 0..1024 (written back). count is limited to
// 1..65500.
void MedianFilterTrace(const FilterArray& source, FilterArray& destination, int32_t count, int32_t& first,
                       int32_t& last, float threshold);

}  // namespace processing
