#pragma once
// The windows of the line maps: one pointer to the one instance of each. ResetMapFormsState
// gives them their start-up values back.
#include "platform/SharedStateRegistry.h"

namespace maps {

class TGPSMapForm;
class TIntChoiceForm;

// The web map window, created at start-up.
inline TGPSMapForm* GPSMapForm = nullptr;
// The interactive line choice window while it exists.
inline TIntChoiceForm* IntChoiceForm = nullptr;

// Every instance above back to its start-up value.
inline void ResetMapFormsState() {
  GPSMapForm = nullptr;
  IntChoiceForm = nullptr;
}

inline const bool MapFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetMapFormsState);

}  // namespace maps
