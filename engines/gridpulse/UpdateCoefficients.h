#pragma once
// Turns the help fields in place into the factors of the lossy leapfrog update:
// Ca = (2 eps - sigma DT) / (2 eps + sigma DT), Cb = 2 DT / (2 eps + sigma DT), Db = DT / mu,
// over exactly the positions the help-field routines fill.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

void CalcUpdateCoefficients(FDRunState& state);

}  // namespace gridpulse
