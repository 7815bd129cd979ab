/*
 * Prints the section of one display slot on a canvas, as wiggle traces, as a colour picture in
 * point mode, or as both. PrintSectionData reads the header into the shared shell and plot
 * globals, turns the print area into a trace and sample range, then reads and processes the file
 * trace by trace, drawing wiggles directly and collecting colour indices in a buffer. A fast print
 * writes that buffer to the slot's dummy bitmap file, which StretchPrintDummyBitmap must
 * afterwards lay over the same canvas; otherwise the buffer is drawn as rectangles at once. Slot
 * values, wiggle colours and the wiggle scale are changed only for the call and then put back.
 */
#include "plot/SectionPrint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <optional>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/BmpFile.h"
#include "platform/FileSystem.h"
#include "platform/PaletteSurface.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "plot/BitmapTools.h"
#include "plot/ColorMapping.h"
#include "plot/DisplayProcessing.h"
#include "plot/DummyBitmaps.h"
#include "plot/ExtractDisplaySamples.h"
#include "plot/PlotChecks.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "plot/PointColumnBatch.h"
#include "plot/SectionImagePlotSteps.h"
#include "plot/ThreeComponentTraces.h"
#include "plot/TraceDrawing.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "signal/EnergyDecayCurve.h"
#include "signal/Gains.h"
#include "signal/ThreeComponentPolarisation.h"

namespace plot {
namespace {

// Writer and reader of the dummy bitmap both take the name from here, so they meet only if they
// use the same slot number: slot 2 gives dummy2.bmp in the parameter directory.
std::string PrintDummyFileName(int32_t slot) {
  return platform::JoinPath(shell::Globals.ParameterDir, "dummy" + std::to_string(slot) + ".bmp");
}

// The six plot values of a slot that a print borrows, given back when the print call ends.
class BorrowedSlotValues {
 public:
  // Uses the slot as an array index without a check, so it has to be clamped before.
  explicit BorrowedSlotValues(int32_t slot)
      : slot_(slot),
        blockXMin_(PlotBlocks.BlockXMin[slot]),
        blockXMax_(PlotBlocks.BlockXMax[slot]),
        yMin_(PlotGlobals.YMinValues[slot]),
        yMax_(PlotGlobals.YMaxValues[slot]),
        xPerPixel_(PlotGlobals.XUnitsPerPixel[slot]),
        yPerPixel_(PlotGlobals.YUnitsPerPixel[slot]) {}
  // Runs on each return path after construction, so partitioned and failed prints also give the
  // values back.
  ~BorrowedSlotValues() {
    PlotBlocks.BlockXMin[slot_] = blockXMin_;
    PlotBlocks.BlockXMax[slot_] = blockXMax_;
    PlotGlobals.YMinValues[slot_] = yMin_;
    PlotGlobals.YMaxValues[slot_] = yMax_;
    PlotGlobals.XUnitsPerPixel[slot_] = xPerPixel_;
    PlotGlobals.YUnitsPerPixel[slot_] = yPerPixel_;
  }
  // A copy would write the saved values back a second time, perhaps over newer ones.
  BorrowedSlotValues(const BorrowedSlotValues&) = delete;
  BorrowedSlotValues& operator=(const BorrowedSlotValues&) = delete;

  // Changes only the globals and not the saved members, which is why it can be const and the
  // destructor still restores the state from before the first Set.
  void Set(const SectionPrintArea& area) const {
    PlotBlocks.BlockXMin[slot_] = area.XMin;
    PlotBlocks.BlockXMax[slot_] = area.XMax;
    PlotGlobals.YMinValues[slot_] = area.YMin;
    PlotGlobals.YMaxValues[slot_] = area.YMax;
    PlotGlobals.XUnitsPerPixel[slot_] = area.XUnitsPerPixel;
    PlotGlobals.YUnitsPerPixel[slot_] = area.YUnitsPerPixel;
  }

