#pragma once
#include "processing/control/StepRoutines.h"

namespace processing {

// "correct 3Dtopography": every trace of a profile or 3D-file shifted in time by the two-way time
// between the surface at its shot and receiver and one reference elevation, so that time zero
// belongs to that reference; the traces get as many added samples as the largest shift needs.
// The elevations come from a topography file of x-y-z points or from the trace headers; the line
// may first be projected onto the axis it runs along.
void ProcessCorrect3DTopography(StepRoutineCall& call);

}  // namespace processing
