#pragma once
// Running order statistics (median and its relatives) over a sliding window of a trace, kept as
// a sorted window that is updated by binary search per sample: O(count * log w) comparisons for
// a window of w samples, instead of sorting every window anew.
#include <cstdint>

#include "signal/TraceFilters.h"

namespace processing {

// destination[i], i = 1..count (limited to 1..65500): the value of rank `rank` (0 = smallest,
// limited to the window) among source[i + o], o = first..last (first <= last; the window is
// swapped otherwise), positions outside 1..count taking the first or last sample. The median of
// a centred window of L samples is rank L div 2.
void RunningOrderStatistic(const FilterArray& source, FilterArray& destination, int32_t count, int32_t first,
                           int32_t last, int32_t rank);

}  // namespace processing
