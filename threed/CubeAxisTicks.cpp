/*
 * Works out how cube axes are labelled and where their ticks fall. ChooseCubeTickFormat picks a
 * factor from the range, and CubeAxisTickValues uses that factor to find whole-numbered steps in
 * scaled units before dividing it out again, so the format must be chosen first and passed on.
 */
#include "threed/CubeAxisTicks.h"

#include <cmath>

namespace threed {

std::string CubeAxisLabel(const std::string& letter, bool showAxis, bool manualName, const std::string& manualText,
                          const std::string& dimension, bool increasing) {
  if (showAxis) return manualName ? manualText : letter + "[" + dimension + "]";
  return increasing ? letter + "->" : "<-" + letter;
}

// The rows are tried in order and the first match wins: the shrinking factors for large values,
// then the enlarging ones from the finest up. A range from 0 to 1.5 passes the first two
// small-value rows and gets factor 10 with one decimal.
CubeTickFormat ChooseCubeTickFormat(const CubeTickRequest& r) {
  const double range = r.Hi - r.Lo;
  const bool m = r.ManualIncrements;
  const double i = r.Increment;
  // The exponent rows write whole scaled values, as the row of factor 0.1.
  if (r.WithExponent && (r.Hi >= 100000 || r.Lo <= -100000) && (!m || i >= 1000) && (r.ManualScaling || range >= 2000)) {
    return {0.001, 0, 5};
  }
  if (r.WithExponent && (r.Hi >= 10000 || r.Lo <= -10000) && (!m || i >= 100) && (r.ManualScaling || range >= 200)) {
    return {0.01, 0, 5};
  }
  if (r.WithExponent && (r.Hi >= 1000 || r.Lo <= -1000) && (!m || i >= 10) && (r.ManualScaling || range >= 20) &&
      r.PlotHeight < 400) {
    return {0.1, 0, 5};
  }
  if ((r.Hi < 0.01 && r.Lo > -0.01) || range < 0.01 || (m && i < 0.01)) return {10000, 4, 6};
  if ((r.Hi < 0.2 && r.Lo > -0.2) || range < 0.2 || (m && i < 0.1)) return {100, 2, 3};
  if ((r.Hi < 2 && r.Lo > -2) || range < 2 || (m && i < 1)) return {10, 1, 3};
  return {1, 0, r.Hi < 200 && r.Lo > -200 ? 4 : 7};
}

CubeTicks CubeAxisTickValues(const CubeTickRequest& r, const CubeTickFormat& format) {
  CubeTicks ticks;
  // Written as a negation so that a NaN limit also returns without ticks.
  if (!(r.Hi - r.Lo > 0)) return ticks;
  const double f = format.Factor;
  const double lo = r.Lo * f;
  const double hi = r.Hi * f;
  double step = 1;
  if (!r.ManualIncrements) {
    while (std::trunc(std::abs(hi - lo) / step) > 1) step *= 10;
    // The loop stops one power of ten too far, so it is taken back here. A scaled range of 250
    // stops at 1000 and steps by 100; a range of 150 stops at 100 and steps by 10.
    step = std::trunc(step / 10);
    ticks.AxisIncrement = step / f;
  } else {
    const double increment = r.Increment * f;
    if (std::abs(increment) > 32000) return ticks;
    step = std::nearbyint(increment);
  }
  // A manual increment below half a scaled unit rounds to 0 and would divide by zero below.
  if (step <= 0) return ticks;
  double first = std::trunc(lo / step) * step;
  // Truncation goes towards zero. For lo = 30 and step 20 it gives 20, which is raised to 40; for
  // lo = -30 it gives -20, already inside the range.
  if (lo > 0 && lo > first) first += step;
  const auto n = static_cast<int64_t>(std::trunc((hi - first) / step));
  // n counts intervals, so n = 0 means a single tick, which is dropped.
  if (n + 1 <= 1) return ticks;
  for (int64_t k = 0; k <= n; ++k) ticks.Values.push_back((first + static_cast<double>(k) * step) / f);
  return ticks;
}

}  // namespace threed
