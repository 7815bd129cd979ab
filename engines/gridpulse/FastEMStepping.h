#pragma once
// The time loop the program runs for electromagnetic models: the same schemes as the plain
// routines (EMStep2DOrder2.h, EMStep2DOrder4.h, EMStep3D.h), chosen by SchemeDims, SchemeOrder
// and TEOnly in the same way, with bit-identical fields and output.
//
// It updates level 0 in place (a full magnetic sweep, then a full electric sweep, reads exactly
// the values the two-level routines read; the never-written rim keeps its values), releases
// level 1 and makes no level copy. Sweeps run with i innermost in vectorisable rows and are
// split into slabs of k across threads (the cores other programs leave free, at most
// OMP_NUM_THREADS: LoopThreads.h); every value is computed by one thread from the same inputs in the same
// order, so the result does not depend on the number of threads. A value that is no longer finite stops the run after the step, as
// in the plain routines.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

void StepEMFieldFast(FDRunState& state);

namespace fast {
// The time loops of the single schemes (used by StepEMFieldFast).
void Step2DOrder2(FDRunState& state, bool allComponents);
void Step2DOrder4(FDRunState& state, bool allComponents);
void Step3D(FDRunState& state, int order);
}  // namespace fast

}  // namespace gridpulse
