// The 3D data interpretation window's cut plot: one cut of the cut grid or one 2D line read from
// its file, drawn in point mode into an image window. Columns are interpolated to fill the window
// or decimated to fit it, mapped to colours, optionally histogram-equalised or contrast-stretched,
// written into the window's 8-bit raster and stretched into the plot rectangle of the image; a
// cut of the grid shown point for point goes into the rectangle straight.
#include <QCheckBox>
#include <QImage>
#include <QScrollArea>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/ParallelParts.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/QtCanvas.h"
#include "plot/ColorMapping.h"
#include "plot/DisplayProcessing.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/ColorHistogram.h"
#include "threed/CutGeometry.h"
#include "threed/forms/CutPlotStretch.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {
namespace {

constexpr int64_t kMaxRasterBytes = 10000000;
constexpr int32_t kMaxImageWidth = 32767;
constexpr int32_t kMaxTraceValues = 65500;
// Palette indices 0..9 are the window's frame and background colours: data colour c is c + 10.
constexpr int32_t kColorIndexBase = 10;
constexpr uint8_t kNotDrawn = 255;
// The fewest plotted columns worth a part of their own.
constexpr int32_t kColumnsPerPart = 32;
// The fewest picture rows worth a part of their own.
constexpr int32_t kRowsPerPart = 32;
// Parts per thread: threads take parts as they come free, so a thread slowed by other work on
// the machine holds the rest up for a small part only.
constexpr int kPartsPerThread = 4;

int32_t Trunc(double x) { return static_cast<int32_t>(std::trunc(x)); }

// The whole raster stretched onto (left, top) .. (right, bottom) of the target, each target pixel
// taking the raster pixel it lies over.
void StretchRaster(const platform::PaletteSurface& raster, platform::PaletteSurface& target, const CutWindowRect& r) {
  const int32_t width = r.Right - r.Left;
  const int32_t height = r.Bottom - r.Top;
  if (width <= 0 || height <= 0 || raster.Width() <= 0 || raster.Height() <= 0) return;
  const int32_t x1 = std::max(r.Left, 0);
  const int32_t x2 = std::min(r.Right, target.Width());
  std::vector<int32_t> sourceX(static_cast<size_t>(std::max(0, x2 - x1)));
  for (int32_t x = x1; x < x2; ++x) {
    sourceX[static_cast<size_t>(x - x1)] = static_cast<int32_t>(int64_t{x - r.Left} * raster.Width() / width);
  }
  const int32_t y1 = std::max(r.Top, 0);
  const int32_t y2 = std::min(r.Bottom, target.Height());
  const int parts = std::clamp((y2 - y1) / kRowsPerPart, 1, kPartsPerThread * platform::ParallelWidth());
  platform::RunParallelParts(parts, [&](int part) {
    const auto first = y1 + static_cast<int32_t>(int64_t{y2 - y1} * part / parts);
    const auto end = y1 + static_cast<int32_t>(int64_t{y2 - y1} * (part + 1) / parts);
    int32_t lastSourceRow = -1;
    const uint8_t* lastRow = nullptr;
    for (int32_t y = first; y < end; ++y) {
      const auto sourceRow = static_cast<int32_t>(int64_t{y - r.Top} * raster.Height() / height);
      uint8_t* to = target.Bits() + static_cast<size_t>(target.Height() - 1 - y) * target.RowStride();
      // A raster row stretched over several picture rows is stretched once.
      if (sourceRow == lastSourceRow) {
        std::copy(lastRow + x1, lastRow + x2, to + x1);
        continue;
      }
      const uint8_t* from = raster.Bits() + static_cast<size_t>(raster.Height() - 1 - sourceRow) * raster.RowStride();
      for (int32_t x = x1; x < x2; ++x) to[x] = from[sourceX[static_cast<size_t>(x - x1)]];
      lastSourceRow = sourceRow;
      lastRow = to;
    }
  });
}

// Column values 1..n resampled by `factor` into out[1..n * factor]: each value followed by
// factor - 1 values on the way to the next, the last one repeated.
template <class Value>
void ResampleColumn(const Value* values, int32_t n, int32_t factor, std::vector<float>& out) {
  if (factor == 1) {
    for (int32_t s = 1; s <= n; ++s) out[static_cast<size_t>(s)] = static_cast<float>(values[s]);
    return;
  }
  for (int32_t s = 1; s <= n; ++s) {
    const auto base = static_cast<size_t>((s - 1) * factor);
    const Value step = s < n ? values[s + 1] - values[s] : Value{0};
    for (int32_t q = 1; q <= factor; ++q) {
      out[base + static_cast<size_t>(q)] =
          static_cast<float>(values[s]) + static_cast<float>(step) * static_cast<float>(q - 1) / static_cast<float>(factor);
    }
  }
}

}  // namespace

