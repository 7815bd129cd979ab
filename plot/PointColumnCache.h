#pragma once
// The point-bitmap columns of a profile's traces kept from one point-mode plot to the next, so
// that a plot showing traces an earlier one showed neither reads nor colours them again (the
// magnifier plots the part around the cursor on every move). The columns belong to a source:
// the data and header files as they lie on disk and every setting the colours of a column
// depend on; a plot of another source starts the cache afresh. Memory is bounded: the cache
// holds a band of neighbouring traces, which moves with the plots.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "plot/ColorMapping.h"
#include "plot/DisplayProcessing.h"

namespace plot {

// What the cells of a column depend on besides the trace's number.
struct PointColumnSource {
  std::string FileName;
  platform::FileStamp Data;
  platform::FileStamp Header;
  int32_t FirstSample = 0;  // the column's rows hold samples FirstSample .. FirstSample + Rows - 1
  int32_t Rows = 0;
  int32_t Traces = 0;  // in the file
  double ProfileStart = 0;
  double TraceIncrement = 0;
  uint8_t Fill = 0;  // the cells of samples outside the file
  DisplayProcessingSettings Display;
  ColorMappingSettings Colors;
  bool operator==(const PointColumnSource&) const = default;
};

class PointColumnCache {
 public:
  static constexpr int64_t kDefaultMaxBytes = int64_t{64} << 20;
  // Columns are kept only of files unchanged for longer than their stamps may miss a change
  // (SettlingTime of the stamps), or than `settledAfter` where it is given.
  explicit PointColumnCache(int64_t maxBytes = kDefaultMaxBytes,
                            std::optional<std::chrono::milliseconds> settledAfter = std::nullopt)
      : maxBytes_(maxBytes), settledAfter_(settledAfter) {}

  // How long after the last change of a file another change may leave its stamp as it was.
  // Times with parts below a millisecond come from a file system that keeps them to the
  // nanosecond and takes them from the kernel's clock tick: a tenth of a second. Others may
  // keep whole seconds or two (ext3, FAT): two seconds.
  static std::chrono::milliseconds SettlingTime(const platform::FileStamp& stamp);

  // The source of the columns of a point-mode plot of `fileName` (its header `headerName`,
  // read into the header globals) with the options of now in display slot `slot`. None while
  // its columns cannot be kept: a display that depends on more than the source, or a file
  // changed too lately for a later change to show in its stamp.
  std::optional<PointColumnSource> CurrentSource(const std::string& fileName, const std::string& headerName,
                                                 int32_t firstSample, int32_t rows, int32_t slot) const;

  // Readies the cache for the columns of traces first .. last of `source` (those of them in
  // the file): keeps the columns it holds of the same source within its band, which it moves
  // over them. False when they are more than the bound allows; the cache then holds nothing.
  bool Prepare(const PointColumnSource& source, int64_t first, int64_t last);
  bool Holds(int64_t trace) const;
  // The cells of the band: bottom-up rows of Stride() bytes, a column per trace.
  uint8_t* Cells() { return cells_.data(); }
  int64_t Stride() const { return width_; }
  // The band column of trace `trace` (within the band of the last Prepare), which counts as
  // held from now on: its cells are to be written before the next CopyInto.
  int64_t HoldColumn(int64_t trace);
  // The held columns of traces first .. last into columns 0 .. of `bits` (bottom-up rows of
  // `stride` bytes, Rows of the source); other columns stay as they are.
  void CopyInto(int64_t first, int64_t last, uint8_t* bits, int64_t stride) const;
  // Frees the columns.
  void Clear();

 private:
  // Moves the band so that it covers `first` .. `last` (within the file), keeping the columns
  // the old and the new band share.
  void PlaceBand(int64_t first, int64_t last);

  int64_t maxBytes_;
  std::optional<std::chrono::milliseconds> settledAfter_;
  std::optional<PointColumnSource> source_;
  int64_t firstTrace_ = 1;  // trace of band column 0
  int64_t width_ = 0;       // band columns
  std::vector<uint8_t> cells_;
  std::vector<uint8_t> held_;
};

}  // namespace plot
