#pragma once
// "fk filter": the second stage after "fk spectrum". The transform in Section.SectionMatrix is
// masked by the polygon drawn on the spectrum section (or its amplitudes raised to a power),
// the filtered amplitudes are written over the spectrum section and shown in the image window,
// and the profile the spectrum came from gets back the filtered window as its output.
#include "processing/control/StepRoutines.h"

namespace processing {

// Runs on the spectrum section as the current input. Refused with a message, touching no file,
// when the matrix does not hold the transform of that section as "fk spectrum" left it, or when
// the profile it came from is not remembered (OutputNaming.SavedInputFileName).
void ProcessFKFilter(StepRoutineCall& call);

}  // namespace processing
