#pragma once
// "prestack migration": shot gathers, common-offset lines or borehole recordings migrated before
// stack onto a regular grid of columns along x, in depth or time, along straight rays of a
// constant velocity or of the 2D velocity (1D models, adaptations or a velocity raster), with
// Kirchhoff weights, smoothing, semblance, offset limits, an angle aperture and topography. The
// output columns are summed on all cores; the output does not depend on how many there are.
// The travel times of curved rays ("curved ray fast", "curved ray slow") are refused.
#include <cstdint>

#include "processing/control/StepRoutines.h"

namespace processing {

void ProcessPrestackMigration(StepRoutineCall& call);

// The routine with at most `heldInputBytes` of input samples held in memory (0: half the memory
// available); a larger input is read again for every eight columns.
void ProcessPrestackMigration(StepRoutineCall& call, uint64_t heldInputBytes);

}  // namespace processing
