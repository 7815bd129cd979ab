#pragma once
// "fk migration (Stolt)": the constant-velocity migration of a profile in the f-k domain, of the
// whole profile as one block or of each ensemble (a run of traces with one trace-header
// EnsembleNumber) on its own. The migrated samples are written within a time window, the input
// samples outside it; a one-trace ensemble passes unchanged.
#include <cstdint>

#include "processing/control/StepRoutines.h"

namespace processing {

// The samples a migration transforms along time: Round(scaling * samples), at least `samples`
// and at most 65500 (the f-k transform pads it to a power of two).
int32_t FKMigrationTransformLength(float scaling, int32_t samples);

void ProcessFKMigration(StepRoutineCall& call);

}  // namespace processing
