// PlotSectionInWindow: the start of a plot in a display slot and its drawing pass. Traces of
// the region to draw are read, point-mode traces become columns of palette entries in the
// point picture (stretched onto the work bitmap in one copy), wiggles and point rectangles are
// drawn straight onto the work bitmap, and the bitmap is copied into the picture between its
// margins and axes.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>

#include "maps/MapState.h"
#include "platform/FileSystem.h"
#include "platform/MappedReadFile.h"
#include "platform/ParallelParts.h"
#include "platform/Prompter.h"
#include "platform/ReadAheadFile.h"
#include "platform/RecordFile.h"
#include "plot/ColorBar.h"
#include "plot/ColorMapping.h"
#include "plot/DisplayProcessing.h"
#include "plot/ExtractDisplaySamples.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/MappedTraceReadAhead.h"
#include "plot/PlotChecks.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionSetup.h"
#include "plot/PlotState.h"
#include "plot/PointColumnBatch.h"
#include "plot/PointPictureInterpolation.h"
#include "plot/SectionGeometry.h"
#include "plot/SectionOverlays.h"
#include "plot/SectionPlotSteps.h"
#include "plot/SectionWindow.h"
#include "plot/TraceDrawing.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "shell/text/NumberFormat.h"
#include "signal/EnergyDecayCurve.h"
#include "signal/Gains.h"
#include "signal/ThreeComponentPolarisation.h"

namespace plot {
namespace {

using platform::Rect;

// Palette entry of a point cell: the colour index plus this.
constexpr int32_t kSectionCellEntryOffset = 10;

// The part of the work bitmap a pass draws. Columns (rows when rotated) from left to right
// (top to bottom) take traces, both bounds included; as a rectangle it covers left..right - 1.
struct SectionDrawRegion {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  Rect AsRect() const { return {left, top, right, bottom}; }
};

bool IsMarkerCode(int32_t marker) {
  return shell::FileHeader.FormatMarkerMode == 1 ? marker != 0 : marker >= 101;
}

void FillSectionRect(platform::Picture& picture, const Rect& rect, platform::Color color) {
  platform::Canvas& canvas = picture.GetCanvas();
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.brush.color = color;
  canvas.FillRect(rect);
}

platform::Color SectionBackground() { return IsPointModePlot() ? platform::clWhite : PlotGlobals.BackgroundColor; }

// Whether the point picture alone covers what a pass draws: no wiggle or point rectangle goes
// onto the work bitmap beneath it, so it is copied over the bitmap rather than ANDed onto white.
bool PointPictureOnly() { return IsPointModePlot() && !PlotGlobals.TraceHeaderDistances && !PlotGlobals.ShowWiggle; }

// Moves the content of the work bitmap by `shift` pixels (columns, rows when rotated; towards
// larger coordinates for a positive shift) and returns the vacated strip, refilled unless the
// point picture will cover it.
SectionDrawRegion ShiftBitmap(platform::Picture& bitmap, int32_t shift, bool rotated) {
  const int32_t w = bitmap.Width();
  const int32_t h = bitmap.Height();
  platform::Canvas& canvas = bitmap.GetCanvas();
  SectionDrawRegion strip;
  if (rotated) {
    canvas.StretchCopy({0, shift, w, h + shift}, canvas, {0, 0, w, h}, platform::CopyMode::Copy);
    strip = shift > 0 ? SectionDrawRegion{0, 0, w, shift} : SectionDrawRegion{0, h + shift, w, h};
  } else {
    canvas.StretchCopy({shift, 0, w + shift, h}, canvas, {0, 0, w, h}, platform::CopyMode::Copy);
    strip = shift > 0 ? SectionDrawRegion{0, 0, shift, h} : SectionDrawRegion{w + shift, 0, w, h};
  }
  if (!PointPictureOnly()) FillSectionRect(bitmap, strip.AsRect(), SectionBackground());
  return strip;
}

// The slot's energy-decay gain curve from the whole profile.
void PrepareEnergyDecayCurve(const std::string& fileName, int32_t slot) {
  PlotOptionGlobals& g = PlotGlobals;
  const int32_t savedCount = shell::EditValues.Count;
  processing::CalcEnergyDecayCurve(fileName, g.EnergyDecayFactor, g.Dewow ? g.DewowWindow : 0.0F);
  const int32_t curve = slot >= 1 && slot <= EnergyDecaySlotCount ? slot : 1;
  processing::InterpolateGainCurve(DisplayProcessing.EnergyDecayCurves[static_cast<size_t>(curve)],
                                   shell::EditValues.IntValues, shell::EditValues.Values2, false);
  shell::EditValues.Count = savedCount;
  g.PlotOptionsChanged = false;
}

// The highest receiver elevation seen so far goes into the elevation reference edit.
void RaiseElevationReference(double recZ) {
  std::string& text = PlotOptionControls.ElevationReferenceEdit.Text;
  float reference = 0;
  shell::TextToSingle(text, reference);
  if (recZ > reference || reference == 0) text = FloatToTextGeneral(recZ, 7);
}

bool ElevationFromHeaders() {
  return IsChecked(PlotOptionControls.UseTraceHeaderEvalationLevel) && IsChecked(PlotOptionControls.ElevationAxis) &&
         !PlotGlobals.Rotate90Degree;
}

void SeekToTrace(platform::RecordFile& file, int32_t trace) {
  const int32_t n = shell::FileHeader.NumberOfTraces;
  shell::SeekRecord64(file, trace >= 1 && trace <= n ? trace - 1 : 0);
}

// One drawing pass over DrawFirstTrace .. DrawLastTrace into `region` of the work bitmap.
class SectionPass {
 public:
  SectionPass(SectionWindowControls& controls, SectionWindowState& state, const SectionPlotRequest& request,
              const SectionDrawRegion& region)
      : c_(controls), s_(state), r_(request), region_(region), slot_(request.Slot),
        xPerPixel_(PlotGlobals.XUnitsPerPixel[static_cast<size_t>(request.Slot)]),
        rotated_(PlotGlobals.Rotate90Degree), point_(IsPointModePlot()),
        headerDistances_(PlotGlobals.TraceHeaderDistances) {}

