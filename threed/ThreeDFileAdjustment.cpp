/*
 * Measures 3D-files, proposes a common raster and rewrites a file with zeros around its data.
 * Get3DFileExtents loads the header into shell::FileHeader and counts lines and traces from the
 * trace headers; PadThreeDFileToRaster calls it first and goes on using that header. The padding
 * streams the old file trace by trace into a replacement and updates the header only once that is
 * in place. Reading and writing share the one trace header in shell::Traces.
 */
#include "threed/ThreeDFileAdjustment.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "platform/AtomicFileWriter.h"
#include "platform/MappedReadFile.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "signal/ThreeDFile.h"

namespace threed {
namespace {

bool AdjustedFileAlongX() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string_view direction = h.ProfileDirection.View();
  const std::string_view constant = h.ProfileConstant.View();
  return !direction.empty() && std::toupper(static_cast<unsigned char>(direction.front())) == 'X' &&
         !constant.empty() && std::toupper(static_cast<unsigned char>(constant.front())) == 'Y';
}

bool ReadAdjustedFileHeader(const std::string& file) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(file);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  if (h.HeaderReadError) return false;
  if (h.LineIncrement == 0) h.LineIncrement = h.TraceIncrement;
  return true;
}

}  // namespace

bool Get3DFileExtents(const std::string& file, ThreeDFileExtents& e) {
  if (!ReadAdjustedFileHeader(file)) return false;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  platform::MappedReadFile headers;
  if (!headers.Open(file)) return false;
  processing::ThreeDLinePosition position;
  int32_t lines = 0;
  int32_t tracesPerLine = 0;
  // n counts from 1 but the header position from 0. Ensembles 1, 1, 1, 2, 2 give 2 lines and 3
  // traces per line, as the longest line counts.
  for (int32_t n = 1; n <= h.NumberOfTraces && shell::ReadTraceHeaderAt(headers, n - 1); ++n) {
    position.NextTrace(shell::Traces.TraceHeader.EnsembleNumber);
    lines = position.Line();
    tracesPerLine = std::max(tracesPerLine, position.TraceInLine());
  }
  e = {};
  e.Sorting = AdjustedFileAlongX() ? 0 : 1;
  // The profile range runs along the lines and the constant range across them, so both change axes
  // with the sorting.
  const double alongFirst = h.ProfileStart;
  const double acrossFirst = h.ConstantStart;
  const bool alongX = e.Sorting == 0;
  e.XFirst = alongX ? alongFirst : acrossFirst;
  e.YFirst = alongX ? acrossFirst : alongFirst;
  e.Dx = alongX ? h.TraceIncrement : h.LineIncrement;
  e.Dy = alongX ? h.LineIncrement : h.TraceIncrement;
  e.Nx = alongX ? tracesPerLine : lines;
  e.Ny = alongX ? lines : tracesPerLine;
  e.XLast = e.XFirst + (e.Nx - 1) * e.Dx;
  e.YLast = e.YFirst + (e.Ny - 1) * e.Dy;
  e.Nz = h.NumberOfSamples;
  e.Dz = h.TimeIncrement;
  e.ZFirst = h.StartTime;
  e.ZLast = h.StartTime + (e.Nz - 1) * e.Dz;
  return true;
}

// Line increment 1 and trace increment 0.04 give u 25, cut to 20, so the result is 0.05. A trace
// increment of 0 gives the line increment itself.
double ProposedRasterIncrement(double lineIncrement, double traceIncrement) {
  const int32_t u = traceIncrement != 0 ? shell::RoundHalfEven(lineIncrement / traceIncrement) : 1;
  const int32_t d = u <= 0 ? 1 : u <= 10 ? u : u / 10 * 10;
  return lineIncrement / d;
}

AdjustmentRaster ProposeAdjustment(const ThreeDFileExtents& first, double firstLineIncrement,
                                   double firstTraceIncrement, const ThreeDFileExtents& second) {
  AdjustmentRaster r;
  r.XStart = std::min(first.XFirst, second.XFirst);
  r.XEnd = std::max(first.XLast, second.XLast);
  r.YStart = std::min(first.YFirst, second.YFirst);
  r.YEnd = std::max(first.YLast, second.YLast);
  r.Increment = ProposedRasterIncrement(firstLineIncrement, firstTraceIncrement);
  return r;
}

bool RasterDividesLineIncrement(double lineIncrement, double increment) {
  if (increment <= 0) return false;
  // 0.5 over 0.2 is 2.5, rounded to 2 raster steps or 0.4, which misses 0.5 by 0.1 and gives
  // false.
  return std::fabs(shell::RoundHalfEven(lineIncrement / increment) * increment - lineIncrement) < 1e-6;
}

// Starts from the rounded gaps at both ends, then corrects their sum, since rounding each end
// alone can miss the target by a point. With 5 points from 1.5 to 5.5 in 0 to 7 at dx 1, both gaps
// of 1.5 round to 2, making 9 for a target of 8, so Before drops to 1. dx must not be 0.
AxisPadding BalancedPadding(double first, double last, double targetStart, double targetEnd, double dx, int32_t count,
                            int32_t target) {
  AxisPadding p{shell::RoundHalfEven((first - targetStart) / dx), shell::RoundHalfEven((targetEnd - last) / dx)};
  p.Before = std::max(p.Before, 0);
  p.After = std::max(p.After, 0);
  if (count + p.Before + p.After > target && p.Before >= 1) --p.Before;
  while (count + p.Before + p.After > target && p.After >= 1) --p.After;
  // Makes up missing points in turn, starting in front: gaps of 0.5 at both ends round to 0, and
  // the one missing point goes to Before.
  while (count + p.Before + p.After < target) {
    ++p.Before;
    if (count + p.Before + p.After < target) ++p.After;
  }
  return p;
}

