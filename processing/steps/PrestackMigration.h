#pragma once
// "prestack migration": shot gathers, common-offset lines or borehole recordings migrated before
// stack onto a regular grid of columns along x, in depth or time, along straight rays of a
// constant velocity or of the 2D velocity (1D models, adaptations or a velocity raster), with
// Kirchhoff weights, smoothing, semblance, offset limits, an angle aperture and topography, or
// along curved rays traced through the velocity model ("curved ray fast": one tracer run per
// surface source; "curved ray slow": one per source and depth row, also for crosshole lines).
// The output columns are summed on all cores; the output does not depend on how many there are.
#include <cstdint>

#include "processing/control/StepRoutines.h"

namespace processing {

void ProcessPrestackMigration(StepRoutineCall& call);

// The routine with at most `heldInputBytes` of input samples held in memory (0: half the memory
// available); a larger input is read again for every eight columns. Curved-ray tables beyond
// `availableTableBytes` (0: the memory available) go to a scratch file ("curved ray fast") or
// are held only when the user agrees ("curved ray slow").
void ProcessPrestackMigration(StepRoutineCall& call, uint64_t heldInputBytes, uint64_t availableTableBytes = 0);

}  // namespace processing
