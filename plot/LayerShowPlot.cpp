/*
 * Draws a layer show into two images: boundary times over the time section, and boundary depths
 * into a target image scaled by the depth-axis velocity. PlotLayerShow writes the target slot's
 * ranges and scale to PlotGlobals, clears the target and puts the optional velocity section at the
 * bottom. DrawLayerShowRecords then reads the records and adds columns, lines, fill, axes and
 * legend; work copies and comment markers come last. The steps share a LayerShowTarget but take
 * their scales from PlotGlobals, so these must be set first. The drawing order matters because the
 * plain fill finds boundaries by reading pixels back.
 */
#include "plot/LayerShowPlot.h"

#include <algorithm>
#include <cmath>

#include "pickfiles/LayerShowIo.h"
#include "pickfiles/PickState.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "plot/Axis.h"
#include "plot/AxisTitles.h"
#include "plot/LayerShowColumns.h"
#include "plot/LayerShowVelocities.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "plot/SectionOverlays.h"
#include "plot/Units.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace plot {
namespace {

// The target image's plot area and what its drawing steps share.
struct LayerShowTarget {
  // Both references are borrowed from the caller of PlotLayerShow, so a target must not outlive
  // that call.
  const LayerShowPlotRequest& request;
  platform::Picture& image;
  int32_t marginTop = 0;
  int32_t width = 0;   // of the plot area
  int32_t height = 0;
  double q = 1;        // depth per time unit of the source
};

// Rounds by the current floating-point mode, by default halves to the even neighbour: 0.5 gives 0
// and 1.5 gives 2.
int32_t RoundPx(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// The distance axis above the plot area, the depth axis at its left and, with the depth axis
// switched on, a second vertical axis at its right: elevations or the depths again.
void DrawLayerShowAxes(const LayerShowTarget& t) {
  PlotOptionGlobals& g = PlotGlobals;
  const auto tSlot = static_cast<std::size_t>(t.request.TargetSlot);
  const auto sSlot = static_cast<std::size_t>(t.request.SourceSlot);
  platform::Canvas& canvas = t.image.GetCanvas();
  const int32_t left = g.PlotMarginLeft;
  float xIncrement = g.AxisIncrementX[sSlot];
  DrawAxis(canvas,
           {.X0 = left, .Y0 = t.marginTop - 5, .Width = t.width, .Height = t.height,
            .MinValue = static_cast<float>(g.ShownXMinValues[tSlot]), .MaxValue = static_cast<float>(t.request.SourceXMax),
            .Side = -1, .Horizontal = true, .ShowLabels = t.request.DistanceAxisLabels, .Grid = t.request.Grid,
            .Title = shell::FileHeader.XAxisText, .MarginX = left, .MarginY = t.marginTop},
           g.XUnitsPerPixel[tSlot], xIncrement);
  std::string title = g.DepthAxisText;
  BuildDepthAxisTitle(title, false, 2);
  // A manual increment counts only when it is above 0. Otherwise the time increment is turned into
  // depth with the same factor as the ranges: 20 time units with q = 0.05 give a step of 1.
  const float manual = IsChecked(PlotOptionControls.ManualAxisIncrements) && g.AxisIncrementZ > 0
                           ? g.AxisIncrementZ
                           : static_cast<float>(g.AxisIncrementY[tSlot] * t.q);
  const auto yMin = static_cast<float>(g.ShownYMinValues[tSlot]);
  const auto yMax = static_cast<float>(g.ShownYMaxValues[tSlot]);
  const float yPerPx = g.YUnitsPerPixel[tSlot];
  float increment = manual;
  DrawAxis(canvas,
           {.X0 = left - 5, .Y0 = t.marginTop, .Width = t.width, .Height = t.height, .MinValue = yMin,
            .MaxValue = yMax, .Side = 1, .Horizontal = false, .Grid = t.request.Grid, .Title = title,
            .MarginX = left, .MarginY = t.marginTop},
           yPerPx, increment);
  // This switch governs only the second vertical axis; the left one is already drawn.
  if (!g.DepthAxis) return;
  AxisRequest right{.X0 = left + t.width + 5, .Y0 = t.marginTop, .Width = t.width, .Height = t.height,
                    .MinValue = yMin, .MaxValue = yMax, .Side = -1, .Horizontal = false, .Title = title,
                    .MarginX = left, .MarginY = t.marginTop};
  // Elevation falls as depth grows, so the limits swap roles and the direction is reversed. With
  // reference 100 and depths 0 to 30 the axis covers 70 to 100, with 100 at the top.
  if (IsCheckedAndEnabled(PlotOptionControls.ElevationAxis) && !g.Rotate90Degree) {
    float reference = 0;
    shell::TextToSingle(PlotOptionControls.ElevationReferenceEdit.Text, reference);
    right.MinValue = reference - yMax;
    right.MaxValue = reference - yMin;
    right.Direction = -1;
    std::string elevation = g.DepthAxisText;
    BuildDepthAxisTitle(elevation, false, 1);
    right.Title = elevation;
  }
  // Set again so that the right axis starts from the same increment, whatever the first call left
  // in the variable.
  increment = manual;
  DrawAxis(canvas, right, yPerPx, increment);
}

// Each layer of the plot area filled with the colour of the boundary below it: in every pixel
// column a run of background pixels that ends at a pixel of another colour takes that colour,
// and the boundary pixel becomes black.
void FillLayersPlain(const LayerShowTarget& t) {
  platform::Canvas& canvas = t.image.GetCanvas();
  const platform::Color background = PlotGlobals.TotalBackgroundColor;
  const int32_t left = PlotGlobals.PlotMarginLeft;
  const int32_t bottom = t.marginTop + t.height;
  for (int32_t x = left; x < left + t.width; ++x) {
    // First row not yet filled. With the plot area starting at row 40 and a red pixel at row 60,
    // rows 40 to 59 turn red, row 60 black, and the next run starts at 61. In a boundary two
    // pixels thick the second pixel has an empty run and just turns black. A run that reaches the
    // bottom without a boundary keeps the background.
    int32_t runStart = t.marginTop;
    for (int32_t y = t.marginTop; y < bottom; ++y) {
      const platform::Color pixel = canvas.Pixel(x, y);
      // An invalid pixel is treated like background: it neither ends the run nor lends it a
      // colour.
      if (pixel == background || pixel == platform::clInvalid) continue;
      for (int32_t r = runStart; r < y; ++r) canvas.SetPixel(x, r, pixel);
      canvas.SetPixel(x, y, platform::clBlack);
      runStart = y + 1;
    }
  }
}

// The comment markers of the source slot's profile along the top of the depth image.
void DrawLayerShowMarkers(const LayerShowTarget& t) {
  PlotOptionGlobals& g = PlotGlobals;
  const int32_t source = t.request.SourceSlot;
  const auto tSlot = static_cast<std::size_t>(t.request.TargetSlot);
  const std::string& dataFile = shell::FileHeader.DataFileNames[static_cast<std::size_t>(source)];
  if (dataFile.empty()) return;
  // The global top margin is exchanged for the depth image's own while the markers are drawn, and
  // put back at the end.
  const int32_t savedTop = g.PlotMarginTop;
  g.PlotMarginTop = t.marginTop;
  // Must come before the file is opened, because the record length, the trace count and the marker
  // mode below belong to the source profile's header.
  shell::ReadListedFileHeader(source);
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  platform::RecordFile file;
  if (file.Open(platform::ResolvePathIgnoringCase(dataFile).value_or(dataFile), platform::OpenMode::ReadOnly,
                shell::TraceRecordLength())) {
    for (int32_t i = 1; i <= h.NumberOfTraces; ++i) {
      // Traces are read one after the other into the shared trace buffer, whose former content is
      // lost. A failed read ends the loop and keeps the markers drawn so far.
      if (!shell::ReadTrace(file, shell::Traces.TraceBuffer, h.NumberOfSamples)) break;
      const int32_t marker = shell::Traces.TraceHeader.Marker;
      // Markers above 100 are drawn in every mode, other non-zero ones only with FormatMarkerMode
      // 1: marker 5 needs that mode, marker 101 does not.
      if (marker > 100 || (h.FormatMarkerMode == 1 && marker != 0))
        DrawTraceCommentMarker(t.image, i, source, t.height, g.ShownXMinValues[tSlot], t.request.SourceXMax,
                               g.XUnitsPerPixel[tSlot]);
    }
    file.Close();
  }
  // Also reached when the file could not be opened; the markers are then left out without a
  // message.
  file.ClearIoResult();
  g.PlotMarginTop = savedTop;
}

// Gives the work picture the image's size and copies the pixels one to one. A missing picture is
// skipped, so a request without a source image works; an empty image only passes on its size.
void CopyToWork(platform::Picture* image, platform::Picture* work) {
  if (image == nullptr || work == nullptr) return;
  const int w = image->Width();
  const int h = image->Height();
  work->SetSize(w, h);
  if (w > 0 && h > 0) work->GetCanvas().StretchCopy({0, 0, w, h}, image->GetCanvas(), {0, 0, w, h}, platform::CopyMode::Copy);
}

// Steps 7 .. 15 of the drawing, on a cleared and scaled target: the layer show's records in view.
bool DrawLayerShowRecords(LayerShowTarget& t, picks::ConstructionChangeTable& table) {
  const LayerShowPlotRequest& r = t.request;
  PlotOptionGlobals& g = PlotGlobals;
  const auto sSlot = static_cast<std::size_t>(r.SourceSlot);
  const auto tSlot = static_cast<std::size_t>(r.TargetSlot);
  const std::string codFile = picks::ConstructionChangeFileName(r.FileName);
  if (!platform::FileExists(platform::ResolvePathIgnoringCase(codFile).value_or(codFile))) {
    platform::ShowError("error during opening CODE-file " + codFile);
    return false;
  }
  // The table has to be filled before the loop, since each column is drawn with it.
  picks::ReadConstructionChangeTable(platform::ResolvePathIgnoringCase(codFile).value_or(codFile), table);
  picks::LayerShowReader reader;
  const picks::LayerShowOpenResult opened = reader.Open(r.FileName);
  if (opened == picks::LayerShowOpenResult::Unreadable) {
    platform::ShowError("error during opening layershow-file " + r.FileName);
    return false;
  }
  // Published before the increment is judged, so the header is available even when the show is
  // refused for it.
  picks::LayerShows.Header = reader.Header();
  if (opened == picks::LayerShowOpenResult::BadIncrement) {
    platform::ShowError("traceincrement <= 0 - please change increment of layer-show");
    return false;
  }
  const float start = reader.Header().StartPosition;
  const float increment = reader.Header().Increment;
  // Zero-based index of the first record in range, cut off at 0 if the show starts further right.
  // With start 0, increment 0.5 and a range of 10 to 20, first is 20 and last is 41, so the loop
  // runs over records 21 to 41 at positions 10 to 20.
  const int64_t first = std::max<int64_t>(0, static_cast<int64_t>((g.XMinValues[sSlot] - start) / increment));
  const int64_t last = std::min<int64_t>(
      static_cast<int64_t>(std::nearbyint((g.XMaxValues[sSlot] - start) / increment)) + 1, reader.RecordCount());
  if (first > reader.RecordCount()) {
    platform::ShowError("error during reading from file " + r.FileName);
    return false;
  }
  // With a plain fill the axes have to wait: their pixels inside the plot area would be taken for
  // boundaries.
  const bool plainFill = r.Style.Fill && !r.Style.FillWithVelocities;
  if (g.ShowAxis && !plainFill) DrawLayerShowAxes(t);

  LayerShowColumnStyle columns;
  columns.TimeLines = r.Style.ShowPicks && r.Source != nullptr;
  // The two images can have different top margins, so time rows count from the global one and
  // depth rows from the target's.
  columns.TimeRows = {g.PlotMarginTop, r.SourceYMin, g.YUnitsPerPixel[sSlot]};
  columns.DepthRows = {t.marginTop, g.ShownYMinValues[tSlot], g.YUnitsPerPixel[tSlot]};
  columns.TimeCanvas = r.Source != nullptr ? &r.Source->GetCanvas() : nullptr;
  columns.DepthCanvas = &t.image.GetCanvas();
  columns.UseColors = r.Style.UseColors;
  columns.PlainColor = shell::Globals.SymbolFont.color;
  columns.ThickLineWidth = r.Style.ThickLineWidth;
  columns.DashStyle = platform::PenStyle::Dot;
  columns.DashSteps = true;
  const int32_t sourceWidth = r.Source != nullptr ? r.Source->Width() : t.image.Width();
  const double xPerPixel = g.XUnitsPerPixel[sSlot];
  LayerShowTrail trail;
  picks::LayerShowRecord record;
  int32_t previous = 0;
  for (int64_t i = first + 1; i <= last; ++i) {
    const float x = start + static_cast<float>(i - 1) * increment;
    const int32_t c = g.PlotMarginLeft + RoundPx((x - r.SourceXMin) / xPerPixel);
    // Records outside the plot area or in the same column as the record before are passed over
    // unread. With 0.5 per record and 2 per pixel, the offsets 0, 0.5 and 1 all round to pixel 0,
    // and only the first is read.
    if (c >= g.PlotMarginLeft && c <= sourceWidth - g.PlotMarginRight && c != previous) {
      if (!reader.ReadRecord(i, record)) break;
      trail.LastColumn = previous;
      DrawLayerShowColumn(trail, record, c, x, columns, table);
    }
    // Moves on for skipped records too, so LastColumn is the column of the preceding record in the
    // file, drawn or not.
    previous = c;
  }
  // Needs the trail of the whole loop, and must precede the fill, which looks for boundary pixels.
  DrawLayerShowLines(trail, columns);
  // Layers count from 1; entry 0 keeps the cleared value.
  for (std::size_t k = 1; k <= static_cast<std::size_t>(picks::LayerShowLayers); ++k)
    picks::LayerShows.LayerPresentFlags[k] = trail.TimePresent[k];
  if (plainFill) {
    FillLayersPlain(t);
    if (g.ShowAxis) DrawLayerShowAxes(t);
  }
  platform::Canvas& canvas = t.image.GetCanvas();
  // Set before measuring, as the legend's position depends on this font's text height.
  canvas.font = shell::Globals.NumberFont;
  const int32_t h = canvas.TextHeight("X");
  const int32_t rows = LayerShowLegendRows(r.Style.LegendRows);
  DrawLayerShowLegend(canvas, trail, r.Style.LegendName,
                      LayerShowLegendOrigin(r.LegendPosition, g.PlotMarginLeft, 0, t.marginTop, t.image.Height(), h,
                                            rows),
                      r.Style.LegendSize, r.Style.LegendRows);
  return true;
}

}  // namespace

void PlotLayerShow(const LayerShowPlotRequest& r, LayerShowPlotResult& result) {
  // This return and the one for the velocity leave the result as the caller passed it, because it
  // is reset only further down.
  if (r.FileName.empty() || r.Target == nullptr) return;
  PlotOptionGlobals& g = PlotGlobals;
  const auto sSlot = static_cast<std::size_t>(r.SourceSlot);
  const auto tSlot = static_cast<std::size_t>(r.TargetSlot);
  platform::Picture& target = *r.Target;
  platform::Canvas& canvas = target.GetCanvas();
  canvas.font = shell::Globals.NumberFont;
  const int32_t h = canvas.TextHeight("X");
  g.XMinValues[tSlot] = g.XMinValues[sSlot];
  g.XMaxValues[tSlot] = g.XMaxValues[sSlot];
  g.XUnitsPerPixel[tSlot] = g.XUnitsPerPixel[sSlot];
  float f1 = 1, f2 = 1;
  shell::ShortString unit;
  GetVelocityUnitAndFactors(f1, f2, unit, true);
  // The typed velocity goes into the global setting and so stays in force after this plot.
  if (!r.VelocityText.empty() && r.VelocityText != "-") shell::TextToSingle(r.VelocityText, g.DepthAxisVelocity);
  if (g.DepthAxisVelocity <= 0) {
    platform::ShowError(
        "velocity <= 0 - please enter a correct value for the calculation of the total depth range of the layershow");
    return;
  }

  // Depth scale of the target slot.
  const double q = f1 * 0.5 * g.DepthAxisVelocity;
  g.YMinValues[tSlot] = static_cast<float>(q * g.YMinValues[sSlot]);
  g.YMaxValues[tSlot] = static_cast<float>(q * g.YMaxValues[sSlot]);
  g.ShownXMinValues[tSlot] = r.SourceXMin;
  g.ShownYMinValues[tSlot] = q * r.SourceYMin;
  g.ShownYMaxValues[tSlot] = q * r.SourceYMax;

  LayerShowTarget t{r, target};
  t.q = q;
  t.marginTop = g.PlotMarginTop;
  if (r.LegendMargin) {
    if (!r.DistanceAxisLabels && r.LegendPosition != 0) t.marginTop = 20;
    // Room for a legend above the image: with a text height of 12, a margin of 30 grows to 42,
    // while one of 50 stays.
    if (r.LegendPosition == 0) t.marginTop = std::max(t.marginTop, RoundPx(3.5 * h));
  }
  t.width = target.Width() - g.PlotMarginLeft - g.PlotMarginRight;
  t.height = target.Height() - t.marginTop - g.PlotMarginBottom;
  // Without any height the slot keeps its previous scale, which avoids a division by zero.
  if (t.height > 0)
    g.YUnitsPerPixel[tSlot] = static_cast<float>((g.ShownYMaxValues[tSlot] - g.ShownYMinValues[tSlot]) / t.height);
  result = {};
  // Set before the records are read, so a failure there returns with both Drawn and Failed true.
  result.Drawn = true;
  result.MarginTop = t.marginTop;
  result.TargetYMin = g.ShownYMinValues[tSlot];
  result.TargetYMax = g.ShownYMaxValues[tSlot];

  // The plain fill later recognises empty pixels by this very colour.
  canvas.brush = {g.TotalBackgroundColor, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, target.Width(), target.Height()});
  // Comes after the target's ranges are set, which it reads, and before the boundaries, which it
  // would otherwise cover.
  if (r.Style.FilledWithVelocities() && r.VelocityControls != nullptr && r.VelocityState != nullptr)
    FillLayersWithVelocities(*r.VelocityControls, *r.VelocityState, {r.TargetSlot, t.marginTop, r.SourceXMax},
                             r.SourceSlot);
  picks::LayerShows.LayerPresentFlags = {};

