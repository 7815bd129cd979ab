/*
 * Smooths the pick times with a moving mean whose width in picks comes from the mean distance
 * step, using a running sum instead of adding up each window anew.
 */
#include "processing/control/PickTimeSmoothing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shell/numeric/NumericRoutines.h"

namespace processing {

bool SmoothPickTimes(const picks::TotalLineGraphRecord& picks, int32_t count, float wavelength, bool lowpass,
                     float startTime, picks::TotalLineGraphRecord& smoothed) {
  const int32_t n = picks::ValidPickCount(count, picks);
  if (n < 2) return false;
  const auto& values = picks.LineGraphValues;
  double stepSum = 0;
  for (int32_t i = 1; i < n; ++i) stepSum += std::fabs(values[i].Distance - values[i - 1].Distance);
  const double meanStep = stepSum / (n - 1);
  // Written as a negation so that a NaN step is refused too.
  if (!(meanStep > 0)) return false;

  // Wavelength 10 with a mean step of 2 gives 5 div 2 = 2, a window of up to 5 picks.
  const int32_t halfWidth = shell::RoundHalfEven(wavelength / meanStep) / 2;
  smoothed.LineGraphHeader = picks.LineGraphHeader;
  // `smoothed` must be another record than `picks`: the loop below still needs the unsmoothed
  // times.
  smoothed.LineGraphValues.assign(values.begin(), values.begin() + n);
  // Running sum over the window [i - h, i + h] clipped to the picks 0..n-1 (0-based).
  double windowSum = 0;
  int32_t windowFirst = 0;
  int32_t windowEnd = 0;  // one past the last pick in the window
  for (int32_t i = 0; i < n; ++i) {
    double mean = 0;
    // A negative wavelength can make halfWidth negative; the mean then stays 0.
    if (halfWidth >= 0) {
      const int32_t first = std::max(0, i - halfWidth);
      const int32_t end = std::min(n, i + halfWidth + 1);
      // Both window ends only move forward, so a pick is added once and subtracted at most once.
      for (; windowEnd < end; ++windowEnd) windowSum += values[windowEnd].Time;
      for (; windowFirst < first; ++windowFirst) windowSum -= values[windowFirst].Time;
      mean = windowSum / (end - first);
    }
    const double time = values[i].Time;
    smoothed.LineGraphValues[i].Time = lowpass ? startTime + (time - mean) : mean;
  }
  return true;
}

}  // namespace processing
