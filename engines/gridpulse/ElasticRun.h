#pragma once
// A whole elastic (model type 10) run: the set-up, the time loop and the output of the
// vertical (component 1) and horizontal (component 2) displacement as their flags ask.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// Per step: the progress line, the mirrors, the interior update, the absorbing edges, the
// source, the level rotation (a field no longer finite ends the run), the snapshots or the
// receiver sampling; after the loop the line output.
void RunElasticModelling(FDRunState& state);

}  // namespace gridpulse