  void Run() {
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    const std::string path = platform::ResolvePathIgnoringCase(r_.FileName).value_or(r_.FileName);
    file_.Open(path, platform::OpenMode::ReadOnly, shell::TraceRecordLength());
    const bool firstInFile = s_.DrawFirstTrace >= 1 && s_.DrawFirstTrace <= h.NumberOfTraces;
    if (firstInFile) shell::SeekRecord64(file_, s_.DrawFirstTrace - 1);
    if (slot_ == 1 && s_.DrawFirstTrace <= 1) {
      SectionPlot.AllTracesHaveReceiverXY = true;
      SectionPlot.AllTracesHaveReceiverXYZ = true;
    }
    SizeSurfaces();
    // The trace loop reads every trace of its range in order through the read-ahead, from the
    // first one in the file on. Where it reads only some of them (every TS-th trace of a point
    // picture), they come from the file's mapping, read on the parallel threads a block ahead,
    // which copies no bytes between them. With the polarisation colours, which read other
    // traces of file_ in between, it reads file_.
    const int64_t firstTrace = std::max(s_.DrawFirstTrace, 1);
    const int64_t traces = std::min(s_.DrawLastTrace, h.NumberOfTraces) - firstTrace + 1;
    if (!PlotHost.ThreeCompPolarisation()) {
      readAhead_ = ReadsEveryTrace() &&
                   ahead_.Open(path, (firstTrace - 1) * shell::TraceRecordLength(), traces * shell::TraceRecordLength());
      picking_ = !ReadsEveryTrace() && picked_.Open(path);
    }
    ClearDisplayTrace();
    UpdateElevationReferenceFromRange();
    ResetLineEnds();
    if (picking_) {
      DrawTracesReadAhead();
    } else {
      for (int32_t i = s_.DrawFirstTrace; i <= s_.DrawLastTrace; ++i) DrawTrace(i);
    }
    pointColumns_->Flush();
    ahead_.Close();
    picked_.Close();
    file_.Close();
    file_.ClearIoResult();
    if (markerCount_ >= MarkerTraceLimit) platform::ShowWarning("max. number for showing markers reached");
  }

 private:
  int32_t RegionWidth() const { return region_.right - region_.left + 1; }
  int32_t RegionHeight() const { return region_.bottom - region_.top + 1; }
  bool InRegion(int32_t p) const {
    return rotated_ ? p >= region_.top && p <= region_.bottom : p >= region_.left && p <= region_.right;
  }
  int32_t PointColumn(int32_t trace) const { return PointColumnOf(TraceDistance(trace), s_.ShownXMin, xPerPixel_); }
  int32_t WiggleLimit() const { return rotated_ ? c_.Bitmap.Height() : c_.Bitmap.Width(); }
  bool IsWiggleTrace(int32_t i) const {
    return (i - PlotGlobals.FirstTrace) % PlotGlobals.NthTrace == 0 && (PlotGlobals.ShowWiggle || headerDistances_ || !point_);
  }

