#pragma once
// The shared state of the 2D data analysis window. ResetAnalysisState gives it its start-up
// value back.
#include <array>
#include <cstdint>
#include <string>

#include "platform/SharedStateRegistry.h"

namespace analysis {

// What the 2D data analysis window and its side windows keep between runs through the
// settings file: window sizes, the last opened files, the view switches, the working-folder
// choice and the scroll step. The split of the display is part of the plot options
// (plot::PlotGlobals).

struct AnalysisSettingsState {
  // Stored size of the 2D data analysis window in pixels; 0 leaves the size unchanged when the
  // window is shown.
  int32_t DataAnalysisWindowWidth = 0;
  int32_t DataAnalysisWindowHeight = 0;
  // The last opened data files, 1..4 (index 0 unused).
  std::array<std::string, 5> OldFiles{};
  // View switches of the window.
  bool ShowColorBars = false;
  bool ShowAmplitudes = false;
  bool ShowPickPanel = false;
  bool ShowHypPanel = false;
  // Working-folder choice of the window.
  int32_t WorkingDir = 0;
  // Current scroll step: a scroll moves 1/ScrollStep of the picture.
  int32_t ScrollStep = 10;
  // Stored size of the single-trace wiggle window; 0: automatic size.
  int32_t WiggleWindowWidth = 0;
  int32_t WiggleWindowHeight = 0;
};

// The window sizes, last files and view switches of the 2D data analysis window.
inline AnalysisSettingsState AnalysisSettings;

// Every instance above back to its start-up value.
inline void ResetAnalysisState() {
  AnalysisSettings = {};
}

inline const bool AnalysisStateResetRegistered = platform::RegisterSharedStateReset(&ResetAnalysisState);

}  // namespace analysis
