/*
 * Turns the traces of a profile into a table of gains against sample number. The traces are read
 * one after the other, dewowed on demand, and their absolute values summed per sample; once
 * reading ends, the sums are averaged, smoothed and inverted against the largest smoothed value.
 * The entries go straight into the global edit-point table, which is emptied before the first
 * test, so an early return leaves no old curve behind.
 */
#include "signal/EnergyDecayCurve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "signal/TraceFilters.h"

namespace processing {
namespace {

constexpr int32_t kMedianHalfWidth = 10;  // running median over 21 samples
constexpr int32_t kDecayMaxDewowSamples = 2048;

// Dewow window in samples for a window in time units: 1..2048 (0 samples count as 1).
int32_t DecayDewowSamples(float dewowWindow, float dt) {
  const double samples = dt > 0 ? std::nearbyint(static_cast<double>(dewowWindow) / dt) : 0;
  return static_cast<int32_t>(std::clamp<double>(samples, 1, kDecayMaxDewowSamples));
}

// s[k] := median of a[k - 10 .. k + 10], positions outside 1..n taking the nearest end.
std::vector<float> DecayRunningMedian(const std::vector<float>& a, int32_t n) {
  std::vector<float> smoothed(static_cast<size_t>(n) + 1, 0.0F);
  std::array<float, 2 * kMedianHalfWidth + 1> window{};
  for (int32_t k = 1; k <= n; ++k) {
    for (int32_t o = -kMedianHalfWidth; o <= kMedianHalfWidth; ++o) {
      // Repeating the end values keeps the window full: at k = 1 the offsets -10..0 all give a[1],
      // 11 of the 21 values, so the median there is a[1] itself.
      window[static_cast<size_t>(o + kMedianHalfWidth)] = a[static_cast<size_t>(std::clamp(k + o, 1, n))];
    }
    // Only element 10 has to reach its sorted place; the window is refilled for the next k, so the
    // partial reordering does no harm.
    std::nth_element(window.begin(), window.begin() + kMedianHalfWidth, window.end());
    smoothed[static_cast<size_t>(k)] = window[kMedianHalfWidth];
  }
  return smoothed;
}

}  // namespace

void CalcEnergyDecayCurve(const std::string& dataFileName, float scale, float dewowWindow) {
  shell::EditPointTable& table = shell::EditValues;
  table.Count = 0;
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  const int32_t n = std::min<int32_t>(shell::FileHeader.NumberOfSamples, shell::MaxNumberOfSamples);
  if (dataFileName.empty() || traces <= 0 || n <= 0) return;
  // Every step-th sample gets a point, so that the curve has at most one point per table entry.
  const int32_t step = (n + shell::EditPointCapacity - 1) / shell::EditPointCapacity;

  platform::RecordFile file;
  if (!file.Open(dataFileName, platform::OpenMode::ReadOnly, shell::TraceRecordLength())) return;
  const bool dewow = dewowWindow > 0;
  const int32_t halfWindow = DecayDewowSamples(dewowWindow, shell::FileHeader.TimeIncrement) / 2;
  auto trace = std::make_unique<FilterArray>();
  auto dewowed = std::make_unique<FilterArray>();
  std::vector<double> sums(static_cast<size_t>(n) + 1, 0.0);
  for (int32_t t = 1; t <= traces; ++t) {
    if (!shell::ReadTrace(file, *trace, n)) break;
    if (dewow) SubtractRunningMean(*trace, *dewowed, n, -halfWindow, halfWindow);
    const FilterArray& samples = dewow ? *dewowed : *trace;
    for (int32_t k = 1; k <= n; ++k) sums[static_cast<size_t>(k)] += std::fabs(samples[static_cast<size_t>(k)]);
  }
  file.Close();

  std::vector<float> mean(static_cast<size_t>(n) + 1, 0.0F);
  // The divisor stays the header's trace count even when reading ended early; it cancels in
  // largest / s below.
  for (size_t k = 1; k <= static_cast<size_t>(n); ++k) mean[k] = static_cast<float>(sums[k] / traces);
  const std::vector<float> smoothed = DecayRunningMedian(mean, n);

  float largest = 0;
  // Looks only at samples that get an entry, so the one with the largest value gets the gain
  // scale: with scale 2, smoothed values 8 and 4 give gains 2 and 4.
  for (int32_t k = step; k <= n; k += step) largest = std::max(largest, std::fabs(smoothed[static_cast<size_t>(k)]));
  for (int32_t k = step; k <= n; k += step) {
    if (table.Count < shell::EditPointCapacity) ++table.Count;
    const float s = smoothed[static_cast<size_t>(k)];
    table.IntValues[static_cast<size_t>(table.Count)] = k;
    table.Values2[static_cast<size_t>(table.Count)] = s > 0 ? scale * largest / s : scale;
  }
}

}  // namespace processing
