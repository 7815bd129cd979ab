#pragma once
// The largest stable time step of the schemes for the fastest wave of the model, and the stop
// of a run whose field is no longer finite.
#include <string>

#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// DX / (v sqrt(dims) (9/8 + 1/24)) for the fourth-order electromagnetic scheme, DX / (v
// sqrt(dims)) for the second-order one, with v the largest wave speed 1/sqrt(eps mu) of the
// absolute materials.
double StableTimeStepLimit(const FDRunState& state);

// DX / (v sqrt(2) sqrt(4/3)) for the fourth-order seismic scheme, DX / (v sqrt(2)) for the
// second-order one, with v the largest velocity of the model (m/ms).
double ScalarWaveTimeStepLimit(const FDRunState& state, double fastestVelocity, int order);

// Prints a warning when DT exceeds `limit` (the run goes on, and ends when the field is no
// longer finite).
void WarnAboutUnstableTimeStep(FDRunState& state, double limit);
// The same with the electromagnetic limit; needs Eps and Mu in absolute units.
void WarnAboutUnstableTimeStep(FDRunState& state);

// Ends the run: the field is no longer finite after TimeStep.
[[noreturn]] void StopNonFiniteRun(const FDRunState& state);

}  // namespace gridpulse
