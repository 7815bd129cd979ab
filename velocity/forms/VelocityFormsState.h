#pragma once
// The window of the CMP velocity analysis: the pointer to its one instance.
// ResetVelocityFormsState gives it its start-up value back.
#include "platform/SharedStateRegistry.h"

namespace velocity {

class TSnvNmoForm;

// The CMP velocity analysis window; nullptr until the first launch.
inline TSnvNmoForm* SnvNmoForm = nullptr;

// Every instance above back to its start-up value.
inline void ResetVelocityFormsState() { SnvNmoForm = nullptr; }

inline const bool VelocityFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetVelocityFormsState);

}  // namespace velocity
