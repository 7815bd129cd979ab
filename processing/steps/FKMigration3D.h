#pragma once
// "3D-fk migration": the constant-velocity migration of a 3D-file (its lines one after the other,
// a line ending where the trace-header EnsembleNumber changes) in the 3D f-k domain, written
// trace by trace in the input's order. Optionally every migrated sample is weighted with the
// normalised "3D-semblance" of the input at that sample, whose entry then precedes the step's in
// the processing history.
#include "processing/control/StepRoutines.h"

namespace processing {

void Process3DFKMigration(StepRoutineCall& call);

}  // namespace processing
