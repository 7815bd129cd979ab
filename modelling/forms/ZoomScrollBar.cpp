/*
 * Fits a scroll bar's range, step and position to the shown part of a data range.
 */
#include "modelling/forms/ZoomScrollBar.h"

#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "shell/state/ShellState.h"

namespace modelling {
namespace {

int32_t RoundedPosition(float value) {
  // The clamp keeps the value inside int32_t, since casting a larger float is undefined.
  return static_cast<int32_t>(std::nearbyint(std::clamp(value, -2.0e9F, 2.0e9F)));
}

}  // namespace

void SetUpZoomScrollBar(QScrollBar& bar, float fullStart, float fullEnd, float start, float end, float& step) {
  const float full = fullEnd - fullStart;
  const float visible = end - start;
  const float factor = visible > 0 ? full / visible : 1;
  // Example: 40 to 60 shown of 0 to 100 with a ScrollSize of 10 gives a maximum of 50, a step of
  // 80 / 50 = 1.6 and position 25.
  const int32_t maximum =
      std::max(0, RoundedPosition(factor * static_cast<float>(shell::GlobalSettings.ScrollSize)));
  bar.setRange(0, maximum);
  step = maximum > 0 ? (full - visible) / static_cast<float>(maximum) : 0;
  bar.setValue(step != 0 ? RoundedPosition((start - fullStart) / step) : 0);
}

}  // namespace modelling
