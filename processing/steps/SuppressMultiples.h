#pragma once
#include <vector>

#include "processing/control/StepRoutines.h"
#include "processing/steps/SubSequence.h"

namespace processing {

// "suppress multiples": for the primary (with "primary phase") and each multiple up to "nr. of
// multiples", the line's picks with their times multiplied by the order flatten the traces, a
// running average over "nr. of traces" traces in the window from - lag to range - lag is
// subtracted, the traces are shifted back and cut to the input's length; each pass works on
// the result of the one before, the last one is the output. The 2D window's pick set and the
// sequence window's list are as before the step.
void ProcessSuppressMultiples(StepRoutineCall& call);

// The flow of one pass: flatten the traces on the pass's picks ("correct picked phase"),
// subtract the running average in the window around them, shift them back and cut them to
// `timeRange`.
std::vector<SubSequenceEntry> SuppressMultiplesPass(const shell::ProcessingStep& step, float timeRange);

}  // namespace processing
