#include "plot/SectionImagePlot.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/BmpFile.h"
#include "platform/FileSystem.h"
#include "platform/PaletteSurface.h"
#include "platform/Prompter.h"
#include "plot/ColorMapping.h"
#include "plot/DisplayProcessing.h"
#include "plot/DummyBitmaps.h"
#include "plot/PlotChecks.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionSetup.h"
#include "plot/PointColumnBatch.h"
#include "plot/PointColumnCache.h"
#include "plot/SectionImagePlotSteps.h"
#include "plot/TraceDrawing.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "shell/scans/WholeFileScans.h"
#include "shell/state/ShellState.h"
#include "signal/EnergyDecayCurve.h"
#include "signal/Gains.h"

namespace plot {
namespace {

// Traces in pixel mode, one picture column each at most.
constexpr int32_t kMaxImagePixelModeTraces = 32767;
// Cell size of point rectangles drawn straight onto the image.
constexpr int32_t kImagePointCellSize = 2;
// Traces between two repaints, per NthTrace.
constexpr int32_t kImageRepaintTraces = 20;

shell::FileHeaderGlobals& ImageHeader() { return shell::FileHeader; }

bool ImageInPointMode() { return shell::FileHeader.PlotMode == "Pointmode"; }

std::string ImageSlotDummyFileName(int32_t slot) {
  return platform::JoinPath(shell::Globals.ParameterDir, "dummy" + std::to_string(slot) + ".bmp");
}

TraceGeometry ImageTraceGeometry(const ImagePlotCall& call, int32_t i) {
  const PlotOptionGlobals& g = PlotGlobals;
  const shell::FileHeaderGlobals& h = ImageHeader();
  TraceGeometry geometry;
  geometry.first = call.FirstSample;
  geometry.n = call.Samples;
  geometry.trace = i;
  geometry.traceOffset = call.FirstTraceIndex;
  geometry.step = 1;
  geometry.xMin = PlotBlocks.BlockXMin[call.Slot];
  geometry.yMin = call.YMin;
  geometry.xStart = static_cast<float>(h.ProfileStart);
  geometry.tStart = static_cast<float>(h.StartTime);
  geometry.dx = h.TraceIncrement;
  geometry.dt = h.TimeIncrement;
  geometry.xPerPixel = g.XUnitsPerPixel[call.Slot];
  geometry.yPerPixel = g.YUnitsPerPixel[call.Slot];
  // The drawing routines exchange x and y on a rotated display: distances run down from the
  // top margin and times across from the left margin.
  geometry.top = g.Rotate90Degree ? g.PlotMarginLeft : g.PlotMarginTop;
  geometry.left = g.Rotate90Degree ? g.PlotMarginTop : g.PlotMarginLeft;
  geometry.width = g.Rotate90Degree ? call.ImageHeight : call.ImageWidth;
  geometry.height = g.Rotate90Degree ? call.ImageWidth : call.ImageHeight;
  return geometry;
}

void ProcessImageTrace(const ImagePlotCall& call, int64_t t) {
  const shell::FileHeaderGlobals& h = ImageHeader();
  const float position = static_cast<float>(h.ProfileStart + static_cast<double>(t - 1) * h.TraceIncrement);
  ApplyDisplayProcessing(1, h.NumberOfSamples, 1, call.Slot, position, static_cast<int32_t>(t));
}

// Whether trace i of the plot is one of the every-NthTrace traces drawn as wiggles.
bool IsImageWiggleTrace(int32_t i) { return (i - PlotGlobals.FirstTrace) % PlotGlobals.NthTrace == 0; }

// The slot's row of the energy-decay gain, from the curve of the whole file.
void PrepareImageEnergyDecay(const ImagePlotCall& call) {
  const PlotOptionGlobals& g = PlotGlobals;
  // The gain columns are borrowed; a trace list held in the table stays valid.
  const int32_t count = shell::EditValues.Count;
  processing::CalcEnergyDecayCurve(call.FileName, g.EnergyDecayFactor, g.Dewow ? g.DewowWindow : 0);
  const int32_t row = call.Slot <= EnergyDecaySlotCount ? call.Slot : 1;
  processing::InterpolateGainCurve(DisplayProcessing.EnergyDecayCurves[static_cast<size_t>(row)],
                                   shell::EditValues.IntValues, shell::EditValues.Values2, false);
  shell::EditValues.Count = count;
}

// Draws the traces that need no point bitmap straight onto the image: wiggles, fills and, with
// trace-header distances in point mode, point rectangles.
void DrawImageTraceDirectly(const ImagePlotCall& call, int32_t i, int64_t t, bool pointMode) {
  if (!IsImageWiggleTrace(i)) return;
  ProcessImageTrace(call, t);
  if (!call.ColumnInPlot(call.TraceColumn(t))) return;
  platform::Canvas& canvas = call.Image.GetCanvas();
  const TraceGeometry geometry = ImageTraceGeometry(call, i);
  if (pointMode) DrawPointTraceRectangles(canvas, geometry, kImagePointCellSize, kImagePointCellSize);
  if (PlotGlobals.ShowWiggle || !pointMode) {
    if (std::abs(ImageHeader().WiggleFill) < 100) DrawWiggleTraceFilled(canvas, geometry);
    if (PlotGlobals.ShowWiggle) DrawWiggleTrace(canvas, geometry);
  }
}

// Puts trace t (the one just read) into column `column` of the point bitmap that `batch`
// colours: plot sample j (1-based) in row j. Samples outside the file keep the fill.
void AddImagePointColumn(const ImagePlotCall& call, int64_t t, int64_t column, PointColumnBatch& batch) {
  ProcessImageTrace(call, t);
  const ColorMappingTrace trace{DisplayProcessing.DisplayTrace, {}, DisplayProcessing.TraceNormalizationMax};
  // Plot samples j whose file sample FirstSample + j - 1 lies in 1..NumberOfSamples.
  const int64_t firstJ = std::max<int64_t>(1, 2 - int64_t{call.FirstSample});
  const int64_t lastJ = std::min<int64_t>(call.Samples, int64_t{ImageHeader().NumberOfSamples} - call.FirstSample + 1);
  if (firstJ > lastJ) return;
  batch.AddRows(static_cast<int32_t>(column), trace, 0, 0, false, call.FirstSample - 1, static_cast<int32_t>(firstJ),
                static_cast<int32_t>(lastJ));
}

// The columns kept between plots that serve this one: those of `columns` where the caller keeps
// them and they can be kept for a point bitmap of traces across (not rotated); none otherwise.
PointColumnCache* KeptImageColumns(const ImagePlotCall& call, PointColumnCache* columns) {
  if (columns == nullptr) return nullptr;
  const std::optional<PointColumnSource> source =
      PlotGlobals.Rotate90Degree ? std::nullopt
                                 : columns->CurrentSource(call.FileName, ImageHeader().HeaderFileName,
                                                          call.FirstSample, call.Samples, call.Slot);
  const int64_t first = int64_t{call.FirstTraceIndex} + 1;
  if (source && columns->Prepare(*source, first, first + call.Traces - 1)) return columns;
  columns->Clear();
  return nullptr;
}

// The plot area of the image as a 24-bit bitmap file (the slot's dummy file after direct
// drawing). False when it could not be written.
bool SaveImagePlotArea(const ImagePlotCall& call, const std::string& fileName) {
  const platform::Canvas& canvas = call.Image.GetCanvas();
  const platform::Rect& r = call.PlotRect;
  const int32_t width = r.Width() + 1;
  const int32_t height = r.Height() + 1;
  std::vector<platform::Color> pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int32_t y = r.top; y <= r.bottom; ++y) {
    for (int32_t x = r.left; x <= r.right; ++x) {
      const platform::Color c = canvas.Pixel(x, y);
      pixels.push_back(c == platform::clInvalid ? platform::clWhite : c);
    }
  }
  return platform::WriteBmp24(fileName, width, height, pixels) == 0;
}


// The point bitmap: written to the slot's dummy file where the plot keeps one, and stretched
// into the plot area. False after a message when the file could not be written.
bool ShowImagePointBitmap(const ImagePlotCall& call, platform::AtomicFileWriter& dummy,
                          platform::PaletteSurface& points) {
  if (call.KeepsDummyFiles()) {
    dummy.File().Bytes().Write(points.Bits(), points.Size());
    if (!dummy.Commit(platform::AtomicFileWriter::Durability::ScratchOnly)) {
      platform::ShowError("error during writing dummy bitmap file " + dummy.TargetPath());
      return false;
    }
  }
  call.Image.GetCanvas().StretchSurface(call.PlotRect, points, platform::CopyMode::Copy);
  call.Repaint();
  return true;
}

// Wiggles over the point-mode picture: the every-NthTrace traces inside the plot area.
void DrawImageWigglesOverPoints(const ImagePlotCall& call, platform::RecordFile& data) {
  ClearDisplayTrace();
  call.SeekFirstTrace(data);
  platform::Canvas& canvas = call.Image.GetCanvas();
  for (int32_t i = 1; i <= call.Traces; ++i) {
    const int64_t t = int64_t{call.FirstTraceIndex} + i;
    if (!call.InFile(t)) continue;
    shell::ReadTrace(data, shell::Traces.TraceBuffer, ImageHeader().NumberOfSamples);
    if (!call.ColumnInPlot(call.TraceColumn(t)) || !IsImageWiggleTrace(i)) continue;
    ProcessImageTrace(call, t);
    DrawWiggleTrace(canvas, ImageTraceGeometry(call, i));
  }
}

}  // namespace

