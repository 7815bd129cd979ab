/*
 * Grids the traces of 2D lines into time slices, refilling one raster for each slice and pass.
 * GenerateTimeSlices checks the global TimeSliceParameters, then TimeSliceGenerator::Run takes the
 * raster, fixes the slice schedule and walks the slices in order. The lines are condensed for a
 * batch of slices at a time, and GridPass turns one condensed window into a raster, a track map, a
 * slice file and its picture. The steps share shell::FileHeader and shell::FileNaming, so their
 * order matters.
 */
#include "threed/TimeSliceGeneration.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Picture.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/SystemMemory.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"
#include "shell/state/MemoryCheck.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/ThreeDState.h"
#include "threed/TimeSliceGeometry.h"
#include "threed/TimeSliceImages.h"
#include "threed/TimeSliceLines.h"
#include "threed/TimeSliceRaster.h"
#include "threed/TimeSliceSliceFile.h"

namespace threed {
namespace {

constexpr int32_t kMaxSliceFiles = 5000;

// The parameter checks before anything is taken; false after the check's message.
bool SliceParametersValid(int32_t& fileCount, bool& batchAbort) {
  // Order counts here: the increments are known to be positive before SliceRasterPoints divides by
  // them, and SliceCount is at least 1 before ScheduleSlices does. Only an empty list sets
  // batchAbort.
  const TimeSliceParameterSet& p = TimeSliceParameters;
  if (fileCount < 1) {
    platform::ShowError("no files loaded");
    batchAbort = true;
    return false;
  }
  if (fileCount > kMaxSliceFiles) {
    platform::ShowWarning("max. number of files is restricted to " + std::to_string(kMaxSliceFiles));
    fileCount = kMaxSliceFiles;
  }
  if (p.RasterXStart >= p.RasterXEnd || p.RasterYStart >= p.RasterYEnd) {
    platform::ShowError("error for defining the xy-range of the timeslices");
    return false;
  }
  if (p.TimeBegin > p.TimeEnd || p.SliceCount < 1) {
    platform::ShowError("error for defining the time-range of the timeslices");
    return false;
  }
  if (p.XRasterIncrement <= 0 || p.YRasterIncrement <= 0) {
    platform::ShowError("error for defining the rasterincrement in x- or y-direction");
    return false;
  }
  const double nx = SliceRasterPoints(p.RasterXStart, p.RasterXEnd, p.XRasterIncrement);
  const double ny = SliceRasterPoints(p.RasterYStart, p.RasterYEnd, p.YRasterIncrement);
  // Written as a negated <= so that NaN, which fails this comparison, is refused as well. The
  // points are still doubles here; this bound is what lets Run cast them to int32_t.
  if (!(nx <= MaxSliceRasterPoints) || !(ny <= MaxSliceRasterPoints)) {
    platform::ShowError("max. size of the raster field reached (" +
                        std::to_string(int64_t{MaxSliceRasterPoints} * MaxSliceRasterPoints) +
                        ")- please decrease xy-range or increase xy-rasterincrements");
    return false;
  }
  if (nx < 1 || ny < 1) {
    platform::ShowError("raster points in x- or y-direction <= 0");
    return false;
  }
  return true;
}

// The slices of a run and their spacing. "no summing" snaps the time range to the sample grid of
// the first line and steps by SliceCount samples.
struct SliceSchedule {
  int32_t Count = 0;
  double Step = 0;
};

// Overwrites TimeBegin and TimeEnd with the snapped values. Example for NoSumming with a time
// increment of 0.5, SliceCount 4 and a range of 10.2 to 30.1: the range becomes 10 to 30, the step
// 4 * 0.5 = 2 and the count 20 / 2 + 1 = 11, the slice at TimeBegin included.
SliceSchedule ScheduleSlices(const std::vector<std::string>& files) {
  TimeSliceParameterSet& p = TimeSliceParameters;
  if (p.Summing == NoSumming && !files.empty()) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(ListedSliceFile(files.front()));
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
    const double dt = h.TimeIncrement;
    if (dt > 0) {
      p.TimeBegin = static_cast<float>(std::nearbyint(p.TimeBegin / dt) * dt);
      p.TimeEnd = static_cast<float>(std::nearbyint(p.TimeEnd / dt) * dt);
    }
    const double step = p.SliceCount * dt;
    if (step > 0) {
      const double count = std::nearbyint((double{p.TimeEnd} - p.TimeBegin) / step) + 1;
      return {static_cast<int32_t>(std::clamp(count, 1.0, double{std::numeric_limits<int32_t>::max()})), step};
    }
  }
  // Reached for the summing modes, and for NoSumming when the list is empty or the header gives no
  // positive step. The range is cut into SliceCount adjoining windows: 10 to 30 with 4 slices
  // gives a step of 5.
  return {p.SliceCount, std::fabs(double{p.TimeBegin} - p.TimeEnd) / p.SliceCount};
}

// Keeps only a reference to the window, which has to outlive the generator. `traces_`,
// `batchFirst_`, `linesRead_` and `linesHeader_` describe the batch condensed last and change
// together in CondenseBatch.
class TimeSliceGenerator {
 public:
  TimeSliceGenerator(const TimeSliceRunWindow& window, int32_t fileCount, bool create)
      : window_(window), fileCount_(fileCount), create_(create) {}