void TSnv3DAnalysis::ComputeAxisMargins(double y0) {
  QImage scratch(1, 1, QImage::Format_ARGB32);
  platform::QtCanvas canvas(scratch);
  canvas.font = shell::Globals.TextFont;
  const int32_t textHeight = canvas.TextHeight("X");
  canvas.font = shell::Globals.NumberFont;
  const int32_t numberHeight = canvas.TextHeight("0");
  const int32_t digit = canvas.TextWidth("0");
  const int32_t digits = std::abs(y0) >= 1000000 ? 10 : std::abs(y0) >= 10000 ? 8 : 6;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.DefaultMarginLeft = shell::RoundHalfEven(1.25 * textHeight) + digit * digits;
  g.DefaultMarginTop = shell::RoundHalfEven(1.5 * numberHeight) + shell::RoundHalfEven(1.25 * textHeight);
  ComputeColorBarWidth();
}

void TSnv3DAnalysis::ComputeColorBarWidth() {
  QImage scratch(1, 1, QImage::Format_ARGB32);
  platform::QtCanvas canvas(scratch);
  canvas.font = shell::Globals.NumberFont;
  Analysis3D.ColorBarWidth = 8 * canvas.TextWidth("0") + 40;
}

bool TSnv3DAnalysis::SizeWindowImage(CutPlotCall& call, int32_t columns, int32_t values) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const CutViewState& v = CutView;
  const bool windowsView = Analysis3D.WindowsMode;
  const int32_t boxWidth = call.Box->width();
  const int32_t boxHeight = call.Box->height();
  CutWindowRect& r = call.Rect;
  r.Left = v.PlotMarginLeft3D + v.WindowOffsetX;
  r.Top = g.PlotMarginTop + v.WindowOffsetY;
  int32_t width = 0;
  int32_t height = 0;
  const auto tooWide = [](double largestScale) {
    platform::ShowError("image size too big - max XScale-value: " + shell::FormatGeneral(largestScale, 6));
    return false;
  };
  if (g.PixelsPerTrace) {
    g.Rotate90Degree = false;
    r.Right = r.Left + shell::RoundHalfEven(columns * g.XPixelScale);
    r.Bottom = r.Top + shell::RoundHalfEven(values * g.YPixelScale) - g.PlotMarginBottom;
    width = windowsView ? boxWidth - 4
                        : shell::RoundHalfEven(columns * g.XPixelScale) + v.PlotMarginLeft3D + g.PlotMarginRight;
    if (width > kMaxImageWidth) {
      return tooWide(static_cast<double>(32000 - v.PlotMarginLeft3D - g.PlotMarginRight) / std::max(columns, 1));
    }
    height = windowsView ? boxHeight - 4 : shell::RoundHalfEven(values * g.YPixelScale) + g.PlotMarginTop;
  } else {
    r.Right = r.Left + shell::RoundHalfEven(g.XScale * (boxWidth - 4)) - v.PlotMarginLeft3D - g.PlotMarginRight;
    r.Bottom = r.Top + shell::RoundHalfEven(g.YScale * (boxHeight - 4)) - g.PlotMarginTop - g.PlotMarginBottom;
    width = windowsView ? boxWidth - 4 : shell::RoundHalfEven(g.XScale * (boxWidth - 4));
    if (width > kMaxImageWidth) return tooWide(32000.0 / std::max(boxWidth - 4, 1));
    if (boxHeight > 3) height = windowsView ? boxHeight - 4 : shell::RoundHalfEven(g.YScale * (boxHeight - 4));
  }
  if (!v.ZoomedPlot) {
    call.Image->setFixedSize(std::max(width, 1), std::max(height, 1));
    call.Image->DIBSurface().Clear();
  }
  return true;
}

