#pragma once
// The window filters across traces (x) and samples (y): "average xy-filter" and "median
// xy-filter" (the window's mean or median), "subtracting average" with the kind "median" (the
// sample minus the window's median, with tapers), and "dilation xy-filter" and "erosion
// xy-filter" (the value of largest or smallest magnitude within a structuring element), each
// within a time window.
#include "processing/control/StepRoutines.h"

namespace processing {

void ProcessXYFilter(StepRoutineCall& call);

}  // namespace processing
