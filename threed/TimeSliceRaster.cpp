/*
 * Fills a slice from a raster in which only some cells hold data, each output sample being a
 * weighted mean of the filled cells around it. The raster has to be allocated before a
 * neighbourhood is built, since its size limits the offsets and with them the weight table.
 * Interpolation afterwards only reads both objects, which lets columns run in parallel without
 * locks. Zero stands for an empty cell throughout, so a condensed value of exactly 0 counts as no
 * data.
 */
#include "threed/TimeSliceRaster.h"

#include <algorithm>

#include "platform/ParallelParts.h"

namespace threed {
namespace {

// Offsets beyond the raster reach no cell: the range clipped to what a raster of `points`
// reaches.
SliceOffsetRange ReachableOffsets(SliceOffsetRange range, int32_t points) {
  // With 5 points, -10..10 becomes -4..4. A range wholly out of reach comes out with Low above
  // High, for instance 5..8 with 3 points as 5..2, and loops over it do not run.
  return {std::max(range.Low, 1 - points), std::min(range.High, points - 1)};
}

// The largest weight table kept; beyond it weights are computed at each use.
constexpr size_t kMaxWeightTableEntries = size_t{1} << 22;

}  // namespace

void TimeSliceRaster::Allocate(int32_t columns, int32_t rows) {
  columns_ = columns;
  rows_ = rows;
  cells_.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0.0F);
}

void TimeSliceRaster::Clear() { std::fill(cells_.begin(), cells_.end(), 0.0F); }

SliceNeighbourhood::SliceNeighbourhood(SliceOffsetRange x, SliceOffsetRange y, const TimeSliceRaster& raster)
    : x_(ReachableOffsets(x, raster.Columns())), y_(ReachableOffsets(y, raster.Rows())) {
  if (x_.Low > x_.High || y_.Low > y_.High) return;
  width_ = static_cast<size_t>(x_.High - x_.Low + 1);
  const size_t height = static_cast<size_t>(y_.High - y_.Low + 1);
  // The limit is about 4 million floats, or 16 MiB. Returning with an empty table makes Weight
  // compute each value: offsets -1500..1500 on both axes would need 9,006,001 entries.
  if (width_ * height > kMaxWeightTableEntries) return;
  table_.resize(width_ * height);
  for (int32_t dy = y_.Low; dy <= y_.High; ++dy) {
    for (int32_t dx = x_.Low; dx <= x_.High; ++dx) {
      table_[static_cast<size_t>(dy - y_.Low) * width_ + static_cast<size_t>(dx - x_.Low)] = InterpolationWeight(dx, dy);
    }
  }
}

void InterpolateSliceColumn(const TimeSliceRaster& raster, const SliceNeighbourhood& around, int32_t column,
                            float* samples) {
  const int32_t nx = raster.Columns();
  const int32_t ny = raster.Rows();
  std::vector<float> sum(static_cast<size_t>(ny) + 1, 0.0F);
  std::vector<float> weightSum(static_cast<size_t>(ny) + 1, 0.0F);
  const SliceOffsetRange x = around.X();
  const SliceOffsetRange y = around.Y();
  for (int32_t dx = x.Low; dx <= x.High; ++dx) {
    const int32_t source = column + dx;
    if (source < 1 || source > nx) continue;
    const float* cells = raster.ColumnCells(source) - 1;  // cells[1..ny]
    for (int32_t r = 1; r <= ny; ++r) {
      // Keeps r + dy within 1..ny without a test per cell. For ny = 10, r = 2 and offsets -3..3
      // this leaves -1..3, that is rows 1 to 5.
      const int32_t from = std::max(y.Low, 1 - r);
      const int32_t to = std::min(y.High, ny - r);
      for (int32_t dy = from; dy <= to; ++dy) {
        const float v = cells[r + dy];
        // An empty cell adds neither value nor weight, so gaps do not pull the mean towards 0.
        // Values 4 and 8 with weights 1 and 0.5 give 8 / 1.5 = 5.33.
        if (v == 0) continue;
        const float w = around.Weight(dx, dy);
        sum[r] += w * v;
        weightSum[r] += w;
      }
    }
  }
  for (int32_t r = 1; r <= ny; ++r) samples[r] = weightSum[r] > 0 ? sum[r] / weightSum[r] : 0.0F;
}

void InterpolateSliceColumns(const TimeSliceRaster& raster, const SliceNeighbourhood& around, int32_t first,
                             int32_t last, std::vector<float>& out) {
  const size_t stride = static_cast<size_t>(raster.Rows()) + 1;
  const int32_t count = last - first + 1;
  // Sized before the parts start, so no part can move the buffer, and each one writes only its own
  // stride.
  out.assign(static_cast<size_t>(std::max(count, 0)) * stride, 0.0F);
  platform::RunParallelParts(count, [&](int part) {
    InterpolateSliceColumn(raster, around, first + part, &out[static_cast<size_t>(part) * stride]);
  });
}

}  // namespace threed
