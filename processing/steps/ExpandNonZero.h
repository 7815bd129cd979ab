#pragma once
#include "processing/control/StepRoutines.h"

namespace processing {

// "expand" with "keep 0 value" 1: the profile refined by whole factors in distance and time,
// every output sample the inverse-distance-weighted mean of the non-zero input samples near it.
void ProcessExpandNonZero(StepRoutineCall& call);

}  // namespace processing
