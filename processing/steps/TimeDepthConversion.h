#pragma once
// "timedepth conversion": turns a time section into a depth section with the same traces and
// samples. The output samples lie at equal depths between the minimum and maximum depth; each
// takes the input sample at its two-way time under a constant velocity, the 2D velocity model
// (by depth), or the adaptations or a velocity raster (by time: each input sample is placed at
// its depth and the depths between placed samples repeat the shallower one).
#include "processing/control/StepRoutines.h"

namespace processing {

void ProcessTimeDepthConversion(StepRoutineCall& call);

}  // namespace processing
