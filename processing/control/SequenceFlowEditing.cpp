/*
 * Turns flow entries into list lines and edits the flow array, whose entries count from 1. The
 * line text is more than display: the run preparation recognises steps by its beginning and its
 * ending, so a change of wording here changes which files are asked for. Adding a step merges the
 * options of the trace-processing window into CurrentStep, has it recorded, and copies the
 * resulting history entry into the flow.
 */
#include "processing/control/SequenceFlowEditing.h"

#include <string_view>
#include <utility>

#include "processing/control/StepParameters.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

constexpr int32_t kLines = shell::MaxProcessingSteps;

// These steps share the FkFilterParams slots, so one branch of TakeTraceWindowOptions fills them
// all.
bool IsFkFlowStep(std::string_view name) {
  return name == "fk filter" || name == "fk filter-lineparts" || name == "2D-Walsh filter" ||
         name == "fk filter-sequence";
}

// The endings of "correct max. phase": polarity, time correction and mean.
std::string MaxPhaseEnding(const shell::ProcessingStepRecord& entry) {
  // Each part is added only for a value listed here; others leave no trace in the text. Polarity
  // -1, time correction 1 and mean 0 give "/neg./auto/no".
  std::string ending;
  const int32_t polarity = entry.IntParams[MaxPhaseParams::Polarity];
  if (polarity == -1) ending += "/neg.";
  if (polarity == 1) ending += "/pos.";
  static constexpr const char* kCorrectTime[] = {"/no", "/auto", "/man."};
  const int32_t correct = entry.IntParams[MaxPhaseParams::CorrectTime];
  if (correct >= 0 && correct <= 2) ending += kCorrectTime[correct];
  const int32_t mean = entry.IntParams[MaxPhaseParams::UseMean];
  if (mean == 0) ending += "/no";
  if (mean == 1) ending += "/yes";
  return ending;
}

// The options of the trace-processing window that go with the current step; some only when
// the step is inserted before a ticked line.
void TakeTraceWindowOptions(shell::ProcessingStep& step, bool inserting) {
  const TraceProcessingDialogState& window = TraceProcessingDialog;
  const std::string_view name = step.StepName.View();
  if (IsFkFlowStep(name)) {
    step.IntParams[FkFilterParams::FilterRange] = window.FKSpectrumFilterRange;
    step.IntParams[FkFilterParams::Taper] = window.FKSpectrumTaper;
    step.IntParams[FkFilterParams::Input] = window.FKSpectrumInput;
    step.IntParams[FkFilterParams::TaperWidthF] = window.FKTaperWidthF;
    step.IntParams[FkFilterParams::TaperWidthK] = window.FKTaperWidthK;
    const int32_t input = window.FKSpectrumInput;
    // Only inputs 1, 4 and 5 keep the second velocity. The clearing hits CurrentStep itself, which
    // is why AddCurrentStepToFlow saves the real parameters beforehand and puts them back.
    if (input != 1 && input != 4 && input != 5) step.FloatParams[FkFilterParams::SecondPositiveVelocity] = 0;
  } else if (name == "static correction") {
    int32_t& mode = step.IntParams[StaticCorrectionParams::Mode];
    // The flags are tried in this order, so the first one set wins; with none set the mode is 0.
    mode = window.MoveToNegative ? 0 : window.MovetoNegativeShift ? 1 : window.MoveToPositive ? 2 : 0;
    step.IntParams[StaticCorrectionParams::FromFile] = window.StaticCorrectionUseAutomaticName ? 1 : 0;
    // The stored value is the inverse of the window's option: updating the trace delays means not
    // keeping them. When the step goes into a free entry, CurrentStep's own value stays.
    if (inserting) step.IntParams[StaticCorrectionParams::KeepDelays] = window.StaticCorrectionUpdateTraceDelay ? 0 : 1;
  } else if (name == "merge in timedir.") {
    if (inserting) step.IntParams[1] = 0;
  } else if (name == "muting") {
    step.IntParams[MutingParams::Mode] = window.MuteAbove ? 0 : window.MuteBelow ? 1 : 0;
  }
}

}  // namespace

std::string SequenceLineText(shell::ProcessingStepRecord& entry) {
  const std::string name = entry.StepName.Str();
  if (name.empty()) return {};
  // This changes the caller's entry, not just the text, and has to precede the loop below so that
  // the unused shift does not appear in the line.
  if (name == "move starttime" && entry.IntParams[MoveStartTimeParams::ManualInput] == 0) {
    entry.ParamUsed[MoveStartTimeParams::Shift] = 0;
  }
  std::string text = name;
  for (std::size_t k = 1; k <= 4; ++k) {
    if (entry.ParamUsed[k] != 0) text += "/" + shell::FormatGeneral(entry.FloatParams[k], 7);
  }
  // Integers are written whether used or not: a "muting" entry without used reals and with
  // integers 1, 0, 0, 0 reads "muting / 1 / 0 / 0 / 0".
  for (std::size_t k = 1; k <= 4; ++k) text += " / " + std::to_string(int16_t{entry.IntParams[k]});
  if (name == "correct max. phase") text += MaxPhaseEnding(entry);
  // Must stay the last ending: EditFileFilter looks for "auto" at the end of the line to skip the
  // file choice.
  if (name == "static correction" && entry.IntParams[StaticCorrectionParams::FromFile] == 1) text += "/auto";
  return text;
}

int32_t AddCurrentStepToFlow(shell::ProcessingFlow& flow, const SequenceLineTicks& ticks) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  int32_t line = 0;
  bool inserting = false;
  for (int32_t i = 1; i <= kLines && line == 0; ++i) {
    if (ticks[static_cast<std::size_t>(i)]) {
      line = i;
      inserting = true;
    } else if (flow[static_cast<std::size_t>(i)].StepName.Empty()) {
      line = i;
    }
  }
  if (line == 0) return 0;
  if (inserting) {
    for (int32_t i = kLines; i > line; --i) flow[static_cast<std::size_t>(i)] = flow[static_cast<std::size_t>(i - 1)];
  }
  const std::array<float, 5> keptReals = step.FloatParams;
  TakeTraceWindowOptions(step, inserting);
  // The window options must be in CurrentStep before this call, because the entry stored next is
  // the CurrentHistoryEntry it leaves. Only the real parameters are restored afterwards; the
  // integer options stay in CurrentStep.
  shell::RecordCurrentStep(flow, false);
  flow[static_cast<std::size_t>(line)] = shell::StepGlobals.CurrentHistoryEntry;
  step.FloatParams = keptReals;
  return line;
}

void DeleteTickedFlowEntries(shell::ProcessingFlow& flow, const SequenceLineTicks& ticks) {
  for (int32_t i = 1; i <= kLines; ++i) {
    if (!ticks[static_cast<std::size_t>(i)]) continue;
    for (int32_t j = i; j < kLines; ++j) flow[static_cast<std::size_t>(j)] = flow[static_cast<std::size_t>(j + 1)];
    shell::ClearProcessingStep(flow[kLines]);
  }
}

bool ExchangeFlowEntries(shell::ProcessingFlow& flow, int32_t first, int32_t second) {
  // Free entries are accepted too, so an exchange can open a gap in the flow, which the next added
  // step fills first.
  if (first < 1 || first > kLines || second < 1 || second > kLines || first == second) return false;
  std::swap(flow[static_cast<std::size_t>(first)], flow[static_cast<std::size_t>(second)]);
  return true;
}

}  // namespace processing
