#pragma once
// "speckle filter": the profile read as a whole, filtered as an image by the speckle filters of
// SpeckleSection.h and written trace by trace with the input's trace headers. A Cancel ends the
// filtering after the current tenth trace; the traces filtered so far are scaled and written.
#include "processing/control/StepRoutines.h"

namespace processing {

void ProcessSpeckleFilter(StepRoutineCall& call);

}  // namespace processing
