/*
 * Lets a step run inner flows through the global sequence list without losing the caller's state.
 * The constructor copies the globals and the destructor writes them back, so the object must exist
 * before the step changes any of them and live until its last flow is done. In between, a step
 * takes a scratch pair, fills the list with Plan and calls Run, repeating this with the previous
 * result as input where it needs several passes. Deliver then moves the last result to the step's
 * real output name, which Run itself does not write to.
 */
#include "processing/steps/SubSequence.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "pickfiles/PickState.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceRunner.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"

namespace processing {

// A global that flows overwrite needs three places to stay in step: a field here, its copy in the
// constructor and its return in the destructor.
struct SubSequenceCaller::Kept {
  shell::ProcessingStep Step;
  shell::FileHeaderGlobals Header;
  std::string Output;
  shell::ProcessingFlow List;
  int32_t Count = 0;
  std::array<std::string, shell::MaxProcessingSteps + 1> EditCurveFiles;
  std::string FlowInput;
  bool FlowRunning = false;
  std::vector<std::string> ChosenFiles;
  std::string ImportDir;
  SecondProfileGlobals Second;
  SequenceWindowOptionState Options;
  picks::TotalLineGraphRecord Picks;
  int32_t PickCount = 0;
  shell::EditPointTable EditValues;
};

SubSequenceCaller::SubSequenceCaller(StepRoutineCall& call) : call_(call), kept_(std::make_unique<Kept>()) {
  Kept& kept = *kept_;
  kept.Step = shell::StepGlobals.CurrentStep;
  kept.Header = shell::FileHeader;
  kept.Output = shell::Globals.OutputFileName;
  kept.List = Sequence.SequenceList;
  kept.Count = Sequence.SequenceStepCount;
  kept.EditCurveFiles = Sequence.SequenceEditCurveFiles;
  kept.FlowInput = Sequence.SequenceInputFile;
  kept.FlowRunning = Sequence.SequenceRunning;
  kept.ChosenFiles = Sequence.ChosenFileNames;
  kept.ImportDir = shell::GlobalSettings.ImportDir;
  kept.Second = SecondProfile;
  kept.Options = SequenceOptions;
  kept.Picks = picks::PickSets.ActLineGraph;
  kept.PickCount = picks::PickSets.ActLineGraphPointCount;
  kept.EditValues = shell::EditValues;
}

// Runs on every way out of the step, early returns included. After a successful Deliver too, the
// header globals therefore describe the input again, not the delivered output.
SubSequenceCaller::~SubSequenceCaller() {
  const Kept& kept = *kept_;
  Sequence.SequenceList = kept.List;
  Sequence.SequenceStepCount = kept.Count;
  Sequence.SequenceEditCurveFiles = kept.EditCurveFiles;
  Sequence.SequenceInputFile = kept.FlowInput;
  Sequence.SequenceRunning = kept.FlowRunning;
  Sequence.ChosenFileNames = kept.ChosenFiles;
  shell::GlobalSettings.ImportDir = kept.ImportDir;
  SecondProfile = kept.Second;
  SequenceOptions = kept.Options;
  picks::PickSets.ActLineGraph = kept.Picks;
  picks::PickSets.ActLineGraphPointCount = kept.PickCount;
  shell::EditValues = kept.EditValues;
  shell::StepGlobals.CurrentStep = kept.Step;
  shell::FileHeader = kept.Header;
  shell::Globals.OutputFileName = kept.Output;
}

const shell::ProcessingStep& SubSequenceCaller::Step() const { return kept_->Step; }
// Taken from the kept header, since Run replaces DataFileNames[1] in the global one with the input
// of each flow.
const std::string& SubSequenceCaller::Input() const { return kept_->Header.DataFileNames[1]; }
const std::string& SubSequenceCaller::Output() const { return kept_->Output; }
// Puts back only the header globals and the output name; the planned list, the current step and
// the other kept globals wait for the destructor.
void SubSequenceCaller::RestoreInputAndOutput() const {
  shell::FileHeader = kept_->Header;
  shell::Globals.OutputFileName = kept_->Output;
}

// On null the message has been shown and Failed set, so the step only has to return.
std::unique_ptr<StepScratchProfile> SubSequenceCaller::NewScratch() {
  auto scratch = std::make_unique<StepScratchProfile>();
  if (scratch->Create(shell::Globals.ProjectDir)) return scratch;
  platform::ShowError("error during opening output file " + shell::Globals.ProjectDir);
  call_.Failed = true;
  return nullptr;
}

void SubSequenceCaller::Plan(std::span<const SubSequenceEntry> entries) {
  shell::ClearProcessingFlow(Sequence.SequenceList);
  // Clears every slot, not just those about to be filled, so that no edit-curve file of the
  // caller's flow stays attached to a planned entry.
  for (std::string& file : Sequence.SequenceEditCurveFiles) file.clear();
  Sequence.SequenceStepCount = 0;
  for (const SubSequenceEntry& planned : entries) {
    if (Sequence.SequenceStepCount >= shell::MaxProcessingSteps) break;
    // The list counts from 1 and the count doubles as the last used index: four planned entries
    // fill 1 to 4. Entries beyond MaxProcessingSteps are left out.
    const int32_t i = ++Sequence.SequenceStepCount;
    shell::ProcessingStepRecord& entry = Sequence.SequenceList[i];
    entry.StepName = planned.Name;
    entry.MenuCode = static_cast<int16_t>(planned.MenuCode);
    // Index 0 of the planned arrays is not copied, and the integer parameters are narrowed to 16
    // bits, so planned values must fit that range.
    for (int32_t k = 1; k <= 8; ++k) entry.IntParams[k] = static_cast<int16_t>(planned.IntParams[static_cast<size_t>(k)]);
    for (int32_t k = 1; k <= 4; ++k) entry.FloatParams[k] = planned.FloatParams[static_cast<size_t>(k)];
    Sequence.SequenceEditCurveFiles[static_cast<size_t>(i)] = planned.EditCurveFile;
  }
}

// Needs a list filled by Plan. Input and result must be different pairs, as the flow reads one
// while writing the other.
bool SubSequenceCaller::Run(const std::string& input, const StepScratchProfile& result, int32_t fileIndex,
                            int32_t fileCount) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  header.DataFileNames[1] = input;
  // Reads the header of the name just set in slot 1, so the name has to come first; the output
  // header name, a field of the same globals, is set after the read.
  shell::ReadListedFileHeader(1);
  shell::Globals.OutputFileName = result.DataPath();
  header.OutputHeaderFileName = result.HeaderPath();
  // A flow of the step is one chain into its result, whatever the sequence window's run options.
  SequenceOptions.SingleProcessing = SequenceOptions.IntermediateProcessing = SequenceOptions.PlotProcData = false;
  SequenceRunOptions options;
  options.FileIndex = fileIndex;
  options.FileCount = fileCount;
  options.MainFormName = std::string(call_.MainFormName);
  bool keepLabel = false;
  bool failed = false;
  // Cleared first, so that a value left from before cannot pass for a cancelled flow.
  call_.Cancel = false;
  RunProcessingSequence(keepLabel, failed, call_.Cancel, false, options);
  if (!failed && !call_.Cancel) return true;
  // A failed flow is reported through Cancel as well, so the step ends the same way in both cases;
  // Failed is not set here.
  call_.Cancel = true;
  return false;
}

