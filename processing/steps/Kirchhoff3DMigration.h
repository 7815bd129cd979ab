#pragma once
// "3D-diffraction stack", "3D-Kirchh. migration" and "3D-Kirchh. 2D-vel.": a 3D-file (lines one
// after the other, a line ending where EnsembleNumber changes) held in memory, every output trace
// the normalised sum of the traces of an area around it along the travel-time surface of a
// point diffractor below it. Each output trace is the input trace at its own place, with its
// header; the output traces are spread over the cores, with one result however many there are.
#include "processing/control/StepRoutines.h"

namespace processing {

// The routine of the three names; the step's name chooses the kind.
void Process3DKirchhoffMigration(StepRoutineCall& call);

}  // namespace processing
