/*
 * Changes the hyperbola panel's parameters in relative steps and keeps them in range. The caller
 * picks the marked parameter, gets a signed fraction, from a track bar for instance, and passes
 * both to the change routine, which clamps the whole set after each step. The functions work only
 * on their arguments, so two windows can share them. The name for saving a table is derived
 * separately from the chosen name and filter.
 */
#include "velocity/AdaptationParameterChange.h"

#include <algorithm>
#include <cmath>

#include "shell/text/TextRoutines.h"

namespace velocity {

AdaptationParameter MarkedAdaptationParameter(bool velocity, bool width, bool radius, bool angle) {
  if (velocity) return AdaptationParameter::Velocity;
  if (width) return AdaptationParameter::Width;
  if (radius) return AdaptationParameter::Radius;
  if (angle) return AdaptationParameter::Angle;
  return AdaptationParameter::None;
}

void ClampAdaptationParameters(HyperbolaParameterState& h, bool lineAdaptation) {
  if (h.HyperbolaVelocity < 0 && !lineAdaptation) h.HyperbolaVelocity = 0;
  if (h.HyperbolaRadius < 0) h.HyperbolaRadius = 0;
  if (h.HyperbolaWidth < 0) h.HyperbolaWidth = 0;
  h.HyperbolaAngle = std::clamp(h.HyperbolaAngle, 0.0F, 90.0F);
}

void ChangeAdaptationParameter(HyperbolaParameterState& h, AdaptationParameter marked, float fraction,
                               bool lineAdaptation) {
  switch (marked) {
    // Steps are proportional, so a value of 0 stays 0 whatever the fraction.
    case AdaptationParameter::Velocity: h.HyperbolaVelocity += fraction * h.HyperbolaVelocity; break;
    case AdaptationParameter::Width:
      // Rounding can swallow a small step: a width of 4 raised by 10 percent gives 4.4 and stays
      // 4, while 20 becomes 22.
      h.HyperbolaWidth = static_cast<int32_t>(std::nearbyint(h.HyperbolaWidth + fraction * h.HyperbolaWidth));
      break;
    case AdaptationParameter::Radius: h.HyperbolaRadius += fraction * h.HyperbolaRadius; break;
    case AdaptationParameter::Angle: h.HyperbolaAngle += fraction * h.HyperbolaAngle; break;
    case AdaptationParameter::None: break;
  }
  // Runs even when nothing is marked, so values out of range are corrected in that case too.
  ClampAdaptationParameters(h, lineAdaptation);
}

float TrackBarChangeFraction(int32_t position, int32_t last, float changePercent) {
  if (position == last) return 0;
  const float step = 0.01F * changePercent;
  return position < last ? -step : step;
}

std::string AdaptationSaveName(const std::string& chosen, int32_t filterIndex) {
  const size_t dot = chosen.find_last_of('.');
  const size_t slash = chosen.find_last_of('/');
  // A dot counts only behind the last slash: "a.b/table" has no extension and becomes
  // "a.b/table.HYP" with filter 1.
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string extension = hasExtension ? shell::UpperCaseText(chosen.substr(dot + 1)) : "";
  if (extension == "HYP") return chosen;
  const std::string base = hasExtension ? chosen.substr(0, dot + 1) : chosen + ".";
  return base + (filterIndex == 2 ? "ASC" : "HYP");
}

}  // namespace velocity
