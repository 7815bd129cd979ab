#pragma once
// Histogram equalisation and contrast stretching of a cut picture: a buffer of colour indices
// 0..127 (255 where nothing was drawn) whose drawn indices were counted into a histogram.
#include <array>
#include <cstdint>
#include <span>

namespace threed {

// Counts of the colour indices 0..256 and their number.
struct ColorHistogram {
  std::array<double, 257> Counts{};
  int64_t Total = 0;
  void Count(int32_t index) {
    if (index < 0 || index > 256) return;
    Counts[static_cast<size_t>(index)] += 1;
    ++Total;
  }
  void Add(const ColorHistogram& other) {
    for (size_t i = 0; i < Counts.size(); ++i) Counts[i] += other.Counts[i];
    Total += other.Total;
  }
};

// Every index below 128 becomes the equalised index of the histogram's cumulative share, spread
// over the range of indices used, when that lies in 0..127; the histogram then counts the new
// indices. Nothing changes when nothing was counted.
void EqualiseHistogram(ColorHistogram& histogram, std::span<uint8_t> picture);

// Every byte b becomes round((b - min) * 127 / (max - min) + min) in 0..127, min and max the
// smallest and largest index used (factor 1 when they are equal).
void StretchContrast(const ColorHistogram& histogram, std::span<uint8_t> picture);

}  // namespace threed
