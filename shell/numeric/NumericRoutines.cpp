/*
 * Collects small scalar helpers for decade steps, logarithms and powers, arc functions, rounding
 * and powers of two, plus two routines over arrays. They keep no state between calls. Most take or
 * return Single values but calculate in double, and several map input outside their domain to a
 * fixed result instead of failing.
 */
#include "shell/numeric/NumericRoutines.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace shell {

float DecadeStepOfRange(float minValue, float maxValue) {
  // A range of 250 stops the loop at step 1000 and returns 100, while 150 stops at 100 and returns
  // 10, because the quotient 1.5 truncates to 1. Ranges below 2 return 0.1.
  const float range = static_cast<float>(static_cast<double>(maxValue) - minValue);
  float step = 1.0F;
  while (std::trunc(static_cast<double>(range) / step) > 1.0) step = step * 10.0F;
  return static_cast<float>(step * 0.1);
}


float SignOfSingle(float x) { return x >= 0.0F ? 1.0F : -1.0F; }

float SafeLog10(float x) {
  // Written as a negation so that NaN also gives 0.
  if (!(x > 0.0F)) return 0.0F;
  return static_cast<float>(std::log(static_cast<double>(x)) * 0.4342944819021288);
}

float SafeLn(float x) {
  if (!(x > 0.0F)) return 0.0F;
  return static_cast<float>(std::log(static_cast<double>(x)));
}

float PowerOfTen(float x) { return static_cast<float>(std::exp(static_cast<double>(x) * 2.302585093)); }

float DbToAmplitude(float decibels) { return PowerOfTen(static_cast<float>(decibels / 20.0)); }

namespace {

// True when e lies within 1e-5 of an odd whole number.
bool IsNearOddWholeNumber(double e) {
  if (!std::isfinite(e)) return false;
  const double nearest = std::nearbyint(e);
  return std::fmod(std::fabs(nearest), 2.0) == 1.0 && std::fabs(nearest - e) < 1e-5;
}

}  // namespace

double SignedPower(double base, double exponent) {
  const double magnitude = std::fabs(base);
  if (magnitude <= 1e-20) return 0.0;
  const double result = std::exp(std::log(magnitude) * exponent);
  // An odd power or odd root keeps the sign of a negative base: -8 to the power 1/3 has the
  // reciprocal 3 and gives about -2, whereas -2 squared gives 4.
  const bool oddRoot =
      IsNearOddWholeNumber(exponent) || (exponent != 0.0 && IsNearOddWholeNumber(1.0 / exponent));
  if (base < 0.0 && magnitude <= 32000.0 && oddRoot) return -result;
  return result;
}


namespace {

// 1 - x^2 in Single, rooted when positive (a negative value is left as it is).
float ArcRootTerm(float x) {
  float s = static_cast<float>(1.0 - static_cast<double>(x) * x);
  if (s > 0.0F) s = std::sqrt(s);
  return s;
}

}  // namespace

float ArcSinSingle(float x) {
  const float s = ArcRootTerm(x);
  // s is 0 at x = 1 and x = -1, where the quotient below would divide by zero; the angle takes the
  // sign of x.
  if (s == 0.0F) return static_cast<float>(std::copysign(std::numbers::pi / 2.0, static_cast<double>(x)));
  return static_cast<float>(std::atan(static_cast<double>(x) / s));
}

float ArcCosSingle(float x) {
  const float s = ArcRootTerm(x);
  if (x == 0.0F) return static_cast<float>(std::numbers::pi / 2.0);
  double angle = std::atan(static_cast<double>(s) / x);
  // For x = -0.5 the arc tangent is -pi/3, and adding pi gives 2*pi/3.
  if (x < 0.0F) angle += std::numbers::pi;  // the arc tangent alone gives angle - pi here
  return static_cast<float>(angle);
}

bool IsNearMultiple(float value, float step, float tolerance) {
  if (step == 0.0F) return false;
  const double magnitude = std::fabs(static_cast<double>(value));
  const double stepSize = std::fabs(static_cast<double>(step));
  const double k = std::nearbyint(magnitude / stepSize);
  if (k < 1.0) return tolerance > magnitude;
  // For value 9.9 and step 5, k is 2 and the gap 0.1. The comparison is strict, so a tolerance of
  // 0 matches nothing.
  return tolerance > std::fabs(magnitude - k * stepSize);
}