 private:
  int32_t slot_;
  float blockXMin_, blockXMax_, yMin_, yMax_, xPerPixel_, yPerPixel_;
};

// White wiggles would vanish on paper: they print black for the call.
class PrintWiggleColors {
 public:
  // Keeps both colours before replacing either. Only exact white is exchanged; a very light colour
  // prints as it is.
  PrintWiggleColors() : wiggle_(PlotGlobals.WiggleColor), fill_(PlotGlobals.WiggleFillColor) {
    if (wiggle_ == platform::clWhite) PlotGlobals.WiggleColor = platform::clBlack;
    if (fill_ == platform::clWhite) PlotGlobals.WiggleFillColor = platform::clBlack;
  }
  ~PrintWiggleColors() {
    PlotGlobals.WiggleColor = wiggle_;
    PlotGlobals.WiggleFillColor = fill_;
  }
  PrintWiggleColors(const PrintWiggleColors&) = delete;
  PrintWiggleColors& operator=(const PrintWiggleColors&) = delete;

 private:
  platform::Color wiggle_;
  platform::Color fill_;
};

// The first and last trace and sample of a print's range (trace numbers FirstTraceIndex + i).
struct PrintRange {
  // Zero-based count of the traces before the range. It is negative when the print starts before
  // the profile.
  int32_t FirstTraceIndex = 0;
  // One-based, unlike FirstTraceIndex. It falls below 1 when the print starts before StartTime.
  int32_t FirstSample = 1;
  int32_t Traces = 0;
  int32_t Samples = 0;
};

// Needs the file header of the data being printed. With ProfileStart 0, TraceIncrement 0.5 and
// XMin..XMax 10..20 the indices are 20 and 40, which gives 21 traces, numbers 21 to 41, lying at
// 10 to 20. The range is written only on success.
bool PrintRangeOf(const SectionPrintArea& area, PrintRange& range) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  int64_t firstTrace = TruncToInt32((area.XMin - h.ProfileStart) / h.TraceIncrement);
  int64_t lastTrace = TruncToInt32((area.XMax - h.ProfileStart) / h.TraceIncrement);
  // Distances from trace headers allow no calculation from position to trace number, so the whole
  // file is taken. The count is then NumberOfTraces + 1, and the trace loop passes over the number
  // past the end.
  if (PlotGlobals.TraceHeaderDistances) {
    firstTrace = 0;
    lastTrace = h.NumberOfTraces;
  }
  const int64_t traces = lastTrace - firstTrace + 1;
  // This count serves only the check below; the printed samples come from the rounded limits.
  // 64-bit values keep the difference from overflowing.
  const int64_t truncatedSamples = int64_t{TruncToInt32((area.YMax - h.StartTime) / h.TimeIncrement)} -
                                   TruncToInt32((area.YMin - h.StartTime) / h.TimeIncrement) + 1;
  if (traces < 1 || truncatedSamples < 1 || traces > INT32_MAX || truncatedSamples > INT32_MAX) {
    platform::ShowError("plot range <= 0");
    return false;
  }
  // Sample s fills the time from StartTime + (s - 1) * TimeIncrement to the next sample, as on
  // the screen: the printed samples are those whose time lies nearer to the range than the next
  // one's, so that they fill YMin..YMax and meet the time axis at both ends.
  const int64_t firstSample = int64_t{RoundToInt32((area.YMin - h.StartTime) / h.TimeIncrement)} + 1;
  const int64_t lastSample = RoundToInt32((area.YMax - h.StartTime) / h.TimeIncrement);
  // A range within one sample can round to nothing: 10.2..10.4 with an increment of 1 gives first
  // 11 and last 10. One sample is still printed, as the check above let the range pass.
  const int64_t samples = std::max<int64_t>(lastSample - firstSample + 1, 1);
  range = {static_cast<int32_t>(firstTrace), static_cast<int32_t>(firstSample), static_cast<int32_t>(traces),
           static_cast<int32_t>(samples)};
  return true;
}

// With header distances the result belongs to the trace whose header is in the shared trace
// buffer, whatever t is, so trace t must have been read just before.
double PrintTraceDistance(int64_t t) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  if (PlotGlobals.TraceHeaderDistances) return shell::Traces.TraceHeader.Distance;
  return h.ProfileStart + static_cast<double>(t - 1) * h.TraceIncrement;
}

