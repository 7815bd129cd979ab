#pragma once
// The point-mode columns of a section pass, collected while the pass reads its traces and
// coloured into the point picture in batches on the parallel threads, each batch while the pass
// reads the next. The cells are exactly those that colouring each column as it is read would
// write. One batch at a time per thread.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ParallelParts.h"
#include "platform/PaletteSurface.h"
#include "plot/ColorMapping.h"

namespace plot {

class PointColumnBatch {
 public:
  struct Column {
    int32_t column = 0;
    int32_t sampleOffset = 0;  // row j holds sample j + sampleOffset
    int32_t firstRow = 1;
    int32_t lastRow = 0;
    TraceColorMapping mapping;
  };

  // Columns 0 .. columns - 1 of `rows` cells go into `surface`: column c is surface column c
  // with the first kept sample in the top row, or, rotated, surface row columns - 1 - c with the
  // first kept sample at the left. A cell holds the sample's colour index + entryOffset.
  PointColumnBatch(platform::PaletteSurface& surface, int32_t columns, int32_t rows, bool rotated,
                   int32_t entryOffset);
  // The same into bottom-up rows of `stride` bytes from `bits` (a surface's or a bitmap's
  // layout), which must hold the columns' cells.
  PointColumnBatch(uint8_t* bits, size_t stride, int32_t columns, int32_t rows, bool rotated, int32_t entryOffset);

  // Column `column` takes kept samples 1 .. rows of the trace, mapped with the options of now.
  void Add(int32_t column, const ColorMappingTrace& trace, float min, float max, bool useMinMax);
  // Column `column` takes samples firstRow + sampleOffset .. lastRow + sampleOffset of the trace
  // into its rows firstRow .. lastRow (within 1 .. rows); its other cells stay as they are.
  void AddRows(int32_t column, const ColorMappingTrace& trace, float min, float max, bool useMinMax,
               int32_t sampleOffset, int32_t firstRow, int32_t lastRow);
  // Add for a mapping taken beforehand, with Take up to `rows`: the column keeps it and
  // `mapping` gets memory of the batch to take another one into.
  void AddTaken(int32_t column, TraceColorMapping& mapping);
  // Starts writing the columns collected so far, once the batch before is written, and runs
  // `companionParts` parts of other work, companion(part), before them in the same parallel run
  // (the threads serve one run at a time). Returns at once; both are done when the next batch
  // starts writing or at Flush. Add starts a batch by itself once it holds kBatchColumns.
  void StartWriting(int companionParts = 0, std::function<void(int)> companion = {});
  // Writes every collected column into the surface and returns when all are written.
  void Flush();

  static constexpr size_t kBatchColumns = 512;

 private:
  // The next column of the collecting batch, with its rows set; its mapping is still to take.
  Column& NextColumn(int32_t column, int32_t sampleOffset, int32_t firstRow, int32_t lastRow);
  // Starts writing once the batch holds kBatchColumns.
  void StartWritingWhenFull();
  // Kept samples first .. last (1-based) of the first `count` of `collected`.
  void WriteSamples(const std::vector<Column>& collected, size_t count, int32_t first, int32_t last) const;
  // Unrotated, the same of up to kTileColumns neighbouring columns from collected[k] on whose
  // mappings kept the indices of all those samples, row by row; the number of columns written
  // (0 when collected[k] is not such a column).
  size_t WriteKeptTile(const std::vector<Column>& collected, size_t k, size_t count, int32_t first,
                       int32_t last) const;

  uint8_t* bits_;
  size_t stride_;
  int32_t columns_;
  int32_t rows_;
  bool rotated_;
  int32_t entryOffset_;
  // Two batches in turn: one collects while the other is written. The first `count_` of the
  // collecting one are in use; the rest keep their memory.
  std::array<std::vector<Column>*, 2> batches_;
  size_t collecting_ = 0;
  size_t count_ = 0;
  std::optional<platform::ParallelPartsRun> writing_;
};

}  // namespace plot
