/*
 * Keeps lists of processing steps in fixed flows of 40 records, where an empty name marks a free
 * entry, and converts between the stored record and the wider current step. Recording goes from
 * the current step through the shared history entry into a flow, so the current step must be
 * filled in first.
 */
#include "shell/profile/ProcessingHistory.h"

#include <algorithm>

#include "shell/profile/ProfileState.h"

namespace shell {

int32_t CountProcessingFlowSteps(const ProcessingFlow& flow) {
  // The count is tested before the name, so a full flow stops at 40 without touching entry 41.
  int32_t count = 0;
  while (count < MaxProcessingSteps && !flow[count + 1].StepName.Empty()) ++count;
  return count;
}

void ClearProcessingStep(ProcessingStepRecord& step) {
  step.StepName.Clear();
  for (std::size_t k = 1; k <= step.IntParams.Count; ++k) step.IntParams[k] = 0;
  step.MenuCode = 0;
  for (std::size_t k = 1; k <= step.FloatParams.Count; ++k) step.FloatParams[k] = 0.0F;
  for (std::size_t k = 1; k <= step.ParamUsed.Count; ++k) step.ParamUsed[k] = 0;
}

void ClearProcessingFlow(ProcessingFlow& flow) {
  for (int i = 1; i <= MaxProcessingSteps; ++i) ClearProcessingStep(flow[i]);
}

void RemoveCorrectOffsetSteps(ProcessingFlow& flow) {
  for (int i = 1; i <= MaxProcessingSteps; ++i) {
    if (flow[i].StepName != "correct for offset") continue;
    // Copying in ascending order reads each entry before it is overwritten; the last entry, left
    // as a duplicate, is then cleared.
    for (int j = i; j < MaxProcessingSteps; ++j) flow[j] = flow[j + 1];
    ClearProcessingStep(flow[MaxProcessingSteps]);
  }
}

void AppendProcessingStep(const ProcessingStepRecord& step, ProcessingFlow& flow) {
  int32_t used = 0;
  for (int i = 1; i <= MaxProcessingSteps; ++i) {
    if (!flow[i].StepName.Empty()) ++used;
  }
  StepGlobals.HistoryStepCount = used;
  if (step.StepName.Empty()) return;
  // With 3 used entries the step goes to entry 4; with 40 it replaces entry 40 and the count stays
  // 40.
  const int32_t entry = std::min(used + 1, int32_t{MaxProcessingSteps});
  StepGlobals.HistoryStepCount = entry;
  flow[entry] = step;
  // Must follow the record copy, which would otherwise put the menu code of the passed step back.
  flow[entry].MenuCode = static_cast<int16_t>(StepGlobals.CurrentStep.MenuCode);
}

void LoadStepIntoCurrentStep(const ProcessingStepRecord& step) {
  ProcessingStep& current = StepGlobals.CurrentStep;
  current.StepName = step.StepName;
  for (int k = 1; k <= 8; ++k) current.IntParams[k] = step.IntParams[k];
  for (int k = 1; k <= 4; ++k) {
    current.FloatParams[k] = step.FloatParams[k];
    current.ParamUsed[k] = step.ParamUsed[k] != 0;
  }
  current.MenuCode = step.MenuCode;
}

void RecordCurrentStep(ProcessingFlow& history, bool append) {
  ProcessingStepRecord& entry = StepGlobals.CurrentHistoryEntry;
  const ProcessingStep& current = StepGlobals.CurrentStep;
  // A record of zeros with only the name's own characters, so that equal steps give equal bytes
  // in flows and histories.
  entry = ProcessingStepRecord{};
  entry.StepName = current.StepName.View();
  // Values outside the 16-bit range do not survive storing: 70000 is kept as 4464 and loads as
  // 4464.
  for (int k = 1; k <= 8; ++k) entry.IntParams[k] = static_cast<int16_t>(current.IntParams[k]);
  for (int k = 1; k <= 4; ++k) {
    entry.FloatParams[k] = current.FloatParams[k];
    entry.ParamUsed[k] = current.ParamUsed[k] ? 1 : 0;
  }
  entry.MenuCode = static_cast<int16_t>(current.MenuCode);
  if (append) AppendProcessingStep(entry, history);
}

}  // namespace shell
