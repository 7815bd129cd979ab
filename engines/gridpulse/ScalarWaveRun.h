#pragma once
// A whole acoustic (model type 11) or SH (model type 12) run: the set-up, the time loop and the
// output of its single component.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// Per step: the progress line, the mirrors, the interior update, the absorbing edges, the
// source, the level rotation (a field no longer finite ends the run), the snapshots or the
// receiver sampling; after the loop the line output, and the files are closed.
void RunAcousticSHModelling(FDRunState& state);

}  // namespace gridpulse
