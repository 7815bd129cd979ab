/*
 * Counts output traces, builds their headers and writes them for one run. WriteRebuiltTrace chains
 * the pieces: the count goes up first because the header takes it as its trace number, then the
 * header is rebuilt and the samples are written. ActionAfterWrite turns the outcome into what the
 * trace loop does next.
 */
#include "processing/control/TraceRun.h"

#include <algorithm>

#include "platform/Prompter.h"
#include "shell/profile/TraceFile.h"

namespace processing {

void BuildOutputTraceHeader(TraceRun& run) {
  // The cast assigns only the header part, so the rest of OutHeader keeps its contents.
  static_cast<shell::TTraceHeader&>(run.OutHeader) = shell::Traces.TraceHeader;
  run.OutHeader.TraceNumber = run.OutputTraceCount;
  run.OutHeader.NumberOfSamples = shell::FileHeader.NumberOfSamples;
}

bool CountOutputTrace(TraceRun& run, TraceLimit limit) {
  // With a limit of 3, a trace arriving at count 2 becomes number 3; the next is refused and the
  // count stays 3.
  if (limit != TraceLimit::Untested && run.OutputTraceCount >= run.Options.OutputTraceLimit) {
    if (!run.LimitReported) {
      platform::ShowError("max. traces of " + std::to_string(run.Options.OutputTraceLimit) + " reached");
      run.LimitReported = true;
    }
    return false;
  }
  ++run.OutputTraceCount;
  return true;
}

bool WriteOutHeaderTrace(TraceRun& run, std::span<const float> samples) {
  bool failed = false;
  // The header globals change only for another output format: worker threads of the trace
  // loop read them meanwhile.
  const bool otherFormat = run.OutputFormat != run.InputFormat;
  if (otherFormat) shell::FileHeader.DataFormat = run.OutputFormat;
  shell::WriteTrace(run.Output.File(), samples, run.OutHeader, shell::FileHeader.NumberOfSamples,
                    run.Output.TargetPath(), shell::TraceRecordLength(), failed);
  // Put back before the result is looked at, so a failed write leaves the input's format in the
  // globals too.
  if (otherFormat) shell::FileHeader.DataFormat = run.InputFormat;
  if (failed) {
    run.WriteFailed = true;
    run.Cancel = true;
  }
  return !failed;
}

TraceAction ActionAfterWrite(const TraceRun& run, bool written, TraceLimit limit) {
  // A pending Cancel turns even a written extra trace into Abort, while a written regular trace
  // still gives Continue.
  if (written && !(limit == TraceLimit::Extra && run.Cancel)) return TraceAction::Continue;
  return limit == TraceLimit::Extra ? TraceAction::Abort : TraceAction::EndLoop;
}

TraceAction WriteRebuiltTrace(TraceRun& run, std::span<const float> samples, TraceLimit limit) {
  if (!CountOutputTrace(run, limit)) return ActionAfterWrite(run, false, limit);
  BuildOutputTraceHeader(run);
  return ActionAfterWrite(run, WriteOutHeaderTrace(run, samples), limit);
}

}  // namespace processing
