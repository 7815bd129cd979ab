#include "plot/PointPictureInterpolation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace plot {
namespace {

// Where an enlarged pixel lies between two cell centres: cells a and b (the same cell in the
// edge half cells) and the sub-pixel k (1..S) counted from a's centre.
struct InterpolationCellPair {
  int32_t a = 0;
  int32_t b = 0;
  int32_t k = 1;
};

InterpolationCellPair LocateInterpolationCells(int32_t pixel, int32_t cells, int32_t stretch) {
  const int32_t centre = stretch / 2;
  if (pixel < centre) return {0, 0, 1};
  const int32_t j = (pixel - centre) / stretch;
  if (j + 1 >= cells) return {cells - 1, cells - 1, 1};
  return {j, j + 1, (pixel - centre) % stretch + 1};
}

// a + Round((b - a) * (k - 1) / S) for all differences, one table per sub-pixel.
class EntryBlender {
 public:
  EntryBlender(int32_t stretch, bool keepNoDataEdges) : stretch_(stretch), keepEdges_(keepNoDataEdges) {
    steps_.resize(static_cast<size_t>(stretch) * kDiffs);
    for (int32_t k = 1; k <= stretch; ++k) {
      for (int32_t d = -255; d <= 255; ++d) {
        const double step = std::nearbyint(static_cast<double>(d) * (k - 1) / stretch);
        steps_[Index(k, d)] = static_cast<int16_t>(step);
      }
    }
  }
  uint8_t Blend(uint8_t a, uint8_t b, int32_t k) const {
    if (keepEdges_ && (a == NoDataCellEntry || b == NoDataCellEntry)) return k <= stretch_ / 2 ? a : b;
    return static_cast<uint8_t>(a + steps_[Index(k, int32_t{b} - a)]);
  }

 private:
  static constexpr int32_t kDiffs = 511;
  static size_t Index(int32_t k, int32_t d) { return static_cast<size_t>(k - 1) * kDiffs + static_cast<size_t>(d + 255); }
  int32_t stretch_;
  bool keepEdges_;
  std::vector<int16_t> steps_;
};

// Row y counted from the top of the picture.
const uint8_t* SurfaceRowFromTop(const platform::PaletteSurface& s, int32_t y) {
  return s.Bits() + static_cast<size_t>(s.Height() - 1 - y) * static_cast<size_t>(s.RowStride());
}
uint8_t* SurfaceRowFromTop(platform::PaletteSurface& s, int32_t y) {
  return s.Bits() + static_cast<size_t>(s.Height() - 1 - y) * static_cast<size_t>(s.RowStride());
}

}  // namespace

void InterpolatePointPicture(const platform::PaletteSurface& raw, platform::PaletteSurface& enlarged,
                             int32_t stretchX, int32_t stretchY, bool keepNoDataEdges) {
  stretchX = std::max(stretchX, 1);
  stretchY = std::max(stretchY, 1);
  const int32_t w = raw.Width();
  const int32_t h = raw.Height();
  enlarged.Resize(w * stretchX, h * stretchY);
  if (w < 1 || h < 1) return;
  const EntryBlender down(stretchY, keepNoDataEdges);
  const EntryBlender across(stretchX, keepNoDataEdges);
  std::vector<InterpolationCellPair> columns(static_cast<size_t>(enlarged.Width()));
  for (int32_t x = 0; x < enlarged.Width(); ++x) columns[static_cast<size_t>(x)] = LocateInterpolationCells(x, w, stretchX);
  std::vector<uint8_t> column(static_cast<size_t>(w));
  for (int32_t y = 0; y < enlarged.Height(); ++y) {
    // Down the columns: one enlarged row of the raw width.
    const InterpolationCellPair rows = LocateInterpolationCells(y, h, stretchY);
    const uint8_t* upper = SurfaceRowFromTop(raw, rows.a);
    const uint8_t* lower = SurfaceRowFromTop(raw, rows.b);
    for (int32_t c = 0; c < w; ++c) column[static_cast<size_t>(c)] = down.Blend(upper[c], lower[c], rows.k);
    // Across between neighbouring columns.
    uint8_t* out = SurfaceRowFromTop(enlarged, y);
    for (int32_t x = 0; x < enlarged.Width(); ++x) {
      const InterpolationCellPair& p = columns[static_cast<size_t>(x)];
      out[x] = across.Blend(column[static_cast<size_t>(p.a)], column[static_cast<size_t>(p.b)], p.k);
    }
  }
}

}  // namespace plot
