#pragma once
// What the sequence runner prepares for one flow entry before its step runs: the entry made the
// current step, its file (edit curve, marker file, velocity model), the edit lists and
// parameters derived from the input, and the marker increments of "markerinterpol".
#include <cstdint>

#include "processing/control/SequenceRunner.h"

namespace processing {

// Entry `entry` (1..40) of Sequence.SequenceList becomes StepGlobals.CurrentStep (a stored
// "fk filter-sequence" is renamed "fk filter" in the list first) and is prepared for a run over
// DataFileNames[1], whose header the header globals describe; a velocity step gets its
// velocities from the entry's file through the installed velocity-file routine. A step that
// cannot be prepared (unreadable files or velocity models, no trace distances) is reported and
// sets `failed`.
void PrepareSequenceEntry(int32_t entry, const SequenceRunOptions& options, bool& failed);

}  // namespace processing
