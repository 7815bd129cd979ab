/*
 * Streams a data file trace by trace through a caller's header change into a new file that
 * replaces the old one only on commit. The unchecked form wraps its callback in one that returns
 * true, so both share a single loop. Trace and sample counts come from the current file header,
 * which must therefore belong to the data file.
 */
#include "headers/imports/TraceHeaderTransform.h"

#include "platform/AtomicFileWriter.h"
#include "platform/IoResult.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScratchRewrite.h"
#include "shell/state/ShellState.h"

namespace headerimport {

void RewriteTraceHeadersWith(bool& failed, const std::string& dataFile, const TraceHeaderChange& change) {
  RewriteTraceHeadersChecked(failed, dataFile, [&change](int32_t trace, shell::TTraceRecord& header) {
    change(trace, header);
    return true;
  });
}

void RewriteTraceHeadersChecked(bool& failed, const std::string& dataFile, const CheckedTraceHeaderChange& change) {
  // Set from the start so that each early return reports failure; only a successful commit clears
  // it.
  failed = true;
  platform::RecordFile in;
  if (!shell::OpenRewriteSource(in, dataFile)) {
    platform::ShowError("error during opening input data file " + dataFile);
    return;
  }
  const std::string target = in.Path();
  platform::AtomicFileWriter out;
  if (!out.Begin(target, shell::TraceRecordLength())) {
    out.IoResult();
    in.Close();
    in.ClearIoResult();
    platform::ShowError("error during opening output data file " + dataFile);
    return;
  }
  shell::TraceGlobals& t = shell::Traces;
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  t.WriteError = false;
  bool complete = true;
  for (int32_t i = 1; i <= shell::FileHeader.NumberOfTraces && complete && !t.WriteError; ++i) {
    shell::ReadTrace(in, t.TraceBuffer, samples);
    // The callback edits the shared trace header directly, so it must not load another trace
    // through shell::Traces before this one is written.
    complete = change(i, t.TraceHeader);
    if (complete) {
      shell::WriteTrace(out.File(), t.TraceBuffer, t.TraceHeader, samples, target, shell::TraceRecordLength(),
                        t.WriteError);
    }
  }
  in.Close();
  in.ClearIoResult();
  // A refused trace and a failed write have told the user already.
  if (!complete || t.WriteError) return;
  if (!out.Commit()) {
    const int result = out.IoResult();
    platform::ShowError(result == platform::IoDiskFull ? "disk full"
                                                       : "error during writing " + dataFile + " - the file is unchanged");
    return;
  }
  failed = false;
}

}  // namespace headerimport
