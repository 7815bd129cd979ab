#pragma once
// "fk filter-lineparts" and "fk filter-sequence": the profile cut into consecutive line parts of
// n traces, each transformed into Section.SectionMatrix, masked by the f-k polygon (drawn, or
// built here from velocities or the wavenumber sign) or raised to an amplitude power, and
// written back. The last part is filled up to n traces with the header of the last trace.
// Sequence processing runs a stored "fk filter" as "fk filter-sequence" over the whole profile
// as one part; such a run is recorded as "fk filter", so the flow keeps its step.
#include "processing/control/StepRoutines.h"

namespace processing {

void ProcessFKFilterLineParts(StepRoutineCall& call);

}  // namespace processing
