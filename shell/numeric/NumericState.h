#pragma once
// The shared state of the numeric routines: the seed of the program's random generator.
// ResetNumericState gives it its start-up value back.
#include <cstdint>

#include "platform/SharedStateRegistry.h"

namespace shell {

// The seed of the program's one uniform random generator (RandomNumbers.h), advanced by every
// draw; set through SetRandomSeed and Randomize.
inline uint32_t RandomSeedState = 0;

// Every instance above back to its start-up value.
inline void ResetNumericState() { RandomSeedState = 0; }

inline const bool NumericStateResetRegistered = platform::RegisterSharedStateReset(&ResetNumericState);

}  // namespace shell