  // Steps, point-picture size and the two surfaces.
  void SizeSurfaces() {
    const PlotOptionGlobals& g = PlotGlobals;
    const int32_t traces = s_.DrawLastTrace - s_.DrawFirstTrace + 1;
    // The shown time range ends where LastSample begins, so it holds LastSample - FirstSample
    // samples; a range collapsed to FirstSample shows that one.
    const int32_t samples = std::max(s_.LastSample - s_.FirstSample, 1);
    steps_ = ComputeSectionSteps(traces, samples, RegionWidth(), RegionHeight(), rotated_, g.PixelsPerTrace,
                                 IsChecked(PlotOptionControls.ShowAllDataPoints));
    int32_t columns = headerDistances_ && point_ ? CountHeaderDistanceColumns() : CountPointColumns();
    if (!MainFormShowsDisplayTrace() && PlotHost.ThreeCompPolarisation()) columns /= g.NthTrace;
    columns = std::max(columns, 0);
    rows_ = std::max(samples / steps_.PS, 0);
    columns_ = columns;
    const int32_t surfaceWidth = rotated_ ? rows_ : columns_;
    const int32_t surfaceHeight = rotated_ ? columns_ : rows_;
    // The raw surface takes cells only with auto interpolation; otherwise it only takes the
    // picture's size, and clearing it again would cost as much as clearing the cells drawn.
    if (g.AutoInterpolation || c_.RawPaintBox.Width() != surfaceWidth || c_.RawPaintBox.Height() != surfaceHeight) {
      c_.RawPaintBox.Resize(surfaceWidth, surfaceHeight);
    }
    c_.PaintBox.Resize(surfaceWidth, surfaceHeight);
    s_.StretchX = 1;
    s_.StretchY = 1;
    if (g.AutoInterpolation || (headerDistances_ && point_)) {
      const int32_t extra = headerDistances_ ? 1 : 0;
      s_.StretchX = surfaceWidth < 1 ? 1 : (region_.right - region_.left) / surfaceWidth + extra;
      s_.StretchY = surfaceHeight < 1 ? 1 : (region_.bottom - region_.top) / surfaceHeight + extra;
      if (s_.StretchX < 2) s_.StretchX = 1;
      if (s_.StretchY < 2) s_.StretchY = 1;
      if (s_.StretchX >= 2 || s_.StretchY >= 2) c_.PaintBox.Resize(s_.StretchX * surfaceWidth, s_.StretchY * surfaceHeight);
    }
    if (IsChecked(PlotOptionControls.UseBackgroundColorFor0Value)) {
      for (platform::PaletteSurface* surface : {&c_.RawPaintBox, &c_.PaintBox}) {
        std::fill(surface->Bits(), surface->Bits() + surface->Size(), NoDataCellEntry);
      }
    }
    pointColumns_.emplace(g.AutoInterpolation ? c_.RawPaintBox : c_.PaintBox, columns_, rows_, rotated_,
                          kSectionCellEntryOffset);
  }

  static bool MainFormShowsDisplayTrace() {
    const std::string& name = PlotHost.MainFormName;
    return name == "DataShow" || name == "ModellingForm" || name == "Snv3DAnalysis" || name == "Snv3DScanForm";
  }

  int32_t CountPointColumns() const {
    int32_t count = 0;
    for (int32_t i = s_.DrawFirstTrace; i <= s_.DrawLastTrace; ++i) {
      if (i % steps_.TS == 0 && InRegion(PointColumn(i))) ++count;
    }
    return count;
  }

  // With header distances every trace of the range is read for its distance.
  int32_t CountHeaderDistanceColumns() {
    int32_t count = 0;
    const int32_t n = shell::FileHeader.NumberOfTraces;
    for (int32_t i = s_.DrawFirstTrace; i <= s_.DrawLastTrace; ++i) {
      if (i < 1 || i > n) continue;
      if (!shell::ReadTrace(file_, shell::Traces.TraceBuffer, shell::FileHeader.NumberOfSamples)) continue;
      const int32_t w = WiggleColumnOf(shell::Traces.TraceHeader.Distance, s_.ShownXMin, xPerPixel_);
      if (w >= 0 && w <= WiggleLimit()) ++count;
    }
    SeekToTrace(file_, s_.DrawFirstTrace);
    return count - 1;
  }

  void UpdateElevationReferenceFromRange() {
    if (!ElevationFromHeaders() || s_.DrawFirstTrace >= 2 || s_.DrawLastTrace < shell::FileHeader.NumberOfTraces) return;
    PlotOptionControls.ElevationReferenceEdit.Text = "0";
    const int32_t n = shell::FileHeader.NumberOfTraces;
    for (int32_t i = std::max(s_.DrawFirstTrace, 1); i <= std::min(s_.DrawLastTrace, n); ++i) {
      if (shell::ReadTrace(file_, shell::Traces.TraceBuffer, shell::FileHeader.NumberOfSamples)) {
        RaiseElevationReference(shell::Traces.TraceHeader.RecZ);
      }
    }
    SeekToTrace(file_, s_.DrawFirstTrace);
  }

  bool TracksLineEnds() const { return slot_ >= 1 && slot_ <= 4 && PlotHost.PickUse3DPicks; }
  size_t LineEndIndex() const { return static_cast<size_t>(maps::LineEndCount + 1 - slot_); }

  void ResetLineEnds() {
    if (!TracksLineEnds()) return;
    maps::LineEndTable& t = maps::LineEndCoordinates;
    t.StartX[LineEndIndex()] = 1e20;
    t.EndX[LineEndIndex()] = -1e20;
    t.StartY[LineEndIndex()] = 1e20;
    t.EndY[LineEndIndex()] = -1e20;
  }

