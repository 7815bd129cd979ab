#pragma once
// The output of an acoustic or SH run, its single component written to output file 1:
// snapshots of the previous level after each step, and the receiver line sampled from the new
// level.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// Sets the snapshot trace-header words and, at the steps 1, 1 + TimeScale, ..., writes every
// XZScale-th column of WaveOld (the field of the step before; the first snapshot is zero).
void WriteScalarSnapshots(FDRunState& state);

// Clears column TimeStep of the receiver traces of component 1 and fills it from WaveNew.
void SampleScalarReceiverLine(FDRunState& state);

}  // namespace gridpulse
