#include "plot/PointColumnBatch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <utility>

namespace plot {
namespace {

// Rows of cells that one thread takes at least.
constexpr int32_t kRowsPerBand = 64;
// Neighbouring columns whose cells of a row are written side by side.
constexpr size_t kTileColumns = 32;

// Sixteen bytes, the cells of one row of a square of 16 x 16 cells.
typedef uint8_t SquareRow __attribute__((vector_size(16)));
constexpr size_t kSquare = sizeof(SquareRow);

// The bytes of a and b taken in turn, from their lower (ZipLow) or upper halves (ZipHigh).
SquareRow ZipLow(SquareRow a, SquareRow b) {
  return __builtin_shuffle(a, b, SquareRow{0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23});
}
SquareRow ZipHigh(SquareRow a, SquareRow b) {
  return __builtin_shuffle(a, b, SquareRow{8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31});
}

// Transposes the square: byte c of row r becomes byte r of row c. Each of the four rounds
// interleaves row j with row j + 8.
void TransposeSquare(std::array<SquareRow, kSquare>& square) {
  for (int round = 0; round < 4; ++round) {
    std::array<SquareRow, kSquare> zipped;
    for (size_t j = 0; j < kSquare / 2; ++j) {
      zipped[2 * j] = ZipLow(square[j], square[j + kSquare / 2]);
      zipped[2 * j + 1] = ZipHigh(square[j], square[j + kSquare / 2]);
    }
    square = zipped;
  }
}

// The two batches of the passes of this thread. Their samples keep their memory from one pass
// to the next: fresh memory for every picture costs more than colouring it.
std::vector<PointColumnBatch::Column>& ThreadBatch(size_t k) {
  thread_local std::array<std::vector<PointColumnBatch::Column>, 2> batches;
  return batches[k];
}

}  // namespace

PointColumnBatch::PointColumnBatch(platform::PaletteSurface& surface, int32_t columns, int32_t rows, bool rotated,
                                   int32_t entryOffset)
    : PointColumnBatch(surface.Bits(), static_cast<size_t>(surface.RowStride()), columns, rows, rotated, entryOffset) {}

PointColumnBatch::PointColumnBatch(uint8_t* bits, size_t stride, int32_t columns, int32_t rows, bool rotated,
                                   int32_t entryOffset)
    : bits_(bits), stride_(stride), columns_(columns), rows_(rows), rotated_(rotated), entryOffset_(entryOffset),
      batches_{&ThreadBatch(0), &ThreadBatch(1)} {}

void PointColumnBatch::Add(int32_t column, const ColorMappingTrace& trace, float min, float max, bool useMinMax) {
  AddRows(column, trace, min, max, useMinMax, 0, 1, rows_);
}

void PointColumnBatch::AddRows(int32_t column, const ColorMappingTrace& trace, float min, float max, bool useMinMax,
                               int32_t sampleOffset, int32_t firstRow, int32_t lastRow) {
  Column& c = NextColumn(column, sampleOffset, firstRow, lastRow);
  c.mapping.Take(trace, std::max(c.lastRow + sampleOffset, 0), min, max, useMinMax);
  StartWritingWhenFull();
}

void PointColumnBatch::AddTaken(int32_t column, TraceColorMapping& mapping) {
  std::swap(NextColumn(column, 0, 1, rows_).mapping, mapping);
  StartWritingWhenFull();
}

PointColumnBatch::Column& PointColumnBatch::NextColumn(int32_t column, int32_t sampleOffset, int32_t firstRow,
                                                       int32_t lastRow) {
  std::vector<Column>& batch = *batches_[collecting_];
  if (count_ == batch.size()) batch.emplace_back();
  Column& c = batch[count_++];
  c.column = column;
  c.sampleOffset = sampleOffset;
  c.firstRow = std::max(firstRow, 1);
  c.lastRow = std::min(lastRow, rows_);
  return c;
}

void PointColumnBatch::StartWritingWhenFull() {
  if (count_ == kBatchColumns) StartWriting();
}

void PointColumnBatch::Flush() {
  StartWriting();
  writing_.reset();
}

void PointColumnBatch::StartWriting(int companionParts, std::function<void(int)> companion) {
  writing_.reset();  // the batch before is written, and its memory free to collect again
  // The companion's parts come first: the pass waits for them before it goes on, where the
  // bands are only waited for at the end. Each band of rows of all the batch's columns is one
  // part; the bands share no cell.
  const std::vector<Column>& batch = *batches_[collecting_];
  const size_t count = count_;
  const int32_t rows = rows_;
  const int32_t bands = count > 0 && rows > 0 ? std::clamp(rows / kRowsPerBand, 1, platform::ParallelWidth()) : 0;
  companionParts = std::max(companionParts, 0);
  if (bands + companionParts > 0) {
    auto task = [this, &batch, count, rows, bands, companionParts, companion = std::move(companion)](int part) {
      if (part < companionParts) {
        companion(part);
        return;
      }
      const int band = part - companionParts;
      const auto bandStart = [&](int32_t b) { return 1 + static_cast<int32_t>(int64_t{rows} * b / bands); };
      WriteSamples(batch, count, bandStart(band), bandStart(band + 1) - 1);
    };
    writing_.emplace(bands + companionParts, std::move(task));
  }
  collecting_ = 1 - collecting_;
  count_ = 0;
}

void PointColumnBatch::WriteSamples(const std::vector<Column>& collected, size_t count, int32_t first,
                                    int32_t last) const {
  if (last < first) return;
  std::vector<int32_t> indices(static_cast<size_t>(last - first + 1));
  // The layout in locals: the cells are bytes, which the compiler must otherwise assume to
  // overwrite the members at every store.
  uint8_t* const bits = bits_;
  const size_t stride = stride_;
  const int32_t rows = rows_;
  const int32_t entryOffset = entryOffset_;
  for (size_t k = 0; k < count; ++k) {
    if (const size_t written = rotated_ ? 0 : WriteKeptTile(collected, k, count, first, last); written > 0) {
      k += written - 1;
      continue;
    }
    const Column& c = collected[k];
    const int32_t from = std::max(first, c.firstRow);
    const int32_t to = std::min(last, c.lastRow);
    if (to < from) continue;
    c.mapping.Map(from + c.sampleOffset, std::span<int32_t>(indices.data(), static_cast<size_t>(to - from + 1)));
    const int32_t* const mapped = indices.data() - from;  // mapped[j]: sample j's index
    const auto cell = [mapped, entryOffset](int32_t j) { return static_cast<uint8_t>(mapped[j] + entryOffset); };
    if (rotated_) {
      uint8_t* row = bits + static_cast<size_t>(columns_ - c.column - 1) * stride;
      for (int32_t j = from; j <= to; ++j) row[j - 1] = cell(j);
    } else {
      // Kept sample j goes to memory row rows - j: the first sample is the top screen row.
      uint8_t* x = bits + c.column;
      for (int32_t j = from; j <= to; ++j) x[static_cast<size_t>(rows - j) * stride] = cell(j);
    }
  }
}

size_t PointColumnBatch::WriteKeptTile(const std::vector<Column>& collected, size_t k, size_t count, int32_t first,
                                       int32_t last) const {
  // Each of these columns writes one cell of every row, so that a row's cells of the tile lie
  // side by side in memory, where writing column after column would touch every row's memory
  // once per column.
  const auto samples = static_cast<size_t>(last - first + 1);
  std::array<const uint8_t*, kTileColumns> kept{};
  size_t n = 0;
  for (; n < kTileColumns && k + n < count; ++n) {
    const Column& c = collected[k + n];
    if (c.column != collected[k].column + static_cast<int32_t>(n) || c.firstRow > first || c.lastRow < last) break;
    const std::span<const uint8_t> indices = c.mapping.KeptIndices(first + c.sampleOffset, samples);
    if (indices.empty()) break;
    kept[n] = indices.data();
  }
  if (n == 0) return 0;
  const auto offset = static_cast<uint8_t>(entryOffset_);
  // Kept sample j goes to memory row rows - j, as in WriteSamples. The layout in locals, as
  // there.
  const size_t stride = stride_;
  uint8_t* const firstRow = bits_ + static_cast<size_t>(rows_ - first) * stride + collected[k].column;
  const auto rowOf = [firstRow, stride](size_t sample) { return firstRow - sample * stride; };
  // Squares of 16 columns by 16 samples go through a transpose in vectors, the rest cell by
  // cell.
  const size_t squareColumns = n / kSquare * kSquare;
  const size_t squareSamples = samples / kSquare * kSquare;
  for (size_t t = 0; t < squareColumns; t += kSquare) {
    for (size_t sample = 0; sample < squareSamples; sample += kSquare) {
      std::array<SquareRow, kSquare> square;
      for (size_t c = 0; c < kSquare; ++c) std::memcpy(&square[c], kept[t + c] + sample, kSquare);
      TransposeSquare(square);
      for (size_t r = 0; r < kSquare; ++r) {
        const SquareRow cells = square[r] + offset;
        std::memcpy(rowOf(sample + r) + t, &cells, kSquare);
      }
    }
  }
  for (size_t sample = 0; sample < samples; ++sample) {
    uint8_t* const row = rowOf(sample);
    const size_t fromColumn = sample < squareSamples ? squareColumns : 0;
    for (size_t t = fromColumn; t < n; ++t) row[t] = static_cast<uint8_t>(kept[t][sample] + offset);
  }
  return n;
}

}  // namespace plot
