/*
 * Fits lines and travel-time curves to point arrays, turns the step's time window into sample
 * indices and interpolates through a few points. The two fits first clip their point range to both
 * arrays and go on only if two points remain. The interpolation starts at array index 1, so index
 * 0 is never used there. Results go back through reference arguments.
 */
#include "signal/RegressionFits.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "shell/profile/ProcessingStepRecord.h"
#include "shell/profile/ProfileState.h"

namespace processing {

namespace {

// Limits the point range first..last to the indices both arrays hold.
void ClipPointRange(std::size_t size1, std::size_t size2, int32_t& first, int32_t& last) {
  first = std::max(first, 0);
  // An empty array gives last = -1, which the callers' last <= first test then rejects.
  last = static_cast<int32_t>(std::min<int64_t>(last, static_cast<int64_t>(std::min(size1, size2)) - 1));
}

int32_t RoundSampleIndex(double value) {
  // The clamp comes before the cast because converting a double beyond the int32_t range is
  // undefined. In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5
  // gives 4.
  return static_cast<int32_t>(std::nearbyint(std::clamp(value, -1e9, 1e9)));
}

}  // namespace

void CalcLinearRegression(std::span<const float> x, std::span<const float> y, float x0, int32_t first, int32_t last,
                          float& intercept, float& inverseSlope, float& r2) {
  intercept = 0;
  inverseSlope = 0;
  r2 = 0;
  ClipPointRange(x.size(), y.size(), first, last);
  if (last <= first) return;
  float n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  for (int32_t i = first; i <= last; ++i) {
    const float dx = x[i] - x0;
    n += 1;
    sx += dx;
    sy += y[i];
    sxx += dx * dx;
    syy += y[i] * y[i];
    sxy += dx * y[i];
  }
  // Both variances and the covariance below carry a reversed sign that cancels in the quotients.
  // Points (0,1), (1,3), (2,5) with x0 = 0 give varianceX = -2, varianceY = -8 and slope = -4 / -2
  // = 2, hence r2 = 1 and intercept = 1.
  const float varianceX = sx * sx / n - sxx;
  const float varianceY = sy * sy / n - syy;
  if (varianceX == 0 || varianceY == 0) return;
  const float slope = (sx * sy / n - sxy) / varianceX;
  r2 = slope * slope * varianceX / varianceY;
  intercept = sy / n - slope * sx / n;
  if (slope != 0) inverseSlope = 1 / slope;
}

void FitVelocityGradientCurve(std::span<const float> x, std::span<const float> t, float x0, int32_t first,
                              int32_t last, float velocityGuess, float& g, float& h) {
  ClipPointRange(x.size(), t.size(), first, last);
  if (last <= first) return;
  float best = 1e20F;
  const auto count = static_cast<float>(last - first + 1);
  for (int32_t i = 1; i <= 100; ++i) {
    // A guess of 2000 tries 1000, 1020 and so on up to 2980.
    const float gi = velocityGuess / 2 + static_cast<float>(i - 1) * 0.01F * velocityGuess;
    for (int32_t j = 1; j <= 100; ++j) {
      const float hj = static_cast<float>(j - 1) * 0.000075F;
      float misfit = 0;
      for (int32_t k = first; k <= last; ++k) {
        const float dx = x[k] - x0;
        misfit += std::abs(t[k] - dx / (gi + dx * hj));
      }
      misfit /= count;
      if (misfit < best) {
        g = gi;
        h = hj;
        best = misfit;
      }
    }
  }
  h *= 10;
}

void GetParameterTimeWindow(int32_t& first, int32_t& last) {
  first = 0;
  last = 0;
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  if (!(header.TimeIncrement > 0)) return;
  const auto& params = shell::StepGlobals.CurrentStep.FloatParams;
  first = RoundSampleIndex((params[1] - header.StartTime) / header.TimeIncrement);
  last = RoundSampleIndex((params[2] - header.StartTime) / header.TimeIncrement);
  const int32_t samples = header.NumberOfSamples;
  // The order matters: last is raised to first only after first is in range. With 1000 samples,
  // -20..-5 becomes 1..1 and 1200..1500 becomes 1000..1000.
  if (first <= 0) first = 1;
  if (first > samples) first = samples;
  if (last < first) last = first;
  if (last > samples) last = samples;
}

void PolynomialInterpolate(std::span<const float> xa, std::span<const float> ya, int32_t n, float x, float& y,
                           float& dy) {
  y = 0;
  dy = 0;
  // The limit of 8 matches the nine-element work arrays, whose slot 0 stays unused.
  n = static_cast<int32_t>(std::min<int64_t>({n, 8, static_cast<int64_t>(std::min(xa.size(), ya.size())) - 1}));
  if (n < 1) return;
  std::array<float, 9> c{};
  std::array<float, 9> d{};
  int32_t ns = 1;
  float nearest = std::abs(x - xa[1]);
  for (int32_t i = 1; i <= n; ++i) {
    const float distance = std::abs(x - xa[i]);
    if (distance < nearest) {
      ns = i;
      nearest = distance;
    }
    c[i] = ya[i];
    d[i] = ya[i];
  }
  y = ya[ns];
  --ns;
  for (int32_t m = 1; m < n; ++m) {
    for (int32_t i = 1; i <= n - m; ++i) {
      const float ho = xa[i] - x;
      const float hp = xa[i + m] - x;
      const float den = ho - hp;
      if (den == 0) return;
      const float w = (c[i + 1] - d[i]) / den;
      // Ascending i lets both columns be updated in place: c[i + 1] still holds the previous order
      // when it is read.
      d[i] = hp * w;
      c[i] = ho * w;
    }
    // Takes the correction that keeps the path centred on the nearest point. For (1,1), (2,4),
    // (3,9) at x = 2.5, y starts at 4, adds d[1] = 1.5, then c[1] = 0.75, giving 6.25.
    if (2 * ns < n - m) {
      dy = c[ns + 1];
    } else {
      dy = d[ns];
      --ns;
    }
    y += dy;
  }
}

}  // namespace processing
