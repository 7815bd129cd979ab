#pragma once
// The shared state of the modelling window and the refraction travel-time analysis: their
// settings, how the modelling window was opened and its finite-difference parameters.
// ResetModellingState gives it its start-up values back.
#include <cstdint>

#include "modelling/FDParameters.h"
#include "platform/SharedStateRegistry.h"

namespace modelling {

// What the modelling window and the refraction travel-time analysis keep between runs through
// the settings file. A stored size of 0 leaves the window's size unchanged when it is shown.

struct ModellingSettingsState {
  int32_t ModellingWindowWidth = 0;
  int32_t ModellingWindowHeight = 0;
  // The modelling window's check box "raster" (CheckDoRaster): the model is rastered.
  bool CheckDoRaster = true;
  int32_t SecondaryCoordinates = 0;  // the modelling window's choice of secondary coordinates
  int32_t TravelTimeWindowWidth = 0;
  int32_t TravelTimeWindowHeight = 0;
};

// The window sizes and choices of the modelling and travel-time windows.
inline ModellingSettingsState ModellingSettings;

// How the window was opened: 0 by the main window (set by its launcher before each showing);
// 1 and 2 by the wavefront inversion of the travel-time analysis.
inline int32_t ModellingOpenMode = 0;

// The modelling window's finite-difference parameter record.
inline TFDParameterRecord FDParameters;

// Every instance above back to its start-up value.
inline void ResetModellingState() {
  ModellingSettings = {};
  ModellingOpenMode = 0;
  FDParameters = {};
}

inline const bool ModellingStateResetRegistered = platform::RegisterSharedStateReset(&ResetModellingState);

}  // namespace modelling