  // Header bookkeeping of every trace read (trace i): receiver flags, elevation reference,
  // markers and line ends.
  void NoteTraceHeader(int32_t i) {
    const shell::TTraceHeader& th = shell::Traces.TraceHeader;
    if (th.RecX == 0 || th.RecY == 0) {
      SectionPlot.AllTracesHaveReceiverXY = false;
      SectionPlot.AllTracesHaveReceiverXYZ = false;
    }
    if (th.RecZ == 0) SectionPlot.AllTracesHaveReceiverXYZ = false;
    if (slot_ == 1) {
      const bool noReceiver = th.RecX == 0 && th.RecY == 0 && th.RecZ == 0;
      SectionPlot.TraceHeaderCoordinatesMissing =
          noReceiver && (firstRead_ || SectionPlot.TraceHeaderCoordinatesMissing);
    }
    if (ElevationFromHeaders()) RaiseElevationReference(th.RecZ);
    if (PlotGlobals.ShowMarker && IsMarkerCode(th.Marker) && markerCount_ < MarkerTraceLimit) ++markerCount_;
    if (TracksLineEnds()) {
      maps::LineEndTable& t = maps::LineEndCoordinates;
      if (firstRead_) {
        t.StartX[LineEndIndex()] = th.RecX;
        t.StartY[LineEndIndex()] = th.RecY;
        t.SlotStartDistance[static_cast<size_t>(slot_)] = headerDistances_ ? th.Distance : TraceDistance(i);
      }
      t.EndX[LineEndIndex()] = th.RecX;
      t.EndY[LineEndIndex()] = th.RecY;
      if (slot_ == 1) {
        const double dx = t.StartX[LineEndIndex()] - t.EndX[LineEndIndex()];
        const double dy = t.StartY[LineEndIndex()] - t.EndY[LineEndIndex()];
        maps::MeanReceiverSpacing = std::sqrt(dx * dx + dy * dy) / (s_.DrawLastTrace - s_.DrawFirstTrace + 1);
      }
    }
    firstRead_ = false;
  }

  void DrawTrace(int32_t i) {
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    const int32_t p = PointColumn(i);
    const bool pointTrace = i % steps_.TS == 0;
    if (i < 1 || i > h.NumberOfTraces) {
      if (InRegion(p) && pointTrace) ++column_;
      return;
    }
    const bool wiggleTrace = IsWiggleTrace(i);
    if (!ReadsTrace(i)) {
      SkipTrace(i);
      return;
    }
    ReadPassTrace(i);
    NoteTraceHeader(i);
    if (!pointTrace && !wiggleTrace) return;  // read for its header only
    const double position = headerDistances_ ? shell::Traces.TraceHeader.Distance : TraceDistance(i);

    bool pointColumn = point_ && !headerDistances_ && InRegion(p) && pointTrace;
    if (PlotHost.ThreeCompPolarisation()) {
      // The colours show the polarisation angle of the component triple; only the traces
      // of the wiggle step get a point column. The angles are computed for the traces whose
      // column or wiggle is drawn.
      if ((i - PlotGlobals.FirstTrace) % PlotGlobals.NthTrace != 0) {
        pointColumn = false;
      } else if (pointColumn || (wiggleTrace && WiggleColumnFree(position))) {
        ThreeComponentBufferState& b = ThreeComponentBuffer;
        processing::Calc3CompAngleAndLinearity(r_.FileName, file_, true, PlotHost.ThreeCompAnalysisWindow, i,
                                             shell::Traces.TraceHeader.FieldRecordNumber, b.Rows[1], b.Rows[2],
                                             PlotHost.ThreeCompColorTransfer, PlotHost.ThreeCompAnalysis);
        ExtractDisplaySamples(s_.FirstSample, s_.LastSample, steps_.WS, slot_, static_cast<float>(position), 1);
      }
    }
    if (pointColumn) WritePointColumn(i, position);
    if (wiggleTrace) DrawWiggle(i, position);
  }

  // Whether DrawTrace reads trace i (one of the file): for its header, its wiggle or its column.
  bool ReadsTrace(int32_t i) const { return i % steps_.TS == 0 || IsWiggleTrace(i) || PlotGlobals.ShowMarker; }

