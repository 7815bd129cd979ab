#pragma once
#include "processing/control/StepRoutines.h"

namespace processing {

// "make equidist.traces": a profile of traces at a constant increment between a start and an end
// distance, each interpolated between the input traces nearest on either side of its position
// (by their header distances) or the mean of the input traces in a bin around it, optionally
// aligned by their header delays first.
void ProcessMakeEquidistantTraces(StepRoutineCall& call);

}  // namespace processing
