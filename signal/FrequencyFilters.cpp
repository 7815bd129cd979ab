/*
 * Filters, integrates, differentiates and resamples one trace, mostly by weighting its spectrum.
 * RealFFT works in place on arrays used from index 1, where pair k, at elements 2k - 1 and 2k,
 * holds frequency bin k - 1, and pair 1 packs the zero and Nyquist terms. After the inverse
 * transform the samples are scaled by 2 over the length of the forward transform.
 * FrequencyFilterTrace is ForwardSpectrumWithoutPairOne followed by FilterSpectrumToTrace, which
 * overwrites the spectrum it is given. ResampleTrace alone works on the samples directly.
 */
#include "signal/FrequencyFilters.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "shell/numeric/Fft.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"

namespace processing {

namespace {

constexpr double kPi = std::numbers::pi;

// Both parts get the same factor, so a positive weight changes the amplitude and not the phase.
void ScalePair(FilterArray& spectrum, int32_t k, float weight) {
  spectrum[2 * k - 1] *= weight;
  spectrum[2 * k] *= weight;
}

void ScaleSamples(FilterArray& trace, int32_t n, float factor) {
  for (int32_t i = 1; i <= n; ++i) trace[i] *= factor;
}

}  // namespace

bool IsTransformLength(int32_t n) {
  // A power of two shares no bit with its predecessor: 8 & 7 is 0, but 12 & 11 is 8.
  return n >= 2 && n <= 65536 && (n & (n - 1)) == 0;
}

bool ForwardSpectrumWithoutPairOne(FilterArray& source, FilterArray& destination, int32_t n) {
  if (!IsTransformLength(n)) return false;
  for (int32_t i = 1; i <= n; ++i) {
    // This matters only for n = 65536, the one accepted length above the sample limit.
    if (i > shell::MaxNumberOfSamples) source[i] = 0;
    destination[i] = source[i];
  }
  shell::RealFFT(destination, n, 1);
  // FilterSpectrumToTrace starts at pair 2 and relies on this pair being 0 already.
  destination[1] = 0;
  destination[2] = 0;
  return true;
}

void FrequencyFilterTrace(FilterArray& source, FilterArray& destination, int32_t n, float interval,
                          const FrequencyBand& band) {
  if (ForwardSpectrumWithoutPairOne(source, destination, n)) FilterSpectrumToTrace(destination, n, interval, band);
}

void FilterSpectrumToTrace(FilterArray& destination, int32_t n, float interval, const FrequencyBand& band) {
  const int32_t filterType = band.FilterType;
  const int32_t order = band.Order;
  float f1 = band.F1;
  const float f2 = band.F2;
  const float f3 = band.F3;
  float f4 = band.F4;
  // The Butterworth types use F2 and F3 only, so both ramps below have zero width.
  if (filterType == ButterworthFilter || filterType == HighLowButterFilter) {
    f1 = f2;
    f4 = f3;
  }
  // The corners in frequency bins (frequency / df), in order and at most the Nyquist bin.
  const float binsPerFrequency = static_cast<float>(static_cast<float>(n * 0.000001) * interval);
  const int32_t h = n / 2;
  // With n = 1024 and interval 2000 there are 2.048 bins per frequency unit, so corner 50 lies at
  // bin 102.4. It is not rounded, and the weights are computed from this exact place.
  const auto bin = [binsPerFrequency](float f) { return static_cast<double>(f) * binsPerFrequency; };
  const double c1 = std::clamp(bin(f1), 0.0, static_cast<double>(h));
  // Using the previous corner as lower limit puts the corners in order: a corner below its
  // predecessor is raised to it.
  const double c2 = std::clamp(bin(f2), c1, static_cast<double>(h));
  const double c3 = std::clamp(bin(f3), c2, static_cast<double>(h));
  const double c4 = std::clamp(bin(f4), c3, static_cast<double>(h));

  // The cosine taper rises from 0 to 1 over an angle of pi, the squared one over pi / 2. A ramp
  // without width gets 0, which avoids the division.
  const double quarter = filterType == CosSquaredTaperFilter ? kPi / 2 : kPi;
  const double a = c2 > c1 ? quarter / (c2 - c1) : 0.0;
  const double b = c4 > c3 ? quarter / (c4 - c3) : 0.0;

  // Pair k holds frequency bin k - 1; pair 1 (zero and Nyquist frequency) is already cleared.
  // weightOf(x) gives the weight of bin x, or nothing to leave it as it is.
  const auto scaleBins = [&destination, h](const auto& weightOf) {
    for (int32_t k = 2; k <= h; ++k) {
      if (const std::optional<double> weight = weightOf(static_cast<double>(k - 1))) {
        ScalePair(destination, k, static_cast<float>(*weight));
      }
    }
  };
  // The notch is tested first and so overrides the band-pass shape of the filter type.
  if (band.Notch) {
    scaleBins([&](double x) -> std::optional<double> {
      if (x >= c1 && x < c2) return 0.5 + 0.5 * std::cos(a * (x - c1));
      if (x >= c2 && x <= c3) return 0.0;
      if (x > c3 && x <= c4) return 0.5 + 0.5 * std::cos(b * (c4 - x));
      return std::nullopt;
    });
  } else if (filterType == CosTaperFilter || filterType == CosSquaredTaperFilter) {
    const auto taper = [filterType](double x) {
      return filterType == CosTaperFilter ? 0.5 - 0.5 * std::cos(x) : 1 - std::cos(x) * std::cos(x);
    };
    scaleBins([&](double x) -> std::optional<double> {
      if (x <= c1 || x >= c4) return 0.0;
      if (x < c2) return taper(a * (x - c1));
      if (x >= c3) return taper(b * (c4 - x));
      // The flat part from c2 to c3 keeps its values. With cos-taper corners at bins 10, 20, 30
      // and 40, bin 15 gets 0.5, bin 25 stays as it is and bin 35 gets 0.5 again.
      return std::nullopt;
    });
  } else if (filterType == ButterworthFilter) {
    scaleBins([&](double x) -> std::optional<double> {
      // The variable d is 0 where x * x equals c1 * c4, and 1 at x = c1. Corners at bins 10 and 40
      // give weight 1 at bin 20 and 1/sqrt(2) at bin 10, for any order.
      const double denominator = x * (c1 - c4);
      const double d = denominator != 0 ? (x * x - c1 * c4) / denominator : 0.0;
      return 1 / std::sqrt(1 + shell::SignedPower(d, 2.0 * order));
    });
  } else if (filterType == HighLowButterFilter) {
    const auto lowTimesHigh = [c1, c4, order](double x) {
      const double low = 1 / std::sqrt(1 + shell::SignedPower(c1 > 0 ? x / c1 : 0.0, 2.0 * order));
      return low / std::sqrt(1 + shell::SignedPower(c4 / x, 2.0 * order));
    };
    double largest = 0;
    // The product of the two curves stays below 1, so its peak is found first and divided out.
    // With corners at bins 10 and 40 and order 1 the peak is 0.2, at bin 20.
    for (int32_t k = 2; k <= h; ++k) largest = std::max(largest, lowTimesHigh(k - 1));
    scaleBins([&](double x) -> std::optional<double> {
      return largest > 0 ? lowTimesHigh(x) / largest : lowTimesHigh(x);
    });
  }
  shell::RealFFT(destination, n, -1);
  ScaleSamples(destination, n, 2.0F / static_cast<float>(n));
}

// Multiplies each bin by a power of its frequency g: by i/g for mode 1, -i*g for mode 2 and -g*g
// for mode 3. Modes 1 and 2 thus undo each other apart from pair 1, and mode 3 equals mode 2
// applied twice.
void SpectralIntegrateDifferentiate(FilterArray& trace, int32_t n, int32_t mode, int32_t scaling) {
  if (!IsTransformLength(n)) return;
  for (int32_t i = shell::MaxNumberOfSamples + 1; i <= n; ++i) trace[i] = 0;
  shell::RealFFT(trace, n, 1);
  const double product = static_cast<double>(shell::FileHeader.TimeIncrement) * n;
  // A time increment of 2 and n = 1024 give 1000 / 2048, about 0.488 per bin. If the product is
  // not positive, df is 0 and scaling 1 turns the trace into zeros in modes 1 to 3.
  const double df = product > 0 ? 1000 / product : 0.0;
  // Pair k carries the frequency index k - 1.
  for (int32_t k = 2; k <= n / 2; ++k) {
    float g = scaling == 1 ? static_cast<float>((k - 1) * df * 2 * kPi) : static_cast<float>(k - 1);
    if (mode == 1 && g != 0) g = 1 / g;
    if (mode == 3) g = g * g;
    // Both parts are saved first, because modes 1 and 2 swap them.
    const float re = trace[2 * k - 1];
    const float im = trace[2 * k];
    if (mode == 1) {
      trace[2 * k - 1] = -g * im;
      trace[2 * k] = g * re;
    } else if (mode == 2) {
      trace[2 * k - 1] = g * im;
      trace[2 * k] = -g * re;
    } else if (mode == 3) {
      trace[2 * k - 1] = -g * re;
      trace[2 * k] = -g * im;
    }
  }
  trace[1] = 0;
  trace[2] = 0;
  shell::RealFFT(trace, n, -1);
  float factor = 2.0F / static_cast<float>(n);
  if (scaling != 1) {
    // These factors make the weight 1 at index h / 4 in each mode: for n = 1024 that is index 128,
    // where mode 2 gives 128 * 4 / 512.
    const float h = static_cast<float>(n / 2);
    if (mode == 1) factor *= h / 4;
    if (mode == 2) factor *= 4 / h;
    if (mode == 3) factor *= 16 / (h * h);
  }
  ScaleSamples(trace, n, factor);
}

void ResampleTrace(const FilterArray& source, FilterArray& destination, float oldInterval, float newInterval,
                   int32_t count) {
  count = std::clamp<int32_t>(count, 0, shell::MaxNumberOfSamples);
  const float t0 = static_cast<float>(shell::FileHeader.StartTime);
  for (int32_t i = 1; i <= count; ++i) {
    destination[i] = 0;
    if (!(oldInterval > 0)) continue;
    const float t = t0 + static_cast<float>(i - 1) * newInterval;
    // Index of the old sample at or before t. With old interval 4 and new interval 3, i = 4 lies 9
    // after the start, so j is 3 and the result is 0.75 * source[3] + 0.25 * source[4]. It stays a
    // double until the range test has passed, so the conversion can't overflow.
    const double position = std::trunc(static_cast<double>(t - t0) / oldInterval) + 1;
    if (position < 1 || position + 1 >= static_cast<double>(source.size())) continue;
    const auto j = static_cast<int32_t>(position);
    const float t1 = t0 + static_cast<float>(j - 1) * oldInterval;
    const float t2 = t0 + static_cast<float>(j) * oldInterval;
    const float w1 = std::abs(t - t1) / std::abs(t2 - t1);
    const float w2 = std::abs(t - t2) / std::abs(t2 - t1);
    if (w1 == 0) {
      destination[i] = source[j];
    } else if (w2 == 0) {
      destination[i] = source[j + 1];
    } else {
      destination[i] = w2 * source[j] + w1 * source[j + 1];
    }
  }
}

void FFTResampleTrace(FilterArray& source, FilterArray& destination, int32_t oldLength, int32_t newLength) {
  if (!IsTransformLength(oldLength) || !IsTransformLength(newLength)) return;
  for (std::size_t i = shell::MaxNumberOfSamples + 1; i < source.size(); ++i) source[i] = 0;
  // The zeros beyond oldLength become the padding of the spectrum when newLength is larger. When
  // it is smaller, the inverse transform reads only the lower frequencies. Only the first
  // newLength elements are the result.
  std::fill(destination.begin() + 1, destination.end(), 0.0F);
  std::copy(source.begin() + 1, source.begin() + 1 + oldLength, destination.begin() + 1);
  shell::RealFFT(destination, oldLength, 1);
  shell::RealFFT(destination, newLength, -1);
  const float root = std::sqrt(static_cast<float>(oldLength));
  // The amplitudes come from the forward transform, so the old length counts: going from 512 to
  // 1024 samples uses 2 / 512.
  ScaleSamples(destination, newLength, 2 / (root * root));
}

}  // namespace processing
