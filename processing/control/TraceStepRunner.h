#pragma once
// The trace-processing step runner: runs the current step of the trace-processing window
// (StepGlobals.CurrentStep, chosen by its exact name) over the primary profile
// (DataFileNames[1]) and writes the output profile (Globals.OutputFileName with its header
// FileHeader.OutputHeaderFileName), the step appended to the output header's history.
#include <string_view>

#include "processing/control/TraceRun.h"

namespace processing {

// `cancel` is the global cancel flag (platform::CancelProcessing), polled after every trace; a
// Cancel set by the caller stops the run before anything is opened. `failed` tells a failed
// run; `handled` is false when the step name is not one of this runner's, and then nothing has
// been opened or written. With `buildName` the output names come from the processing label
// (BuildOutputFileName); `clearLog` empties the processing-status log first.
void RunTraceProcessingStep(bool& failed, bool& cancel, bool& handled, bool buildName, bool clearLog,
                            TraceRunOptions& options);

// Names of the trace-processing steps that a file routine of the processing steps library
// carries out: the runner refuses them.
bool IsTraceRoutineStep(std::string_view name);

}  // namespace processing
