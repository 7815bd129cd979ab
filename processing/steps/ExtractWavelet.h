#pragma once
// "extract wavelet": the mean of the traces of a distance range within a time window, written
// as a profile of one trace with the header of the range's last trace.
#include "processing/control/StepRoutines.h"

namespace processing {

void ProcessExtractWavelet(StepRoutineCall& call);

}  // namespace processing
