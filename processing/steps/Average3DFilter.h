#pragma once
// "average 3D-filter": smooths a 3D-file (its lines one after the other, a line ending where the
// trace-header EnsembleNumber changes) with the mean of a box of voxels in time, inline and
// crossline around every sample. Positions a shorter line lacks count as zeros.
#include <cstdint>

#include "processing/control/StepRoutines.h"

namespace processing {

// The indices a box of `size` voxels covers around index c: c - Before .. c + After. A size is
// taken to its nearest whole number (halves to the even one, below 1 as 1); an even size has one
// index more after c than before it.
struct BoxExtent {
  int32_t Before = 0;
  int32_t After = 0;
};
BoxExtent BoxExtentOfSize(float size);

void ProcessAverage3DFilter(StepRoutineCall& call);

}  // namespace processing
