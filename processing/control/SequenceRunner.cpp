#include "processing/control/SequenceRunner.h"

#include <algorithm>
#include <string>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "processing/control/OutputNaming.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceEntryPreparation.h"
#include "processing/control/TraceStepRunner.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"

namespace processing {

namespace {

// What a flow run keeps of its start and of its choices.
struct SequenceRunState {
  bool Single = false;
  bool Intermediate = false;
  bool Plot = false;
  int32_t SavedLabel = 0;
  std::string SavedInput;
  std::string SavedHeader4;
  std::string FinalOutput;
  std::string FinalHeader;
  // The two scratch pairs a chain alternates between: pair 0 takes odd entries, pair 1 even
  // ones, so that an entry never writes the file it reads.
  std::string ScratchData[2];
  std::string ScratchHeader[2];
};

// The header of the current input (HeaderFileName4), keeping the display settings.
void RereadSequenceInputHeader() { shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 3); }

// Output names of entry i: without Single and Intermediate odd entries write the first scratch
// pair and even ones the second (the final names are written only when the whole chain has
// run); with them every entry gets the next label unless `keepLabel`.
void ChooseSequenceEntryOutput(int32_t i, const SequenceRunState& run, bool keepLabel,
                               const SequenceRunOptions& options, bool& failed) {
  std::string& output = shell::Globals.OutputFileName;
  std::string& header = shell::FileHeader.OutputHeaderFileName;
  Sequence.EntryScratchOutput.clear();
  if (!run.Single && !run.Intermediate) {
    output = Sequence.EntryScratchOutput = run.ScratchData[(i + 1) % 2];
    header = run.ScratchHeader[(i + 1) % 2];
    return;
  }
  if (keepLabel) return;
  if (Sequence.ProcessingLabel < 99) {
    ++Sequence.ProcessingLabel;
    BuildOutputFileName(options.MainFormName);
  } else {
    platform::ShowError("max. processing label 99 reached");
    failed = true;
  }
}

// Runs the current step through the runner of its menu code, the other runner when the first
// does not know the step. A name neither knows fails the flow.
void RunSequenceEntryStep(bool& failed, bool& cancel, SequenceRunOptions& options) {
  const int32_t menuCode = shell::StepGlobals.CurrentStep.MenuCode;
  bool handled = false;
  bool rescale = false;
  const auto runFilter = [&] {
    RunFilterProcessingStep(failed, cancel, handled, rescale, false, false, options.Filter);
  };
  const auto runTrace = [&] { RunTraceProcessingStep(failed, cancel, handled, false, false, options.Trace); };
  if (menuCode == shell::FilterWindowMenuCode) {
    runFilter();
    if (!handled) {
      RereadSequenceInputHeader();
      runTrace();
    }
  } else if (menuCode == shell::TraceProcessingMenuCode) {
    runTrace();
    if (!handled) {
      RereadSequenceInputHeader();
      runFilter();
    }
  } else {
    failed = true;
    return;
  }
  if (!handled) {
    platform::ShowError("processing step " + shell::StepGlobals.CurrentStep.StepName.Str() + " is not known");
    failed = true;
  }
}

// The scratch result of a chain goes under the final names: the traces renamed into place (or
// copied where the rename cannot be done, such as onto another file system), then the header
// written (the header globals describe the scratch output).
void PutScratchResultUnderFinalName(const SequenceRunState& run, bool& failed) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  header.DataFileNames[1] = shell::Globals.OutputFileName;
  header.HeaderFileName4 = header.OutputHeaderFileName;
  const std::string scratch = shell::Globals.OutputFileName;
  shell::Globals.OutputFileName = run.FinalOutput;
  header.OutputHeaderFileName = run.FinalHeader;
  shell::Traces.WriteError = false;
  if (platform::MoveFileIntoPlace(scratch, run.FinalOutput) != 0) shell::CopyDataFile(scratch, run.FinalOutput, false, 1, 1);
  if (shell::Traces.WriteError) {
    platform::ShowError("error during writing data " + run.FinalOutput);
    failed = true;
    return;
  }
  if (!shell::WriteFileHeader(false)) failed = true;
}

// The scratch pairs that the chain wrote (`written` by pair) are removed.
void RemoveScratchPairs(const SequenceRunState& run, const bool (&written)[2]) {
  for (int k = 0; k < 2; ++k) {
    if (!written[k]) continue;
    platform::DeleteFile(run.ScratchData[k]);
    platform::DeleteFile(run.ScratchHeader[k]);
  }
}

}  // namespace

