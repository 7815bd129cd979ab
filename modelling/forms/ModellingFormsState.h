#pragma once
// The windows of the modelling subsystem: one pointer to the one instance of each.
// ResetModellingFormsState gives them their start-up values back.
#include "platform/SharedStateRegistry.h"

namespace modelling {

class TModellingForm;
class TTravelTimeAnalysisForm;

// The modelling window; nullptr until the first launch.
inline TModellingForm* ModellingForm = nullptr;
// The refraction travel-time analysis window; nullptr until the first launch.
inline TTravelTimeAnalysisForm* TravelTimeAnalysisForm = nullptr;

// Every instance above back to its start-up value.
inline void ResetModellingFormsState() {
  ModellingForm = nullptr;
  TravelTimeAnalysisForm = nullptr;
}

inline const bool ModellingFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetModellingFormsState);

}  // namespace modelling
