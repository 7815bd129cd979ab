#include "plot/PointColumnBatch.h"

#include <algorithm>

namespace plot {
namespace {

// Columns of a batch, and rows of cells that one thread takes at least.
constexpr size_t kBatchColumns = 512;
constexpr int32_t kRowsPerBand = 64;

// The two batches of the passes of this thread. Their samples keep their memory from one pass
// to the next: fresh memory for every picture costs more than colouring it.
std::vector<PointColumnBatch::Column>& ThreadBatch(size_t k) {
  thread_local std::array<std::vector<PointColumnBatch::Column>, 2> batches;
  return batches[k];
}

}  // namespace

PointColumnBatch::PointColumnBatch(platform::PaletteSurface& surface, int32_t columns, int32_t rows, bool rotated,
                                   int32_t entryOffset)
    : surface_(surface), columns_(columns), rows_(rows), rotated_(rotated), entryOffset_(entryOffset),
      batches_{&ThreadBatch(0), &ThreadBatch(1)} {}

void PointColumnBatch::Add(int32_t column, const ColorMappingTrace& trace, float min, float max, bool useMinMax) {
  std::vector<Column>& batch = *batches_[collecting_];
  if (count_ == batch.size()) batch.emplace_back();
  Column& c = batch[count_++];
  c.column = column;
  c.mapping.Take(trace, rows_, min, max, useMinMax);
  if (count_ == kBatchColumns) StartWriting();
}

void PointColumnBatch::Flush() {
  StartWriting();
  writing_.reset();
}

void PointColumnBatch::StartWriting() {
  writing_.reset();  // the batch before is written, and its memory free to collect again
  if (count_ > 0 && rows_ > 0) {
    // Each band of rows of all the batch's columns is one part; the bands share no cell.
    const std::vector<Column>& batch = *batches_[collecting_];
    const size_t count = count_;
    const int32_t rows = rows_;
    const int32_t bands = std::clamp(rows / kRowsPerBand, 1, platform::ParallelWidth());
    writing_.emplace(bands, [this, &batch, count, rows, bands](int band) {
      const auto bandStart = [&](int32_t b) { return 1 + static_cast<int32_t>(int64_t{rows} * b / bands); };
      WriteSamples(batch, count, bandStart(band), bandStart(band + 1) - 1);
    });
  }
  collecting_ = 1 - collecting_;
  count_ = 0;
}

void PointColumnBatch::WriteSamples(const std::vector<Column>& collected, size_t count, int32_t first,
                                    int32_t last) const {
  if (last < first) return;
  std::vector<int32_t> indices(static_cast<size_t>(last - first + 1));
  const size_t stride = static_cast<size_t>(surface_.RowStride());
  uint8_t* bits = surface_.Bits();
  for (size_t k = 0; k < count; ++k) {
    const auto& [column, mapping] = collected[k];
    mapping.Map(first, indices);
    const auto cell = [&](int32_t j) {
      return static_cast<uint8_t>(indices[static_cast<size_t>(j - first)] + entryOffset_);
    };
    if (rotated_) {
      uint8_t* row = bits + static_cast<size_t>(columns_ - column - 1) * stride;
      for (int32_t j = first; j <= last; ++j) row[j - 1] = cell(j);
    } else {
      // Kept sample j goes to memory row rows - j: the first sample is the top screen row.
      uint8_t* x = bits + column;
      for (int32_t j = first; j <= last; ++j) x[static_cast<size_t>(rows_ - j) * stride] = cell(j);
    }
  }
}

}  // namespace plot