  picks::ConstructionChangeTable& table = picks::LayerShows.CodeTable;
  if (!DrawLayerShowRecords(t, table)) {
    result.Failed = true;
    return;
  }
  canvas.pen = {shell::Globals.SymbolFont.color, 1, platform::PenStyle::Solid};
  if (r.Source != nullptr) r.Source->GetCanvas().pen = {shell::Globals.SymbolFont.color, 1, platform::PenStyle::Solid};
  // Copied before the markers are drawn, so the work copies show the layers without them.
  CopyToWork(r.Source, r.SourceWork);
  CopyToWork(r.Target, r.TargetWork);
  if (g.ShowMarker) DrawLayerShowMarkers(t);
}

// PlotLayerShow does not ask this itself, so a host has to check first. The texts are literals and
// need no freeing.
const char* LayerShowRefusal() {
  const PlotOptionGlobals& g = PlotGlobals;
  if (g.Rotate90Degree) return "layer show not supported with Rotate90Degree display";
  if (g.FlipYAxis) return "layer show not supported with FlipYAxis display";
  if (g.UseReductionVelocity) return "layer show not supported with reduction velocity display";
  return nullptr;
}

// Meaningful only after a plot with Drawn set, as the depths come from its result.
void TakeLayerImageRange(const SectionWindowState& source, const LayerShowPlotResult& result,
                         SectionWindowState& target) {
  target.ShownXMin = source.ShownXMin;
  target.ShownXMax = source.ShownXMax;
  target.ShownXRange = source.ShownXRange;
  target.ShownYMin = result.TargetYMin;
  target.ShownYMax = result.TargetYMax;
  target.ShownYRange = result.TargetYMax - result.TargetYMin;
}

}  // namespace plot
