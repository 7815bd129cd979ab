#pragma once
// What the modelling window and the refraction travel-time analysis keep between runs through
// the settings file. A stored size of 0 leaves the window's size unchanged when it is shown.
#include <cstdint>

namespace modelling {

struct ModellingSettingsState {
  int32_t ModellingWindowWidth = 0;
  int32_t ModellingWindowHeight = 0;
  // The modelling window's check box "raster" (CheckDoRaster): the model is rastered.
  bool CheckDoRaster = true;
  int32_t SecondaryCoordinates = 0;  // the modelling window's choice of secondary coordinates
  int32_t TravelTimeWindowWidth = 0;
  int32_t TravelTimeWindowHeight = 0;
};

// The one instance shared by the whole program.
inline ModellingSettingsState ModellingSettings;

}  // namespace modelling
