#pragma once
// What the processing windows ask of the 2D data analysis window, which they cannot link: the
// 2D window sets these hooks when it is created and clears them when it goes (they live as
// long as that window, so no shared-state reset touches them). Unset hooks do nothing.
#include <functional>

namespace processing {

struct AnalysisWindowHandOverHooks {
  // Enables or disables the 2D window and the windows it owns (the single-trace window) while a
  // processing run works.
  std::function<void(bool enabled)> EnableWindows;
  // After a run that made its output the second profile: frees the zoom-line object, hides its
  // track bar, then resets the zoom, reloads and replots every view.
  std::function<void()> ShowProcessingResult;
};

// The 2D window's hooks.
inline AnalysisWindowHandOverHooks AnalysisWindowHandOver;

}  // namespace processing
