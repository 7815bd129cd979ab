#pragma once
// "deconvolution/shap.": designs a Wiener filter for every trace from a time window of it (or
// one autocorrelation for all traces) and applies it to the whole trace: spiking deconvolution,
// shaping to a loaded signal or to a zero-phase or minimum-phase wavelet of the data, or
// predictive deconvolution. The profile is held in memory; each of the runs works on the
// previous run's result, and every output trace keeps the energy of its input trace. The traces
// are designed on all cores; the output does not depend on their number. A Cancel leaves no
// output.
#include "processing/control/StepRoutines.h"

namespace processing {

void ProcessDeconvolutionShaping(StepRoutineCall& call);

}  // namespace processing
