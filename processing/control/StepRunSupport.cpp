/*
 * Takes one processing run from the check of its file names through opening input and output to
 * committing the result, and reports progress while the traces are worked on. The functions hand
 * little to each other directly; they share the header and file name globals of the shell.
 * StartStepRun has to come before the others that touch files, because it saves the header values
 * that OpenStepInput, BeginStepOutput and CommitStepOutput put back when they fail.
 * CommitStepOutput and WriteStepOutputHeader apply the same scratch test to the output path, so a
 * flow's scratch data and its header are treated alike.
 */
#include "processing/control/StepRunSupport.h"

#include <algorithm>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "processing/control/OutputNaming.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/TraceFilterDispatch.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace processing {
namespace {

// The file that the running entry of a flow's chain writes as its scratch output, not made
// durable: the next entry reads it and the chain removes it.
bool IsFlowScratchOutput(const std::string& path) {
  return !Sequence.EntryScratchOutput.empty() && path == Sequence.EntryScratchOutput;
}

}  // namespace

bool RefuseInputAsOutput(bool& cancel) {
  if (!InputIsOutput(shell::FileHeader.DataFileNames[1], shell::Globals.OutputFileName)) return false;
  platform::ShowError("inputfile name = output file name - please change processing label");
  cancel = true;
  return true;
}

void RefuseStepWithoutRoutine(std::string_view stepName, bool& failed) {
  platform::ShowError("processing step " + std::string(stepName) + " is not available in this version");
  failed = true;
}

void StartStepRun(bool buildName, std::string_view mainFormName) {
  shell::SaveFileHeaderGlobals();
  shell::FileHeader.HeaderFileName =
      platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "PROCDATA"), "PROCESS.PAR");
  if (buildName) BuildOutputFileName(mainFormName);
}

bool OpenStepInput(platform::RecordFile& input, bool clearLog, bool& failed) {
  if (!shell::OpenTraceFile(input, shell::FileHeader.DataFileNames[1])) {
    failed = true;
    shell::RestoreFileHeaderGlobals();
    return false;
  }
  LogProcessingStep(clearLog);
  return true;
}

bool BeginStepOutput(platform::AtomicFileWriter& output, int32_t format, bool& failed) {
  const int32_t current = shell::FileHeader.DataFormat;
  // The format is swapped only while TraceRecordLength works out the record length of the output.
  // It goes back before the result is looked at, so the input's own format is in force on both
  // paths.
  shell::FileHeader.DataFormat = format;
  const bool begun = output.Begin(shell::Globals.OutputFileName, shell::TraceRecordLength());
  shell::FileHeader.DataFormat = current;
  if (begun) {
    // The traces go to the file while the next ones are worked on.
    output.File().Bytes().WriteOutInBackground();
    return true;
  }
  output.IoResult();
  platform::ShowError("error during opening output file " + shell::Globals.OutputFileName);
  failed = true;
  shell::RestoreFileHeaderGlobals();
  return false;
}

bool CommitStepOutput(platform::AtomicFileWriter& output, bool writeFailed, bool& failed) {
  using Durability = platform::AtomicFileWriter::Durability;
  const bool scratch = IsFlowScratchOutput(output.TargetPath());
  // A failed write skips Commit altogether, and the message below is for a failed commit alone.
  // Both cases then share the same clean-up.
  if (!writeFailed && output.Commit(scratch ? Durability::ScratchOnly : Durability::Durable)) return true;
  if (!writeFailed) platform::ShowError("error during writing data " + shell::Globals.OutputFileName);
  output.Abandon();
  output.IoResult();
  failed = true;
  shell::RestoreFileHeaderGlobals();
  return false;
}

bool WriteStepOutputHeader() {
  if (!IsFlowScratchOutput(shell::Globals.OutputFileName)) return shell::WriteFileHeader(false);
  return shell::WriteScratchFileHeaderNamed(shell::FileHeader.OutputHeaderFileName);
}

int32_t ClearedSampleCount(int64_t samples) {
  // Above 32768 samples the answer is 65536 at once, which also keeps the narrowing cast in range.
  // For 1000 samples the next power of two is 1024, giving 2048; for 40 it is 64, and the
  // resulting 128 is raised to 256.
  const int64_t places = samples > 32768 ? 65536 : 2 * int64_t{shell::NextPowerOfTwo(static_cast<int32_t>(samples))};
  return static_cast<int32_t>(std::clamp<int64_t>(places, 256, 65536));
}

TraceLoopProgress::TraceLoopProgress(int32_t traces, std::string_view mainFormName,
                                     std::function<void(const FilterArray&)> drawPreview)
    : traces_(traces), drawPreview_(mainFormName == "Snv3DScanForm" ? nullptr : std::move(drawPreview)) {
  platform::CurrentProgress().Start("", traces);
}

TraceLoopProgress::~TraceLoopProgress() { platform::CurrentProgress().Finish(); }

void TraceLoopProgress::AfterTrace(int32_t index, const FilterArray& trace) {
  // With 120 traces the reports come at 50 and 100, so position_ stops at 100 and the destructor's
  // Finish closes the display.
  if (index % kTracesPerStep != 0) return;
  platform::Progress& progress = platform::CurrentProgress();
  progress.SetText("process trace no: " + std::to_string(index) + " of " + std::to_string(traces_).substr(0, 20));
  if (drawPreview_) drawPreview_(trace);
  position_ += kTracesPerStep;
  progress.SetPosition(position_);
  progress.ProcessPendingEvents();
}

}  // namespace processing