int32_t RoundHalfEven(double x) {
  if (std::isnan(x)) return 0;
  const double rounded = std::nearbyint(x);
  // Clamps before the cast, since converting a double outside the int32_t range is undefined. In
  // the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  if (rounded <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (rounded >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(rounded);
}

int32_t TruncDownward(float x) {
  const auto whole = static_cast<int32_t>(std::trunc(x));
  return x < 0.0F ? whole - 1 : whole;
}

int32_t NextPowerOfTwo(int32_t n) {
  // The loop doubles power while n > power, so 4 gives 4, 5 gives 8, and anything below 2 gives 2.
  // A result that fits int32_t needs n <= 2^30.
  int64_t power = 2;
  while ((static_cast<int64_t>(n) - 1) / (power / 2) > 1) power *= 2;
  return static_cast<int32_t>(power);
}

int32_t PowerOfTwoExponent(int32_t n) {
  // Finds the smallest k with n <= 2^k for positive n: 5 gives 3. For n = 1 it gives 0, although
  // NextPowerOfTwo gives 2 there.
  int32_t k = 0;
  while ((static_cast<int64_t>(n) - 1) / (int64_t{1} << k) != 0) ++k;
  return k;
}

float RoundToDecadeStep(float x, float& step, bool computeStep, bool roundUp) {
  if (x == 0.0F) return 0.0F;
  // Without computeStep the caller's step is used as it stands; x = 0 has already returned and
  // leaves step unwritten.
  if (computeStep) step = 1.0F;
  const double magnitude = std::fabs(static_cast<double>(x));
  // Truncation already moves towards zero, so an offset is needed only for rounding up a positive
  // x or down a negative one.
  const bool awayFromZero = roundUp == (x >= 0.0F);
  const double offset = awayFromZero ? (roundUp ? 1.0 : -1.0) : 0.0;
  if (magnitude > 1.0) {
    // For 234 the step becomes 100, giving 300 upwards and 200 downwards. An exact multiple still
    // moves on: 200 rounded up gives 300.
    if (computeStep) {
      while (magnitude / step > 1.0) step = step * 10.0F;
      step = static_cast<float>(step / 10.0);
    }
    return static_cast<float>(step * (std::trunc(x / static_cast<double>(step)) + offset));
  }
  if (magnitude < 1.0) {
    // Below 1, step is a multiplier rather than a width: 0.034 gets step 100 and rounds up to
    // 0.04.
    if (computeStep) {
      while (magnitude * step < 1.0) step = step * 10.0F;
    }
    return static_cast<float>((std::trunc(static_cast<double>(x) * step) + offset) / step);
  }
  return x;
}

float WindowMedianOrMean(std::span<const float> data, int32_t first, int32_t last, int32_t mode) {
  // An empty window gives 0 even when its bounds lie outside the array, as this test comes first.
  if (last < first) return 0.0F;
  if (first < 0 || static_cast<std::size_t>(last) >= data.size()) {
    throw std::out_of_range("WindowMedianOrMean: window outside the array");
  }
  const auto window = data.subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1));
  if (mode == 1) {
    // Descending order; the element in the middle position (upper median for even counts).
    std::vector<float> sorted(window.begin(), window.end());
    // Both ends are inclusive, so four values give offset 1, the second largest.
    const auto middle = sorted.begin() + (last - first) / 2;
    std::nth_element(sorted.begin(), middle, sorted.end(), std::greater<float>());
    return *middle;
  }
  double sum = 0.0;
  for (const float value : window) sum += value;
  return static_cast<float>(sum / window.size());
}

void ClearNanValues(std::span<float> data, int32_t n) {
  // Covers elements 1..n, cut to the array's end; element 0 is left alone, and n <= 0 changes
  // nothing.
  const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(n, 0)) + 1, data.size());
  for (std::size_t i = 1; i < count; ++i) {
    if (std::isnan(data[i])) data[i] = 0.0F;
  }
}

}  // namespace shell
