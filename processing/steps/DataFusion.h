#pragma once
#include "processing/control/StepRoutines.h"

namespace processing {

// "data fusion": the input and its partner profile (found by its line digit) are taken as the
// high- and low-frequency line by their dominant frequencies; both are brought to the smaller
// sample interval and to one trace count, optionally corrected for time zero and freed from
// their mean, normalised with one curve and damped about the mixing time, then added (and
// optionally band-passed) into the output. All of it runs as flows of other steps.
void ProcessDataFusion(StepRoutineCall& call);

}  // namespace processing
