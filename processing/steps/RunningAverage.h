#pragma once
// "running average" (each sample the mean of the same sample over a window of traces centred on
// its trace) and "subtracting average" with the kinds "mean1" (the sample minus that mean) and
// "mean2" (minus a mean smoothed along the profile), within a time window.
#include "processing/control/StepRoutines.h"

namespace processing {

void ProcessRunningAverage(StepRoutineCall& call);

}  // namespace processing
