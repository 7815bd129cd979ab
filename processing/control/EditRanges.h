#pragma once
// The edit list of the trace loop: the merged range table built from it, its preparation
// before the loop, and the value it gives at the current trace.
#include <cstdint>
#include <span>

#include "processing/control/TraceRun.h"

namespace processing {

// Builds the range table from the edit list: row 1 the first trace, row 3 the last trace
// (Values rounded; the two exchanged when the end lies before the start), sorted by start and
// merged where ranges overlap; run.EditRangeCount is the number of ranges after merging.
// With `singleTraces` every range is the single trace of its entry.
void BuildEditRangeTable(TraceRun& run, bool singleTraces = false);

// Sorts the edit list by trace number, notes the value range, with `separateEqual` makes equal
// trace numbers strictly increasing, removes entries repeating the trace number before them and
// starts the list walk at entry 1 (BaseShift 0).
void PrepareEditList(TraceRun& run, bool separateEqual = false);

// Whether the current trace lies in range run.EditIndex, after moving on past the ranges that
// end before it.
bool CurrentTraceInRange(TraceRun& run);

// The value of the edit list at the current trace: the first entry's value before it, the last
// entry's after it, linear in between (the first one's value between equal trace numbers).
// The walk only moves forward. `sample` := (value - StartTime) / TimeIncrement rounded, at
// least 0 unless `allowNegative`.
float InterpolateEditValue(TraceRun& run, bool allowNegative, int32_t& sample);

// The same rule over `count` points sorted by trace number, point i (from 1; index 0 unused)
// at trace traces[i] with value values[i] (each span of at least 2 places); run.EditIndex
// walks them.
float InterpolatePointValue(TraceRun& run, std::span<const int32_t> traces, std::span<const float> values,
                            int32_t count, bool allowNegative, int32_t& sample);

}  // namespace processing
