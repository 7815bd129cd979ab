#pragma once
// The largest stable time step of the electromagnetic scheme for the fastest wave of the model.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// DX / (v sqrt(dims) (9/8 + 1/24)) for the fourth-order scheme, DX / (v sqrt(dims)) for the
// second-order one, with v the largest wave speed 1/sqrt(eps mu) of the absolute materials.
double StableTimeStepLimit(const FDRunState& state);

// Prints a warning when DT exceeds that limit (the run goes on, and ends when the field is no
// longer finite). Needs Eps and Mu in absolute units.
void WarnAboutUnstableTimeStep(FDRunState& state);

}  // namespace gridpulse
