#include "processing/steps/PrestackCurvedRays.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "modelling/SlownessGrid.h"
#include "modelling/TravelTimeGrid.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/StepMemoryCheck.h"
#include "processing/steps/VelocityFile2D.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/scans/ScratchRewrite.h"
#include "shell/state/ShellState.h"

namespace processing {
namespace {

// The header globals of the input, put back when the set-up ends however it ends.
class KeptHeaders {
 public:
  KeptHeaders() : header_(shell::FileHeader), input_(shell::InputHeader), trace_(shell::Traces.TraceHeader) {}
  ~KeptHeaders() {
    shell::FileHeader = header_;
    shell::InputHeader = input_;
    shell::Traces.TraceHeader = trace_;
  }
  KeptHeaders(const KeptHeaders&) = delete;
  KeptHeaders& operator=(const KeptHeaders&) = delete;

 private:
  shell::FileHeaderGlobals header_;
  shell::InputHeaderGlobals input_;
  shell::TTraceRecord trace_;
};

// The grid's raster from the 1D models or the adaptations: interval velocities on depth rows
// dx apart, every trace with the current trace header.
bool GenerateRaster(const CurvedRaySetUp& setUp, const CurvedRayGrid& grid) {
  const KeptHeaders kept;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  const std::string name = CurvedRayRasterName();
  std::vector<std::string>& log = ProcessingStatus.LogLines;
  log.push_back("generate 2D-velocity file");
  log.push_back("from input file: " + header.DataFileNames[1]);
  log.push_back("velocity file: " + name);
  header.ProfileStart = grid.X0;
  header.TraceIncrement = static_cast<float>(grid.Dx);
  header.NumberOfTraces = grid.Columns;
  header.ProfileEnd = grid.X0 + (grid.Columns - 1) * grid.Dx;
  header.NumberOfSamples = grid.Rows + grid.ExtraRows;
  header.StartTime = 0;
  header.TimeIncrement = static_cast<float>(grid.Dx);
  return Generate2DVelocityFile({.VelocityFileName = name,
                                 .SourceKind = setUp.VelocitySource,
                                 .ShowResult = false,
                                 .ReadInput = false,
                                 .DepthModels = false,
                                 .MeanVelocity = false});
}

// The grid's raster resampled from the velocity profile; false when it could not be written.
bool ResampleRaster(const CurvedRayGrid& grid) {
  const KeptHeaders kept;
  const long shown = platform::ShownMessageCount();
  shell::ResampleDataFile(SecondProfile.SecondProfileFile, CurvedRayRasterName(), static_cast<float>(grid.X0), 0,
                          static_cast<float>(grid.Dx), static_cast<float>(grid.Dx), grid.Columns,
                          grid.Rows + grid.ExtraRows);
  return platform::ShownMessageCount() == shown;
}

// Reads the header of the raster into the header globals; false with a message when it fails.
bool ReadRasterHeader(const std::string& name) {
  shell::FileHeader.HeaderFileName4 = shell::HeaderFileNameFor(name);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplayAndRange, 3);
  if (!shell::FileHeader.HeaderReadError) return true;
  platform::ShowError("error during opening inputfile " + name);
  return false;
}

// Shifts trace c of the raster down by SurfaceRows[c] - 1 samples (the first sample repeated
// above), so that each column's surface lies at its surface row, rewriting the raster through a
// scratch profile of its own; false with a message when it fails, the raster then unchanged.
bool HangVelocityRasterFromTopography(const CurvedRayGrid& grid) {
  const KeptHeaders kept;
  const std::string name = CurvedRayRasterName();
  if (!ReadRasterHeader(name)) return false;
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  const int32_t traces = std::min(shell::FileHeader.NumberOfTraces, grid.Columns);
  platform::RecordFile in;
  if (!shell::OpenRewriteSource(in, name)) {
    platform::ShowError("error during opening inputfile " + name);
    return false;
  }
  shell::ScratchDataFile scratch;
  if (!scratch.Create(shell::Globals.ProjectDir)) {
    platform::ShowError("error during opening outputfile " + scratch.Path());
    return false;
  }
  std::vector<float> old(static_cast<size_t>(samples) + 1, 0.0F);
  std::vector<float> hung(old.size(), 0.0F);
  bool failed = false;
  for (int32_t c = 1; c <= shell::FileHeader.NumberOfTraces && !failed; ++c) {
    if (!shell::ReadTrace(in, old, samples)) {
      platform::ShowError("error during reading inputfile " + name);
      return false;
    }
    const int32_t shift = c <= traces ? std::clamp(grid.SurfaceRows[static_cast<size_t>(c)] - 1, 0, samples - 1) : 0;
    for (int32_t i = 1; i <= samples; ++i) {
      hung[static_cast<size_t>(i)] = old[static_cast<size_t>(i > shift ? i - shift : 1)];
    }
    shell::WriteTrace(scratch.File(), hung, shell::Traces.TraceHeader, samples, scratch.Path(),
                      shell::TraceRecordLength(), failed);
  }
  in.Close();
  in.ClearIoResult();
  return scratch.Finish(failed) && shell::CopyScratchBack(scratch.Path(), name);
}

// The slowness of the raster on the grid's nodes, read once for every tracer run.
bool ReadRasterSlowness(const CurvedRayGrid& grid, modelling::TravelTimeGrid& slowness) {
  const KeptHeaders kept;
  slowness = modelling::MakeTravelTimeGrid(grid.Columns, grid.Rows + grid.ExtraRows, grid.Dx);
  return modelling::LoadSlownessFromVelocityFile(slowness, CurvedRayRasterName(), grid.ModelType);
}

// The surface rows of the grid's columns below the highest topography point, and the rows the
// topography adds.
void PlaceSurface(const CurvedRaySetUp& setUp, CurvedRayGrid& grid) {
  grid.SurfaceRows.assign(static_cast<size_t>(grid.Columns) + 1, 1);
  grid.ExtraRows = 0;
  if (setUp.Heights.empty()) return;
  grid.ExtraRows = std::max(shell::RoundHalfEven((setUp.HighestSurface - setUp.LowestSurface) / grid.Dx), 0);
  for (int32_t c = 1; c <= grid.Columns; ++c) {
    const double below = (setUp.HighestSurface - setUp.Heights[static_cast<size_t>(c)]) / grid.Dx;
    const int32_t row = static_cast<int32_t>(std::trunc(below)) + 1;
    grid.SurfaceRows[static_cast<size_t>(c)] = std::clamp(row, 1, grid.ExtraRows + 1);
  }
}

// Where the tables go: "" in memory, else the project folder for the scratch file; false when
// the user does not want "curved ray slow" to go beyond the memory.
bool ChooseTableStore(const CurvedRayGrid& grid, uint64_t available, std::string& scratchFolder) {
  scratchFolder.clear();
  const uint64_t needed = grid.TableBytes();
  if (available == 0 || needed <= available) return true;
  if (!grid.Slow) {
    scratchFolder = shell::Globals.ProjectDir;
    return true;
  }
  return platform::AskYesNo("needed memory of " + std::to_string(needed >> 20) +
                            " Mbyte exceeds virtual available memory - do you want to proceed nevertheless?");
}

}  // namespace

