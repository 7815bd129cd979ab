#pragma once
// What the pick tools keep between runs through the settings file. The pick display settings
// that the global settings dialog edits are shell::GlobalSettings.
#include <cstdint>

namespace picks {

struct PickSettingsState {
  // Stored size of the borehole view; 0 leaves the size unchanged.
  int32_t BoreholeWindowWidth = 0;
  int32_t BoreholeWindowHeight = 0;
  int32_t PickSaveClose = 0;  // 1: the pick save dialog closes after saving
};

// The one instance shared by the whole program.
inline PickSettingsState PickSettings;

}  // namespace picks