bool SubSequenceCaller::Deliver(const StepScratchProfile& result) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  const std::string& output = kept_->Output;
  const auto fail = [this](const std::string& message) {
    platform::ShowError(message);
    call_.Failed = true;
    return false;
  };
  // The header is read while the data still has its scratch name; if that fails, the output name
  // has not been touched.
  if (!shell::ReadDataFileHeader(result.DataPath())) return fail("error during reading file " + result.HeaderPath());
  std::error_code error;
  std::filesystem::rename(result.DataPath(), output, error);
  // A rename can fail, for instance when the output lies on another volume; the traces are then
  // copied, and the scratch data file stays for its owner to delete.
  if (error && !platform::CopyFile(result.DataPath(), output, true)) return fail("error during writing data " + output);
  // The flows have changed the current step, so the caller's is put back before it is recorded.
  // The history restarts from the input's: two entries there become three, and the inner flow's
  // steps do not appear.
  shell::StepGlobals.CurrentStep = kept_->Step;
  header.ProcessingHistory = kept_->Header.ProcessingHistory;
  shell::RecordCurrentStep(header.ProcessingHistory);
  shell::Globals.OutputFileName = output;
  header.OutputHeaderFileName = shell::HeaderFileNameFor(output);
  if (!shell::WriteFileHeader(false)) call_.Failed = true;
  // Failed belongs to the whole step call, so a failure set earlier gives false here too.
  return !call_.Failed;
}

}  // namespace processing
