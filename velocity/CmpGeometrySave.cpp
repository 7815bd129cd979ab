/*
 * Copies a data file trace by trace while putting the coordinates and numbers of the geometry
 * table into the trace headers. SaveGeometryToTraceHeaders checks the table against the current
 * profile, opens the source and picks one of two targets: a separate scratch profile or the data
 * file itself. Both go through WriteTracesWithGeometry and write the file header only after the
 * trace data are complete. When replacing, the traces first go to a scratch file, so the source is
 * not overwritten while it is still being read.
 */
#include "velocity/CmpGeometrySave.h"

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScratchRewrite.h"
#include "shell/scans/TraceLookups.h"
#include "shell/state/ShellState.h"
#include "velocity/VelocityState.h"

namespace velocity {

namespace {

constexpr int32_t kSaveProgressStep = 1000;

// Writes every trace of `in` with the geometry of the table into `out`. False after a write
// error (WriteTrace has told the user), a trace that could not be read or a cancel.
bool WriteTracesWithGeometry(platform::RecordFile& in, platform::RecordFile& out, const std::string& outName) {
  const CMPGeometryArrayState& g = CMPGeometryArrays;
  const int32_t n = g.TraceCount;
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  shell::TraceGlobals& t = shell::Traces;
  shell::TTraceRecord& h = t.TraceHeader;
  platform::Progress& progress = platform::CurrentProgress();
  const std::string count = std::to_string(n);
  progress.Start("save geometry\nfrom nr. 1 to " + count + " - please wait", n);
  // This flag and WriteError are shared with other operations; a cancel left over from one of them
  // could stop the copy at its first progress step.
  platform::CancelProcessing = false;
  t.WriteError = false;
  bool written = true;
  for (int32_t i = 1; i <= n && written; ++i) {
    if (!shell::ReadTrace(in, t.TraceBuffer, samples)) {
      platform::ShowError("error during reading inputfile " + in.Path());
      written = false;
      break;
    }
    const auto k = static_cast<size_t>(i);
    // Just the fields assigned here change; the rest of the header goes out as ReadTrace loaded
    // it.
    h.ShotX = g.GeometryShotX[k];
    h.ShotY = g.GeometryShotY[k];
    h.RecX = g.GeometryReceiverX[k];
    h.RecY = g.GeometryReceiverY[k];
    h.CMPX = g.GeometryCmpX[k];
    h.CMPY = g.GeometryCmpY[k];
    // Distance receives the offset entry of the table, not GeometryDistance, the position along
    // the line.
    h.Distance = g.GeometryOffset[k];
    h.CMPNumber = g.CmpNumbers[k];
    h.ReceiverNumber = g.ReceiverNumbers[k];
    h.ShotNumber = g.ShotNumbers[k];
    // Traces are numbered anew from 1 in file order, whatever number the source carried.
    h.TraceNumber = i;
    shell::WriteTrace(out, t.TraceBuffer, h, samples, outName, shell::TraceRecordLength(), t.WriteError);
    written = !t.WriteError;
    if (written && i % kSaveProgressStep == 0) {
      progress.SetText("reading trace no: " + std::to_string(i) + " of " + count + " ensembles");
      progress.SetPosition(i);
      progress.ProcessPendingEvents();
      // Cancelling ends the loop through written, like a write error. With 2500 traces it is
      // looked at after 1000 and 2000.
      written = !platform::CancelProcessing;
    }
  }
  progress.Finish();
  // Can be cleared here because written already carries the outcome.
  platform::CancelProcessing = false;
  return written;
}

// The copy as the scratch profile DUMMYDAT.DAT / DUMMYDAT.PAR of the project.
bool SaveIntoDummyProfile(platform::RecordFile& in) {
  // Sets the global output name, which outName then refers to, so the global must keep its value
  // until the function ends.
  shell::Globals.OutputFileName = platform::JoinPath(shell::Globals.ProjectDir, "DUMMYDAT.DAT");
  shell::FileHeader.OutputHeaderFileName = platform::JoinPath(shell::Globals.ProjectDir, "DUMMYDAT.PAR");
  const std::string& outName = shell::Globals.OutputFileName;
  platform::AtomicFileWriter out;
  if (!out.Begin(outName, shell::TraceRecordLength())) {
    out.IoResult();
    platform::ShowError("error during opening outputfile " + outName);
    return false;
  }
  // Returns before Commit and before the header is written, so a failed or cancelled copy leaves
  // the header file alone.
  if (!WriteTracesWithGeometry(in, out.File(), outName)) return false;
  if (!out.Commit()) {
    out.IoResult();
    platform::ShowError("error during writing " + outName);
    return false;
  }
  return shell::WriteFileHeader(false);
}

// The copy in place of the data file and its header.
bool ReplaceDataFile(platform::RecordFile& in, const std::string& dataFile, const std::string& headerFile) {
  shell::ScratchDataFile scratch;
  if (!scratch.Create(shell::Globals.ProjectDir)) {
    platform::ShowError("error during opening outputfile " + scratch.Path());
    return false;
  }
  const bool written = WriteTracesWithGeometry(in, scratch.File(), scratch.Path());
  // The source is the very file that is about to be replaced, so it is closed before the scratch
  // data are copied over it.
  in.Close();
  in.ClearIoResult();
  // Finish is told whether the copy failed, and the short circuit lets CopyScratchBack run only
  // after a complete copy and a successful Finish.
  if (!scratch.Finish(!written) || !shell::CopyScratchBack(scratch.Path(), dataFile)) return false;
  shell::FileHeader.OutputHeaderFileName = headerFile;
  if (!shell::WriteFileHeader(false)) return false;
  // Cleared only when both data and header are in place. The scratch-profile route leaves it
  // alone, as the data file itself has not received the geometry there.
  CMPGeometryArrays.GeometryChanged = false;
  shell::ReadPrimaryFileDistances();
  return true;
}

}  // namespace

void SaveGeometryToTraceHeaders(const std::string& dataFile, const std::string& headerFile, bool replace, bool& error) {
  error = true;
  const CMPGeometryArrayState& g = CMPGeometryArrays;
  // The counts must be equal: with fewer entries than traces the copy would end early, and with
  // more it would read past the last trace.
  if (!g.CMPGeometryAllocated || g.TraceCount != shell::FileHeader.NumberOfTraces) return;
  platform::RecordFile in;
  if (!shell::OpenRewriteSource(in, dataFile)) {
    platform::ShowError("error during opening inputfile " + dataFile);
    return;
  }
  error = !(replace ? ReplaceDataFile(in, dataFile, headerFile) : SaveIntoDummyProfile(in));
  // Needed for the scratch profile and for a replacement that fails before its own Close; after a
  // full replacement the file is already closed.
  in.Close();
  in.ClearIoResult();
}

}  // namespace velocity
