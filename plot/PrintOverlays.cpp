/*
 * Draws interpretation data on a printer page: picks, layer boundaries with depths and legend,
 * core bars and velocity adaptations. Each entry point copies scales, page range and data
 * rectangle from the ProfilePrintJob and its arguments into a view or style record, then leaves
 * most of the drawing to the picks, velocity and layer-show helpers. The job's page ranges are
 * indexed by window number, and its data rectangle must already be that of the window being
 * printed. All output goes to the one job.Canvas, so later drawing covers earlier drawing, and
 * pen, brush and font settings carry over from one step to the next.
 */
#include "plot/PrintOverlays.h"

#include <algorithm>
#include <cmath>

#include "pickfiles/LayerShowIo.h"
#include "pickfiles/PickMarks.h"
#include "pickfiles/PickState.h"
#include "plot/AdaptationDisplay.h"
#include "plot/CoreBarDisplay.h"
#include "plot/LayerShowColumns.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "plot/SectionPrint.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "velocity/AdaptationCurves.h"
#include "velocity/CoreBars.h"
#include "velocity/VelocityState.h"

namespace plot {
namespace {

void OverlayLine(platform::Canvas& canvas, platform::Point from, platform::Point to) {
  canvas.MoveTo(from.x, from.y);
  canvas.LineTo(to.x, to.y);
}

int32_t RoundOverlayPx(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// Both edges belong to the rectangle. The coordinates are compared in 64 bits, so a pick far off
// the page is rejected before PrintPicks narrows its position to int.
bool InsideDataRect(const ProfilePrintJob& job, int64_t x, int64_t y) {
  return x >= job.Left && x <= job.Right && y >= job.Top && y <= job.Bottom;
}

// The fill of one record's layers at pixel column x in the interpretation window: each layer
// with a depth from the trail's last column on, down from the layer above it (or the top of the
// window), in its colour and outlined in black.
void PrintLayerShowFill(ProfilePrintJob& job, const LayerShowTrail& trail, const picks::LayerShowRecord& record,
                        int32_t x, const LayerShowColumnStyle& style) {
  platform::Canvas& canvas = *job.Canvas;
  for (std::size_t k = 1; k <= static_cast<std::size_t>(picks::LayerShowLayers); ++k) {
    const float d = record.Layers[k].Depth;
    // A depth of 0 means that the record has no boundary for this layer: it gets no fill, and the
    // search below passes over it too.
    if (d == 0) continue;
    // Upper edge: the nearest layer above with a depth, else the top of the window.
    int32_t g = job.Top;
    // Layers are numbered from 1, so layer 1 finds none above it and keeps job.Top. With depths 2,
    // 0 and 5 in layers 1 to 3, layer 3 passes over layer 2 and starts at the row of depth 2.
    for (std::size_t j = k - 1; j >= 1; --j)
      if (record.Layers[j].Depth != 0) {
        g = style.DepthRows.Row(record.Layers[j].Depth);
        break;
      }
    const int32_t y = style.DepthRows.Row(d);
    const int32_t lastY = trail.LastDepthRow[k];
    // A strip needs a left side as well as a right one. Without an earlier column, or without an
    // earlier row for this layer, there is nothing to span yet, and a boundary at or below the
    // bottom on either side leaves the strip out.
    if (trail.LastColumn <= 0 || lastY <= 0 || y >= job.Bottom || lastY >= job.Bottom) continue;
    const platform::Color layerColor = shell::LayerShow.LayerShowColors[k];
    canvas.pen = {layerColor, 1, platform::PenStyle::Solid};
    canvas.brush = {layerColor, platform::BrushStyle::Solid};
    // The lower edge runs from the layer's last row to its present one, while the upper edge is
    // level at g, the row found in the present record.
    const platform::Point corners[] = {{trail.LastColumn, lastY}, {x, y}, {x, g}, {trail.LastColumn, g}};
    canvas.Polygon(corners);
    // Shapes drawn on this canvas afterwards would otherwise be filled with the layer's colour.
    canvas.brush.style = platform::BrushStyle::Clear;
  }
}

// The velocity section (the second profile) under a layer show filled with velocities: slot 1's
// range on the page over the interpretation window's time range and rectangle, with its colour
// bar at the right of the page. False when it could not be printed.
bool PrintLayerShowVelocities(ProfilePrintJob& job, float xPerPx, float yPerPx) {
  // The record carries the whole request, and its Failed member brings the result back. The x
  // range is that of window 1, while the rectangle is the job's current one.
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

// Each pick goes from data units to a pixel through the view, is dropped if it lies outside the
// data rectangle, and then gets its mark, code label and pair difference. A null canvas or an
// unusable scale ends the call before pen or brush is changed.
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
  // The negated comparison also catches NaN, which a test for <= 0 would let through.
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
      // `color` follows the pen's colour, so the pen is changed only where the code colour differs
      // from the one in use. This happens before the rectangle test, so picks off the page move
      // both together.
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
      // FarEnd lengthens each stroke at its end point only: with Half 4 and FarEnd 1 the first one
      // runs from (x - 4, y - 4) to (x + 5, y + 5).
      OverlayLine(canvas, {x - size.Half, y - size.Half}, {x + size.Half + size.FarEnd, y + size.Half + size.FarEnd});
      OverlayLine(canvas, {x - size.Half, y + size.Half}, {x + size.Half + size.FarEnd, y - size.Half - size.FarEnd});
    }
    if (style.ShowPickCode)
      canvas.TextOut(x + size.Half + 2, y - RoundOverlayPx(0.5 * canvas.TextHeight("H")), std::to_string(pick.Code));
    // Picks pair up as 1 and 2, 3 and 4, and so on; index i - 2 is the partner before this pick.
    // The difference hangs on the second pick, so it is left out when that one lies outside the
    // rectangle, and an odd last pick has none.
    if (picks::PickSets.DifferencePick && i > 1 && i % 2 == 0 && style.ShowPickDifferences)
      picks::DrawPickDifferences(canvas, x, y, view, picks.LineGraphValues[static_cast<std::size_t>(i - 2)], pick,
                                 style.UsePickDiffDistance);
  }
  canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
  canvas.pen.width = 1;
  canvas.pen.color = platform::clBlack;
}

// Chooses the records of the page, draws them in one pass, and adds the lines and the legend from
// the trail that the pass leaves. Abort is set but never cleared here, so the caller initialises
// it. The change table is read before the layer file is opened, hence also when opening fails.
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
  // `first` counts the records to skip, and the loop begins at first + 1 because records are
  // numbered from 1. With start 0, increment 0.5 and a page from 10 to 20, first is 20 and last is
  // 41, the records at 10 and 20. A page beginning before the file starts at record 1.
  int64_t first = std::max<int64_t>(0, static_cast<int64_t>((job.PageXStart[2] - start) / increment));
  int64_t last = static_cast<int64_t>(std::nearbyint((job.PageXEnd[2] - start) / increment)) + 1;
  // A continued banner takes one record more, so that a point beyond the right edge is there to be
  // pulled onto it in the loop.
  if (AxisPrintFlags.PrinterWithoutOffsets && job.BannerContinuation) ++last;
  last = std::min(last, records);

