/*
 * Rewrites a data file trace by trace, passing each header through a caller's function on the way
 * to a scratch file. Both entry points share one loop, which works on the global trace buffer and
 * takes its counts from the global file header, so that header must already describe the data
 * file.
 */
#include "io/headerimport/TraceHeaderTransform.h"

#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/scans/ScratchRewrite.h"
#include "shell/profile/TraceFile.h"

namespace headerimport {

void RewriteTraceHeadersWith(bool& failed, const std::string& dataFile, const TraceHeaderChange& change) {
  RewriteTraceHeadersChecked(failed, dataFile, [&change](int32_t trace, shell::TTraceRecord& header) {
    change(trace, header);
    return true;
  });
}

void RewriteTraceHeadersChecked(bool& failed, const std::string& dataFile, const CheckedTraceHeaderChange& change) {
  // Set first so that each early return reports failure; only the end of the function can clear
  // it.
  failed = true;
  platform::RecordFile in;
  if (!shell::OpenRewriteSource(in, dataFile)) {
    platform::ShowError("error during opening input data file " + dataFile);
    return;
  }
  shell::ScratchDataFile scratch;
  if (!scratch.Create(shell::Globals.ProjectDir)) {
    in.Close();
    in.ClearIoResult();
    platform::ShowError("error during opening output data file " + scratch.Path());
    return;
  }
  shell::TraceGlobals& t = shell::Traces;
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  // The flag is shared state, so an error left from earlier work must not count here.
  t.WriteError = false;
  bool stopped = false;
  for (int32_t i = 1; i <= shell::FileHeader.NumberOfTraces; ++i) {
    shell::ReadTrace(in, t.TraceBuffer, samples);
    if (!change(i, t.TraceHeader)) {
      stopped = true;
      break;
    }
    shell::WriteTrace(scratch.File(), t.TraceBuffer, t.TraceHeader, samples, scratch.Path(), shell::TraceRecordLength(),
                      t.WriteError);
    if (t.WriteError) break;
  }
  in.Close();
  in.ClearIoResult();
  // A refused trace ends the work before the scratch file is copied back.
  if (stopped) return;
  // The copy runs only if Finish succeeds, so an incomplete scratch file does not replace the
  // data.
  if (!scratch.Finish(t.WriteError) || !shell::CopyScratchBack(scratch.Path(), dataFile)) t.WriteError = true;
  failed = t.WriteError;
}

}  // namespace headerimport
