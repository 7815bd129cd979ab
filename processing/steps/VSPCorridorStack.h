#pragma once
#include "processing/control/StepRoutines.h"

namespace processing {

// "VSP corridor stack": every trace (optionally only its up-going waves, from "fk
// filter-lineparts" over the whole profile) keeps a corridor after its first break, which the
// source-receiver distance and the 1D velocity model VelocityModelFileName give, optionally
// with the part above muted and a cosine taper, and moves down by its first-break time. The
// corrected traces are the output ("only correction"), or their mean written as many times as
// "nr.of duplicated traces" says ("stack"). A trace whose first break lies beyond its last
// sample is written as zeros and left out of the stack.
void ProcessVSPCorridorStack(StepRoutineCall& call);

}  // namespace processing
