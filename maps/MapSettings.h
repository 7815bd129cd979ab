#pragma once
// What the line maps keep between runs through the settings file.
#include <cstdint>

namespace maps {

struct MapSettingsState {
  // Stored size of the interactive line choice window; 0 leaves the size unchanged.
  int32_t IntChoiceWindowWidth = 0;
  int32_t IntChoiceWindowHeight = 0;
};

// The one instance shared by the whole program.
inline MapSettingsState MapSettings;

}  // namespace maps