void RunProcessingSequence(bool& keepLabel, bool& failed, bool& cancel, bool buildName, SequenceRunOptions& options) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  SequenceRunState run;
  if (options.MainFormName != "Snv3DScanForm") {
    run.Single = SequenceOptions.SingleProcessing;
    run.Intermediate = SequenceOptions.IntermediateProcessing;
    run.Plot = SequenceOptions.PlotProcData;
  }
  options.Filter.MainFormName = options.Trace.MainFormName = options.MainFormName;
  run.SavedLabel = Sequence.ProcessingLabel;
  if (buildName) BuildOutputFileName(options.MainFormName);
  if (InputIsOutput(header.DataFileNames[1], shell::Globals.OutputFileName) &&
      platform::AskYesNo("inputdatafile = outputdatafile - cancel sequence processing?")) {
    failed = true;
    return;
  }
  run.SavedInput = header.DataFileNames[1];
  run.SavedHeader4 = header.HeaderFileName4;
  run.ScratchData[0] = platform::JoinPath(shell::Globals.ProjectDir, "DUMMYDAT.DAT");
  run.ScratchHeader[0] = platform::JoinPath(shell::Globals.ProjectDir, "DUMMYDAT.PAR");
  run.ScratchData[1] = platform::JoinPath(shell::Globals.ProjectDir, "DUMMYDA2.DAT");
  run.ScratchHeader[1] = platform::JoinPath(shell::Globals.ProjectDir, "DUMMYDA2.PAR");
  if (run.Plot) {
    ProcessingStatus.LogLines = {"plotting original data"};
    if (options.PlotInput && !options.PlotInput()) failed = true;
  }
  run.FinalOutput = shell::Globals.OutputFileName;
  run.FinalHeader = header.OutputHeaderFileName;
  const bool outerRunning = Sequence.SequenceRunning;
  const std::string outerScratchOutput = Sequence.EntryScratchOutput;
  Sequence.SequenceRunning = true;
  Sequence.SequenceInputFile = header.DataFileNames[1];

  const int32_t entries = std::clamp(Sequence.SequenceStepCount, 0, shell::MaxProcessingSteps);
  bool scratchWritten[2] = {false, false};
  for (int32_t i = 1; i <= entries && !failed; ++i) {
    if (Sequence.SequenceList[i].StepName.View().empty()) continue;
    PrepareSequenceEntry(i, options, failed);
    if (!failed) ChooseSequenceEntryOutput(i, run, keepLabel, options, failed);
    if (failed) break;
    for (int k = 0; k < 2; ++k) {
      if (shell::Globals.OutputFileName == run.ScratchData[k]) scratchWritten[k] = true;
    }
    ProcessingStatus.LogLines = {"processing file " + std::to_string(options.FileIndex) + " of " +
                                 std::to_string(options.FileCount) + " files"};
    RunSequenceEntryStep(failed, cancel, options);
    if (failed || cancel) break;
    if (run.Plot) {
      ProcessingStatus.LogLines.push_back("plotting data");
      if (options.PlotOutput && !options.PlotOutput()) failed = true;
    }
    if (!run.Single) {
      header.DataFileNames[1] = shell::Globals.OutputFileName;
      header.HeaderFileName4 = header.OutputHeaderFileName;
    }
    RereadSequenceInputHeader();
    keepLabel = false;
  }

  Sequence.EntryScratchOutput = outerScratchOutput;
  // A flow that failed or was cancelled leaves the final names alone: the scratch pairs may
  // hold a part of the flow or the result of an earlier run.
  const bool endedOnScratch = InputIsOutput(shell::Globals.OutputFileName, run.ScratchData[0]) ||
                              InputIsOutput(shell::Globals.OutputFileName, run.ScratchData[1]);
  if (endedOnScratch && !failed && !cancel && !run.Single) {
    PutScratchResultUnderFinalName(run, failed);
  }
  Sequence.SequenceRunning = outerRunning;
  header.DataFileNames[1] = run.SavedInput;
  header.HeaderFileName4 = run.SavedHeader4;
  RereadSequenceInputHeader();
  Sequence.ProcessingLabel = run.SavedLabel;
  // The outermost flow leaves no scratch pair behind, however it ended; a flow that a step runs
  // within a flow leaves the pairs to the outer one.
  if (!outerRunning) RemoveScratchPairs(run, scratchWritten);
}

}  // namespace processing
