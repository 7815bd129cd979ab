#include "signal/Attributes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>

#include "shell/numeric/Fft.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "signal/RegressionFits.h"

namespace processing {
namespace {

int32_t AttributeSampleCount() {
  return std::min<int32_t>(shell::FileHeader.NumberOfSamples, shell::MaxNumberOfSamples);
}

// Angle of the point (x, y) in 0..2 pi, by quadrant from the arc tangent of |y / x|.
float AttributeFullCircleAngle(float y, float x) {
  const float pi = std::numbers::pi_v<float>;
  if (x == 0) {
    if (y > 0) return pi / 2;
    return y < 0 ? 3 * pi / 2 : 0.0F;
  }
  const float angle = std::atan(std::fabs(y / x));
  if (x > 0) return y >= 0 ? angle : 2 * pi - angle;
  return y >= 0 ? pi - angle : pi + angle;
}

}  // namespace

void CalcHilbertAttribute(const FilterArray& source, FilterArray& destination, int32_t n, float interval,
                          std::string_view name, bool& error) {
  error = true;
  if (!(interval > 0) || n < 2 || n > 65536 || (n & (n - 1)) != 0) return;
  error = false;
  // The quadrature trace; one work array per thread, kept from call to call (a fresh one costs
  // more than the transform of a short trace).
  thread_local const std::unique_ptr<FilterArray> quadrature = std::make_unique_for_overwrite<FilterArray>();
  FilterArray& q = *quadrature;
  for (int32_t i = 1; i <= n; ++i) q[i] = i <= shell::MaxNumberOfSamples ? source[i] : 0.0F;
  shell::RealFFT(q, n, 1);
  // Quarter-period shift of every frequency: (re, im) -> (-im, re), none at 0 and Nyquist.
  for (int32_t k = 2; k <= n / 2; ++k) {
    const float re = q[2 * k - 1];
    q[2 * k - 1] = -q[2 * k];
    q[2 * k] = re;
  }
  q[1] = 0;
  q[2] = 0;
  shell::RealFFT(q, n, -1);
  const float norm = 2.0F / static_cast<float>(n);
  for (int32_t i = 1; i <= n; ++i) q[i] *= norm;
  // Each sample is read (up to n, within the array) and then chosen, which vector instructions
  // can do.
  const auto x = [&](int32_t i) {
    const float v = source[i];
    return i <= shell::MaxNumberOfSamples ? v : 0.0F;
  };

  if (name == "envelope") {
    for (int32_t i = 1; i <= n; ++i) destination[i] = std::sqrt(x(i) * x(i) + q[i] * q[i]);
  } else if (name == "instant.frequency") {
    destination[1] = 0;
    destination[n] = 0;
    // The quotient is formed at every sample, also where the power is 0 (which then takes 0), so
    // that the samples go through vector instructions side by side.
    for (int32_t i = 2; i < n; ++i) {
      const float dx = (x(i + 1) - x(i - 1)) / (2 * interval);
      const float dh = (q[i + 1] - q[i - 1]) / (2 * interval);
      const float power = x(i) * x(i) + q[i] * q[i];
      const float frequency = std::fabs(159154.9375F * (q[i] * dx - x(i) * dh) / power);
      destination[i] = power == 0 ? 0.0F : frequency;
    }
  } else {
    const bool continuous = name == "instant.phase/cont.";
    const float pi = std::numbers::pi_v<float>;
    float previous = 0;
    float offset = 0;
    for (int32_t i = 1; i <= n; ++i) {
      const float phi = x(i) == 0 ? pi / 2 : AttributeFullCircleAngle(q[i], x(i));
      if (continuous) {
        if (std::fabs(phi - previous) > pi / 2) offset += pi;
        previous = phi;
        destination[i] = offset + phi;
      } else {
        destination[i] = phi;
      }
    }
  }
}

void DeclipTrace(const FilterArray& source, FilterArray& destination, float scale, float threshold,
                 bool thresholdMode) {
  const int32_t m0 = AttributeSampleCount();
  std::copy(source.begin() + 1, source.begin() + 1 + m0, destination.begin() + 1);
  const auto clipped = [&](int32_t i, float v) {
    return source[i] == v || (thresholdMode && std::fabs(source[i]) >= threshold);
  };
  int32_t i = 3;
  while (i <= m0 - 2) {
    if (std::fabs(source[i]) >= threshold && std::fabs(source[i + 1]) >= threshold &&
        (source[i] == source[i + 1] || thresholdMode)) {
      const float v = source[i];
      const int32_t start = i;
      while (i <= m0 - 2 && clipped(i, v)) ++i;
      const int32_t end = i - 1;
      // The cubic through the two input samples on either side of the run.
      const float xs[5] = {0, float(start - 2), float(start - 1), float(end + 1), float(end + 2)};
      const float ys[5] = {0, source[start - 2], source[start - 1], source[end + 1], source[end + 2]};
      float error = 0;
      for (int32_t j = start; j <= end; ++j) PolynomialInterpolate(xs, ys, 4, float(j), destination[j], error);
      i = end;
    }
    ++i;
  }
  for (int32_t k = 1; k <= m0; ++k) destination[k] *= scale;
}

void UnwrapTrace(const FilterArray& source, FilterArray& destination, float scale, float wrapValue) {
  const int32_t m0 = AttributeSampleCount();
  std::copy(source.begin() + 1, source.begin() + 1 + m0, destination.begin() + 1);
  const auto jump = [&](int32_t i) { return std::fabs(source[i] - source[i - 1]) >= wrapValue; };
  int32_t i = 3;
  while (i <= m0 - 2) {
    if (jump(i)) {
      const float before = source[i - 1];
      const float offset = before > 0 ? before + wrapValue : before - wrapValue;
      destination[i] = offset + source[i];
      int32_t j = i + 1;
      while (j <= m0 - 2 && !jump(j)) {
        destination[j] = offset + source[j];
        ++j;
      }
      // Sample j carries the jump back and keeps its value.
      i = j;
    }
    ++i;
  }
  for (int32_t k = 1; k <= m0; ++k) destination[k] *= scale;
}

void AddRandomNoise(const FilterArray& source, FilterArray& destination, FilterArray& noise, float percent,
                    float noiseFrequency, float fileMaxAmplitude, int32_t noiseType) {
  const int32_t m0 = AttributeSampleCount();
  if (m0 == 0) return;
  // The largest power of two the arrays hold; longer traces keep the unshaped noise beyond.
  const int32_t n = std::min(shell::NextPowerOfTwo(m0), 32768);
  const double dt = shell::FileHeader.TimeIncrement;
  const double df = dt * n > 0 ? 1000.0 / (dt * n) : 0.0;
  const double pair = 2.0 * std::trunc(std::clamp(noiseFrequency * (n * 0.001) * dt, -1e9, 1e9));
  const int32_t m = static_cast<int32_t>(std::clamp(pair, 1.0, double(n / 2)));
  double width = double(n) / (2.0 * m);
  if (noiseType == 0) width *= 0.5;
  const double amplitude = fileMaxAmplitude * 0.01 * percent * width;
  for (int32_t i = 1; i <= m0; ++i) {
    const double r = std::rand() / (double(RAND_MAX) + 1.0);
    noise[i] = static_cast<float>((r - 0.5) * amplitude);
  }
  shell::RealFFT(noise, n, 1);
  for (int32_t k = 1; k <= n / 2; ++k) {
    const double a = noiseFrequency != 0 ? k * df / noiseFrequency : 0.0;
    double factor = 1;
    switch (noiseType) {
      case 0: factor = k > m ? 0.0 : 1.0; break;
      case 1: factor = -a * a / 4 < -10 ? 0.0 : 0.5 * std::exp(-a * a / 4); break;
      case 2: factor = std::pow(a * a + 1, -1.5); break;
      case 3: factor = 1 / (a * a + 1); break;
      default: break;
    }
    noise[2 * k - 1] = static_cast<float>(noise[2 * k - 1] * factor);
    noise[2 * k] = static_cast<float>(noise[2 * k] * factor);
  }
  noise[1] = 0;
  noise[2] = 0;
  shell::RealFFT(noise, n, -1);
  const float norm = 2.0F / static_cast<float>(n);
  for (int32_t i = 1; i <= n; ++i) noise[i] *= norm;
  for (int32_t i = 1; i <= m0; ++i) destination[i] = source[i] + noise[i];
}

void ShiftTraceByTime(const FilterArray& source, FilterArray& destination, float shift) {
  const int32_t m0 = AttributeSampleCount();
  const double dt = shell::FileHeader.TimeIncrement;
  const double steps = dt != 0 ? std::clamp(shift / dt, -1e9, 1e9) : 0.0;
  const auto t = static_cast<int32_t>(std::clamp<double>(std::nearbyint(steps), -m0, m0));
  for (int32_t i = 1; i <= m0; ++i) {
    const int32_t from = i + t;
    destination[i] = from >= 1 && from <= m0 ? source[from] : 0.0F;
  }
}

}  // namespace processing
