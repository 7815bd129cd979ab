#include "threed/forms/CutPlotStretch.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/ParallelParts.h"

namespace threed {
namespace {

// Picture columns drawn down the rows together: the grid columns they read stay in the cache
// from row to row.
constexpr int32_t kColumnsPerPart = 32;
// Grid values in a cache line, and how far ahead of the row drawn the grid is fetched.
constexpr int64_t kValuesPerCacheLine = 64 / sizeof(int32_t);
constexpr int64_t kFetchAhead = 2 * kValuesPerCacheLine;
// Parts per thread: threads take parts as they come free, so a thread slowed by other work on
// the machine holds the rest up for a small part only.
constexpr int kPartsPerThread = 4;

}  // namespace

void DrawCutStretched(const CutGrid& grid, const plot::WholeValueColorIndices& colours, const CutRasterLayout& raster,
                      const CutWindowRect& rect, platform::PaletteSurface& picture) {
  const int32_t width = rect.Right - rect.Left;
  const int32_t height = rect.Bottom - rect.Top;
  if (width <= 0 || height <= 0 || raster.Width <= 0 || raster.Height <= 0) return;
  const int32_t x1 = std::max(rect.Left, 0);
  const int32_t x2 = std::min(rect.Right, picture.Width());
  const int32_t y1 = std::max(rect.Top, 0);
  const int32_t y2 = std::min(rect.Bottom, picture.Height());
  if (x1 >= x2 || y1 >= y2) return;
  // The grid column of every picture column, none outside the grid.
  std::vector<const int32_t*> columnOf(static_cast<size_t>(x2 - x1), nullptr);
  for (int32_t x = x1; x < x2; ++x) {
    const auto c = static_cast<int32_t>(int64_t{x - rect.Left} * raster.Width / width);
    const int64_t k = raster.FirstColumn + int64_t{c + 1} * raster.ColumnStep;
    if (k >= 1 && k <= grid.PointsX()) columnOf[static_cast<size_t>(x - x1)] = grid.Column(static_cast<int32_t>(k));
  }
  // The raster row of every picture row.
  std::vector<int32_t> rowOf(static_cast<size_t>(y2 - y1));
  for (int32_t y = y1; y < y2; ++y) {
    rowOf[static_cast<size_t>(y - y1)] = static_cast<int32_t>(int64_t{y - rect.Top} * raster.Height / height);
  }
  // Each block of picture columns goes down the rows on its own.
  const uint8_t background = raster.Background;
  const uint8_t indexBase = raster.IndexBase;
  const auto drawBlock = [&](int32_t first, int32_t end) {
    const uint8_t* lastRow = nullptr;
    int32_t lastRasterRow = -1;
    int64_t nextFetch = 0;
    const int32_t* const* columns = columnOf.data() + (first - x1);
    for (int32_t y = y1; y < y2; ++y) {
      uint8_t* to = picture.Bits() + static_cast<size_t>(picture.Height() - 1 - y) * picture.RowStride();
      const int32_t rasterRow = rowOf[static_cast<size_t>(y - y1)];
      // A raster row stretched over several picture rows is worked out once.
      if (rasterRow == lastRasterRow) {
        std::copy(lastRow + first, lastRow + end, to + first);
        continue;
      }
      lastRasterRow = rasterRow;
      lastRow = to;
      const int64_t sample = int64_t{raster.FirstSample} + rasterRow;
      if (sample < 1 || sample > grid.PointsY()) {
        std::fill(to + first, to + end, background);
        continue;
      }
      // The grid columns were written by other threads: their next cache lines are fetched
      // ahead, as the processor does not follow so many runs at once.
      if (sample >= nextFetch) {
        const int64_t ahead = std::min<int64_t>(sample + kFetchAhead, grid.PointsY());
        for (int32_t x = 0; x < end - first; ++x) {
          if (columns[x] != nullptr) __builtin_prefetch(columns[x] + ahead);
        }
        nextFetch = (sample / kValuesPerCacheLine + 1) * kValuesPerCacheLine;
      }
      // The row is worked out in a buffer of its own, which the compiler knows the table and
      // the column list do not share, so that it keeps them in registers.
      std::array<uint8_t, kColumnsPerPart> pixels;
      for (int32_t x = 0; x < end - first; ++x) {
        const int32_t* column = columns[x];
        pixels[static_cast<size_t>(x)] =
            column == nullptr ? background : static_cast<uint8_t>(indexBase + colours.IndexOf(column[sample]));
      }
      std::copy_n(pixels.begin(), end - first, to + first);
    }
  };
  const int32_t blocks = (x2 - x1 + kColumnsPerPart - 1) / kColumnsPerPart;
  const int parts = std::clamp(blocks, 1, kPartsPerThread * platform::ParallelWidth());
  platform::RunParallelParts(parts, [&](int part) {
    const auto firstBlock = static_cast<int32_t>(int64_t{blocks} * part / parts);
    const auto endBlock = static_cast<int32_t>(int64_t{blocks} * (part + 1) / parts);
    for (int32_t block = firstBlock; block < endBlock; ++block) {
      const int32_t first = x1 + block * kColumnsPerPart;
      drawBlock(first, std::min(x2, first + kColumnsPerPart));
    }
  });
}

}  // namespace threed
