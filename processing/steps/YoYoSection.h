#pragma once
#include "processing/control/StepRoutines.h"

namespace processing {

// "Yo-Yo section": the traces whose mean of shot y and receiver y lies within the bin around
// the midpoint (each shot y once) are separated by "fk filter-lineparts" into the positive and
// negative wavenumbers; each output trace holds the first wavefield reversed in time above a
// centre sample and the second below it, both reduced by the shot-receiver offset at the given
// velocity (P samples; 0 without a selected trace or velocity), 2N - P samples in all, zeros
// filled from their neighbours. The traces spread evenly between shot x and receiver x.
void ProcessYoYoSection(StepRoutineCall& call);

}  // namespace processing
