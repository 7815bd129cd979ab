/*
 * Reads each listed line file once and reduces its traces inside the raster to one value per slice
 * window, so that several slices can be built from a single pass. The header of a file goes into
 * the shared header globals first, because the sample count, sample interval, start time and
 * record length used for its traces are taken from there. Each trace then runs through position,
 * cell number, optional envelope and condensing, and its results are appended to arrays that share
 * one trace index. A trace outside the raster is dropped before any array grows, which keeps them
 * in step.
 */
#include "threed/TimeSliceLines.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/ReadAheadFile.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/FileHeaderRecord.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "signal/Attributes.h"
#include "threed/ThreeDState.h"
#include "threed/TimeSliceGeometry.h"

namespace threed {
namespace {

// The raster cell number (from 1) of a coordinate, or 0 outside 1..points.
int32_t SliceCellNumber(double coordinate, double start, float increment, int32_t points) {
  // Rounds to the nearest cell centre, with exact halves going to the even number in the default
  // rounding mode. With start 0 and increment 0.5, coordinate 1.2 gives 2.4, rounded to 2, so cell
  // 3.
  const double n = std::nearbyint((coordinate - start) / increment) + 1;
  // The range is tested on the double before the cast, so a huge or NaN quotient yields 0 instead
  // of an undefined conversion.
  return n >= 1 && n <= points ? static_cast<int32_t>(n) : 0;
}

// The envelope of samples 1..n of `trace` in place, over the smallest power of two >= n.
void ReplaceByEnvelope(shell::SampleArray& trace, shell::SampleArray& envelope, int32_t n, float timeIncrement) {
  const int32_t length = shell::NextPowerOfTwo(n);
  // Samples sit at 1..n, and the buffer is reused from trace to trace. Without this, remains of
  // earlier data would enter the transform: with n = 500 the length is 512 and samples 501 to 512
  // must be zero.
  std::fill(trace.begin() + n + 1, trace.end(), 0.0F);
  bool error = false;
  processing::CalcHilbertAttribute(trace, envelope, length, timeIncrement * 1000, "envelope", error);
  if (!error) std::copy_n(envelope.begin() + 1, n, trace.begin() + 1);
}

// The header of the data file `dataName` into the header globals, keeping the display settings.
bool ReadSliceLineHeader(const std::string& dataName) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(dataName);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  return !h.HeaderReadError;
}

}  // namespace

std::string ListedSliceFile(const std::string& item) { return TimeSliceRun.SliceDataFolder + "/" + item; }

int64_t ListedTraceCount(const std::vector<std::string>& files, int32_t fileCount) {
  int64_t traces = 0;
  shell::TFileHeaderRecord record{};
  for (int32_t i = 0; i < fileCount && i < static_cast<int32_t>(files.size()); ++i) {
    // Only headers are read here, so traces that later fall outside the raster are counted too.
    if (shell::ReadFileHeaderRecord(shell::HeaderFileNameFor(ListedSliceFile(files[static_cast<size_t>(i)])), record)) {
      traces += shell::TraceCountOf(record);
    }
  }
  return traces;
}

bool CondenseSliceLines(const std::vector<std::string>& files, int32_t fileCount, const SliceRasterGrid& grid,
                        const std::vector<SliceTimeWindow>& windows, bool envelope, CondensedSliceTraces& out) {
  out = {};
  out.WindowCount = static_cast<int32_t>(windows.size());
  const auto trace = std::make_unique<shell::SampleArray>();
  // Allocated under the same flag that guards the call of ReplaceByEnvelope, so the null pointer
  // is never dereferenced.
  const auto work = envelope ? std::make_unique<shell::SampleArray>() : nullptr;
  std::vector<SliceSampleWindow> samples(windows.size());
  const TimeSliceRunState& run = TimeSliceRun;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t count = std::min(fileCount, static_cast<int32_t>(files.size()));
  for (int32_t i = 0; i < count; ++i) {
    // Two files with 3 and 2 kept traces give 0, 3, 5, the last entry being added after the loop.
    // A file with no trace in the raster repeats the number before it.
    out.FileStarts.push_back(static_cast<int32_t>(out.Cells.size()));
    const std::string dataName = ListedSliceFile(files[static_cast<size_t>(i)]);
    if (!ReadSliceLineHeader(dataName)) return false;
    if (h.TimeIncrement <= 0) {
      platform::ShowError("timeincrement <= 0 for file " + dataName);
      return false;
    }
    out.LineTimeUnit = h.TimeDimension.Str();
    const int32_t n = h.NumberOfSamples;
    for (size_t k = 0; k < windows.size(); ++k) {
      // Converted anew for every file, since start time, interval and sample count may differ from
      // line to line.
      samples[k] = SliceSamplesOf(windows[k].Begin, windows[k].End, h.StartTime, h.TimeIncrement, n);
    }
    const std::string path = platform::ResolvePathIgnoringCase(dataName).value_or(dataName);
    platform::ReadAheadFile input;
    const int32_t recordLength = shell::TraceRecordLength();
    if (!input.Open(path, 0, int64_t{h.NumberOfTraces} * recordLength)) {
      platform::ShowError("error during reading file " + dataName);
      return false;
    }
    for (int32_t t = 1; t <= h.NumberOfTraces && shell::ReadTrace(input, *trace, n); ++t) {
      double x = 0;
      double y = 0;
      TraceXYCoordinates(t - 1, run.SliceDirection, run.SliceConstant, x, y);
      const int32_t c = SliceCellNumber(x, grid.XStart, grid.XIncrement, grid.Columns);
      const int32_t r = SliceCellNumber(y, grid.YStart, grid.YIncrement, grid.Rows);
      if (c == 0 || r == 0) continue;
      // Works in place and before the window loop, so every window of this trace is condensed from
      // the envelope.
      if (envelope) ReplaceByEnvelope(*trace, *work, n, h.TimeIncrement);
      // With 50 rows, column 3 and row 4 give 2 * 50 + 3 = 103. The 64-bit factor keeps the
      // product from overflowing on large rasters.
      out.Cells.push_back(int64_t{c - 1} * grid.Rows + (r - 1));
      out.ScanDirections.push_back(shell::Traces.TraceHeader.ScanDirection);
      out.X.push_back(x);
      out.Y.push_back(y);
      for (const SliceSampleWindow& window : samples) {
        out.Values.push_back(CondensedTraceValue(trace->data(), window, TimeSliceParameters.Summing));
      }
    }
    platform::CurrentProgress().ProcessPendingEvents();
    // Tested right after the pending messages have run, as one of them may have set the flag.
    if (platform::CancelProcessing) return false;
  }
  out.FileStarts.push_back(static_cast<int32_t>(out.Cells.size()));
  return true;
}

}  // namespace threed
