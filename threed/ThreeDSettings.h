#pragma once
// What the 3D windows keep between runs through the settings file: the window sizes of the 3D
// data interpretation, 3D cube and fixed-array windows and the view choices of the 3D data
// interpretation window. A stored size of 0 leaves the window's size unchanged when it is shown.
#include <cstdint>

namespace threed {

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

// The one instance shared by the whole program.
inline ThreeDSettingsState ThreeDSettings;

}  // namespace threed
