/*
 * Writes one slice as a data file with a trace per raster column, and can keep a finished slice as
 * a scratch copy to be added to a later one. Most of the state passes through shared globals: the
 * slice header is set first, the file names are built next, then the traces are written and the
 * header file comes last. Keeping and deleting work on the names that the latest write left in
 * those globals, so they must run before another slice is named.
 */
#include "threed/TimeSliceSliceFile.h"

#include <algorithm>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/ParallelParts.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/FileNaming.h"
#include "shell/project/ProjectState.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDState.h"

namespace threed {
namespace {

// The factor of the coordinate part of automatic slice names, from the time length of the lines.
float SliceNameFactor(double timeLength) {
  // Picks the power of ten that brings the length to four digits before the point: 51.2 takes
  // factor 100 and becomes 5120. This holds for lengths from 0.01 to below 10000.
  if (timeLength < 0.01) return 1000000;
  if (timeLength < 0.1) return 100000;
  if (timeLength < 1) return 10000;
  if (timeLength < 10) return 1000;
  if (timeLength < 100) return 100;
  if (timeLength < 1000) return 10;
  return 1;
}

// The axis letter that is neither of the two slice axes.
std::string ThirdAxisLetter(const std::string& direction, const std::string& constant) {
  const std::string both = direction + constant;
  if (both == "XY" || both == "YX") return "Z";
  if (both == "XZ" || both == "ZX") return "Y";
  // Every other pair ends here, not only Y with Z, so an unexpected letter also gives X.
  return "X";
}

// Start and end of the header axis named `letter`.
void SetHeaderAxis(const std::string& letter, double start, double end) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Any letter other than X and Y selects the z axis.
  double* from = letter == "X" ? &h.XStart : letter == "Y" ? &h.YStart : &h.ZStart;
  double* to = letter == "X" ? &h.XEnd : letter == "Y" ? &h.YEnd : &h.ZEnd;
  *from = start;
  *to = end;
}

// Describes the slice as if it were a profile: traces run along the raster's x axis, and the time
// fields carry its y axis. The time window of the slice goes to the third axis instead. The header
// of the lines is overwritten, so values still needed from it must be taken before the call.
void SetSliceHeader(int32_t columns, int32_t rows, double begin, double end) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const TimeSliceParameterSet& p = TimeSliceParameters;
  const TimeSliceRunState& run = TimeSliceRun;
  h.NumberOfSamples = static_cast<uint16_t>(rows);
  h.NumberOfTraces = h.HeaderTraceCount = columns;
  h.StartTime = p.RasterYStart;
  h.TimeRange = static_cast<float>(p.RasterYEnd - p.RasterYStart);
  h.TimeIncrement = p.YRasterIncrement;
  h.TraceIncrement = p.XRasterIncrement;
  const std::string third = ThirdAxisLetter(run.SliceDirection, run.SliceConstant);
  h.ProfileDirection = run.SliceDirection;
  h.ProfileConstant = third;
  h.SortingType = "timeslice";
  h.DataType = 4;
  // All six are cleared because only two axes are set below. The remaining one would otherwise
  // keep the position of the line read last.
  h.XStart = h.XEnd = h.YStart = h.YEnd = h.ZStart = h.ZEnd = 0;
  SetHeaderAxis(run.SliceDirection, p.RasterXStart, p.RasterXEnd);
  SetHeaderAxis(third, begin, end);
  h.LineNumber = p.FileNumber;
  // The samples are spaced in distance here, so the time unit of the lines would be wrong for
  // them.
  h.TimeDimension = h.DistanceDimension;
  const bool signedValues = p.Summing == SumAmplitude || p.Summing == NoSumming;
  h.ColorClassBounds[1] = h.ColorClassBounds[shell::NumberOfColorClasses] = {0, 0};
  for (int i = 2; i < shell::NumberOfColorClasses; ++i) {
    // Each class begins where the one before it ends. Signed values start with -1995..-1710 for
    // class 2 and reach 0..285 at class 9, while the others start with 0..142.
    h.ColorClassBounds[i] = signedValues
                                ? shell::ColorClassBound{static_cast<int16_t>(285 * i - 2565), static_cast<int16_t>(285 * i - 2280)}
                                : shell::ColorClassBound{static_cast<int16_t>(142 * i - 284), static_cast<int16_t>(142 * i - 142)};
  }
}

// The header of slice trace `column`: every field 0 but its numbers, time delay and distance.
void SetSliceTraceHeader(int32_t column, int32_t rows) {
  const TimeSliceParameterSet& p = TimeSliceParameters;
  shell::TTraceHeader& t = shell::Traces.TraceHeader;
  // Starts from an empty header so that no field of a previously read trace reaches the slice
  // file.
  t = shell::TTraceHeader{};
  t.TraceNumber = column;
  t.NumberOfSamples = rows;
  t.FieldRecordNumber = 1;
  t.EnsembleNumber = column;
  t.TimeDelay = static_cast<float>(p.RasterYStart);
  // Column 1 lies at the raster start. With start 2 and increment 0.5, column 4 is at 3.5.
  t.Distance = p.RasterXStart + (column - 1) * double{p.XRasterIncrement};
}

std::string ScratchSliceName(const char* extension) {
  return platform::JoinPath(shell::Globals.ProjectDir, std::string("DUMMY1.") + extension);
}

// Columns interpolated together on every core before they are written in order.
int32_t SliceColumnChunk() { return 10 * std::max(1, (2 * platform::ParallelWidth() + 9) / 10); }

}  // namespace