  void Run(bool& failed);

 private:
  bool TakeRaster();
  // Condenses the windows of slices first..last; false when the lines could not be read.
  bool CondenseBatch(int32_t first, int32_t last);
  void GridPass(int32_t slice, int32_t pass, bool& failed);
  void FillRaster(int32_t window, int32_t pass);
  void DrawTracks(int32_t pass);
  void AddReportLines(int32_t slice, double begin, double end);
  void WriteReport();

  const TimeSliceRunWindow& window_;
  int32_t fileCount_;
  bool create_;
  SliceRasterGrid grid_;
  SliceSchedule schedule_;
  TimeSliceRaster raster_;
  CondensedSliceTraces traces_;
  int32_t batchFirst_ = 1;
  bool linesRead_ = false;
  // The header globals after the lines were read: what every slice file starts from.
  shell::FileHeaderGlobals linesHeader_;
  std::vector<std::string> report_;
};

bool TimeSliceGenerator::TakeRaster() {
  const uint64_t physical = window_.PhysicalMemory > 0 ? window_.PhysicalMemory : platform::PhysicalMemoryBytes();
  if (!shell::MemoryBytesAccepted(TimeSliceRaster::BytesFor(grid_.Columns, grid_.Rows), physical)) return false;
  raster_.Allocate(grid_.Columns, grid_.Rows);
  return true;
}

bool TimeSliceGenerator::CondenseBatch(int32_t first, int32_t last) {
  const TimeSliceParameterSet& p = TimeSliceParameters;
  std::vector<SliceTimeWindow> windows;
  for (int32_t u = first; u <= last; ++u) {
    // Slices count from 1, so slice u begins u - 1 steps after TimeBegin. GridPass and Run repeat
    // this formula for the slice file and the report, so the three must stay alike.
    const double begin = p.TimeBegin + (u - 1) * schedule_.Step;
    windows.push_back({begin, p.Summing == NoSumming ? begin : begin + schedule_.Step});
  }
  batchFirst_ = first;
  linesRead_ = CondenseSliceLines(window_.ListedFiles, fileCount_, grid_, windows, window_.Choices.UseEnvelope,
                                  traces_);
  // Copied right after the lines were read; GridPass puts it back before each slice file, so
  // changes made for one slice do not carry over to the next.
  linesHeader_ = shell::FileHeader;
  return linesRead_;
}

void TimeSliceGenerator::FillRaster(int32_t window, int32_t pass) {
  raster_.Clear();
  const bool pure = window_.Choices.PureXYInterpolation;
  for (size_t i = 0; i < traces_.Cells.size(); ++i) {
    if (pure && traces_.ScanDirections[i] != pass) continue;
    const int64_t cell = traces_.Cells[i];
    // Cells are numbered from 0 column by column, while the raster counts from 1: with 10 rows,
    // cell 23 is column 3, row 4. Trace order affects the result, since values 2, 4 and 8 in one
    // cell give 2, then 3, then 5.5.
    AddTraceToCell(raster_.Cell(static_cast<int32_t>(cell / grid_.Rows) + 1, static_cast<int32_t>(cell % grid_.Rows) + 1),
                   traces_.Value(i, window));
  }
}

void TimeSliceGenerator::DrawTracks(int32_t pass) {
  platform::Picture* map = window_.TrackMap;
  if (map == nullptr) return;
  const TimeSliceParameterSet& p = TimeSliceParameters;
  const int width = map->Width();
  const int height = map->Height();
  map->SetSize(width, height);
  platform::Canvas& canvas = map->GetCanvas();
  canvas.pen = {};
  canvas.brush = {};
  canvas.Rectangle(0, 0, width - 1, height - 1);
  const double sx = width / (p.RasterXEnd - p.RasterXStart);
  const double sy = height / (p.RasterYEnd - p.RasterYStart);
  canvas.brush.color = platform::clBlack;
  const bool pure = window_.Choices.PureXYInterpolation;
  // Entries f and f + 1 of FileStarts bound the traces of line f, so the list holds one entry more
  // than there are lines. An empty list draws nothing.
  for (size_t f = 0; f + 1 < traces_.FileStarts.size(); ++f) {
    bool first = true;
    for (auto i = static_cast<size_t>(traces_.FileStarts[f]); i < static_cast<size_t>(traces_.FileStarts[f + 1]); ++i) {
      if (pure && traces_.ScanDirections[i] != pass) continue;
      const auto px = static_cast<int>(std::nearbyint((traces_.X[i] - p.RasterXStart) * sx));
      // Canvas rows grow downwards, so y is mirrored to put RasterYStart at the bottom.
      const auto py = (height - 1) - static_cast<int>(std::nearbyint((traces_.Y[i] - p.RasterYStart) * sy));
      if (first) canvas.MoveTo(px, py);
      canvas.LineTo(px, py);
      first = false;
    }
  }
  map->Repaint();
}

void TimeSliceGenerator::AddReportLines(int32_t slice, double begin, double end) {
  // Uses the global name as the pass just finished left it, so this has to follow GridPass. Two
  // passes give two entries for one slice.
  report_.push_back(std::to_string(slice) + ". timeslice: " + shell::FileNaming.ProcessedDataFileName);
  report_.push_back("time range: " + shell::FormatGeneral(begin, 7) + " - " + shell::FormatGeneral(end, 7) + " [" +
                    traces_.LineTimeUnit + "]");
}

void TimeSliceGenerator::WriteReport() {
  std::string text;
  for (const std::string& line : report_) text += line + "\r\n";
  platform::WriteFileAtomically(platform::JoinPath(shell::Globals.ProjectDir, "TIMESLIC.REP"), text);
}

// Takes one slice through one pass. Unread lines or a failed slice file end the pass at once,
// whereas a refused plot sets `failed` and lets the remaining steps go on. The tracks are drawn
// before the first of these checks, so the map is repainted in either case.
void TimeSliceGenerator::GridPass(int32_t slice, int32_t pass, bool& failed) {
  platform::Progress& progress = platform::CurrentProgress();
  progress.SetText("reading datavalues from 2D-lines");
  FillRaster(slice - batchFirst_, pass);
  DrawTracks(pass);
  if (!linesRead_) {
    failed = true;
    return;
  }
  if (!create_) return;
  shell::FileHeader = linesHeader_;
  const SliceNeighbourhood around = PassNeighbourhood(pass, window_.Choices.PureXYInterpolation, raster_);
  SliceFileRequest request;
  request.Raster = &raster_;
  request.Neighbourhood = &around;
  request.Begin = TimeSliceParameters.TimeBegin + (slice - 1) * schedule_.Step;
  request.End = TimeSliceParameters.Summing == NoSumming ? request.Begin : request.Begin + schedule_.Step;
  // Pairs with KeepScratchSlice at the end of pass 1, so the passes of a pure run cannot be
  // swapped.
  request.AddScratchSlice = window_.Choices.PureXYInterpolation && pass == 2;
  request.SetAxisTitles = window_.SetAxisTitles;
  if (!WriteSliceFile(request)) {
    failed = true;
    return;
  }
  SlicePlotExtent extent;
  if (window_.PlotSlice && !window_.PlotSlice(extent)) failed = true;
  const bool firstPureXYPass = window_.Choices.PureXYInterpolation && pass == 1;
  if (window_.SlicePicture != nullptr) {
    if (window_.Choices.CreateGeoTiffFiles) {
      // Comes before FlipSliceImage because the TIFF writer mirrors the plotted rows itself;
      // flipping first would turn the TIFF upside down.
      WriteSliceGeoTiff(*window_.SlicePicture, extent);
      if (window_.Choices.NoTimeSlicesFiles && !firstPureXYPass) DeleteSliceFiles();
    }
    FlipSliceImage(*window_.SlicePicture);
  }
  if (firstPureXYPass && !KeepScratchSlice()) failed = true;
}

void TimeSliceGenerator::Run(bool& failed) {
  const TimeSliceParameterSet& p = TimeSliceParameters;
  grid_ = {static_cast<int32_t>(SliceRasterPoints(p.RasterXStart, p.RasterXEnd, p.XRasterIncrement)),
           static_cast<int32_t>(SliceRasterPoints(p.RasterYStart, p.RasterYEnd, p.YRasterIncrement)),
           p.RasterXStart,
           p.RasterYStart,
           p.XRasterIncrement,
           p.YRasterIncrement};
  if (!TakeRaster()) {
    failed = true;
    return;
  }
  schedule_ = ScheduleSlices(window_.ListedFiles);
  const int32_t slices = create_ ? schedule_.Count : 1;
  const int64_t traceCount = std::max<int64_t>(ListedTraceCount(window_.ListedFiles, fileCount_), 1);
  // Number of slices condensed per reading of the lines. One million traces take 4,000,000 bytes a
  // slice, so 268,435,456 bytes hold 67 slices, and a run of 100 is read as 1 to 67 and 68 to 100.
  // The trace count is at least 1, which keeps the divisor above zero.
  const auto batch = static_cast<int32_t>(
      std::clamp<uint64_t>(SliceBatchBytes / (static_cast<uint64_t>(traceCount) * sizeof(float)), 1, slices));
  report_ = {"report output on " + platform::JoinPath(shell::Globals.ProjectDir, "TIMESLIC.REP"),
             "timeslice calculation based on the following files: "};
  for (int32_t i = 0; i < fileCount_ && i < static_cast<int32_t>(window_.ListedFiles.size()); ++i) {
    report_.push_back(window_.ListedFiles[static_cast<size_t>(i)]);
  }
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("timeslices", slices);
  progress.SetPosition(1);
  const int32_t passes = window_.Choices.PureXYInterpolation ? 2 : 1;
  for (int32_t u = 1; u <= slices; ++u) {
    progress.SetText("calculate timeslice nr. " + std::to_string(u) + " of " + std::to_string(slices));
    // The result is not looked at here, because CondenseBatch also stores it in linesRead_, which
    // GridPass checks.
    if ((u - 1) % batch == 0) CondenseBatch(u, std::min(u + batch - 1, slices));
    const double begin = p.TimeBegin + (u - 1) * schedule_.Step;
    const double end = p.Summing == NoSumming ? begin : begin + schedule_.Step;
    for (int32_t pass = 1; pass <= passes; ++pass) {
      GridPass(u, pass, failed);
      AddReportLines(u, begin, end);
    }
    // Leaves the loop but not the method, so the report is still written after a failure or a
    // cancel.
    if (failed) break;
    progress.SetPosition(u + 1);
    progress.ProcessPendingEvents();
    if (platform::CancelProcessing) {
      failed = true;
      break;
    }
  }
  WriteReport();
}

}  // namespace

void GenerateTimeSlices(const TimeSliceRunWindow& window, int32_t& fileCount, const std::string& direction,
                        const std::string& constant, bool create, bool& failed) {
  failed = false;
  TimeSliceRun.SliceBatchAbort = false;
  TimeSliceRun.SliceDirection = direction;
  TimeSliceRun.SliceConstant = constant;
  if (!SliceParametersValid(fileCount, TimeSliceRun.SliceBatchAbort)) {
    failed = true;
    return;
  }
  // The run works directly on these globals, so both values are copied first and put back
  // afterwards, after a failed run too.
  const auto colorClassBounds = shell::FileHeader.ColorClassBounds;
  const int32_t sliceCount = TimeSliceParameters.SliceCount;
  TimeSliceGenerator(window, fileCount, create).Run(failed);
  shell::FileHeader.ColorClassBounds = colorClassBounds;
  TimeSliceParameters.SliceCount = sliceCount;
}

}  // namespace threed
