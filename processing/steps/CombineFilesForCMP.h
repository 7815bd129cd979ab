#pragma once
#include "processing/control/StepRoutines.h"

namespace processing {

// "combine files f.CMP": the primary line and the chosen lines in one profile for CMP
// processing, "single shots" one file after the other with each trace tagged by its file, or
// "zero offset lines" interleaved by trace position with shot, receiver and midpoint positions
// from the line position and each file's antenna separation.
void ProcessCombineFilesForCMP(StepRoutineCall& call);

}  // namespace processing
