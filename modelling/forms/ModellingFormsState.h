#pragma once
// The windows of the modelling subsystem: one pointer to the one instance of each, and the hook
// through which the modelling window reaches the 2D window above it.
// ResetModellingFormsState gives them their start-up values back.
#include <functional>

#include "platform/SharedStateRegistry.h"

namespace modelling {

class TModellingForm;
class TTravelTimeAnalysisForm;

// The modelling window; nullptr until the first launch.
inline TModellingForm* ModellingForm = nullptr;
// The refraction travel-time analysis window; nullptr until the first launch.
inline TTravelTimeAnalysisForm* TravelTimeAnalysisForm = nullptr;

// Called whenever the modelling window becomes active: the program asks the 2D window to reset
// its zoom, reload and replot at its own next activation. Installed at start-up; empty, the
// activation does nothing.
inline std::function<void()> ModellingWindowActivated;

// Every instance above back to its start-up value.
inline void ResetModellingFormsState() {
  ModellingForm = nullptr;
  TravelTimeAnalysisForm = nullptr;
  ModellingWindowActivated = nullptr;
}

inline const bool ModellingFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetModellingFormsState);

}  // namespace modelling
