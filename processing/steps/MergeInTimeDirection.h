#pragma once
#include "processing/control/StepRoutines.h"

namespace processing {

// "merge in timedir.": the channel files of a multichannel recording joined trace by trace in
// time direction, output trace t being trace t of the first channel followed by trace t of the
// second and so on. The channels are the files named like the primary line with the digits 0..9
// before the extension ("automatic") or the primary line and the chosen lines ("manual choice").
void ProcessMergeInTimeDirection(StepRoutineCall& call);

}  // namespace processing