  // The trace loop over traces taken from the mapping: each block of the traces DrawTrace reads
  // is read on the parallel threads while DrawTrace takes those of the block before, beside
  // the colouring of the point columns it gave.
  void DrawTracesReadAhead() {
    const int32_t n = shell::FileHeader.NumberOfTraces;
    std::vector<int32_t> reads;
    for (int32_t i = std::max(s_.DrawFirstTrace, 1); i <= std::min(s_.DrawLastTrace, n); ++i) {
      if (ReadsTrace(i)) reads.push_back(i);
    }
    MappedTraceReadAhead& ahead = mappedAhead_.emplace(picked_, std::move(reads), shell::FileHeader.NumberOfSamples);
    // A trace shown as it is goes into its column without the display processing: the reading
    // threads take its colour mapping, by the options of now taken once (for a display trace
    // that the processing did not normalise).
    TraceColorMapping model;
    if (ShowsTracesAsTheyAre()) {
      model.Take({DisplayProcessing.DisplayTrace, ThreeComponentBuffer.Rows[3], 0}, 0, r_.ColorMin, r_.ColorMax,
                 r_.UseColorRange);
      ahead.TakeMappings(model, s_.FirstSample, rows_);
    }
    const size_t blocks = ahead.Blocks();
    if (blocks > 0) platform::RunParallelParts(ahead.PartsOfBlock(0), [&ahead](int part) { ahead.ReadPart(0, part); });
    int32_t i = s_.DrawFirstTrace;
    for (size_t b = 0; b < blocks; ++b) {
      // Waits for the run that read block b, then colours the columns of block b - 1 while
      // block b + 1 is read.
      const int readParts = b + 1 < blocks ? ahead.PartsOfBlock(b + 1) : 0;
      pointColumns_->StartWriting(readParts, [&ahead, b](int part) { ahead.ReadPart(b + 1, part); });
      for (const int32_t last = ahead.LastTraceOfBlock(b); i <= last; ++i) DrawTrace(i);
    }
    for (; i <= s_.DrawLastTrace; ++i) DrawTrace(i);
    // What the trace loop leaves in memory: the display trace of the last trace shown and the
    // last trace read.
    if (unprocessed_) {
      shell::ReadTraceAt(picked_, unprocessed_->trace - 1, shell::Traces.TraceBuffer, shell::FileHeader.NumberOfSamples);
      ApplyDisplayProcessing(s_.FirstSample, s_.LastSample, steps_.PS, slot_, unprocessed_->position, unprocessed_->trace);
    }
    ahead.RereadLastTaken();
  }

  // Whether every trace of the pass goes into its column as it is: a point picture alone, of
  // the display trace, which the display processing leaves as it is.
  bool ShowsTracesAsTheyAre() const {
    return point_ && !headerDistances_ && !PlotGlobals.ShowWiggle && !PlotHost.ThreeCompColors() &&
           DisplayShowsTracesAsTheyAre(steps_.PS, slot_);
  }

  static ColorMappingTrace PointColumnTrace() {
    return {DisplayProcessing.DisplayTrace, ThreeComponentBuffer.Rows[3], DisplayProcessing.TraceNormalizationMax};
  }

  // Whether DrawTrace reads every trace of the range: for its header, its wiggle or its column.
  bool ReadsEveryTrace() const {
    const PlotOptionGlobals& g = PlotGlobals;
    const bool everyWiggle = g.NthTrace == 1 && (g.ShowWiggle || headerDistances_ || !point_);
    return steps_.TS == 1 || everyWiggle || g.ShowMarker;
  }

  // The trace loop's reading: trace i at record i - 1, read on in order.
  void SkipTrace(int32_t i) {
    if (readAhead_) {
      ahead_.Skip(static_cast<std::size_t>(shell::TraceRecordLength()));
    } else if (!picking_) {
      shell::SeekRecord64(file_, i);  // past trace i
    }
  }

  void ReadPassTrace(int32_t i) {
    const int32_t n = shell::FileHeader.NumberOfSamples;
    if (readAhead_) {
      shell::ReadTrace(ahead_, shell::Traces.TraceBuffer, n);
    } else if (mappedAhead_) {
      takenMapping_ = mappedAhead_->TakeNext(i) && mappedAhead_->TakesMappings();
      // A trace not read leaves the one before in memory, which the display processing takes.
      if (!takenMapping_ && mappedAhead_->TakesMappings()) mappedAhead_->RereadLastTaken();
    } else {
      shell::ReadTrace(file_, shell::Traces.TraceBuffer, n);
    }
  }

  void WritePointColumn(int32_t i, double position) {
    if (takenMapping_) {
      unprocessed_ = ShownTrace{i, static_cast<float>(position)};
      if (column_ < columns_) pointColumns_->AddTaken(column_++, mappedAhead_->TakenMapping());
      return;
    }
    ApplyDisplayProcessing(s_.FirstSample, s_.LastSample, steps_.PS, slot_, static_cast<float>(position), i);
    unprocessed_.reset();
    if (column_ >= columns_) return;
    pointColumns_->Add(column_, PointColumnTrace(), r_.ColorMin, r_.ColorMax, r_.UseColorRange);
    ++column_;
  }

  // Whether the wiggle at `position` is drawn: its column lies in the bitmap and holds no
  // wiggle yet.
  bool WiggleColumnFree(double position) const {
    const int32_t w = WiggleColumnOf(position, s_.ShownXMin, xPerPixel_);
    return w >= 0 && w <= WiggleLimit() && !(hasWiggleColumn_ && w == lastWiggleColumn_);
  }

