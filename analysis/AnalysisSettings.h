#pragma once
// What the 2D data analysis window and its side windows keep between runs through the
// settings file: window sizes, the last opened files, the view switches, the working-folder
// choice and the scroll step. The split of the display is part of the plot options
// (plot::PlotGlobals).
#include <array>
#include <cstdint>
#include <string>

namespace analysis {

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

// The one instance shared by the whole program.
inline AnalysisSettingsState AnalysisSettings;

}  // namespace analysis