SliceNeighbourhood PassNeighbourhood(int32_t pass, bool pureXY, const TimeSliceRaster& raster) {
  const TimeSliceParameterSet& p = TimeSliceParameters;
  // Each width is paired with the increment of its own axis, so equal widths can cover different
  // numbers of cells in x and y.
  SliceOffsetRange x = SliceHalfWidths(p.XInterpolation, p.XRasterIncrement);
  SliceOffsetRange y = SliceHalfWidths(p.YInterpolation, p.YRasterIncrement);
  if (pureXY && pass == 1) x = {1, 1};
  if (pureXY && pass == 2) y = {1, 1};
  return {x, y, raster};
}

bool WriteSliceFile(const SliceFileRequest& request) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const TimeSliceRaster& raster = *request.Raster;
  const int32_t nx = raster.Columns();
  const int32_t ny = raster.Rows();
  // Must come before SetSliceHeader, which replaces the sample interval and count of the lines.
  // With 512 samples at 0.1 the length is 51.2 and the factor 100.
  const float factor = SliceNameFactor(double{h.TimeIncrement} * h.NumberOfSamples);
  SetSliceHeader(nx, ny, request.Begin, request.End);
  // Runs after the slice header is filled and before it is written, so what it sets in the globals
  // is not overwritten by SetSliceHeader.
  if (request.SetAxisTitles) request.SetAxisTitles();
  shell::FileNamingState& naming = shell::FileNaming;
  naming.FileNameFactor = factor;
  shell::BuildProcessedFileNames(factor, true);
  // The factor is in force only while the names are built and goes back to 1 for later users of
  // the naming state.
  naming.FileNameFactor = 1;
  platform::Progress& progress = platform::CurrentProgress();
  // A reference into the naming state, not a copy, so those names must stay unchanged until this
  // method returns.
  const std::string& name = naming.ProcessedDataFileName;
  progress.SetText("storing timeslice under " + name);
  shell::Globals.OutputFileName = name;
  h.OutputHeaderFileName = naming.ProcessedHeaderFileName;
  // Taken after the slice header is set, since the call has no arguments and depends on the
  // globals. The scratch file is opened with the same length, so it must come from a slice with
  // the same number of rows.
  const int32_t recordLength = shell::TraceRecordLength();
  platform::AtomicFileWriter out;
  if (!out.Begin(name, recordLength)) {
    platform::ShowError("error during opening outputfile " + name);
    return false;
  }
  progress.SetText("interpolate datavalues");
  platform::RecordFile scratch;
  if (request.AddScratchSlice && !scratch.Open(platform::ResolvePathIgnoringCase(ScratchSliceName("DAT")).value_or(""),
                                               platform::OpenMode::ReadOnly, recordLength)) {
    return false;
  }
  std::vector<float> scratchSamples(static_cast<size_t>(ny) + 1, 0.0F);
  std::vector<float> columns;
  const size_t stride = static_cast<size_t>(ny) + 1;
  // The chunk is a multiple of 10 with at least two columns per core: a width of 8 gives 25 / 10 =
  // 2, so 20 columns, and a width of 4 gives 10.
  const int32_t chunk = SliceColumnChunk();
  bool failed = false;
  for (int32_t first = 1; first <= nx; first += chunk) {
    const int32_t last = std::min(nx, first + chunk - 1);
    InterpolateSliceColumns(raster, *request.Neighbourhood, first, last, columns);
    for (int32_t c = first; c <= last; ++c) {
      if (c % 10 == 0) {
        progress.SetText("interpolation of line " + std::to_string(c) + " of " + std::to_string(nx) + " lines");
        progress.ProcessPendingEvents();
        // Leaves before Commit, as do the failures below, so a partly written slice is never
        // committed.
        if (platform::CancelProcessing) return false;
      }
      // Points at the unused element 0 of the column, so rows are addressed as samples[1..ny].
      float* samples = &columns[static_cast<size_t>(c - first) * stride];
      SetSliceTraceHeader(c, ny);
      if (request.AddScratchSlice) {
        // The scratch traces are read in sequence, one per column. Columns must therefore be
        // handled in ascending order, although each chunk was interpolated in parallel.
        if (!shell::ReadTrace(scratch, scratchSamples, ny)) return false;
        for (int32_t r = 1; r <= ny; ++r) samples[r] += scratchSamples[static_cast<size_t>(r)];
      }
      shell::WriteTrace(out.File(), std::span<const float>(samples, stride), shell::Traces.TraceHeader, ny, name,
                        int64_t{recordLength}, failed);
      if (failed) {
        // Raises the shared flag, so other loops that test it, such as the reading of the lines,
        // stop as well.
        platform::CancelProcessing = true;
        return false;
      }
    }
  }
  if (!out.Commit()) {
    platform::ShowError("error during writing data " + name);
    return false;
  }
  if (!shell::WriteFileHeader(false)) {
    // The data file is already committed at this point. Removing it avoids leaving a data file
    // without its header.
    platform::DeleteFile(name);
    return false;
  }
  return true;
}

bool KeepScratchSlice() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // The header writer takes its target from the globals, so the name is swapped for this one call.
  // It is put back before the result is tested, which restores it on failure too.
  const std::string kept = h.OutputHeaderFileName;
  h.OutputHeaderFileName = ScratchSliceName("PAR");
  const bool headerWritten = shell::WriteFileHeader(false);
  h.OutputHeaderFileName = kept;
  if (!headerWritten) return false;
  // The outcome of the copy is read from this flag, so an error left from earlier work has to be
  // cleared first or it would count as a failed copy.
  shell::Traces.WriteError = false;
  shell::CopyDataFile(shell::FileNaming.ProcessedDataFileName, ScratchSliceName("DAT"), false, 0, 0);
  return !shell::Traces.WriteError;
}

void DeleteSliceFiles() {
  platform::DeleteFile(shell::FileNaming.ProcessedDataFileName);
  platform::DeleteFile(shell::FileNaming.ProcessedHeaderFileName);
}

}  // namespace threed
