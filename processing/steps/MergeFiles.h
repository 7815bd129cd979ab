#pragma once
#include "processing/control/StepRoutines.h"

namespace processing {

// "merge files": the primary line and the chosen lines in one profile: attached along the line
// on a regular grid (gaps filled with zero traces, overlaps taken from the line begun later),
// merged inline by position, the lines of 3D-files taken in turn (meandering on request), or
// stacked trace by trace.
void ProcessMergeFiles(StepRoutineCall& call);

}  // namespace processing
