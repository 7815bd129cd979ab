#pragma once
// The 2D filters that the time-slice filter of 3D-files (TimeSliceFilter3D.h) runs on every time
// slice, in memory, chosen by step name from one table (TimeSliceFilterChoice.cpp).
#include <cstdint>
#include <span>
#include <string_view>

#include "shell/profile/ProcessingStepRecord.h"

namespace processing {

// One time slice of a 3D-file as a 2D section: Traces trace positions (along the lines) of
// Samples values each (one per line), trace after trace: Values[t * Samples + s] is trace
// position t + 1 of line s + 1. Positions missing from short lines are 0. In a 16-bit data format
// the values are whole numbers within -32760..32760, as a profile of that format stores them.
struct TimeSlice {
  std::span<float> Values;
  int32_t Traces = 0;
  int32_t Samples = 0;
};

// A slice filter: filters `slice` in place with the parameters of `step` (CurrentStep as the
// runner prepared it) and returns true. `stop` is the cancel flag, set by the Cancel button
// while pending window messages are handled; a filter that handles them itself tests it and
// returns false when it is set. A slice the filter cannot take is told with a message and gives
// false. After false the time-slice run writes no output. The filter shows no progress of its
// own and draws no previews; the caller rounds the result as the data format stores it.
using TimeSliceFilter = bool (*)(TimeSlice& slice, const shell::ProcessingStep& step, const bool& stop);

// A step's slice filter, and whether several slices may be filtered at once on the worker
// threads: such a filter shows nothing, handles no window messages, tells no message and keeps
// no state between calls (the Cancel is then tested between the groups of slices).
struct StepSliceFilter {
  TimeSliceFilter Filter = nullptr;
  bool Concurrent = false;
};

// The slice filter of step `stepName`; no Filter when the step has none.
StepSliceFilter FindTimeSliceFilter(std::string_view stepName);

}  // namespace processing
