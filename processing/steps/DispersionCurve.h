#pragma once
// "dispersion curve": the phase-velocity image of a shot gather (traces at offsets growing by
// the trace increment from the first trace). Output trace l is frequency (l - 1) * df, its
// samples the trial phase velocities (or, with "slownesses", the slownesses) from the smallest
// to the largest; the maxima along a trace mark the dispersion curve of surface waves. The
// values are the dispersion image (DispersionImage) times the mean absolute input amplitude,
// squared with "square".
#include "processing/control/StepRoutines.h"

namespace processing {

void ProcessDispersionCurve(StepRoutineCall& call);

}  // namespace processing
