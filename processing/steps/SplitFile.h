#pragma once
#include "processing/control/StepRoutines.h"

namespace processing {

// "split file": the profile cut at the trace numbers of the edit-value table (the first and last
// trace added as FloatParams[3] asks) into consecutive parts, each a profile of its own in the
// project's PROCDATA named after the base name the user enters with a four-digit part number
// (".00t", header ".00r"). Globals.OutputFileName then names the last part written.
void ProcessSplitFile(StepRoutineCall& call);

}  // namespace processing
