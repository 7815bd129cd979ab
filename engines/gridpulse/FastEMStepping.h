#pragma once
// The time loop the program runs for electromagnetic models: the same schemes as the plain
// routines (EMStep2DOrder2.h, EMStep2DOrder4.h, EMStep3D.h), chosen by SchemeDims, SchemeOrder
// and TEOnly in the same way, with bit-identical fields and output.
//
// It updates level 0 in place, reading exactly the values the two-level routines read: every
// magnetic value before any electric value that reads it, every electric value after the
// magnetic values that read its old value (in 3D a full magnetic sweep, then a full electric
// sweep; in 2D one pass over the rows with the electric rows a few rows behind the magnetic
// ones). The never-written rim keeps its values; level 1 is released and no level copy is
// made. Rows run with i innermost in vectorisable loops, multiplying by one value along the
// stretches of one material (CoefficientRuns.h), and are split into slabs of k across threads
// (the cores other programs leave free, at most OMP_NUM_THREADS: LoopThreads.h); every value is
// computed by one thread from the same inputs in the same order, so the result does not depend
// on the number of threads. A value that is no longer finite stops the run after the step, as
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
