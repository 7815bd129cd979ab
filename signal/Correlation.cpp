#include "signal/Correlation.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "shell/numeric/Fft.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"

namespace processing {

void AutocorrelateTrace(FilterArray& x, FilterArray& r, bool& direct, int32_t w) {
  w = std::clamp<int32_t>(w, 0, shell::MaxNumberOfSamples);
  if (w < 1) return;
  int32_t n = 0;
  if (!direct) {
    n = shell::NextPowerOfTwo(w);
    if (n > 512) direct = true;
  }
  if (direct) {
    double lag0 = 0;
    for (int32_t j = 0; j <= w; ++j) {
      double sum = 0;
      for (int32_t k = 1; k <= w - j; ++k) sum += static_cast<double>(x[k]) * x[k + j];
      if (j == 0) lag0 = sum != 0 ? sum : 1.0;
      r[j + 1] = static_cast<float>(sum / lag0);
    }
    return;
  }
  std::fill(x.begin() + w + 1, x.begin() + 2 * n + 1, 0.0F);
  shell::RealFFT(x, 2 * n, 1);
  x[1] = 0;
  x[2] = 0;
  for (int32_t k = 2; k <= n; ++k) {
    const float re = x[2 * k - 1];
    const float im = x[2 * k];
    x[2 * k - 1] = re * re + im * im;
    x[2 * k] = 0;
  }
  shell::RealFFT(x, 2 * n, -1);
  const float lag0 = x[1] != 0 ? x[1] : 1.0F;
  for (int32_t i = 1; i <= w; ++i) r[i] = x[i] / lag0;
}

void CorrelateWithReference(const FilterArray& reference, const FilterArray& trace, FilterArray& destination,
                            int32_t n, int32_t& q, float scale, bool oneSided) {
  n = std::clamp<int32_t>(n, 0, shell::MaxNumberOfSamples);
  q = std::clamp(q, 0, n);
  const int32_t shift = oneSided ? 0 : q / 2;
  for (int32_t i = 1; i <= n; ++i) {
    double sum = 0;
    int32_t count = 0;
    for (int32_t k = 1; k <= q; ++k) {
      const int32_t index = i + k - shift;
      if (index < 1 || index > n) continue;
      sum += static_cast<double>(reference[k]) * trace[index];
      ++count;
    }
    const double divisor = std::sqrt(static_cast<double>(count)) * scale;
    destination[i] = divisor > 0 ? static_cast<float>(sum / divisor) : 0.0F;
  }
}

void CorrelateWithReferenceFFT(const FilterArray& reference, const FilterArray& trace, FilterArray& destination,
                               int32_t n, int32_t& q, float scale, bool /*oneSided*/) {
  n = std::clamp<int32_t>(n, 1, shell::MaxNumberOfSamples);
  q = std::clamp(q, 0, n);
  const int32_t length = shell::NextPowerOfTwo(n);
  auto referenceSpectrum = std::make_unique<FilterArray>();
  std::copy(reference.begin() + 1, reference.begin() + 1 + q, referenceSpectrum->begin() + 1);
  std::copy(trace.begin() + 1, trace.begin() + 1 + n, destination.begin() + 1);
  std::fill(destination.begin() + 1 + n, destination.begin() + 1 + length, 0.0F);
  shell::RealFFT(*referenceSpectrum, length, 1);
  shell::RealFFT(destination, length, 1);
  const FilterArray& a = *referenceSpectrum;
  destination[1] = 0;
  destination[2] = 0;
  for (int32_t k = 2; k <= length / 2; ++k) {
    destination[2 * k - 1] = destination[2 * k - 1] * a[2 * k - 1] + destination[2 * k] * a[2 * k];
    destination[2 * k] = 0;
  }
  shell::RealFFT(destination, length, -1);
  const double divisor = std::sqrt(static_cast<double>(q)) * q * scale;
  if (divisor > 0) {
    for (int32_t i = 1; i <= length; ++i) destination[i] = static_cast<float>(destination[i] / divisor);
  }
}

}  // namespace processing
