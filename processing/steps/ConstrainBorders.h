#pragma once
// "constrain borders": narrows the data area of a profile whose empty parts are exact zeros:
// every sample within a margin of traces and samples of an input zero becomes zero as well.
#include "processing/control/StepRoutines.h"

namespace processing {

void ProcessConstrainBorders(StepRoutineCall& call);

}  // namespace processing
