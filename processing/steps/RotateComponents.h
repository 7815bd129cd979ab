#pragma once
// "rotate 2 components": a profile of three-component recordings, held as consecutive triples
// of traces, with components 2 and 3 of each triple rotated in their plane by 360 degrees minus
// the angle (degrees) that the third trace carries in its CMPX header field. Component 1 stays;
// every output header gets CMPX 0. Incomplete triples at the end are not written.
#include "processing/control/StepRoutines.h"

namespace processing {

void ProcessRotate2Components(StepRoutineCall& call);

}  // namespace processing
