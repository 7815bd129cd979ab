#pragma once
// The shared state of the pick tools: the pick set being edited and what they keep between
// runs through the settings file. ResetPickState gives them their start-up values back.
#include <cstdint>

#include "picks/PickRecord.h"
#include "platform/SharedStateRegistry.h"

namespace picks {

struct PickSetGlobals {
  // The pick set being edited in the 2D data analysis window and its count.
  TotalLineGraphRecord ActLineGraph;
  int32_t ActLineGraphPointCount = 0;
};

// The pick set being edited in the 2D data analysis window, with its count.
inline PickSetGlobals PickSets;

// What the pick tools keep between runs through the settings file. The pick display settings
// that the global settings dialog edits are shell::GlobalSettings.

struct PickSettingsState {
  // Stored size of the borehole view; 0 leaves the size unchanged.
  int32_t BoreholeWindowWidth = 0;
  int32_t BoreholeWindowHeight = 0;
  int32_t PickSaveClose = 0;  // 1: the pick save dialog closes after saving
};

// The borehole view size and the pick save dialog choice.
inline PickSettingsState PickSettings;

// Every instance above back to its start-up value.
inline void ResetPickState() {
  PickSets = {};
  PickSettings = {};
}

inline const bool PickStateResetRegistered = platform::RegisterSharedStateReset(&ResetPickState);

}  // namespace picks