std::string CurvedRayRasterName() { return platform::JoinPath(shell::Globals.ProjectDir, "VELOC0001.DAT"); }

bool SetUpCurvedRayTables(StepRun& run, bool& cancel, const CurvedRaySetUp& setUp, PrestackTravelTimes& tables) {
  CurvedRayGrid grid = setUp.Grid;
  PlaceSurface(setUp, grid);
  const bool fromModels = setUp.VelocitySource == VelocityFromModels || setUp.VelocitySource == VelocityFromAdaptations;
  if (!(fromModels ? GenerateRaster(setUp, grid) : ResampleRaster(grid))) return false;
  if (!setUp.Heights.empty() && !HangVelocityRasterFromTopography(grid)) return false;
  modelling::TravelTimeGrid slowness;
  if (!ReadRasterSlowness(grid, slowness)) return false;
  std::string scratchFolder;
  const uint64_t available = setUp.AvailableBytes != 0 ? setUp.AvailableBytes : CurrentMemorySizes().AvailableBytes;
  if (!ChooseTableStore(grid, available, scratchFolder)) {
    cancel = true;
    run.Fail();
    return false;
  }
  platform::Progress& progress = platform::CurrentProgress();
  const TracingProgress report = [&](const char* text, int32_t source, int32_t sources) {
    if (source <= 2) progress.Start("", sources);
    run.Progress().SetTotal(sources);
    run.Progress().Line(text, source);
    progress.SetPosition(source);
    progress.ProcessPendingEvents();
    return !run.Stopped();
  };
  if (tables.Build(grid, slowness, scratchFolder, report)) return true;
  // The tracer and the scratch file tell no reason of their own.
  if (!run.Stopped()) platform::ShowError("error during raytracing - no traveltimes calculated");
  return false;
}

}  // namespace processing