  void DrawWiggle(int32_t i, double position) {
    const PlotOptionGlobals& g = PlotGlobals;
    ApplyDisplayProcessing(s_.FirstSample, s_.LastSample, steps_.WS, slot_, static_cast<float>(position), i);
    if (!WiggleColumnFree(position)) return;
    const int32_t w = WiggleColumnOf(position, s_.ShownXMin, xPerPixel_);
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    TraceGeometry geometry;
    geometry.first = 1;
    geometry.n = (s_.LastSample - s_.FirstSample) / steps_.WS;
    geometry.trace = i;
    geometry.traceOffset = 0;
    geometry.step = steps_.WS;
    geometry.xMin = static_cast<float>(s_.ShownXMin);
    geometry.yMin = static_cast<float>(h.StartTime);
    geometry.xStart = static_cast<float>(h.ProfileStart);
    geometry.tStart = static_cast<float>(h.StartTime);
    geometry.dx = h.TraceIncrement;
    geometry.dt = h.TimeIncrement;
    geometry.xPerPixel = xPerPixel_;
    geometry.yPerPixel = g.YUnitsPerPixel[static_cast<size_t>(slot_)];
    geometry.width = rotated_ ? c_.Bitmap.Height() : c_.Bitmap.Width();
    geometry.height = rotated_ ? c_.Bitmap.Width() : c_.Bitmap.Height();
    geometry.thirdComponent = ThreeComponentBuffer.Rows[3];  // as DrawTrace left it for this trace
    platform::Canvas& canvas = c_.Bitmap.GetCanvas();
    if (point_) DrawPointTraceRectangles(canvas, geometry, s_.StretchX, s_.StretchY);
    if (g.ShowWiggle || !point_) {
      if (std::abs(h.WiggleFill) < 100) DrawWiggleTraceFilled(canvas, geometry);
      if (g.ShowWiggle) DrawWiggleTrace(canvas, geometry);
    }
    lastWiggleColumn_ = w;
    hasWiggleColumn_ = true;
  }

