#pragma once
// "speckle filter": the profile read as a whole, filtered as an image by the speckle filters of
// SpeckleSection.h and written trace by trace with the input's trace headers. A Cancel ends the
// filtering after the current tenth trace; the traces filtered so far are scaled and written.
#include "processing/control/StepRoutines.h"
#include "processing/steps/TimeSliceFilter.h"

namespace processing {

void ProcessSpeckleFilter(StepRoutineCall& call);

// The speckle filter of one time slice of a 3D-file ("use 3D-data"), without progress of its own
// and without handling window messages (a concurrent slice filter); false when `stop` was set
// before the slice was done.
bool FilterTimeSliceSpeckle(TimeSlice& slice, const shell::ProcessingStep& step, const bool& stop);

}  // namespace processing