// Holds references only, so request, area and range must outlive it.
struct PrintCall {
  const SectionPrintRequest& Request;
  const SectionPrintArea& Area;
  const PrintRange& Range;
  bool Rotated = false;

  // Pixel of trace t across the plot (down it when rotated), from the profile start and the
  // trace increment.
  int64_t TraceColumn(int64_t t) const {
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    const double offset = h.ProfileStart - Area.XMin + static_cast<double>(t - 1) * h.TraceIncrement;
    // With ProfileStart 0, XMin 10, TraceIncrement 0.5, XUnitsPerPixel 0.25 and left 100, trace 31
    // has offset 5 and lands on pixel 120.
    return int64_t{RoundToInt32(offset / Area.XUnitsPerPixel)} + (Rotated ? Area.PrintRect.top : Area.PrintRect.left);
  }
  // Both edges count as inside. The 64-bit pixel is compared before anything narrows it.
  bool ColumnInPlot(int64_t x) const {
    const platform::Rect& r = Area.PrintRect;
    return Rotated ? x >= r.top && x <= r.bottom : x >= r.left && x <= r.right;
  }
  TraceGeometry Geometry(int32_t i) const {
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    TraceGeometry geometry;
    // The geometry spans all samples of the trace; the sample range of the print matters only for
    // the point colours.
    geometry.first = 1;
    geometry.n = h.NumberOfSamples;
    geometry.trace = i;
    geometry.traceOffset = Range.FirstTraceIndex;
    geometry.xMin = Area.XMin;
    geometry.yMin = Area.YMin;
    geometry.xStart = static_cast<float>(h.ProfileStart);
    geometry.tStart = static_cast<float>(h.StartTime);
    geometry.dx = h.TraceIncrement;
    geometry.dt = h.TimeIncrement;
    geometry.xPerPixel = Area.XUnitsPerPixel;
    geometry.yPerPixel = Area.YUnitsPerPixel;
    const platform::Rect& r = Area.PrintRect;
    // On a rotated display the drawing routines exchange the x and y origins.
    geometry.top = Rotated ? r.left : r.top;
    geometry.left = Rotated ? r.top : r.left;
    // Width is measured across the traces, which on a rotated plot run down the page, hence the
    // rectangle's height.
    geometry.width = Rotated ? r.Height() : r.Width();
    geometry.height = Rotated ? r.Width() : r.Height();
    geometry.thirdComponent = ThreeComponentBuffer.Rows[3];  // as the trace loop left it for trace i
    return geometry;
  }
};

// NthTrace must not be 0 here. With FirstTrace 2 and NthTrace 3 the traces 2, 5, 8 and so on are
// chosen.
bool IsPrintWiggleTrace(int64_t t) { return (t - PlotGlobals.FirstTrace) % PlotGlobals.NthTrace == 0; }

// The fill is drawn first so that the wiggle line stays on top of it. A WiggleFill of 100 or more,
// positive or negative, leaves the fill out.
void DrawPrintWiggles(platform::Canvas& canvas, const PrintCall& call, int32_t i) {
  const TraceGeometry geometry = call.Geometry(i);
  if (std::abs(shell::FileHeader.WiggleFill) < 100) DrawWiggleTraceFilled(canvas, geometry);
  if (PlotGlobals.ShowWiggle) DrawWiggleTrace(canvas, geometry);
}

