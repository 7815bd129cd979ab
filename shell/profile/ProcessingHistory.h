#pragma once
// The operations on processing flows that keep the processing history of a profile: every
// processing step and the import append the step they ran to the history of the output header.
#include <cstdint>

#include "shell/profile/ProcessingStepRecord.h"

namespace shell {

// Number of used entries from entry 1 on, up to the first free one (at most 40).
int32_t CountProcessingFlowSteps(const ProcessingFlow& flow);

// Empties the step name and zeroes the numbers and flags of one record or of all 40 entries.
// The character bytes behind the name length stay as they are.
void ClearProcessingStep(ProcessingStepRecord& step);
void ClearProcessingFlow(ProcessingFlow& flow);

// Removes every entry named "correct for offset"; the entries behind move up and entry 40 is
// emptied. The entry that moves into the place of a removed one is not tested again.
void RemoveCorrectOffsetSteps(ProcessingFlow& flow);

// Writes `step` behind the used entries of `flow` - into entry (number of used entries
// anywhere in the flow) + 1, so a full flow has entry 40 overwritten - with the menu code of
// StepGlobals.CurrentStep. A step without a name is not appended. Sets
// StepGlobals.HistoryStepCount to the number of used entries afterwards.
void AppendProcessingStep(const ProcessingStepRecord& step, ProcessingFlow& flow);

// Makes a stored step the current one (StepGlobals.CurrentStep): name, IntParams 1..8 and the
// menu code sign-extended, FloatParams and ParamUsed 1..4. IntParams[9] is not carried.
void LoadStepIntoCurrentStep(const ProcessingStepRecord& step);

// Fills StepGlobals.CurrentHistoryEntry afresh from StepGlobals.CurrentStep (the menu code and
// IntParams 1..8 keep their low 16 bits, IntParams[9] stays 0) and, with `append`, appends it
// to `history`.
void RecordCurrentStep(ProcessingFlow& history, bool append = true);

}  // namespace shell
