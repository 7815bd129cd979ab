/*
 * Evens out the strength of a trace's frequency content in two ways. One splits the trace into
 * bands, levels each by its running median envelope, sums them and puts the envelope of the source
 * back on the result. The other averages the band-passed trace, its running mean and three
 * successive derivatives, each weighted to a common median magnitude. Both leave destination
 * untouched when n is not a transform length.
 */
#include "signal/SpectralWhitening.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "signal/FrequencyFilters.h"

namespace processing {

namespace {

// Cos-taper band-pass of a copy of source with the corners f1..f4.
void WhiteningBandPass(const FilterArray& source, FilterArray& destination, int32_t n, float interval, float f1,
                       float f2, float f3, float f4) {
  // Filtering a copy keeps source intact, as the callers filter the same trace again for further
  // bands.
  auto input = std::make_unique<FilterArray>(source);
  FrequencyFilterTrace(*input, destination, n, interval, {.F1 = f1, .F2 = f2, .F3 = f3, .F4 = f4});
}

float MedianAbsolute(const FilterArray& trace) {
  // The median spans the samples of the current header, not the transform length n.
  const int32_t samples = std::clamp<int32_t>(shell::FileHeader.NumberOfSamples, 1, shell::MaxNumberOfSamples);
  auto magnitudes = std::make_unique<FilterArray>();
  for (int32_t i = 1; i <= samples; ++i) (*magnitudes)[i] = std::abs(trace[i]);
  return shell::WindowMedianOrMean(*magnitudes, 1, samples, 1);
}

float WhiteningWeight(float numerator, float denominator) {
  // A term with zero median magnitude keeps weight 1 instead of dividing by zero.
  return denominator > 0 ? numerator / denominator : 1.0F;
}

}  // namespace

// Here maximum is both input and output: with resetMaximum it becomes the envelope's peak,
// otherwise the caller's value sets the level. The inverse gain lifts weak stretches to that level
// (maximum 8, envelope 2 gives 4); the direct gain is the envelope relative to it.
void MedianEnvelopeGain(const FilterArray& trace, FilterArray& gain, int32_t n, bool inverse, bool resetMaximum,
                        float& maximum) {
  n = std::clamp<int32_t>(n, 0, shell::MaxNumberOfSamples);
  if (n < 1) return;
  auto envelope = std::make_unique<FilterArray>();
  std::array<float, 21> window{};
  for (int32_t i = 1; i <= n; ++i) {
    // Near the ends the window repeats the first or last sample, so it always holds 21 values and
    // element 10 is their median.
    for (int32_t o = -10; o <= 10; ++o) window[o + 10] = std::abs(trace[std::clamp(i + o, 1, n)]);
    std::nth_element(window.begin(), window.begin() + 10, window.end());
    (*envelope)[i] = window[10];
  }
  if (resetMaximum) maximum = *std::max_element(envelope->begin() + 1, envelope->begin() + n + 1);
  for (int32_t i = 1; i <= n; ++i) {
    const float env = (*envelope)[i];
    if (inverse) {
      gain[i] = env > 0 ? maximum / env : 1.0F;
    } else {
      gain[i] = env / (maximum != 0 ? maximum : 1.0F);
    }
  }
}

void WhitenFrequencyBands(const FilterArray& source, FilterArray& destination, int32_t n, float interval, float f1,
                          float f2, float nyquist, float scale) {
  if (!IsTransformLength(n)) return;
  const float bw = (f2 - f1) * 0.1F;
  auto sum = std::make_unique<FilterArray>();
  auto band = std::make_unique<FilterArray>();
  auto gain = std::make_unique<FilterArray>();
  // The sum starts with the part below f1, which gets no gain. For f1 = 10 and f2 = 60, bw is 5
  // and this part fades out from 5 to 10.
  WhiteningBandPass(source, *sum, n, interval, 0, 0, f1 - bw, f1);
  float maximum = 0;
  for (int32_t j = 1; j <= 10; ++j) {
    const float f = f1 + static_cast<float>(j - 1) * bw;
    WhiteningBandPass(source, *band, n, interval, f - bw, f, f + bw, f + 2 * bw);
    // Only the first band sets maximum; the other nine are levelled to the same value, which makes
    // the bands equally strong.
    MedianEnvelopeGain(*band, *gain, n, true, j == 1, maximum);
    for (int32_t i = 1; i <= n; ++i) (*sum)[i] += (*band)[i] * (*gain)[i];
  }
  WhiteningBandPass(source, *band, n, interval, f2 - bw, f2, nyquist, nyquist);
  for (int32_t i = 1; i <= n; ++i) (*sum)[i] += (*band)[i];
  // The bands are finished, so maximum can be reset to the peak envelope of the source. This gain
  // restores the variation in strength along the trace that the levelling removed.
  MedianEnvelopeGain(source, *gain, n, false, true, maximum);
  const int32_t count = std::min<int32_t>(n, shell::MaxNumberOfSamples);
  for (int32_t i = 1; i <= count; ++i) destination[i] = (*sum)[i] * (*gain)[i] * scale;
}

void WhitenByDerivatives(const FilterArray& source, FilterArray& destination, int32_t n, float interval, float f1,
                         float f2, float nyquist, float scale) {
  (void)nyquist;  // the band edges lie within f1..f2
  if (!IsTransformLength(n)) return;
  const float bw = (f2 - f1) * 0.1F;
  std::array<std::unique_ptr<FilterArray>, 4> d;
  std::array<float, 4> medians{};
  auto work = std::make_unique<FilterArray>();
  for (int32_t order = 0; order < 4; ++order) {
    d[order] = std::make_unique<FilterArray>();
    if (order == 0) {
      *work = source;
    } else {
      *work = *d[order - 1];
      // Each order is derived from the band-passed previous one, so the orders must be built in
      // ascending sequence.
      SpectralIntegrateDifferentiate(*work, n, 3, 0);
    }
    WhiteningBandPass(*work, *d[order], n, interval, f1, f1 + bw, f2 - bw, f2);
    medians[order] = std::abs(MedianAbsolute(*d[order]));
  }
  auto mean = std::make_unique<FilterArray>();
  RunningMeanTrace(*d[0], *mean, -1, 1);
  const float m0 = medians[0];
  const float w0 = WhiteningWeight(m0, MedianAbsolute(*mean));
  // If m0 is 6 and the first derivative's median is 1.5, w1 is 4, bringing that term to the
  // magnitude of the band-passed trace.
  const float w1 = WhiteningWeight(m0, medians[1]);
  const float w2 = WhiteningWeight(m0, medians[2]);
  const float w3 = WhiteningWeight(m0, medians[3]);
  const int32_t count = std::min<int32_t>(n, shell::MaxNumberOfSamples);
  for (int32_t i = 1; i <= count; ++i) {
    // The factor 0.2 averages the five terms. The band-passed trace itself needs no weight, being
    // the reference for the others.
    destination[i] = 0.2F * scale *
                     (w0 * (*mean)[i] + (*d[0])[i] - w1 * (*d[1])[i] + w2 * (*d[2])[i] - w3 * (*d[3])[i]);
  }
}

}  // namespace processing
