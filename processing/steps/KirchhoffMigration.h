#pragma once
// "Kirchhoff migration", "diffraction stack", "Kirchhoff 2D-veloc", "diffraction 2D-veloc" and
// "topography migration": zero-offset time sections migrated by summing along the diffraction
// curves of a constant velocity, of the 2D velocity model, the adaptations or a velocity raster,
// or of a constant velocity below a topography surface. The output traces are spread over the
// cores between the progress points; the output does not depend on how many there are.
#include "processing/control/StepRoutines.h"

namespace processing {

// The routine of the five names; the step's name chooses the kind.
void ProcessKirchhoffMigration(StepRoutineCall& call);

}  // namespace processing
