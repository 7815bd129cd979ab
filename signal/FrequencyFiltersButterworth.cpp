/*
 * Runs a recursive band-pass over one trace twice, forwards within the source array and then
 * backwards into the destination, so that the second pass cancels the phase shift of the first.
 * The design routine turns two corner frequencies into section coefficients, and the trace routine
 * sends each sample through five such sections in a row. The coefficients sit in the shared
 * ButterworthSections and outlive the call, so with fixed corners the caller has to set
 * designNeeded whenever the corners or the interval change.
 */
#include "signal/FrequencyFiltersButterworth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shell/profile/ProfileState.h"

namespace processing {

namespace {

constexpr int32_t kButterworthSectionCount = 5;

// tan(pi * f * T), 0 where the cosine vanishes.
double PrewarpedFrequency(double fT) {
  const double angle = std::numbers::pi * fT;
  return std::cos(angle) != 0 ? std::tan(angle) : 0.0;
}

// Input and output histories of the cascade: x[k][0..4] = x0..x-4, y[k][1..4] = y-1..y-4.
struct ButterworthHistory {
  std::array<std::array<double, 5>, kButterworthSectionCount + 1> x{};
  std::array<std::array<double, 5>, kButterworthSectionCount + 1> y{};

  double Filter(double input, const ButterworthCoefficients& c) {
    double value = input;
    for (int32_t k = 1; k <= kButterworthSectionCount; ++k) {
      auto& xs = x[k];
      auto& ys = y[k];
      std::copy_backward(xs.begin(), xs.end() - 1, xs.end());
      xs[0] = value;
      // The input part equals (1 - z^-2) squared, which cancels both a constant trace and one
      // alternating at the Nyquist frequency.
      const double output = c.A0[k] * (xs[0] - 2 * xs[2] + xs[4]) - c.A1[k] * ys[1] - c.A2[k] * ys[2] -
                            c.A3[k] * ys[3] - c.A4[k] * ys[4];
      // ys[1] is the previous output until this shift, so the shift has to follow the sum above,
      // whereas the inputs are shifted before it.
      std::copy_backward(ys.begin() + 1, ys.end() - 1, ys.end());
      ys[1] = output;
      value = output;
    }
    return value;
  }
};

}  // namespace

void ButterworthBandpassDesign(double fLow, double fHigh, double interval, int32_t sectionCount,
                               ButterworthCoefficients& sections) {
  sectionCount = std::clamp(sectionCount, 0, kButterworthSectionCount);
  fLow = std::max(fLow, 0.0);
  fHigh = std::max(fHigh, fLow);
  if (fLow * interval >= 0.5) fLow = 0.499999 / interval;
  const double u = PrewarpedFrequency(fLow * interval);
  // This cap lies a little above the one for fLow, so v stays greater than u even when both
  // corners reach the Nyquist frequency.
  if (fHigh * interval >= 0.5) fHigh = 0.4999999 / interval;
  const double v = PrewarpedFrequency(fHigh * interval);
  const double b = v - u;
  const double g = b * b + 2 * u * v;
  const double f = u * u * v * v;
  for (int32_t k = 1; k <= sectionCount; ++k) {
    // With five sections the angles run from 99 to 171 degrees, so c is negative and p is never
    // below zero.
    const double c = std::cos(((k + sectionCount) * 2 - 1) * std::numbers::pi / (4.0 * sectionCount));
    const double p = -2 * b * c;
    const double q = p * u * v;
    const double d = p + 1 + g + q + f;
    if (d == 0) {
      sections.A0[k] = sections.A1[k] = sections.A2[k] = sections.A3[k] = sections.A4[k] = 0;
      continue;
    }
    sections.A0[k] = b * b / d;
    sections.A1[k] = (-4 - 2 * p + 2 * q + 4 * f) / d;
    sections.A2[k] = (6 - 2 * g + 6 * f) / d;
    sections.A3[k] = (2 * p - 4 - 2 * q + 4 * f) / d;
    sections.A4[k] = (1 - p + g - q + f) / d;
  }
}

void ButterworthBandpassTrace(FilterArray& source, FilterArray& destination, int32_t n, double f1, double f2,
                              double f3, double f4, double interval, bool& designNeeded, bool timeDependent) {
  n = std::clamp<int32_t>(n, 0, shell::MaxNumberOfSamples);
  // Near the end of the array the tail shrinks to what is left: n = 65480 leaves 20 samples
  // instead of 50.
  const int32_t extension = n < 65450 ? 50 : std::max(shell::MaxNumberOfSamples - n, 0);
  if (designNeeded) ButterworthBandpassDesign(f1, f2, interval, kButterworthSectionCount, ButterworthSections);
  const auto redesign = [&](int32_t i) {
    if (!timeDependent || n == 0) return;
    // Sample n gets exactly f3 and f4. In the tail the fraction passes 1, for example 1.5 at i =
    // 150 with n = 100, and the design routine's limits bound the corners.
    const float fraction = static_cast<float>(i) / static_cast<float>(n);
    const float low = static_cast<float>(f1 + (f3 - f1) * fraction);
    const float high = static_cast<float>(f2 + (f4 - f2) * fraction);
    ButterworthBandpassDesign(low, high, interval, kButterworthSectionCount, ButterworthSections);
  };

  ButterworthHistory forward;
  for (int32_t i = 1; i <= n + extension; ++i) {
    redesign(i);
    source[i] = static_cast<float>(forward.Filter(i <= n ? source[i] : 0.0F, ButterworthSections));
  }
  ButterworthHistory backward;
  // Starts in the tail with empty histories. Redesigning by the same index gives a sample the same
  // corners in both passes.
  for (int32_t i = n + extension; i >= 1; --i) {
    redesign(i);
    const float output = static_cast<float>(backward.Filter(source[i], ButterworthSections));
    if (i <= n) destination[i] = output;
  }
  designNeeded = false;
}

}  // namespace processing
