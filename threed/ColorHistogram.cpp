/*
 * Remaps the colour indices of a picture in place from the shares in its histogram. Both
 * operations first reduce the histogram to shares and a used range; equalisation then builds a
 * lookup table and recounts, while stretching applies a linear factor and leaves the histogram
 * alone.
 */
#include "threed/ColorHistogram.h"

#include <algorithm>
#include <cmath>

namespace threed {
namespace {

constexpr int32_t kColors = 128;

// The shares of the indices 0..127 and the first and last index used (-1 when none is).
struct Shares {
  std::array<double, kColors> Share{};
  int32_t Min = -1;
  int32_t Max = -1;
};

Shares SharesOf(const ColorHistogram& histogram) {
  Shares s;
  // An empty histogram gets scale 1 to avoid dividing by zero; its shares stay 0 and Min and Max
  // stay -1.
  const double scale = histogram.Total > 0 ? 1.0 / static_cast<double>(histogram.Total) : 1.0;
  for (int32_t i = 0; i < kColors; ++i) {
    s.Share[static_cast<size_t>(i)] = histogram.Counts[static_cast<size_t>(i)] * scale;
    if (s.Share[static_cast<size_t>(i)] > 0) {
      if (s.Min < 0) s.Min = i;
      s.Max = i;
    }
  }
  return s;
}

}  // namespace

void EqualiseHistogram(ColorHistogram& histogram, std::span<uint8_t> picture) {
  const Shares s = SharesOf(histogram);
  std::array<double, kColors> target{};
  double sum = 0;
  for (int32_t i = 0; i < kColors; ++i) {
    sum += s.Share[static_cast<size_t>(i)];
    // With indices 10 to 50 in use and half of the counts at or below index 20, index 20 becomes
    // 40 * 0.5 + 10 = 30.
    target[static_cast<size_t>(i)] = (s.Max - s.Min) * sum + s.Min;
  }
  // The shares are already taken, so the counts can be emptied and refilled with the new indices.
  histogram = {};
  for (uint8_t& b : picture) {
    if (b >= kColors) continue;
    const double index = std::nearbyint(target[b]);
    // An empty histogram gives a target of -1 throughout, so the bytes stay as they are.
    if (index < 0 || index > kColors - 1) continue;
    b = static_cast<uint8_t>(index);
    histogram.Count(b);
  }
}

void StretchContrast(const ColorHistogram& histogram, std::span<uint8_t> picture) {
  const Shares s = SharesOf(histogram);
  // Equal limits would divide by zero.
  const double factor = s.Max > s.Min ? static_cast<double>(kColors - 1) / (s.Max - s.Min) : 1.0;
  for (uint8_t& b : picture) {
    const double index = std::nearbyint((b - s.Min) * factor + s.Min);
    b = static_cast<uint8_t>(std::clamp(index, 0.0, static_cast<double>(kColors - 1)));
  }
}

}  // namespace threed