// The colour rectangles of the point buffer, one colour after the other: runs of equal colour
// down a trace become one rectangle. Returns the number of rectangles drawn.
int64_t PrintPointRectangles(platform::Canvas& canvas, const PrintCall& call, const std::vector<uint8_t>& buffer,
                             int64_t stride) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const SectionPrintArea& a = call.Area;
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("", 256);
  // Trace spacing in pixels, made even so that a rectangle lies evenly around its column. A
  // spacing of 5.7 becomes 5, then 6, and the rectangle runs from x - 4 to x + 4, so that
  // neighbouring traces overlap instead of leaving gaps.
  int32_t w = TruncToInt32(h.TraceIncrement / a.XUnitsPerPixel);
  if (w % 2 != 0) ++w;
  const int32_t top = a.PrintRect.top;
  // Where the time of sample s lies: sample s fills the rows from its own time to the next
  // sample's, within the plot.
  auto sampleTop = [&](int64_t s) {
    const int32_t y =
        RoundToInt32((h.StartTime - a.YMin + static_cast<double>(s - 1) * h.TimeIncrement) / a.YUnitsPerPixel) + top;
    return std::clamp(y, top, a.PrintRect.bottom);
  };
  int64_t rectangles = 0;
  // One pass over the whole buffer for each index lets pen and brush be set once per colour.
  for (int32_t c = 0; c <= 255; ++c) {
    // Index c takes table entry c + 1; the minimum keeps the last index within the table.
    const platform::Color color = Palettes.ColorTable.Entry(std::min(c + 1, ColorTableSize - 1));
    canvas.pen.color = color;
    canvas.brush.color = color;
    canvas.brush.style = platform::BrushStyle::Solid;
    for (int32_t i = 1; i <= call.Range.Traces; ++i) {
      const int64_t t = int64_t{call.Range.FirstTraceIndex} + i;
      const int32_t x = static_cast<int32_t>(call.TraceColumn(t));
      int64_t runStart = 0;
      auto drawRun = [&](int64_t lastS) {
        canvas.Rectangle(x - w / 2 - 1, sampleTop(runStart), x + w / 2 + 1, sampleTop(lastS + 1));
        ++rectangles;
        runStart = 0;
      };
      for (int32_t j = 1; j <= call.Range.Samples; ++j) {
        const int64_t s = int64_t{call.Range.FirstSample} + j - 1;
        // Rows lie bottom-up as in a BMP file: the first sample is in the last row. With 4 samples
        // and stride 8, j = 1 and i = 3 read byte 26. This holds only for a buffer that is not
        // rotated.
        const uint8_t value = buffer[static_cast<size_t>((call.Range.Samples - j) * stride + (i - 1))];
        if (value == c) {
          if (runStart == 0) runStart = s;
        } else if (runStart != 0) {
          drawRun(s - 1);
        }
      }
      // A run that reaches the last sample meets no other value that would close it.
      if (runStart != 0) drawRun(int64_t{call.Range.FirstSample} + call.Range.Samples - 1);
    }
    // Events are handled and the cancel flag is tested after each 16 colours. A cancel leaves the
    // rectangles drawn so far on the canvas.
    if ((c + 1) % 16 == 0) {
      progress.SetPosition(c + 1);
      progress.ProcessPendingEvents();
      if (platform::CancelProcessing) break;
    }
  }
  progress.SetText(std::to_string(rectangles) + " rectangles printed");
  return rectangles;
}

}  // namespace

// Loads the header into the shared FileHeader, on which the range and all positions of the print
// depend. Scales of zero or less are set to 1 before the reading. False means that the header
// could not be read or the profile check failed.
bool ReadPrintHeader(bool fullHeader, const std::string& fileName, int32_t slot) {
  PlotOptionGlobals& g = PlotGlobals;
  if (g.XScale <= 0) g.XScale = 1;
  if (g.YScale <= 0) g.YScale = 1;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = shell::HeaderFileNameFor(fileName);
  h.HeaderFileName4 = h.HeaderFileName;
  shell::ReadFileHeader(slot, fullHeader ? shell::HeaderModeAll : shell::HeaderModeKeepDisplay, 0);
  if (h.HeaderReadError) return false;
  bool failed = false;
  CheckProfileLoaded(failed, fileName);
  return !failed;
}

