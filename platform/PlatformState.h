#pragma once
// The shared state of the platform layer: the cancel flag of long operations. ResetPlatformState
// gives it its start-up value back.
#include "platform/SharedStateRegistry.h"

namespace platform {

// The global cancel flag: set by the Cancel button of the progress window and by a failed
// external program; cleared by the operation that starts a long loop.
inline bool CancelProcessing = false;

// Every instance above back to its start-up value.
inline void ResetPlatformState() { CancelProcessing = false; }

inline const bool PlatformStateResetRegistered = platform::RegisterSharedStateReset(&ResetPlatformState);

}  // namespace platform