bool PadThreeDFileToRaster(const std::string& file, const AdjustmentRaster& raster,
                           const std::function<void(const std::string& line)>& progress) {
  ThreeDFileExtents e;
  if (!Get3DFileExtents(file, e) || raster.Increment <= 0) {
    platform::ShowError("error during reading file");
    return false;
  }
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const double dx = h.TraceIncrement;
  // Both ends are points, so 0 to 10 at 0.5 gives 21.
  const int32_t m = shell::RoundHalfEven((raster.XEnd - raster.XStart) / dx) + 1;
  const int32_t w = shell::RoundHalfEven((raster.YEnd - raster.YStart) / dx) + 1;
  const AxisPadding px = BalancedPadding(e.XFirst, e.XLast, raster.XStart, raster.XEnd, dx, e.Nx, m);
  const AxisPadding py = BalancedPadding(e.YFirst, e.YLast, raster.YStart, raster.YEnd, dx, e.Ny, w);
  const bool alongX = e.Sorting == 0;
  const AxisPadding traces = alongX ? px : py;  // zero traces of each line
  const AxisPadding lines = alongX ? py : px;   // zero lines
  const int32_t tracesPerLine = alongX ? m : w;
  const int32_t lineCount = alongX ? w : m;

  platform::RecordFile input;
  if (!shell::OpenTraceFile(input, file)) {
    platform::ShowError("error during reading file");
    return false;
  }
  platform::AtomicFileWriter writer;
  // Writes under the input's own name while the input is still being read, which works because the
  // old file stays in place until Commit.
  if (!writer.Begin(file, shell::TraceRecordLength())) {
    writer.IoResult();
    platform::ShowError("error during assigning output file " + file);
    return false;
  }
  const int32_t samples = h.NumberOfSamples;
  const auto trace = std::make_unique<shell::SampleArray>();
  // Value-initialised by make_unique and not written afterwards, so it serves as every zero trace.
  const auto zeros = std::make_unique<shell::SampleArray>();
  shell::TTraceRecord& record = shell::Traces.TraceHeader;
  int32_t written = 0;
  int32_t outputLine = 0;
  bool failed = false;
  // Numbers traces through the whole file and stamps the current output line as ensemble,
  // replacing what ReadTrace left in the shared header.
  const auto write = [&](const shell::SampleArray& samplesOf) {
    record.EnsembleNumber = outputLine;
    record.TraceNumber = ++written;
    shell::WriteTrace(writer.File(), samplesOf, record, samples, file, shell::TraceRecordLength(), failed);
  };
  const auto writeZeros = [&](int32_t count) {
    for (int32_t i = 0; i < count && !failed; ++i) write(*zeros);
  };
  const auto writeZeroLines = [&](int32_t count) {
    for (int32_t i = 0; i < count && outputLine < lineCount && !failed; ++i) {
      ++outputLine;
      writeZeros(tracesPerLine);
    }
  };
  writeZeroLines(lines.Before);
  processing::ThreeDLinePosition position;
  int32_t inLine = 0;        // traces of the current output line written so far
  bool lineOpen = false;     // the current input line is written
  const auto closeLine = [&] {
    // The limit keeps a line from growing beyond tracesPerLine; without an open line nothing is
    // written.
    if (lineOpen) writeZeros(std::min(traces.After, tracesPerLine - inLine));
    lineOpen = false;
  };
  const int32_t inputTraces = h.NumberOfTraces;
  for (int32_t n = 1; n <= inputTraces && !failed; ++n) {
    if (!shell::ReadTrace(input, *trace, samples)) break;
    // Must come before any write, which overwrites the ensemble number just read.
    position.NextTrace(record.EnsembleNumber);
    if (position.TraceInLine() == 1) {
      closeLine();
      if (lines.Before + position.Line() <= lineCount) {
        outputLine = lines.Before + position.Line();
        lineOpen = true;
        inLine = std::min(traces.Before, tracesPerLine);
        writeZeros(inLine);
      }
    }
    if (lineOpen && inLine < tracesPerLine) {
      ++inLine;
      write(*trace);
    }
    if (progress && n % 100 == 0) {
      progress("include zero traces for " + file + " act trace: " + std::to_string(n) + " from " +
               std::to_string(inputTraces) + " traces");
    }
  }
  // No further trace arrives to close the last line, so it is closed here before the remaining
  // zero lines.
  closeLine();
  writeZeroLines(lineCount - outputLine);
  // Commit replaces the file this handle has open, so it is closed first.
  input.Close();
  if (failed || !writer.Commit()) {
    writer.Abandon();
    writer.IoResult();
    if (!failed) platform::ShowError("error during writing " + file);
    return false;
  }
  h.NumberOfTraces = h.HeaderTraceCount = written;
  h.ProfileStart = alongX ? raster.XStart : raster.YStart;
  h.ProfileEnd = alongX ? raster.XEnd : raster.YEnd;
  h.ConstantStart = alongX ? raster.YStart : raster.XStart;
  h.ConstantEnd = alongX ? raster.YEnd : raster.XEnd;
  shell::SetProfileStartEnd(h.ProfileStart, h.ProfileEnd);
  shell::SetProfileConstantStartEnd(h.ConstantStart, h.ConstantEnd);
  h.OutputHeaderFileName = shell::HeaderFileNameFor(file);
  return shell::WriteFileHeader(false);
}

}  // namespace threed
