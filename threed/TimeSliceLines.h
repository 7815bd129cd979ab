#pragma once
// The listed 2D lines of a time-slice run read once for several slices: every trace that falls
// into the raster with its cell, its scan direction, its position for the track map and its
// condensed value in each slice window.
#include <cstdint>
#include <string>
#include <vector>

namespace threed {

// The raster the traces are placed in: cell (c, r) is centred at XStart + (c - 1) XIncrement,
// YStart + (r - 1) YIncrement.
struct SliceRasterGrid {
  int32_t Columns = 0;
  int32_t Rows = 0;
  double XStart = 0;
  double YStart = 0;
  float XIncrement = 1;
  float YIncrement = 1;
};

// One slice window, in time units of the lines.
struct SliceTimeWindow {
  double Begin = 0;
  double End = 0;
};

// The traces of the lines inside the raster, in file and trace order.
struct CondensedSliceTraces {
  int32_t WindowCount = 0;
  std::vector<int64_t> Cells;             // (c - 1) * Rows + (r - 1)
  std::vector<int32_t> ScanDirections;    // 1 x-lines, 2 y-lines of the pure x/y interpolation
  std::vector<double> X;                  // trace positions
  std::vector<double> Y;
  std::vector<int32_t> FileStarts;        // first trace of each file read, and the end
  std::vector<float> Values;              // trace i, window k at i * WindowCount + k
  std::string LineTimeUnit;               // TimeDimension of the lines
  float Value(size_t trace, int32_t window) const {
    return Values[trace * static_cast<size_t>(WindowCount) + static_cast<size_t>(window)];
  }
};

// Reads the first `fileCount` of `files` (names in TimeSliceRun.SliceDataFolder) with their
// headers (read into the header globals keeping the display settings, the header of the last
// line staying there) and condenses every trace inside `grid` over each of `windows` by
// TimeSliceParameters.Summing, of its envelope with `envelope`. Lets pending messages run after
// each file. False at the first file whose header cannot be read (the reader's message), whose
// sample interval is not positive ("timeincrement <= 0 for file ") or whose trace file does not
// open ("error during reading file "), with the traces of the files before it kept; false on
// Cancel. A trace file shorter than its header says ends where its data end.
bool CondenseSliceLines(const std::vector<std::string>& files, int32_t fileCount, const SliceRasterGrid& grid,
                        const std::vector<SliceTimeWindow>& windows, bool envelope, CondensedSliceTraces& out);

// Traces (of all listed files together) whose headers report them, read quietly; 0 for a file
// whose header cannot be read. What the run sizes its batches of slice windows by.
int64_t ListedTraceCount(const std::vector<std::string>& files, int32_t fileCount);

// The data file of list item `item`: the folder of the listed files and the item.
std::string ListedSliceFile(const std::string& item);

}  // namespace threed
