#pragma once
#include "processing/control/StepRoutines.h"

namespace processing {

// "compress", "compress 3D-file", "expand", "stack traces" and "subtract traces": the profile
// with fewer or more traces and samples.
void ProcessCompressExpand(StepRoutineCall& call);

}  // namespace processing
