#pragma once
// "mov.window spectrum": a time-frequency section. A sin^2-tapered window slides down every
// selected trace, centred on the samples of the start..end range whose index is a multiple of
// "every n. sample"; the amplitude spectrum of every window position becomes one sample of the
// output, whose traces are the frequencies. The mean over the selected traces is written to the
// output of the processing label, or, with "apply on each trace separately", every trace gets a
// profile of its own in the project's PROCDATA folder, named by a base name the user enters and
// the trace number (A0005.00T for trace 5 and base name A).
#include "processing/control/StepRoutines.h"

namespace processing {

void ProcessMovingWindowSpectrum(StepRoutineCall& call);

}  // namespace processing
