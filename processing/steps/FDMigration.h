#pragma once
// "FD-migration": a zero-offset time section migrated with the implicit 15-degree
// finite-difference scheme, its coefficients following the project's 2D velocity file of the
// same traces and samples (velocities in base distance units per base time unit). A refused
// velocity file or step size and a Cancel leave no output.
#include "processing/control/StepRoutines.h"

namespace processing {

void ProcessFDMigration(StepRoutineCall& call);

}  // namespace processing
