#pragma once
// The step names of the trace-processing window's five step groups, in form order. A step
// name is the caption of its radio button and the key of the step in flows and histories.
#include <vector>

#include "processing/forms/TraceInterpolationProcessing.h"

namespace processing {

// The names of `group` (empty for TraceStepGroup::None).
const std::vector<const char*>& TraceStepNamesOfGroup(TraceStepGroup group);

}  // namespace processing
