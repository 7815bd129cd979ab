#include "plot/PrintOverlays.h"

#include <algorithm>
#include <cmath>

#include "picks/LayerShowIo.h"
#include "picks/PickMarks.h"
#include "picks/PickState.h"
#include "plot/PlotState.h"
#include "plot/SectionPrint.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "plot/AdaptationDisplay.h"
#include "velocity/AdaptationCurves.h"
#include "velocity/VelocityState.h"

namespace plot {
namespace {

void OverlayLine(platform::Canvas& canvas, platform::Point from, platform::Point to) {
  canvas.MoveTo(from.x, from.y);
  canvas.LineTo(to.x, to.y);
}

int32_t RoundOverlayPx(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

bool InsideDataRect(const ProfilePrintJob& job, int64_t x, int64_t y) {
  return x >= job.Left && x <= job.Right && y >= job.Top && y <= job.Bottom;
}

// What one layer-show print remembers per layer while it walks along the records.
struct LayerShowPrintState {
  ProfilePrintJob& job;
  const LayerShowPrintStyle& style;
  const picks::ConstructionChangeTable& cod;
  bool printLine = true;
  bool printInterpretation = true;
  int32_t lastX = 0;
  std::array<int32_t, picks::LayerShowLayers + 1> lastProfileY{};
  std::array<int32_t, picks::LayerShowLayers + 1> lastDepthY{};
  std::array<std::string, picks::LayerShowLayers + 1> legendText{};
  float xPerPx = 1, yPerPx = 1, depthYPerPx = 1;
};

// One record's layers at pixel column x: boundaries in window 1, depths (filled with `fill`) in
// the interpretation window, and the legend texts of the layers met.
void PrintLayerShowColumn(LayerShowPrintState& st, const picks::LayerShowRecord& record, int32_t x, float position,
                          bool fill) {
  ProfilePrintJob& job = st.job;
  platform::Canvas& canvas = *job.Canvas;
  const platform::Rect& w1 = job.Window1Rect;
  const int32_t penFactor = std::max(1, PrinterMetrics.PrinterPenFactor);
  for (int32_t k = 1; k <= picks::LayerShowLayers; ++k) {
    const picks::LayerEntry& entry = record.Layers[static_cast<std::size_t>(k)];
    const float t = entry.Time;
    const float d = entry.Depth;
    const platform::Color layerColor = shell::LayerShow.LayerShowColors[static_cast<std::size_t>(k)];
    if (!fill) {
      if (t != 0 && st.style.ShowPicks && st.printLine) {
        canvas.pen.width = st.style.ThickLineWidth;
        const int32_t y = w1.top + RoundOverlayPx((t - job.WindowYMin) / st.yPerPx);
        if (y < w1.bottom && st.lastProfileY[k] < w1.bottom)
          canvas.pen.color = st.style.UseColors ? layerColor : shell::Globals.SymbolFont.color;
        if (x != st.lastX && st.lastX > 0 && st.lastProfileY[k] > 0)
          OverlayLine(canvas, {st.lastX, st.lastProfileY[k]}, {x, y});
        if (x != st.lastX || st.lastX == 0) st.lastProfileY[k] = y;
      } else if (t == 0) {
        st.lastProfileY[k] = 0;
      }
    }
    if (d != 0 && st.printInterpretation) {
      // Upper edge: the nearest layer above with a depth, else the top of the window.
      int32_t g = job.Top;
      for (int32_t j = k - 1; j >= 1; --j)
        if (record.Layers[static_cast<std::size_t>(j)].Depth != 0) {
          g = job.Top + RoundOverlayPx((record.Layers[static_cast<std::size_t>(j)].Depth -
                                        job.WindowYMin * job.DepthFactor) / st.depthYPerPx);
          break;
        }
      const platform::Color color = st.style.Fill ? platform::clBlack : layerColor;
      canvas.pen.color = color;
      canvas.pen.width = (shell::LayerShow.LayerThickFlags[static_cast<std::size_t>(k)] != 0 ? st.style.ThickLineWidth : 1) *
                         penFactor;
      canvas.pen.style = shell::LayerShow.LayerDashFlags[static_cast<std::size_t>(k)] != 0 ? platform::PenStyle::Dash
                                                                                           : platform::PenStyle::Solid;
      canvas.font.color = color;
      const int32_t y = job.Top + RoundOverlayPx((d - job.WindowYMin * job.DepthFactor) / st.depthYPerPx);
      if (x != st.lastX && st.lastX > 0 && st.lastDepthY[k] > 0 && y < job.Bottom && st.lastDepthY[k] < job.Bottom) {
        if (fill) {
          const platform::Pen pen = canvas.pen;
          canvas.pen.width = 1;
          canvas.pen.color = layerColor;
          canvas.brush = {layerColor, platform::BrushStyle::Solid};
          const platform::Point corners[] = {{st.lastX, st.lastDepthY[k]}, {x, y}, {x, g}, {st.lastX, g}};
          canvas.Polygon(corners);
          canvas.brush.style = platform::BrushStyle::Clear;
          canvas.pen = pen;
          canvas.pen.color = platform::clBlack;
        }
        OverlayLine(canvas, {st.lastX, st.lastDepthY[k]}, {x, y});
      }
      if (!fill && (x != st.lastX || st.lastX == 0)) st.lastDepthY[k] = y;
    } else if (!fill) {
      st.lastDepthY[k] = 0;
    }
    canvas.pen.style = platform::PenStyle::Solid;
    if (!fill && (t != 0 || (d != 0 && st.printInterpretation)))
      picks::GetConstructionChangeText(k, position, st.legendText[static_cast<std::size_t>(k)], st.cod);
  }
}

void PrintLayerShowLegend(LayerShowPrintState& st) {
  ProfilePrintJob& job = st.job;
  platform::Canvas& canvas = *job.Canvas;
  const LayerShowPrintStyle& style = st.style;
  if (style.LegendName.empty()) return;
  canvas.font = shell::Globals.NumberFont;
  const int32_t h = canvas.TextHeight("X");
  const int32_t columnWidth = style.LegendSize * canvas.TextWidth("X");
  const int32_t rows = style.LegendRows < 1 ? 3 : style.LegendRows;
  canvas.brush.style = platform::BrushStyle::Clear;
  int32_t n = 0;
  for (int32_t j = 1; j <= picks::LayerShowLayers && n < 100; ++j) {
    const std::string& text = st.legendText[static_cast<std::size_t>(j)];
    if (text.empty()) continue;
    const int32_t c = n / rows;
    const int32_t r = n % rows;
    int32_t x = 0;
    int32_t y = 0;
    switch (job.LegendPosition) {
      case 1: x = c * columnWidth + job.Left + 10; y = r * h + job.Top + 2; break;
      case 2: x = c * columnWidth + job.Left + 10; y = job.Bottom - h * (rows - r); break;
      default: x = c * columnWidth + job.Left + 5; y = job.Top - h * (rows - r + 1); break;
    }
    const std::string name = style.LegendName + std::to_string(j) + "  ";
    canvas.font.color = shell::LayerShow.LayerShowColors[static_cast<std::size_t>(j)];
    canvas.TextOut(x, y, name);
    canvas.font.color = platform::clBlack;
    canvas.TextOut(x + canvas.TextWidth(name) + 10, y, text);
    ++n;
  }
  canvas.brush.style = platform::BrushStyle::Solid;
}

// The velocity section (the second profile) under a layer show filled with velocities: slot 1's
// range on the page over the interpretation window's time range and rectangle, with its colour
// bar at the right of the page. False when it could not be printed.
bool PrintLayerShowVelocities(ProfilePrintJob& job, float xPerPx, float yPerPx) {
  SecondProfilePrint velocities;
  velocities.FastPrint = job.Dialog.FastPrint;
  velocities.PlotRect = {job.Left, job.Top, job.Right, job.Bottom};
  velocities.PlotWidthPx = job.Right - job.Left;
  velocities.PlotHeightPx = job.Bottom - job.Top;
  velocities.XMin = job.PageXStart[1];
  velocities.XMax = job.PageXEnd[1];
  velocities.YMin = job.WindowYMin;
  velocities.YMax = job.WindowYMax;
  velocities.XUnitsPerPixel = xPerPx;
  velocities.YUnitsPerPixel = yPerPx;
  velocities.WiggleFactor = job.PrintToScreenRatio;
  velocities.ColorBar = job.ShowColorBar;
  velocities.ColorBarWidthCm = job.PrintColorBarWidth;
  velocities.ColorBarStartPx = job.PageWidthPx;
  velocities.ColorBarOffsetPx = job.LeftOffsetPx;
  velocities.LastPage = job.Page == PrintSettings.PrintPageCount;
  PrintSectionViaBitmap(*job.Canvas, velocities);
  return !velocities.Failed;
}

}  // namespace

void PrintPicks(ProfilePrintJob& job, int32_t count, picks::TotalLineGraphRecord& picks,
                const picks::PickPlotStyle& style, int32_t window) {
  if (job.Canvas == nullptr) return;
  platform::Canvas& canvas = *job.Canvas;
  const PlotOptionGlobals& g = PlotGlobals;
  const shell::GlobalSettingsState& settings = shell::GlobalSettings;
  float f1 = 1, f2 = 1;
  shell::ShortString unit;
  GetVelocityUnitAndFactors(f1, f2, unit, false);

  picks::PickWindowView view;
  view.DistanceStart = job.PageXStart[window];
  view.DistancePerPixel = job.XPerPx;
  view.TimeStart = job.WindowYMin;
  view.TimeEnd = job.WindowYMax;
  view.TimePerPixel = job.YPerPx;
  view.MarginLeft = job.Left;
  view.MarginTop = job.Top;
  view.Rotate90Degree = g.Rotate90Degree;
  view.FlipYAxis = g.FlipYAxis;
  view.Velocity = g.DepthAxisVelocity * f1;
  view.UseReductionVelocity = g.UseReductionVelocity;
  view.ShotPosition = shell::FileHeader.ShotPosition;
  if (!(view.DistancePerPixel > 0) || !(view.TimePerPixel > 0)) return;

  platform::Color color = style.PickColor;
  const picks::PickMarkSize size = picks::SetUpPickMarkPen(canvas, color);
  canvas.brush.style = style.PickCodeTransparent ? platform::BrushStyle::Clear : platform::BrushStyle::Solid;
  const bool rotated = g.Rotate90Degree;
  const int32_t n = picks::ValidPickCount(count, picks);
  for (int32_t i = 1; i <= n; ++i) {
    const picks::LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<std::size_t>(i - 1)];
    const picks::PickPixel p = picks::PickPixelOf(view, pick.Distance, picks::DisplayTimeOf(view, pick));
    if (settings.PickUseCode && style.UseLayerShowColors) {
      const platform::Color codeColor =
          shell::LayerShow.LayerShowColors[static_cast<std::size_t>(picks::LayerShowColorIndexOfCode(pick.Code))];
      if (codeColor != color) {
        color = codeColor;
        canvas.pen.color = color;
      }
    }
    if (!InsideDataRect(job, p.x, p.y)) continue;
    const int x = static_cast<int>(p.x);
    const int y = static_cast<int>(p.y);
    if (shell::GlobalSettingsControls.PickSymbols.ItemIndex != 0) {
      if (rotated) OverlayLine(canvas, {x, y - size.Half}, {x, y + size.Half});
      else OverlayLine(canvas, {x - size.Half, y}, {x + size.Half, y});
    } else {
      OverlayLine(canvas, {x - size.Half, y - size.Half}, {x + size.Half + size.FarEnd, y + size.Half + size.FarEnd});
      OverlayLine(canvas, {x - size.Half, y + size.Half}, {x + size.Half + size.FarEnd, y - size.Half - size.FarEnd});
    }
    if (style.ShowPickCode)
      canvas.TextOut(x + size.Half + 2, y - RoundOverlayPx(0.5 * canvas.TextHeight("H")), std::to_string(pick.Code));
    if (picks::PickSets.DifferencePick && i > 1 && i % 2 == 0 && style.ShowPickDifferences)
      picks::DrawPickDifferences(canvas, x, y, view, picks.LineGraphValues[static_cast<std::size_t>(i - 2)], pick,
                                 style.UsePickDiffDistance);
  }
  canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
  canvas.pen.width = 1;
  canvas.pen.color = platform::clBlack;
}

void PrintLayerShow(ProfilePrintJob& job, const std::string& fileName, float XPerPx, float YPerPx, float DepthYPerPx,
                    bool& Abort, picks::ConstructionChangeTable& Cod, const LayerShowPrintStyle& style) {
  if (fileName.empty() || job.Canvas == nullptr) return;
  picks::ReadConstructionChangeTable(picks::ConstructionChangeFileName(fileName), Cod);
  picks::LayerShowReader reader;
  if (reader.Open(fileName) != picks::LayerShowOpenResult::Opened) {
    Abort = true;
    return;
  }
  const float increment = reader.Header().Increment;
  const float start = reader.Header().StartPosition;
  const int64_t records = reader.RecordCount();
  int64_t first = std::max<int64_t>(0, static_cast<int64_t>((job.PageXStart[2] - start) / increment));
  int64_t last = static_cast<int64_t>(std::nearbyint((job.PageXEnd[2] - start) / increment)) + 1;
  if (AxisPrintFlags.PrinterWithoutOffsets && job.BannerContinuation) ++last;
  last = std::min(last, records);

  platform::Canvas& canvas = *job.Canvas;
  canvas.pen.color = shell::Globals.NumberFont.color;
  canvas.pen.width = style.ThickLineWidth;
  const bool fillWithVelocities = style.FilledWithVelocities();
  // A velocity section that cannot be printed (its message is shown) leaves the layers to print.
  if (fillWithVelocities && !PrintLayerShowVelocities(job, XPerPx, YPerPx)) Abort = true;
  LayerShowPrintState st{job, style, Cod};
  st.printLine = job.Dialog.PrintLine;
  st.printInterpretation = job.Dialog.PrintLayerShow;
  st.xPerPx = XPerPx;
  st.yPerPx = YPerPx;
  st.depthYPerPx = DepthYPerPx;
  const platform::Rect& w1 = job.Window1Rect;
  const bool banner = AxisPrintFlags.PrinterWithoutOffsets;

  picks::LayerShowRecord record;
  for (int64_t i = first + 1; i <= last; ++i) {
    if (!reader.ReadRecord(i, record)) break;
    const float position = start + static_cast<float>(i - 1) * increment;
    int32_t x = w1.left + RoundOverlayPx((position - job.PageXStart[1]) / XPerPx);
    if (banner) {
      const int32_t width = RoundOverlayPx(increment / XPerPx);
      if (x > w1.right && st.lastX <= w1.right) x = w1.right;
      else if (x < w1.left && x + width > w1.left) x = w1.left + 1;
    }
    if (x < w1.left || x > w1.right || x == st.lastX) continue;
    if (style.Fill && !fillWithVelocities) PrintLayerShowColumn(st, record, x, position, true);
    PrintLayerShowColumn(st, record, x, position, false);
    st.lastX = x;
  }
  PrintLayerShowLegend(st);
  canvas.pen.color = shell::Globals.NumberFont.color;
  canvas.pen.width = 1;
}

void PrintAdaptations(ProfilePrintJob& job, float XPerPx, float YPerPx, int32_t window) {
  const velocity::AdaptationState& a = velocity::Adaptations;
  for (int32_t n = 1; n <= a.AdaptationCount; ++n) {
    const velocity::AdaptationPointRecord& p = a.AdaptationTable.Points[static_cast<size_t>(n)];
    UseUnitsOfDisplaySlot(p.Window);
    if (p.Window != window) continue;
    velocity::AdaptationWindowView view = AdaptationDisplaySettings();
    view.XScale = XPerPx;
    view.YScale = YPerPx;
    view.XStart = job.PageXStart[static_cast<size_t>(window)];
    view.YStart = job.WindowYMin;
    view.YEnd = job.WindowYMax;
    view.TraceIncrement = shell::FileHeader.TraceIncrement;
    view.MarginLeft = job.Left;
    view.MarginTop = job.Top;
    view.Bounds = {job.Left, job.Top, job.Right, job.Bottom};
    velocity::DrawAdaptationCurve(*job.Canvas, view, {p.Kind, p.Position, p.Time, p.Velocity, p.Angle, p.Radius,
                                                      p.Width, n},
                                  true);
  }
}

}  // namespace plot
