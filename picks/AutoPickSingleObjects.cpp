#include "picks/AutoPickSingleObjects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace picks {
void SingleObjectCollector::Collect(const float* x, const float* l, const float* r, SampleWindow window,
                                    int32_t polarity, int32_t q, int32_t samples,
                                    std::vector<SingleObjectCandidate>& out) {
  if (polarity != 1 && polarity != -1) return;
  const bool positive = polarity == 1;
  q = std::clamp(q, 0, samples);  // beyond the trace the interval ends at its ends anyway
  // Sign changes counted from sample window.First - q on, none beyond the trace's ends: sample
  // i is of one sign over i - q..i + q when none lies between those two.
  const int32_t low = window.First - q;
  signChanges_.assign(static_cast<size_t>(window.Last - window.First + 2 * q + 1), 0);
  for (int32_t k = std::max(low + 1, 2); k <= std::min(window.Last + q, samples); ++k) {
    signChanges_[static_cast<size_t>(k - low)] = (x[k] >= 0) != (x[k - 1] >= 0);
  }
  std::partial_sum(signChanges_.begin(), signChanges_.end(), signChanges_.begin());
  const int32_t* before = signChanges_.data() - low - q;  // before[i]: the count at sample i - q
  const int32_t* after = signChanges_.data() - low + q;   // after[i]: the count at sample i + q
  const size_t first = out.size();
  // The largest |amplitude| and smaller |difference| among the trace's candidates so far: a
  // sample above either is not matched by any of them.
  float largestAmplitude = -1;
  float largestDifference = -1;
  const auto matched = [&](float amplitude, float difference) {
    if (amplitude > largestAmplitude || difference > largestDifference) return false;
    return std::any_of(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), [&](const auto& c) {
      return std::fabs(c.Amplitude) >= amplitude &&
             std::min(std::fabs(c.LeftDifference), std::fabs(c.RightDifference)) >= difference;
    });
  };
  // The shape is tested a chunk of samples at a time, without branches so that the compiler can
  // do it side by side; the samples that have it are then looked at in order.
  constexpr int32_t kChunk = 64;
  std::array<uint8_t, kChunk> shaped{};
  for (int32_t start = window.First; start <= window.Last; start += kChunk) {
    const int32_t length = std::min(kChunk, window.Last - start + 1);
    uint8_t anyShaped = 0;
    for (int32_t j = 0; j < length; ++j) {
      const int32_t i = start + j;
      const float xi = x[i];
      const float dl = l[i] - xi;
      const float dr = r[i] - xi;
      shaped[static_cast<size_t>(j)] = ((xi >= 0) == positive) & ((dl >= 0) == (dr >= 0)) & (std::fabs(xi) >= 0) &
                                       (std::fabs(dl) >= 0) & (std::fabs(dr) >= 0) & (before[i] == after[i]);
      anyShaped |= shaped[static_cast<size_t>(j)];
    }
    if (anyShaped == 0) continue;
    for (int32_t j = 0; j < length; ++j) {
      if (shaped[static_cast<size_t>(j)] == 0) continue;
      const int32_t i = start + j;
      const SingleObjectCandidate c{.Sample = i, .Amplitude = x[i], .LeftDifference = l[i] - x[i],
                                    .RightDifference = r[i] - x[i]};
      const float amplitude = std::fabs(c.Amplitude);
      const float difference = std::min(std::fabs(c.LeftDifference), std::fabs(c.RightDifference));
      if (matched(amplitude, difference)) continue;
      out.push_back(c);
      largestAmplitude = std::max(largestAmplitude, amplitude);
      largestDifference = std::max(largestDifference, difference);
    }
  }
}

int32_t FirstSingleObject(std::span<const SingleObjectCandidate> candidates, const SingleObjectMeans& means,
                          float& score) {
  const float a = means.amplitude;
  const float c = means.contrast;
  for (const SingleObjectCandidate& candidate : candidates) {
    const float v = std::fabs(candidate.Amplitude) / means.ampScale;
    const float cL = std::fabs(candidate.LeftDifference) / means.ampDiffScale;
    const float cR = std::fabs(candidate.RightDifference) / means.ampDiffScale;
    if (!(v > a && cL > c && cR > c)) continue;
    if (a > 0 && c > 0) score = std::fabs(v) + std::fabs((cL - c) + (cR - c)) * 0.5F * means.ampDiffScale;
    return candidate.Sample;
  }
  return 0;
}

void AddSingleObjectStatistics(const float* x, const float* l, const float* r, SampleWindow window, bool contrast,
                               double& sumA, double& sumC) {
  const auto amplitude = [&](int32_t i) { return static_cast<double>(std::fabs(x[i])); };
  const auto difference = [&](int32_t i) {
    return static_cast<double>((std::fabs(l[i] - x[i]) + std::fabs(r[i] - x[i])) / 2);
  };
  double a0 = 0, a1 = 0, a2 = 0, a3 = 0, c0 = 0, c1 = 0, c2 = 0, c3 = 0;
  int32_t i = window.First;
  for (; i + 3 <= window.Last; i += 4) {
    a0 += amplitude(i);
    a1 += amplitude(i + 1);
    a2 += amplitude(i + 2);
    a3 += amplitude(i + 3);
    c0 += difference(i);
    c1 += difference(i + 1);
    c2 += difference(i + 2);
    c3 += difference(i + 3);
  }
  for (; i <= window.Last; ++i) {
    a0 += amplitude(i);
    c0 += difference(i);
  }
  sumA += (a0 + a1) + (a2 + a3);
  if (contrast) sumC += (c0 + c1) + (c2 + c3);
}

}  // namespace picks
