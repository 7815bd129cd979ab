#pragma once
// "expand 3D-file": refines the grid of a 3D-file (its lines one after the other, a line ending
// where the trace-header EnsembleNumber changes) by whole factors along and across the lines,
// filling the new positions and lines by linear interpolation between the input traces.
#include "processing/control/StepRoutines.h"

namespace processing {

void ProcessExpand3DFile(StepRoutineCall& call);

}  // namespace processing
