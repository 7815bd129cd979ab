#pragma once
// Scroll-bar ranges of the display windows of the 2D data analysis window.
#include <cmath>
#include <cstdint>

#include "plot/SectionWindow.h"
#include "shell/state/ShellState.h"

namespace analysis {

// Number of scroll-bar positions of an axis shown with zoom factor `zoom`: the scroll-step
// setting's positions per unit of zoom.
inline int32_t ScrollPositions(float zoom) {
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(zoom) * shell::GlobalSettings.ScrollSize));
}

// Offset that the position of `bar` stands for, at `step` units per position.
inline double OffsetOf(const plot::ScrollBarState& bar, double step) { return (bar.Position - bar.Min) * step; }

}  // namespace analysis
