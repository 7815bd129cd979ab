#pragma once
// Shorthands for what the step routines read: the current processing step and the input trace
// that the trace loop has read.
#include <cstdint>

#include "shell/profile/ProcessingStepRecord.h"
#include "shell/profile/ProfileState.h"
#include "signal/TraceFilters.h"

namespace processing {

inline shell::ProcessingStep& Step() { return shell::StepGlobals.CurrentStep; }
inline FilterArray& InputSamples() { return shell::Traces.TraceBuffer; }
inline int32_t InputSampleCount() { return shell::InputHeader.InputNumberOfSamples; }

}  // namespace processing
