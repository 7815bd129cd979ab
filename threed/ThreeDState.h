#pragma once
// The shared state of the 3D windows. ResetThreeDState gives it its start-up value back.
#include <cstdint>

#include "platform/SharedStateRegistry.h"

namespace threed {

// What the 3D windows keep between runs through the settings file: the window sizes of the 3D
// data interpretation, 3D cube and fixed-array windows and the view choices of the 3D data
// interpretation window. A stored size of 0 leaves the window's size unchanged when it is shown.

struct ThreeDSettingsState {
  int32_t Snv3DAnalysisWindowWidth = 0;
  int32_t Snv3DAnalysisWindowHeight = 0;
  int32_t Sorting = 1;               // sorting of the 3D data interpretation window
  // The window's two display modes; exactly one is on (mode 0 at start-up).
  bool DisplayMode0 = true;
  bool DisplayMode1 = false;
  bool ShowName = false;             // the file name is shown in the pictures
  int32_t Cube3DWindowWidth = 0;
  int32_t Cube3DWindowHeight = 0;
  int32_t FixedArrayWindowWidth = 0;
  int32_t FixedArrayWindowHeight = 0;
};

// The window sizes and view choices of the 3D windows.
inline ThreeDSettingsState ThreeDSettings;

// Every instance above back to its start-up value.
inline void ResetThreeDState() {
  ThreeDSettings = {};
}

inline const bool ThreeDStateResetRegistered = platform::RegisterSharedStateReset(&ResetThreeDState);

}  // namespace threed
