#pragma once
// Editing the flow of the sequence window (Sequence.SequenceList): the text of a list line,
// adding the current step before a ticked line or into the first free entry, deleting ticked
// lines and exchanging two entries. Line i shows entry i; line 0 is the heading.
#include <array>
#include <cstdint>
#include <string>

#include "shell/profile/ProcessingStepRecord.h"

namespace processing {

// Tick state of the list lines 0..40.
using SequenceLineTicks = std::array<bool, shell::MaxProcessingSteps + 1>;

// The text of a list line: the step name, "/" and each used real parameter, " / " and each of
// the integer parameters 1..4, and the option endings of "correct max. phase" and of a
// "static correction" with automatic file name ("/auto"). Empty for a free entry. A "move
// starttime" without manual input loses the used flag of its first real parameter here.
std::string SequenceLineText(shell::ProcessingStepRecord& entry);

// Adds StepGlobals.CurrentStep to `flow`: before the first ticked line (the entries behind
// move down, entry 40 drops out) or into the first free entry before it; with neither nothing
// is added. The options the trace-processing window holds for f-k, static and muting steps go
// into CurrentStep first. The stored entry gets the step's real parameters with the f-k input's
// unused velocity cleared, CurrentStep keeps its own. Returns the line filled, 0 for none.
int32_t AddCurrentStepToFlow(shell::ProcessingFlow& flow, const SequenceLineTicks& ticks);

// Deletes every ticked entry 1..40 (in ascending order): the entries behind move up and entry
// 40 becomes free.
void DeleteTickedFlowEntries(shell::ProcessingFlow& flow, const SequenceLineTicks& ticks);

// Exchanges entries `first` and `second` when both lie in 1..40 and differ; true when done.
bool ExchangeFlowEntries(shell::ProcessingFlow& flow, int32_t first, int32_t second);

}  // namespace processing
