/*
 * Correlations are computed here either as direct sums over lags or through the real transform,
 * where a product of spectra replaces the sums. The autocorrelation picks between the two by
 * window length and divides by lag 0. For the correlation with a reference, one worker sums any
 * range of places and the full version passes it 1..n; the transform version stands apart and
 * keeps the even part only. Lengths are clamped before use, and the clamped q goes back to the
 * caller.
 */
#include "signal/Correlation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "shell/numeric/Fft.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"

namespace processing {

void AutocorrelateTrace(FilterArray& x, FilterArray& r, bool& direct, int32_t w) {
  w = std::clamp<int32_t>(w, 0, shell::MaxNumberOfSamples);
  if (w < 1) return;
  int32_t n = 0;
  // The limit applies to the rounded length: w = 512 still takes the transform, w = 513 gives n =
  // 1024 and the direct sums.
  if (!direct) {
    n = shell::NextPowerOfTwo(w);
    if (n > 512) direct = true;
  }
  if (direct) {
    double lag0 = 0;
    for (int32_t j = 0; j <= w; ++j) {
      double sum = 0;
      for (int32_t k = 1; k <= w - j; ++k) sum += static_cast<double>(x[k]) * x[k + j];
      // Lag 0 must come first, as the other lags are divided by it; 1 replaces a zero sum, so an
      // all-zero window yields zeros.
      if (j == 0) lag0 = sum != 0 ? sum : 1.0;
      r[j + 1] = static_cast<float>(sum / lag0);
    }
    return;
  }
  // Padding to 2n keeps the two ends of the window from wrapping onto each other in the lags read
  // below.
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
  // Dividing by lag 0 also cancels any constant factor of the inverse transform.
  const float lag0 = x[1] != 0 ? x[1] : 1.0F;
  for (int32_t i = 1; i <= w; ++i) r[i] = x[i] / lag0;
}

void CorrelateWithReference(const FilterArray& reference, const FilterArray& trace, FilterArray& destination,
                            int32_t n, int32_t& q, float scale, bool oneSided) {
  CorrelateWithReferenceAt(reference, trace, destination, n, q, scale, oneSided, 1, n);
}

void CorrelateWithReferenceAt(const FilterArray& reference, const FilterArray& trace, FilterArray& destination,
                              int32_t n, int32_t& q, float scale, bool oneSided, int32_t first, int32_t last) {
  n = std::clamp<int32_t>(n, 0, shell::MaxNumberOfSamples);
  q = std::clamp(q, 0, n);
  const int32_t shift = oneSided ? 0 : q / 2;
  const int32_t from = std::max(first, 1);
  const int32_t to = std::min(last, n);
  if (from > to) return;
  // destination[i] sums the terms k whose trace index i + k - shift lies within 1..n, in the order
  // of k. The places are summed side by side, each over its own terms in that order.
  const auto lowest = [&](int32_t i) { return std::max(1, 1 - i + shift); };
  // With n = 100, q = 5 and shift = 2, place 1 has the terms 2..5, since k = 1 would need trace
  // index 0; its divisor is sqrt(4) * scale.
  const auto highest = [&](int32_t i) { return std::min(q, n - i + shift); };
  std::vector<double> sums(static_cast<size_t>(to - from) + 1, 0.0);
  double* sum = sums.data();
  const float* t = trace.data();
  const auto addTerm = [&](int32_t k) {
    const double r = reference[k];
    const int32_t end = std::min(to, n + shift - k);
    for (int32_t i = std::max(from, 1 + shift - k); i <= end; ++i) sum[i - from] += r * t[i + k - shift];
  };
  // The terms k that every place has, four at a time (each place still adds them in turn).
  const int32_t firstTerm = lowest(to), lastTerm = highest(from);
  // Between allFrom and allTo the trace index is valid for every place, so the block loop needs no
  // bounds; addTerm takes the terms before and after with its own limits.
  const int32_t allFrom = std::max(firstTerm, 1 + shift - from), allTo = std::min(lastTerm, n + shift - to);
  int32_t k = firstTerm;
  for (; k < allFrom && k <= lastTerm; ++k) addTerm(k);
  for (; k + 3 <= allTo; k += 4) {
    const double r0 = reference[k], r1 = reference[k + 1], r2 = reference[k + 2], r3 = reference[k + 3];
    const int32_t o = k - shift;
    for (int32_t i = from; i <= to; ++i) {
      // The additions run left to right, one term after another; grouping them would change the
      // rounding and break the equality between partial and full ranges.
      sum[i - from] = sum[i - from] + r0 * t[i + o] + r1 * t[i + o + 1] + r2 * t[i + o + 2] + r3 * t[i + o + 3];
    }
  }
  for (; k <= lastTerm; ++k) addTerm(k);
  for (int32_t i = from; i <= to; ++i) {
    const int32_t count = std::max(0, highest(i) - lowest(i) + 1);
    const double divisor = std::sqrt(static_cast<double>(count)) * scale;
    destination[i] = divisor > 0 ? static_cast<float>(sums[static_cast<size_t>(i - from)] / divisor) : 0.0F;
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
    // This is the real part of the trace spectrum times the conjugate reference spectrum; with the
    // imaginary part set to 0 the inverse is even in the lag.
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
