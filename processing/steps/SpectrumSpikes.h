#pragma once
// "spectrum spikes": narrow-band interference removed trace by trace. A first pass over the
// profile builds its mean amplitude spectrum and mean amplitude. Then every trace, in up to "max
// nr. of spikes" passes, looks for the strongest peak of its amplitude spectrum (with
// "normalization": of its spectrum relative to the profile's mean spectrum); when the mean
// around the peak exceeds "spike threshold (%)" of the reference amplitude, a notch filter takes
// out a band of "filter width" around it. Headers, sample count and interval stay the input's.
#include <cstdint>

#include "processing/control/StepRoutines.h"

namespace processing {

// The lowest index k of values[1..m] whose value is above 0 and above every earlier value, so
// the first of equal peaks; 0 when no value is above 0.
int32_t SpectrumPeakIndex(const float* values, int32_t m);

void ProcessSpectrumSpikes(StepRoutineCall& call);

}  // namespace processing
