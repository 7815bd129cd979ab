#pragma once
// The x/y raster of one time slice: the condensed trace values in their cells and the
// distance-weighted interpolation that turns it into the slice, one raster column per slice
// trace and one row per sample.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "threed/TimeSliceGeometry.h"

namespace threed {

class TimeSliceRaster {
 public:
  // Columns 1..columns and rows 1..rows, every cell 0 ("no data").
  void Allocate(int32_t columns, int32_t rows);
  void Clear();
  int32_t Columns() const { return columns_; }
  int32_t Rows() const { return rows_; }
  float& Cell(int32_t column, int32_t row) { return cells_[Index(column, row)]; }
  float Cell(int32_t column, int32_t row) const { return cells_[Index(column, row)]; }
  // The rows of one column, from row 1.
  const float* ColumnCells(int32_t column) const { return &cells_[Index(column, 1)]; }
  // Bytes the raster takes for columns x rows (the slice plot's column of ny + 1 values each).
  static uint64_t BytesFor(int32_t columns, int32_t rows) {
    return static_cast<uint64_t>(columns) * (static_cast<uint64_t>(rows) + 1) * sizeof(float);
  }

 private:
  size_t Index(int32_t column, int32_t row) const {
    return static_cast<size_t>(column - 1) * static_cast<size_t>(rows_) + static_cast<size_t>(row - 1);
  }
  int32_t columns_ = 0;
  int32_t rows_ = 0;
  std::vector<float> cells_;
};

// The neighbourhood of a cell that the interpolation takes, in raster cells, and the weights of
// its offsets (InterpolationWeight) looked up in a table instead of computed at every use.
class SliceNeighbourhood {
 public:
  SliceNeighbourhood(SliceOffsetRange x, SliceOffsetRange y, const TimeSliceRaster& raster);
  SliceOffsetRange X() const { return x_; }
  SliceOffsetRange Y() const { return y_; }
  float Weight(int32_t dx, int32_t dy) const {
    if (table_.empty()) return InterpolationWeight(dx, dy);
    return table_[static_cast<size_t>(dy - y_.Low) * width_ + static_cast<size_t>(dx - x_.Low)];
  }

 private:
  SliceOffsetRange x_;
  SliceOffsetRange y_;
  size_t width_ = 0;
  std::vector<float> table_;
};

// Slice samples 1..Rows() of raster column `column` into samples[1..]: per row the weighted mean
// of the filled cells (not 0) of the neighbourhood, 0 where none is filled. Offsets run x-major
// and y-minor, sums in single precision.
void InterpolateSliceColumn(const TimeSliceRaster& raster, const SliceNeighbourhood& around, int32_t column,
                            float* samples);

// The same for columns first..last, on every core; column c goes to out[(c - first) * (Rows() +
// 1) + 1 ...]. Identical to the column-by-column result.
void InterpolateSliceColumns(const TimeSliceRaster& raster, const SliceNeighbourhood& around, int32_t first,
                             int32_t last, std::vector<float>& out);

}  // namespace threed