// An empty file name returns an untouched result. A Partitioned result comes back before any trace
// is read or drawn and carries the number of parts needed. Failed marks a header, range, size or
// file error.
SectionPrintResult PrintSectionData(platform::Canvas& canvas, const SectionPrintRequest& request,
                                    std::string& fileName, SectionPrintArea& area) {
  SectionPrintResult result;
  if (fileName.empty()) return result;
  PlotOptionGlobals& g = PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t slot = std::clamp(request.Slot, 1, DisplaySlotCount);
  auto inPointMode = [&h] { return h.PlotMode == "Pointmode"; };
  if (inPointMode() && request.DrawPointMode && !request.FastPrint && g.Rotate90Degree) {
    platform::ShowError("fast print must be activated for rotated90degree display");
    return result;
  }
  SelectThreeComponentTraces(slot);
  if (!ReadPrintHeader(request.FullHeader, fileName, slot)) {
    result.Failed = true;
    return result;
  }
  // Asked again because reading the header can replace PlotMode; from here on the mode is fixed.
  const bool pointMode = inPointMode();

  const BorrowedSlotValues borrowed(slot);
  // Keeps the plotted extent when the axes change places: at 800 by 400 pixels the x units per
  // pixel double, so 400 pixels cover the distance that 800 did. The new units stay in the
  // caller's area after the return.
  if (g.Rotate90Degree && request.PlotHeightPx > 0 && request.PlotWidthPx > 0) {
    const float wide = static_cast<float>(request.PlotWidthPx);
    const float high = static_cast<float>(request.PlotHeightPx);
    area.XUnitsPerPixel = area.XUnitsPerPixel * wide / high;
    area.YUnitsPerPixel = area.YUnitsPerPixel * high / wide;
  }
  borrowed.Set(area);
  PrintRange range;
  if (!PrintRangeOf(area, range)) {
    result.Failed = true;
    return result;
  }
  const int32_t recordLength = shell::TraceRecordLength();
  const PointBitmapGeometry bitmap = PointBitmapGeometryOf(range.Traces, range.Samples, g.Rotate90Degree);
  const bool colours = pointMode && request.DrawPointMode;
  const bool fast = colours && request.FastPrint;
  if (fast) {
    // At least 1, as it is a divisor.
    const int64_t limit = std::max<int64_t>(shell::GlobalSettings.PrinterBitmapSize, 1);
    const int64_t bySize = bitmap.Size / limit + 1;
    const int32_t maxScans = std::max<int32_t>(PrintSettings.MaxScansPerPartition, 1);
    if (range.Traces > maxScans) {
      // Takes the larger demand of the two limits. 2500 traces at 1000 per part need 3 parts; a
      // bitmap of 25 bytes with a limit of 10 also gives 25 / 10 + 1 = 3.
      result.PartitionCount = static_cast<int32_t>(std::max<int64_t>((range.Traces + maxScans - 1) / maxScans, bySize));
      result.Partitioned = true;
      return result;
    }
    if (bitmap.Size > limit) {
      result.PartitionCount = static_cast<int32_t>(bySize);
      result.Partitioned = true;
      return result;
    }
  } else if (colours && bitmap.Size > MaxPrintPointBufferBytes) {
    platform::ShowError("bitmap too big - decrease plot size");
    result.Failed = true;
    return result;
  }

  std::vector<uint8_t> buffer;
  if (colours) {
    // Also covers the fast print, whose own limit is a setting that is not tied to this maximum.
    if (bitmap.Size > MaxPrintPointBufferBytes) {
      platform::ShowError("bitmap too big - decrease plot size");
      result.Failed = true;
      return result;
    }
    // Pixels that no sample reaches, such as those of traces outside the file, keep this fill
    // index.
    buffer.assign(static_cast<size_t>(bitmap.Size), DummyBitmapFillIndex());
  }
  // The colour indices go into the buffer on the parallel threads, in batches of traces.
  std::optional<PointColumnBatch> pointColumns;
  // The batch works on the buffer's memory, so the buffer must not be resized while it exists.
  // Being declared later, the batch is destroyed first.
  if (colours) {
    pointColumns.emplace(buffer.data(), static_cast<size_t>(bitmap.Stride), range.Traces, range.Samples,
                         g.Rotate90Degree, 0);
  }
  // Guards the remainder in IsPrintWiggleTrace against division by zero and keeps FirstTrace
  // within 1..NthTrace. The corrected values stay in PlotGlobals.
  if (g.NthTrace < 1) g.NthTrace = 1;
  if (g.FirstTrace < 1 || g.FirstTrace > g.NthTrace) g.FirstTrace = 1;

  platform::AtomicFileWriter dummy;
  if (fast) {
    int32_t imageSize = static_cast<int32_t>(bitmap.Size);
    int32_t width = bitmap.Width;
    int32_t height = bitmap.Height;
    bool dummyFailed = false;
    // The header goes out before the trace loop and the pixels follow after it, so a file that
    // cannot be written ends the print before any trace is read.
    WriteDummyBitmapHeader(imageSize, width, height, dummy, PrintDummyFileName(slot), dummyFailed);
    if (dummyFailed) {
      result.Failed = true;
      return result;
    }
  }

  // Must come before the pen takes its colour, and lives until the call returns.
  const PrintWiggleColors wiggleColors;
  canvas.pen.color = g.WiggleColor;
  if (g.EnergyDecay) {
    const int32_t count = shell::EditValues.Count;
    processing::CalcEnergyDecayCurve(fileName, g.EnergyDecayFactor, g.Dewow ? g.DewowWindow : 0);
    // Slots above EnergyDecaySlotCount share the curve row of slot 1.
    const int32_t row = slot <= EnergyDecaySlotCount ? slot : 1;
    processing::InterpolateGainCurve(DisplayProcessing.EnergyDecayCurves[static_cast<size_t>(row)],
                                     shell::EditValues.IntValues, shell::EditValues.Values2, false);
    shell::EditValues.Count = count;
  }

  platform::RecordFile data;
  if (!data.Open(fileName, platform::OpenMode::ReadOnly, recordLength)) {
    data.ClearIoResult();
    platform::ShowError("error during opening file " + fileName);
    result.Failed = true;
    return result;
  }
  // Records count from zero, so record FirstTraceIndex holds trace FirstTraceIndex + 1, the first
  // of the loop. For a negative index the file stays at its start, which is right because the loop
  // reads nothing until trace 1.
  if (range.FirstTraceIndex > 0 && range.FirstTraceIndex <= h.NumberOfTraces) {
    shell::SeekRecord64(data, range.FirstTraceIndex);
  }
  ClearDisplayTrace();
  // Put back by hand, not by a destructor: each return between here and the end of the loop has to
  // restore it.
  const float keptWiggleScale = h.WiggleScale;
  h.WiggleScale = h.WiggleScale * request.WiggleFactor;
  // Only a pure wiggle plot is drawn rotated. In point mode the rotation is applied in the bitmap,
  // and pointCall stays unrotated.
  const PrintCall call{request, area, range, g.Rotate90Degree && !pointMode};
  const PrintCall pointCall{request, area, range, false};
  for (int32_t i = 1; i <= range.Traces; ++i) {
    const int64_t t = int64_t{range.FirstTraceIndex} + i;
    if (t < 1 || t > h.NumberOfTraces) continue;
    if (!shell::ReadTrace(data, shell::Traces.TraceBuffer, h.NumberOfSamples)) {
      // A print that went on with the samples of another trace would show wrong data.
      data.ClearIoResult();
      h.WiggleScale = keptWiggleScale;
      platform::ShowError("error during reading file " + fileName);
      result.Failed = true;
      return result;
    }
    const double d = PrintTraceDistance(t);
    ApplyDisplayProcessing(1, h.NumberOfSamples, 1, slot, static_cast<float>(d), static_cast<int32_t>(t));
    // With NthTrace 3 this runs once for each three traces.
    if (PlotHost.ThreeCompPolarisation() && IsPrintWiggleTrace(t)) {
      // The colours show the polarisation of the trace's component triple.
      ThreeComponentBufferState& b = ThreeComponentBuffer;
      processing::Calc3CompAngleAndLinearity(fileName, data, true, PlotHost.ThreeCompAnalysisWindow,
                                             static_cast<int32_t>(t), shell::Traces.TraceHeader.FieldRecordNumber,
                                             b.Rows[1], b.Rows[2], PlotHost.ThreeCompColorTransfer,
                                             PlotHost.ThreeCompAnalysis);
      ExtractDisplaySamples(1, h.NumberOfSamples, 1, slot, static_cast<float>(d), 1);
    }
    if (!pointMode) {
      if (!IsPrintWiggleTrace(t)) continue;
      // Uses d and not TraceColumn, so that distances from trace headers place the wiggle.
      const int64_t x = int64_t{RoundToInt32((d - area.XMin) / area.XUnitsPerPixel)} +
                        (call.Rotated ? area.PrintRect.top : area.PrintRect.left);
      if (call.ColumnInPlot(x)) DrawPrintWiggles(canvas, call, i);
      continue;
    }
    // Here the column comes from TraceColumn, the same position that the colour rectangles use.
    if (g.ShowWiggle && IsPrintWiggleTrace(t) && pointCall.ColumnInPlot(pointCall.TraceColumn(t))) {
      DrawPrintWiggles(canvas, pointCall, i);
    }
    if (!colours) continue;
    const ColorMappingTrace trace{DisplayProcessing.DisplayTrace, ThreeComponentBuffer.Rows[3],
                                  DisplayProcessing.TraceNormalizationMax};
    // Rows j of the samples that the trace has: sample FirstSample + j - 1 within 1..NumberOfSamples.
    const int64_t firstRow = std::max<int64_t>(1, 2 - int64_t{range.FirstSample});
    const int64_t lastRow = std::min<int64_t>(range.Samples, int64_t{h.NumberOfSamples} - range.FirstSample + 1);
    if (firstRow > lastRow) continue;
    // The column is zero-based, and the offset FirstSample - 1 turns row j into its sample number.
    pointColumns->AddRows(i - 1, trace, 0, 0, false, range.FirstSample - 1, static_cast<int32_t>(firstRow),
                          static_cast<int32_t>(lastRow));
  }
  h.WiggleScale = keptWiggleScale;
  data.Close();
  // Traces may still wait in an unfinished batch, so the buffer is complete only after this.
  if (pointColumns) pointColumns->Flush();

  if (fast) {
    dummy.File().Bytes().Write(buffer.data(), buffer.size());
    if (!dummy.Commit(platform::AtomicFileWriter::Durability::ScratchOnly)) {
      platform::ShowError("error during writing dummy bitmap file " + dummy.TargetPath());
      result.Failed = true;
    }
  } else if (colours) {
    PrintPointRectangles(canvas, pointCall, buffer, bitmap.Stride);
  }
  return result;
}

// Call it after a fast print has succeeded for the same slot. The slot is used as given, while
// PrintSectionData clamps its own. If the file cannot be read, nothing is drawn.
bool StretchPrintDummyBitmap(platform::Canvas& canvas, int32_t slot, const platform::Rect& rect) {
  const std::string fileName = PrintDummyFileName(slot);
  platform::PaletteSurface bitmap;
  if (!platform::ReadBmp8(fileName, bitmap)) {
    platform::ShowError("error during reading dummy bitmap file " + fileName);
    return false;
  }
  // And keeps black wiggles already on the canvas visible, since black combined with any colour
  // stays black, while white paper takes the bitmap's colour unchanged.
  canvas.StretchSurface(rect, bitmap, platform::CopyMode::And);
  return true;
}

}  // namespace plot