void TSnv3DAnalysis::PlotCutInWindow(CutPlotCall& call) {
  Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const plot::PlotOptionControlState& options = plot::PlotOptionControls;
  v.CurrentCutPosition = a.XCutsMode ? v.CurrentPointX : a.YCutsMode ? v.CurrentPointY : v.CurrentPointTime;
  if (call.FileName.empty()) return;
  if (g.XScale <= 0) g.XScale = 1;
  if (g.YScale <= 0) g.YScale = 1;
  v.PlotMarginLeft3D = g.PlotMarginRight = g.PlotMarginTop = g.PlotMarginBottom = 0;
  if (g.ShowAxis) {
    ComputeAxisMargins(call.Y0);
    v.PlotMarginLeft3D = g.DefaultMarginLeft;
    (g.FlipYAxis ? g.PlotMarginBottom : g.PlotMarginTop) = g.DefaultMarginTop;
    if (g.DepthAxis && a.DepthAxisAllowed3D) g.PlotMarginRight = g.DefaultMarginLeft;
  }
  if (call.FromFile) {
    h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(call.FileName);
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplayAndRange, 3);
    call.X0 = h.ProfileStart;
    call.Y0 = h.StartTime;
    call.Dx = h.TraceIncrement;
    call.Dy = h.TimeIncrement;
  }
  // The sample count and interval serve the display processing of the cut's columns.
  const uint16_t savedSamples = h.NumberOfSamples;
  const float savedTimeIncrement = h.TimeIncrement;
  const auto restore = [&h, savedSamples, savedTimeIncrement, image = call.Image] {
    h.NumberOfSamples = savedSamples;
    h.TimeIncrement = savedTimeIncrement;
    image->update();
  };
  bool failed = false;
  plot::CheckProfileLoaded(failed, call.FileName);
  if (failed || call.Dx <= 0 || call.Dy <= 0) return restore();
  double xe = call.Xe;
  double ye = call.Ye;
  const double xs = call.Xs;
  const double ys = call.Ys;
  const int32_t firstColumn = FirstPlottedColumn(xs, call.X0, call.Dx);
  CutWindowRect& r = call.Rect;
  if (!g.PixelsPerTrace) {
    if (!SizeWindowImage(call, 0, 0)) return restore();
    if (call.SizeOnly) return restore();
  }
  if (!a.Primary3DFileLoaded && DistortionFree->isChecked()) {
    const double rd = ye - ys > 0 ? (xe - xs) / (ye - ys) : 0;
    const double rp = r.Bottom - r.Top > 0 ? static_cast<double>(r.Right - r.Left) / (r.Bottom - r.Top) : 0;
    if (rp > rd && rd > 0) xe = xs + rp / rd * (xe - xs);
    if (rd > rp && rp > 0) ye = ys + rd / rp * (ye - ys);
  }
  // Point mode fills the window by interpolating columns and values.
  const int32_t n = Trunc((xe - call.X0) / call.Dx) - firstColumn + 1;
  const int32_t m = Trunc((ye - call.Y0) / call.Dy) - Trunc((ys - call.Y0) / call.Dy) + 1;
  const bool pointMode = h.PlotMode == "Pointmode";
  int32_t ix = 1;
  int32_t iy = 1;
  if (plot::PlotOptionDialogControls.AutoInterpolation.Checked && !g.PixelsPerTrace && pointMode) {
    const PointInterpolation f = InterpolationFactorsFor(r.Right - r.Left, r.Bottom - r.Top, n, m, v.CutPointsY);
    ix = f.Ix;
    iy = f.Iy;
  }
  v.TraceInterpolationFactor = ix;
  v.SampleInterpolationFactor = iy;
  h.NumberOfSamples = static_cast<uint16_t>(std::clamp(v.CutPointsY, 0, kMaxTraceValues));
  const double dy = call.Dy / iy;
  const double dx = call.Dx / ix;
  h.TimeIncrement = static_cast<float>(dy);
  const int32_t lastColumn = Trunc((xe - call.X0) / dx);
  int32_t v1 = Trunc((ys - call.Y0) / dy) + 1;
  const int32_t v2 = Trunc((ye - call.Y0) / dy) + 1;
  const int32_t cols = lastColumn - FirstPlottedColumn(xs, call.X0, dx) + 1;
  const int32_t vals = v2 - v1 + 1;
  if (cols <= 0 || vals <= 0) {
    platform::ShowError("plot range <= 0");
    return restore();
  }
  if (g.PixelsPerTrace) {
    if (!SizeWindowImage(call, cols, vals)) return restore();
    if (call.SizeOnly) return restore();
  }
  if (call.Box->height() <= 4 || call.Box->width() <= 0) {
    platform::ShowError("window too small");
    return restore();
  }
  // Decimation to the plot rectangle.
  int32_t colStep = 1;
  int32_t valStep = 1;
  if (!g.PixelsPerTrace) {
    const int32_t across = (g.Rotate90Degree ? r.Bottom - r.Top : r.Right - r.Left) + 1;
    const int32_t down = (g.Rotate90Degree ? r.Right - r.Left : r.Bottom - r.Top) + 1;
    if (across > 0 && cols > across) colStep = cols / across;
    if (down > 0 && vals > down) valStep = vals / down;
  }
  v1 /= valStep;
  const int32_t rasterColumns = cols / colStep;
  const int32_t rasterRows = vals / valStep;
  const int32_t rasterWidth = g.Rotate90Degree ? rasterRows : rasterColumns;
  const int32_t rasterHeight = g.Rotate90Degree ? rasterColumns : rasterRows;
  const int64_t stride = (int64_t{rasterWidth} + 3) / 4 * 4;
  if (stride * rasterHeight > kMaxRasterBytes) {
    platform::ShowError("bitmap too big - decrease plot size");
    return restore();
  }
  const uint8_t background = options.UseBackgroundColorFor0Value.Checked ? kColorIndexBase : 0;
  const bool plotIntoDib = !(HistogramEqualization->isChecked() || ContrastStretching->isChecked());
  const float factorX = g.PixelsPerTrace ? g.XPixelScale : static_cast<float>(r.Right - r.Left) / static_cast<float>(stride);
  const float factorY =
      g.PixelsPerTrace ? g.YPixelScale : static_cast<float>(r.Bottom - r.Top) / static_cast<float>(rasterHeight);
  float& ux = v.WindowUnitsPerPixelX[static_cast<size_t>(call.UnitsWindow)];
  float& uy = v.WindowUnitsPerPixelY[static_cast<size_t>(call.UnitsWindow)];
  if (g.Rotate90Degree) {
    ux = static_cast<float>(std::abs(xe - xs) / (rasterHeight * factorY));
    uy = static_cast<float>((ye - ys) / (stride * factorX));
  } else {
    ux = static_cast<float>(std::abs(xe - xs) / (stride * factorX));
    uy = static_cast<float>((ye - ys) / (rasterHeight * factorY));
  }
  if (g.NthTrace < 1) g.NthTrace = 1;
  if (g.AutoInterpolation) g.Dewow = false;
  plot::ClearDisplayTrace();
  const int32_t values = v.CutPointsY;
  const bool showsAsItIs = valStep == 1 && plot::DisplayShowsTracesAsTheyAre(1, 1);
  // A cut of the grid shown as it is, neither interpolated nor turned, colours the picture
  // straight from the grid's whole values: the picture is the one the raster would give.
  if (plotIntoDib && showsAsItIs && !call.FromFile && pointMode && !g.TraceHeaderDistances && !g.Rotate90Degree &&
      ix == 1 && iy == 1 && cutGrid_.PointsX() == v.CutPointsX && cutGrid_.PointsY() == values) {
    // The table holds the grid's values where they are known.
    const CutGrid::ValueRange range = cutGrid_.KnownValueRange().value_or(CutGrid::ValueRange{INT16_MIN, INT16_MAX});
    plot::WholeValueColorIndices colours;
    colours.Take(0, 0, false, range.Min, range.Max);
    const CutRasterLayout layout{rasterWidth, rasterHeight, firstColumn, colStep, v1, kColorIndexBase, background};
    DrawCutStretched(cutGrid_, colours, layout, r, call.Image->DIBSurface());
    AnnotateCutWindow(call, xe, ye);
    return restore();
  }
  dpb_.Resize(rasterWidth, rasterHeight, background);
  std::vector<uint8_t> buffer;
  if (!plotIntoDib) buffer.assign(dpb_.Size(), kNotDrawn);

  // The columns: two neighbouring source columns, resampled by iy, and the plotted columns
  // between them. Without display processing, which works in the one trace buffer, and for a
  // cut of the grid the columns are plotted in parts side by side, each part with buffers of
  // its own.
  const int32_t traceValues = values * iy;
  platform::RecordFile file;
  if (call.FromFile) file.Open(call.FileName, platform::OpenMode::ReadOnly, shell::TraceRecordLength());
  std::vector<PlottedColumn> columns(static_cast<size_t>(cols) + 1);
  PlottedColumns plotted(firstColumn, ix, v.CutPointsX);
  for (int32_t k = 1; k <= cols; ++k) columns[static_cast<size_t>(k)] = plotted.Next(k);
  uint8_t* raster = plotIntoDib ? dpb_.Bits() : buffer.data();
  const auto plotColumns = [&](int32_t firstK, int32_t lastK, ColorHistogram& histogram) {
    const auto bufferSize = static_cast<size_t>(std::max(traceValues, values)) + 2;
    std::vector<float> first(bufferSize);
    std::vector<float> second(bufferSize);
    std::vector<float> mixed(bufferSize);
    std::vector<float> trace(static_cast<size_t>(values) + 2);
    // The display processing reads its trace from the trace buffer.
    float* shownBuffer = showsAsItIs ? mixed.data() : shell::Traces.TraceBuffer.data();
    plot::TraceColorMapping colors;
    std::vector<int32_t> indices(static_cast<size_t>(rasterRows));
    int32_t secondNeighbour = -1;
    const auto readColumn = [&](int32_t record, std::vector<float>& out) {
      std::fill(trace.begin(), trace.end(), 0.0F);
      if (record >= 0 && record < h.NumberOfTraces && file.Seek(record)) {
        shell::ReadTrace(file, std::span<float>(trace).subspan(1), values);
      }
      ResampleColumn(trace.data(), values, iy, out);
    };
    const auto gridColumn = [&](int32_t column, std::vector<float>& out) {
      ResampleColumn(cutGrid_.Column(column), std::min(values, cutGrid_.PointsY()), iy, out);
    };
    const auto loadNeighbours = [&](const PlottedColumn& column) {
      const int32_t source = column.Source;
      if (call.FromFile) {
        if (source >= 1) {
          readColumn(source - 1, first);
          readColumn(source, second);
        }
        return;
      }
      if (source < 1 || source > cutGrid_.PointsX()) return;
      // The second neighbour of the last load is the first of this one.
      if (source == secondNeighbour) {
        std::swap(first, second);
      } else {
        gridColumn(source, first);
      }
      secondNeighbour = -1;
      if (column.NextIsSame) {
        second = first;
      } else if (source < cutGrid_.PointsX()) {
        gridColumn(source + 1, second);
        secondNeighbour = source + 1;
      }
    };
    // A part begins with the neighbours of the last load at or before its first column.
    int32_t lastLoad = firstK;
    while (lastLoad > 1 && !columns[static_cast<size_t>(lastLoad)].Load) --lastLoad;
    if (lastLoad < firstK && columns[static_cast<size_t>(lastLoad)].Load) loadNeighbours(columns[static_cast<size_t>(lastLoad)]);
    for (int32_t k = firstK; k <= lastK; ++k) {
      const PlottedColumn& column = columns[static_cast<size_t>(k)];
      if (!column.Drawn) continue;
      if (column.Load) loadNeighbours(column);
      // A column on a grid column needs no interpolation.
      const float* shownColumn = first.data();
      if (!column.FirstOnly && column.Fraction != 0) {
        for (int32_t i = 1; i <= traceValues; ++i) {
          const auto at = static_cast<size_t>(i);
          shownBuffer[at] = first[at] + (second[at] - first[at]) * column.Fraction;
        }
        shownColumn = shownBuffer;
      }
      if (!pointMode || g.TraceHeaderDistances || k % colStep != 0) continue;
      if (showsAsItIs) {
        colors.Take({std::span<const float>(shownColumn, static_cast<size_t>(traceValues) + 1), {}, 0}, v1 + rasterRows,
                    0, 0, false);
      } else {
        if (shownColumn != shownBuffer) std::copy_n(shownColumn + 1, traceValues, shownBuffer + 1);
        const auto position = static_cast<float>(call.X0 + (firstColumn * ix + k - 1) * dx);
        plot::ApplyDisplayProcessing(1, traceValues, valStep, 1, position, k);
        const plot::DisplayProcessingState& display = plot::DisplayProcessing;
        colors.Take({display.DisplayTrace, {}, display.TraceNormalizationMax}, v1 + rasterRows, 0, 0, false);
      }
      colors.Map(v1, indices);
      const int32_t rc = k / colStep;
      for (int32_t i = 1; i <= rasterRows; ++i) {
        const int64_t sample = int64_t{i} * valStep + v1 - 1;
        if (sample < 1 || sample > traceValues) continue;
        const int32_t c = indices[static_cast<size_t>(i - 1)];
        if (!plotIntoDib) histogram.Count(c);
        const int32_t index = plotIntoDib ? c + kColorIndexBase : c;
        const int64_t offset = g.Rotate90Degree ? int64_t{rasterColumns - rc} * stride + (i - 1)
                                                : int64_t{rasterRows - i} * stride + (rc - 1);
        raster[offset] = static_cast<uint8_t>(index);
      }
    }
  };
  ColorHistogram histogram;
  // Parts take whole blocks of columns, so that no two write into the same bytes of a row.
  const int32_t blocks = (cols + kColumnsPerPart - 1) / kColumnsPerPart;
  const int parts =
      showsAsItIs && !call.FromFile ? std::clamp(blocks, 1, kPartsPerThread * platform::ParallelWidth()) : 1;
  std::vector<ColorHistogram> partHistograms(static_cast<size_t>(parts));
  platform::RunParallelParts(parts, [&](int part) {
    const auto firstBlock = static_cast<int32_t>(int64_t{blocks} * part / parts);
    const auto endBlock = static_cast<int32_t>(int64_t{blocks} * (part + 1) / parts);
    const int32_t firstK = 1 + firstBlock * kColumnsPerPart;
    const int32_t lastK = std::min(cols, endBlock * kColumnsPerPart);
    plotColumns(firstK, lastK, partHistograms[static_cast<size_t>(part)]);
  });
  for (const ColorHistogram& part : partHistograms) histogram.Add(part);
  if (!plotIntoDib) {
    if (HistogramEqualization->isChecked()) {
      EqualiseHistogram(histogram, buffer);
    } else {
      StretchContrast(histogram, buffer);
    }
    uint8_t* pixels = dpb_.Bits();
    for (size_t i = 0; i < buffer.size(); ++i) {
      pixels[i] = buffer[i] == kNotDrawn ? 0 : static_cast<uint8_t>(buffer[i] + kColorIndexBase);
    }
  }
  StretchRaster(dpb_, call.Image->DIBSurface(), r);
  AnnotateCutWindow(call, xe, ye);
  restore();
}

}  // namespace threed