int64_t ImagePlotCall::TraceColumn(int64_t t) const {
  const shell::FileHeaderGlobals& h = ImageHeader();
  const double distance = h.ProfileStart - PlotBlocks.BlockXMin[Slot] + static_cast<double>(t - 1) * h.TraceIncrement;
  const int32_t origin = PlotGlobals.Rotate90Degree ? PlotGlobals.PlotMarginTop : PlotGlobals.PlotMarginLeft;
  return int64_t{RoundToInt32(distance / PlotGlobals.XUnitsPerPixel[Slot])} + origin;
}

bool ImagePlotCall::InFile(int64_t t) const { return t >= 1 && t <= ImageHeader().NumberOfTraces; }

void ImagePlotCall::SeekFirstTrace(platform::RecordFile& data) const {
  shell::SeekRecord64(data, std::max(FirstTraceIndex, 0));
}

void PlotSectionToImage(int32_t mode, platform::Picture& image, ImageHost& host, bool fullHeader,
                        std::string& fileName, int32_t slot, PointColumnCache* columns) {
  if (fileName.empty() || slot < 1 || slot > DisplaySlotCount) return;
  PlotOptionGlobals& g = PlotGlobals;
  shell::FileHeaderGlobals& h = ImageHeader();
  if (g.XScale <= 0) g.XScale = 1;
  if (g.YScale <= 0) g.YScale = 1;
  g.PlotMarginLeft = 0;
  g.PlotMarginRight = 0;
  g.PlotMarginTop = 0;
  g.XStretchFactor = 1;
  g.YStretchFactor = 1;
  if (g.ShowAxis) {
    g.PlotMarginLeft = g.DefaultMarginLeft;
    if (g.DepthAxis) g.PlotMarginRight = g.DefaultMarginLeft;
    g.PlotMarginTop = g.DefaultMarginTop;
  }

  h.HeaderFileName = shell::HeaderFileNameFor(fileName);
  h.HeaderFileName4 = h.HeaderFileName;
  shell::ReadFileHeader(slot, fullHeader ? shell::HeaderModeAll : shell::HeaderModeKeepDisplay, 0);
  if (IsChecked(PlotOptionControls.AutoScale)) {
    float meanAmplitude = 0;
    shell::CalcMeanAmplitudeAndAutoScale(fileName, meanAmplitude, true,
                                         {true, IsChecked(PlotOptionControls.AutoScaleSymmetry)});
  }
  if (g.TraceHeaderDistances) h.ProfileStart = PlotBlocks.BlockXMin[slot];
  bool failed = false;
  CheckProfileLoaded(failed, fileName);
  if (failed) return;

  ImagePlotCall call{.Mode = mode, .Slot = slot, .Image = image, .Host = host, .FileName = fileName};
  call.FirstTraceIndex = TruncToInt32((PlotBlocks.BlockXMin[slot] - h.ProfileStart) / h.TraceIncrement);
  if (mode == 3) {
    g.YMinValues[slot] = g.YMinValues[5];
    g.YMaxValues[slot] = g.YMaxValues[5];
  }
  call.LastTraceIndex = TruncToInt32((PlotBlocks.BlockXMax[slot] - h.ProfileStart) / h.TraceIncrement);
  call.YMin = g.YMinValues[slot];
  call.YMax = g.YMaxValues[slot];
  call.FirstSample = TruncToInt32((call.YMin - h.StartTime) / h.TimeIncrement) + 1;
  call.LastSample = TruncToInt32((call.YMax - h.StartTime) / h.TimeIncrement) + 1;
  const int64_t traces = int64_t{call.LastTraceIndex} - call.FirstTraceIndex + 1;
  const int64_t samples = int64_t{call.LastSample} - call.FirstSample + 1;
  if (traces < 1 || samples < 1 || traces > INT32_MAX || samples > INT32_MAX) {
    platform::ShowError("plot range <= 0");
    return;
  }
  call.Traces = static_cast<int32_t>(traces);
  call.Samples = static_cast<int32_t>(samples);
  if (call.Traces > kMaxImagePixelModeTraces && g.PixelsPerTrace) {
    platform::ShowError("trace number > 32767");
    return;
  }

  if (!PrepareImageBitmap(call)) return;
  const int32_t recordLength = shell::TraceRecordLength();
  if (host.Height <= 4 || host.Width <= 0) {
    platform::ShowError("window too small");
    return;
  }
  const PointBitmapGeometry bitmap = PointBitmapGeometryOf(call.Traces, call.Samples, g.Rotate90Degree);
  if (!bitmap.Fits()) {
    platform::ShowError("bitmap too big - decrease plot size");
    return;
  }
  const bool pointMode = ImageInPointMode();
  const bool direct = !pointMode || g.TraceHeaderDistances;
  // Only the point bitmap of a point-mode pass needs the pixel buffer.
  platform::PaletteSurface points;
  if (!direct) {
    try {
      points.Resize(bitmap.Width, bitmap.Height, DummyBitmapFillIndex());
    } catch (const std::bad_alloc&) {
      platform::ShowError("bitmap too big - decrease plot size");
      return;
    }
  }

  const float xRange = std::fabs(PlotBlocks.BlockXMax[slot] - PlotBlocks.BlockXMin[slot]);
  if (g.PixelsPerTrace) {
    g.XStretchFactor = g.XPixelScale;
    g.YStretchFactor = g.YPixelScale;
    // The plot area is Width x XPixelScale pixels wide; the row padding is not shown.
    g.XUnitsPerPixel[slot] = xRange / (static_cast<float>(bitmap.Width) * g.XStretchFactor);
  } else {
    g.XStretchFactor = static_cast<float>(call.PlotRect.Width()) / static_cast<float>(bitmap.Stride);
    g.YStretchFactor = static_cast<float>(call.PlotRect.Height()) / static_cast<float>(bitmap.Height);
    g.XUnitsPerPixel[slot] = xRange / (static_cast<float>(bitmap.Stride) * g.XStretchFactor);
  }
  g.YUnitsPerPixel[slot] = (call.YMax - call.YMin) / (static_cast<float>(bitmap.Height) * g.YStretchFactor);
  if (g.Rotate90Degree) {
    // Distances run down the plot area and times across it.
    g.XUnitsPerPixel[slot] = xRange / static_cast<float>(call.PlotRect.Height());
    g.YUnitsPerPixel[slot] = (call.YMax - call.YMin) / static_cast<float>(call.PlotRect.Width());
  }
  if (g.NthTrace < 1) g.NthTrace = 1;
  if (g.FirstTrace < 1 || g.FirstTrace > g.NthTrace) g.FirstTrace = 1;

  const std::string dummyName = ImageSlotDummyFileName(slot);
  platform::AtomicFileWriter dummy;
  if (pointMode) {
    if (call.KeepsDummyFiles()) {
      int32_t imageSize = static_cast<int32_t>(bitmap.Size);
      int32_t width = bitmap.Width;
      int32_t height = bitmap.Height;
      WriteDummyBitmapHeader(imageSize, width, height, dummy, dummyName, failed);
      if (failed) return;
    }
    points.SetPalette(DummyBitmapColors());
    call.Repaint();
  }
  platform::Canvas& canvas = image.GetCanvas();
  canvas.pen.color = g.WiggleColor;
  if (g.EnergyDecay) PrepareImageEnergyDecay(call);

  platform::RecordFile data;
  data.Open(fileName, platform::OpenMode::ReadOnly, recordLength);
  if (call.FirstTraceIndex >= 1 && call.FirstTraceIndex <= h.NumberOfTraces) {
    shell::SeekRecord64(data, call.FirstTraceIndex);
  }
  const int32_t repaintInterval = g.NthTrace * kImageRepaintTraces;
  PointColumnCache* kept = direct ? nullptr : KeptImageColumns(call, columns);
  // The traces read are coloured on the parallel threads into the kept columns, or into the
  // point bitmap: column i - 1 of the plot's trace i (its row on a rotated display).
  std::optional<PointColumnBatch> batch;
  if (kept != nullptr) {
    batch.emplace(kept->Cells(), static_cast<size_t>(kept->Stride()), static_cast<int32_t>(kept->Stride()),
                  call.Samples, false, 0);
  } else if (!direct) {
    batch.emplace(points, call.Traces, call.Samples, g.Rotate90Degree, 0);
  }
  bool atTrace = true;  // the file stands at trace t (after kept traces it has to seek)
  ClearDisplayTrace();
  for (int32_t i = 1; i <= call.Traces; ++i) {
    const int64_t t = int64_t{call.FirstTraceIndex} + i;
    if (call.InFile(t)) {
      if (kept != nullptr && kept->Holds(t)) {
        atTrace = false;
        continue;
      }
      if (!atTrace) shell::SeekRecord64(data, t - 1);
      atTrace = true;
      shell::ReadTrace(data, shell::Traces.TraceBuffer, h.NumberOfSamples);
      if (direct) {
        DrawImageTraceDirectly(call, i, t, pointMode);
      } else {
        AddImagePointColumn(call, t, kept != nullptr ? kept->HoldColumn(t) : i - 1, *batch);
      }
    }
    if (direct && i % repaintInterval == 0) call.Repaint();
  }
  if (batch) batch->Flush();
  if (kept != nullptr) {
    const int64_t first = int64_t{call.FirstTraceIndex} + 1;
    kept->CopyInto(first, first + call.Traces - 1, points.Bits(), points.RowStride());
  }

  if (direct) {
    dummy.Abandon();
    if (call.KeepsDummyFiles() && !SaveImagePlotArea(call, dummyName)) platform::ShowError("error during writing dummy bitmap file " + dummyName);
  } else {
    if (!ShowImagePointBitmap(call, dummy, points)) return;
    if (g.ShowWiggle) DrawImageWigglesOverPoints(call, data);
  }

  DrawImageMarkers(call, data);
  DrawImageModeOverlays(call);
  DrawImageAxes(call);
  call.Repaint();
  data.Close();
  call.Repaint();
}

}  // namespace plot