  platform::Canvas& canvas = *job.Canvas;
  const bool fillWithVelocities = style.FilledWithVelocities();
  // A velocity section that cannot be printed (its message is shown) leaves the layers to print.
  if (fillWithVelocities && !PrintLayerShowVelocities(job, XPerPx, YPerPx)) Abort = true;
  const platform::Rect& w1 = job.Window1Rect;
  LayerShowColumnStyle columns;
  columns.TimeLines = style.ShowPicks && job.Dialog.PrintLine;
  columns.DepthLines = job.Dialog.PrintLayerShow;
  columns.TimeRows = {w1.top, job.WindowYMin, YPerPx};
  columns.DepthRows = {job.Top, job.WindowYMin * job.DepthFactor, DepthYPerPx};
  columns.TimeCanvas = columns.DepthCanvas = &canvas;
  columns.UseColors = style.UseColors;
  columns.PlainColor = shell::Globals.SymbolFont.color;
  columns.ThickLineWidth = style.ThickLineWidth;
  columns.DepthPenFactor = std::max(1, PrinterMetrics.PrinterPenFactor);
  columns.DepthRowLimit = job.Bottom;
  columns.DepthInBlack = style.Fill;
  // Layer colours would cover the velocity section, so the two fills exclude each other; they also
  // need the depth lines to be switched on.
  const bool fill = style.Fill && !fillWithVelocities && columns.DepthLines;
  const bool banner = AxisPrintFlags.PrinterWithoutOffsets;

