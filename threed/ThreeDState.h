#pragma once
// The shared state of the 3D windows. ResetThreeDState gives it its start-up value back.
#include <array>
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

// One entry of the cut-shift table: the ensembles first..last shifted along the line by Shift
// (distance units), every ensemble of the range when EveryEnsemble is 1, otherwise every second
// one starting with the first.
struct CutShiftEntry {
  int32_t FirstEnsemble = 0;
  int32_t LastEnsemble = 0;
  double Shift = 0;
  int32_t EveryEnsemble = 0;
};

inline constexpr int32_t CutShiftTableSize = 100;

struct CutShiftState {
  // Entries 1..CutShiftTableSize (index 0 unused), filled by the cut-shift panel of the 3D data
  // interpretation window; the processing step "shift_3D-cuts" reads them.
  std::array<CutShiftEntry, CutShiftTableSize + 1> CutShiftTable{};
};

// The cut shifts of the 3D data interpretation window.
inline CutShiftState CutShifts;

// Every instance above back to its start-up value.
inline void ResetThreeDState() {
  ThreeDSettings = {};
  CutShifts = {};
}

inline const bool ThreeDStateResetRegistered = platform::RegisterSharedStateReset(&ResetThreeDState);

}  // namespace threed