  SectionWindowControls& c_;
  SectionWindowState& s_;
  const SectionPlotRequest& r_;
  SectionDrawRegion region_;
  int32_t slot_;
  float xPerPixel_;
  bool rotated_;
  bool point_;
  bool headerDistances_;
  platform::RecordFile file_;
  // The trace loop's reading, unless it reads file_: in order, or trace by trace (picking_).
  platform::ReadAheadFile ahead_;
  bool readAhead_ = false;
  platform::MappedReadFile picked_;
  bool picking_ = false;
  std::optional<MappedTraceReadAhead> mappedAhead_;  // the traces taken from picked_
  bool takenMapping_ = false;                         // the trace read last came with its mapping
  // The trace shown last where it went into its column without the display processing.
  struct ShownTrace {
    int32_t trace;
    float position;
  };
  std::optional<ShownTrace> unprocessed_;
  SectionSteps steps_;
  int32_t columns_ = 0;
  int32_t rows_ = 0;
  int32_t column_ = 0;
  int32_t lastWiggleColumn_ = 0;
  bool hasWiggleColumn_ = false;
  bool firstRead_ = true;
  int32_t markerCount_ = 0;
  std::optional<PointColumnBatch> pointColumns_;  // point columns on their way into the picture
};

// The point picture onto the region of the work bitmap: ANDed so that wiggles stay visible, or
// copied where nothing lies beneath it (which ANDed onto white gives the same pixels); an empty
// one leaves the region white.
void StretchPointPicture(SectionWindowControls& c, const SectionWindowState& s, const SectionDrawRegion& region) {
  if (PlotGlobals.AutoInterpolation) {
    if (s.StretchX >= 2 || s.StretchY >= 2) {
      InterpolatePointPicture(c.RawPaintBox, c.PaintBox, s.StretchX, s.StretchY,
                              IsChecked(PlotOptionControls.IgnoreMinColorForAutointerpolation));
    } else {
      c.PaintBox.Resize(c.RawPaintBox.Width(), c.RawPaintBox.Height());
      std::copy(c.RawPaintBox.Bits(), c.RawPaintBox.Bits() + c.RawPaintBox.Size(), c.PaintBox.Bits());
    }
  }
  if (!PointPictureOnly()) {
    c.Bitmap.GetCanvas().StretchSurface(region.AsRect(), c.PaintBox, platform::CopyMode::And);
  } else if (c.PaintBox.Size() > 0) {
    c.Bitmap.GetCanvas().StretchSurface(region.AsRect(), c.PaintBox, platform::CopyMode::Copy);
  } else {
    FillSectionRect(c.Bitmap, region.AsRect(), platform::clWhite);
  }
}

// The work bitmap into the plot area of the picture, mirrored as the display asks.
// The picture takes the background where the copy of the work bitmap will not cover it: around
// the plot area, or everywhere when the bitmap is smaller than the part it is copied from.
void FillPictureBackground(SectionWindowControls& c, const SectionWindowState& s) {
  const PlotOptionGlobals& g = PlotGlobals;
  const int32_t w = c.Image.Width();
  const int32_t h = c.Image.Height();
  const int32_t pw = w - g.PlotMarginRight - g.PlotMarginLeft;
  const int32_t ph = h - g.PlotMarginTop - g.PlotMarginBottom;
  const int32_t neededWidth = g.Rotate90Degree ? s.RowOffset + pw : pw;
  const int32_t neededHeight = g.Rotate90Degree ? ph : s.RowOffset + ph;
  if (pw <= 0 || ph <= 0 || s.RowOffset < 0 || c.Bitmap.Width() < neededWidth || c.Bitmap.Height() < neededHeight) {
    FillSectionBackground(c.Image);
    return;
  }
  const platform::Color background = SectionBackground();
  const int32_t left = g.PlotMarginLeft;
  const int32_t top = g.PlotMarginTop;
  FillSectionRect(c.Image, {0, 0, w, top}, background);
  FillSectionRect(c.Image, {0, top + ph, w, h}, background);
  FillSectionRect(c.Image, {0, top, left, top + ph}, background);
  FillSectionRect(c.Image, {left + pw, top, w, top + ph}, background);
}

// Where the work bitmap lands in the picture: the bitmap's part and the plot area it is copied
// to, mirrored as the display asks.
struct BitmapPlacement {
  Rect source;
  Rect destination;
};

BitmapPlacement PlacementOfBitmap(SectionWindowControls& c, const SectionWindowState& s) {
  const PlotOptionGlobals& g = PlotGlobals;
  const int32_t pw = c.Image.Width() - g.PlotMarginRight - g.PlotMarginLeft;
  const int32_t ph = c.Image.Height() - g.PlotMarginTop - g.PlotMarginBottom;
  Rect source = g.Rotate90Degree ? Rect{s.RowOffset, 0, s.RowOffset + pw, ph} : Rect{0, s.RowOffset, pw, s.RowOffset + ph};
  if (g.FlipYAxis) {
    std::swap(source.top, source.bottom);
  } else if (IsChecked(PlotOptionControls.FlipXAxis)) {
    std::swap(source.left, source.right);
  }
  return {source, {g.PlotMarginLeft, g.PlotMarginTop, g.PlotMarginLeft + pw, g.PlotMarginTop + ph}};
}

void CopyBitmapToPicture(SectionWindowControls& c, const SectionWindowState& s) {
  const BitmapPlacement placement = PlacementOfBitmap(c, s);
  c.Image.GetCanvas().StretchCopy(placement.destination, c.Bitmap.GetCanvas(), placement.source,
                                  platform::CopyMode::Copy);
}

void DrawCommentMarkers(SectionWindowControls& c, const SectionWindowState& s, const SectionPlotRequest& r) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t ph = c.Image.Height() - PlotGlobals.PlotMarginTop - PlotGlobals.PlotMarginBottom;
  platform::RecordFile file;
  file.Open(platform::ResolvePathIgnoringCase(r.FileName).value_or(r.FileName), platform::OpenMode::ReadOnly,
            shell::TraceRecordLength());
  const int32_t first = std::max(s.FirstTrace, 1);
  const int32_t last = std::min(s.LastTrace, h.NumberOfTraces);
  if (first <= last) shell::SeekRecord64(file, first - 1);
  for (int32_t i = first; i <= last; ++i) {
    if (!shell::ReadTrace(file, shell::Traces.TraceBuffer, h.NumberOfSamples)) break;
    if (IsMarkerCode(shell::Traces.TraceHeader.Marker)) {
      DrawTraceCommentMarker(c.Image, i, r.Slot, ph, s.ShownXMin, s.ShownXMax,
                             PlotGlobals.XUnitsPerPixel[static_cast<size_t>(r.Slot)]);
    }
  }
  file.Close();
  file.ClearIoResult();
}

void DrawSlotColorBar(SectionWindowControls& c, const SectionPlotRequest& r) {
  if (!r.ShowColorBar || c.ColorBarImage == nullptr || (r.Slot != 1 && r.Slot != 7)) return;
  platform::Picture& bar = *c.ColorBarImage;
  const platform::Color back = r.Slot == 1 ? platform::clBtnFace : platform::clWhite;
  DrawColorBar(bar.GetCanvas(), back, 0, 0, bar.Width(), bar.Height(), "AMPLITUDE");
  bar.Repaint();
}

}  // namespace

