#include "processing/control/TraceLoop.h"

#include <algorithm>
#include <memory>
#include <span>

#include "processing/control/SequentialTraceReader.h"
#include "processing/control/TraceBatches.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace processing {

namespace {

// The next input trace read and handed to the step; false when the loop ends there (`end`
// says how).
bool RunNextTraceAlone(TraceRun& run, const LoopStep& step, TraceLoopProgress& progress, int32_t cleared,
                       TraceLoopEnd& end) {
  FilterArray& in = shell::Traces.TraceBuffer;
  ++run.CurrentTrace;
  ClearTraceBuffer(in, cleared);
  ClearTraceBuffer(run.Out, cleared);
  if (!shell::ReadTrace(run.Input, in, shell::InputHeader.InputNumberOfSamples)) {
    end = TraceLoopEnd::ReadFailed;
    return false;
  }
  const TraceAction action = step.Trace(run);
  if (action == TraceAction::Abort) {
    end = TraceLoopEnd::Aborted;
    return false;
  }
  progress.AfterTrace(run.LoopIndex, in);
  return !(run.Cancel || action == TraceAction::EndLoop);
}

// A worker's compute: the step's ComputeTrace on the thread's own copies of the run state as
// the traces before the batches left it.
TraceBatchCompute MakeLoopStepCompute(const TraceRun& run, const LoopStep& step) {
  auto state = std::make_shared<TraceWorkState>();
  state->Step = shell::StepGlobals.CurrentStep;
  state->Filter = run.Filter;
  state->WorkCurve = std::make_unique<FilterArray>(run.WorkCurve);
  return [state, &step](FilterArray& in, FilterArray& out, int32_t traceNo) {
    TraceWork work{*state, in, out, traceNo};
    step.ComputeTrace(work);
  };
}

// The traces from run.LoopIndex on in batches, one output trace per input trace, written in
// order with the progress, Cancel and write failures of the loop one trace at a time. The
// trace buffer gets the input trace where the progress shows it and where the loop or a batch
// ends. The threads read the header globals meanwhile, so the writing waits for them when it
// changes the format.
TraceLoopEnd RunLoopStepBatches(TraceRun& run, const LoopStep& step, TraceLoopProgress& progress, int32_t cleared) {
  FilterArray& buffer = shell::Traces.TraceBuffer;
  const int32_t inSamples = shell::InputHeader.InputNumberOfSamples;
  const auto putInput = [&buffer, inSamples, cleared](std::span<const float> in) {
    std::copy(in.begin() + 1, in.end(), buffer.begin() + 1);
    ClearTraceBuffer(buffer, cleared, inSamples);
  };
  TraceLoopEnd end = TraceLoopEnd::Done;
  TraceBatchLoop loop;
  loop.Traces = shell::InputHeader.InputNumberOfTraces - run.LoopIndex + 1;
  loop.InSamples = inSamples;
  loop.OutSamples = std::min<int32_t>(shell::FileHeader.NumberOfSamples, shell::MaxNumberOfSamples);
  loop.Cleared = cleared;
  loop.FirstTraceNo = run.OutputTraceCount + 1;
  loop.WriteWhileWorking = run.OutputFormat == run.InputFormat;
  loop.MakeCompute = [&run, &step] { return MakeLoopStepCompute(run, step); };
  loop.Take = [&](std::span<const float> in, std::span<const float> out, bool lastOfBatch) {
    ++run.CurrentTrace;
    const TraceAction action = WriteRebuiltTrace(run, out, TraceLimit::Untested);
    const bool put = lastOfBatch || action != TraceAction::Continue || progress.ShowsTrace(run.LoopIndex);
    if (put) putInput(in);
    if (action == TraceAction::Abort) {
      end = TraceLoopEnd::Aborted;
      return false;
    }
    progress.AfterTrace(run.LoopIndex, buffer);
    if (run.Cancel || action == TraceAction::EndLoop) {
      if (!put) putInput(in);
      return false;
    }
    ++run.LoopIndex;
    return true;
  };
  SequentialTraceReader reader(run.Input);
  if (RunTraceBatches(reader, loop) == TraceBatchesEnd::ReadFailed) {
    ++run.CurrentTrace;
    end = TraceLoopEnd::ReadFailed;
  }
  return end;
}

}  // namespace

TraceLoopEnd RunTraceLoop(TraceRun& run, const LoopStep& step, TraceLoopProgress& progress, int32_t cleared) {
  const int32_t inputTraces = shell::InputHeader.InputNumberOfTraces;
  TraceLoopEnd end = TraceLoopEnd::Done;
  for (run.LoopIndex = 1; run.LoopIndex <= inputTraces; ++run.LoopIndex) {
    // The first trace goes alone: what it sets up for the run is then in every workspace.
    if (run.LoopIndex > 1 && step.ComputeTrace != nullptr && run.Options.TracesAtOnce) {
      return RunLoopStepBatches(run, step, progress, cleared);
    }
    if (!RunNextTraceAlone(run, step, progress, cleared, end)) break;
  }
  return end;
}

}  // namespace processing