  LayerShowTrail trail;
  picks::LayerShowRecord record;
  for (int64_t i = first + 1; i <= last; ++i) {
    // A failed read ends the pass without setting Abort; lines and legend are still drawn from the
    // records read so far.
    if (!reader.ReadRecord(i, record)) break;
    // Computed from the record number rather than summed up, so rounding errors do not build up
    // along the profile.
    const float position = start + static_cast<float>(i - 1) * increment;
    int32_t x = w1.left + RoundOverlayPx((position - job.PageXStart[1]) / XPerPx);
    if (banner) {
      const int32_t width = RoundOverlayPx(increment / XPerPx);
      // On a banner the first record past the right edge is moved onto it, and one less than a
      // record's width before the left edge is moved just inside, so that the layers reach the
      // page borders.
      if (x > w1.right && trail.LastColumn <= w1.right) x = w1.right;
      else if (x < w1.left && x + width > w1.left) x = w1.left + 1;
    }
    // When several records fall on one pixel column, the later ones are skipped.
    if (x < w1.left || x > w1.right || x == trail.LastColumn) continue;
    // The fill comes first: it needs the trail as the previous column left it, and the marks of
    // this column must lie on top of it.
    if (fill) PrintLayerShowFill(job, trail, record, x, columns);
    DrawLayerShowColumn(trail, record, x, position, columns, Cod);
  }
  DrawLayerShowLines(trail, columns);
  canvas.font = shell::Globals.NumberFont;
  // The font has to be set before measuring. With a text height of 40 and 3 rows, a legend above
  // the data starts 160 pixels over job.Top.
  const int32_t h = canvas.TextHeight("X");
  const int32_t rows = LayerShowLegendRows(style.LegendRows);
  DrawLayerShowLegend(canvas, trail, style.LegendName,
                      LayerShowLegendOrigin(job.LegendPosition, job.Left, job.Top - h * (rows + 1), job.Top,
                                            job.Bottom, h, rows),
                      style.LegendSize, style.LegendRows);
  canvas.pen.color = shell::Globals.NumberFont.color;
  canvas.pen.width = 1;
}

// Starts from the display's core settings and replaces the geometry with that of the page.
// job.Canvas must be set, as it is used without a test. depthScale multiplies the window's y range
// whatever convertToTime says; 1 leaves the range as it is.
void PrintCoreData(ProfilePrintJob& job, float XPerPx, float YPerPx, float depthScale, bool convertToTime) {
  velocity::CoreBarView view = CoreBarDisplaySettings();
  view.XScale = XPerPx;
  view.YScale = YPerPx;
  view.XStart = job.PageXStart[1];
  view.XEnd = job.PageXEnd[1];
  view.FlipX = IsChecked(PlotOptionControls.FlipXAxis);
  view.YStart = job.WindowYMin * depthScale;
  view.YEnd = job.WindowYMax * depthScale;
  view.Left = job.Left;
  view.Top = job.Top;
  view.Clip = {job.Left, job.Top, job.Right, job.Bottom};
  view.ConvertToTime = convertToTime;
  const velocity::CoreTableState& cores = velocity::CoreTable;
  // A local copy of the chosen core and layer, so printing leaves the selection in the core table
  // as it was.
  velocity::CoreSelection selection{.Core = cores.SelectedCore, .Layer = cores.SelectedCoreLayer};
  velocity::DrawCoreBars(*job.Canvas, view, selection);
}

// Goes through the adaptation table, whose entries count from 1, and draws those set in `window`.
// job.Canvas must be set.
void PrintAdaptations(ProfilePrintJob& job, float XPerPx, float YPerPx, int32_t window) {
  const velocity::AdaptationState& a = velocity::Adaptations;
  for (int32_t n = 1; n <= a.AdaptationCount; ++n) {
    const velocity::AdaptationPointRecord& p = a.AdaptationTable.Points[static_cast<size_t>(n)];
    // Runs for entries of other windows too, so after the loop the units are those of the last
    // entry's window.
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