void PlotSectionInWindow(SectionWindowControls& c, SectionWindowState& s, SectionPlotRequest& r) {
  if (r.FileName.empty() || r.Slot < 1 || r.Slot > DisplaySlotCount) return;
  PlotOptionGlobals& g = PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  if (g.NthTrace < 1) g.NthTrace = 1;
  if (g.FirstTrace < 1 || g.FirstTrace > g.NthTrace) g.FirstTrace = 1;
  ClearDisplayTrace();
  if (r.ReadHeader) ReadSectionFileHeader(r.FileName, r.Slot, r.FullHeader ? shell::HeaderModeAll : shell::HeaderModeKeepDisplay);
  // A re-coloured picture left the work bitmap in the old colours: it is drawn anew.
  const bool reuseBitmap = r.ReuseBitmap && !s.BitmapOutOfDate;
  if (!reuseBitmap) s.PointPictureKept = false;
  if (h.NumberOfTraces < 1 || h.NumberOfSamples == 0) return;
  bool failed = false;
  CheckProfileLoaded(failed, r.FileName);
  if (failed) return;

  // Layer shows, picks and two-column data are drawn unmirrored; two-column data unrotated.
  if (PlotHost.SpeedLayerShowDown || PlotHost.SpeedPickDown || PlotHost.Add2ColumnDataChecked) {
    PlotOptionControls.FlipXAxis.Checked = false;
  }
  if (PlotHost.Add2ColumnDataChecked) {
    PlotOptionControls.Rotate90Degree.Checked = false;
    g.Rotate90Degree = false;
  }

  bool wholePlot = r.NewPlot;
  SectionDrawRegion region;
  if (r.NewPlot) {
    SetupSectionWindow(c, s, r.KeepScrollPosition, r.Slot, r.FileName);
  } else {
    bool shiftPossible = true;
    ScrollSectionWindow(c, s, shiftPossible, r.KeepScrollPosition || s.BitmapOutOfDate, r.Slot);
    wholePlot = !shiftPossible;
  }
  if (c.Bitmap.Width() < 1 || c.Bitmap.Height() < 1 || g.XUnitsPerPixel[static_cast<size_t>(r.Slot)] == 0) return;
  if (wholePlot) {
    region = {0, 0, c.Bitmap.Width(), c.Bitmap.Height()};
  } else if (!reuseBitmap) {
    if (s.PixelShift == 0) return;  // nothing moved
    region = ShiftBitmap(c.Bitmap, s.PixelShift, g.Rotate90Degree);
  }
  if (c.OverviewImage != nullptr) DrawOverviewRectangle(*c.OverviewImage, s, r.DataXMin, r.DataXMax, r.DataYMin, r.DataYMax);
  c.Bitmap.GetCanvas().pen.color = g.WiggleColor;

  if (!reuseBitmap) {
    if (g.EnergyDecay && (wholePlot || g.PlotOptionsChanged)) PrepareEnergyDecayCurve(r.FileName, r.Slot);
    SectionPass(c, s, r, region).Run();
  }

  FillPictureBackground(c, s);
  if (!reuseBitmap) {
    c.PaintBox.SetPalette(c.Palette.LogPalette);
    if (IsPointModePlot() && !g.TraceHeaderDistances) StretchPointPicture(c, s, region);
    s.PointPictureKept = wholePlot && IsPointModePlot() && !g.TraceHeaderDistances && !g.ShowWiggle && !g.ShowMarker;
    s.PointPictureRotated = g.Rotate90Degree;
    s.BitmapOutOfDate = false;
  }
  CopyBitmapToPicture(c, s);
  if (g.ShowMarker && !reuseBitmap) DrawCommentMarkers(c, s, r);
  if (g.ShowAxis && r.DrawAxes) DrawSectionMarginsAndAxes(c.Image, s, r.Slot);
  DrawSlotColorBar(c, r);
  c.Image.Repaint();
  s.PrevFirstTrace = s.FirstTrace;
  s.PrevLastTrace = s.LastTrace;
}

bool RecolorPointPicture(SectionWindowControls& c, SectionWindowState& s, const SectionPlotRequest& r) {
  if (!s.PointPictureKept || s.PointPictureRotated != PlotGlobals.Rotate90Degree || c.Bitmap.Width() < 1 ||
      c.Bitmap.Height() < 1) {
    return false;
  }
  // The point picture was ANDed onto a white bitmap, so the paint box stretched over the bitmap
  // is the bitmap; it goes straight into the picture, and the bitmap keeps the old colours.
  c.PaintBox.SetPalette(c.Palette.LogPalette);
  const BitmapPlacement placement = PlacementOfBitmap(c, s);
  c.Image.GetCanvas().StretchSurfacePart(placement.destination, c.PaintBox,
                                         {0, 0, c.Bitmap.Width(), c.Bitmap.Height()}, placement.source);
  s.BitmapOutOfDate = true;
  // The axes lie in the margins, which the copy leaves alone; only a grid crosses the section.
  if (PlotGlobals.ShowAxis && PlotGlobals.ShowGrid && r.DrawAxes) DrawSectionMarginsAndAxes(c.Image, s, r.Slot);
  DrawSlotColorBar(c, r);
  c.Image.Repaint();
  return true;
}

}  // namespace plot
