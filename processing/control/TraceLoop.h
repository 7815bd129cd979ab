#pragma once
// The trace loop of the trace-processing runner: every input trace read and handed to the
// step, one after the other or, for a step that allows it (LoopStep::ComputeTrace), several at
// once on worker threads with the same output.
#include <cstdint>

#include "processing/control/StepRunSupport.h"
#include "processing/control/TraceLoopSteps.h"

namespace processing {

enum class TraceLoopEnd {
  Done,        // every input trace, or the step or Cancel ended the loop
  ReadFailed,  // input trace CurrentTrace could not be read
  Aborted,     // the step aborted the run
};

// Runs run.LoopIndex from 1 over the input traces (InputHeader), the trace buffers cleared for
// `cleared` samples from index 1 before every trace, and the progress after every trace. Cancel
// and an EndLoop of the step end the loop after the trace; traces read ahead of that point are
// not written.
TraceLoopEnd RunTraceLoop(TraceRun& run, const LoopStep& step, TraceLoopProgress& progress, int32_t cleared);

}  // namespace processing
