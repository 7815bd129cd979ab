/*
 * Composes the model picture in layers, from the background up to the axes. RedrawModel adjusts
 * the model to its bounds, works out the scales in the shared ModelPlot and paints the background,
 * then hands over to DrawModel for layers, overlays, margins and axes. The scales are model units
 * per pixel and have to be set before a coordinate is turned into a pixel. Both functions may
 * change the loaded model while drawing.
 */
#include "modelling/forms/ModelPicture.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "modelling/LayerModelEdits.h"
#include "modelling/LayerParameters.h"
#include "modelling/LayerPoints.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModelOverlays.h"
#include "modelling/forms/ModelPixels.h"
#include "modelling/forms/ModelRaster.h"
#include "modelling/forms/TravelTimePicture.h"
#include "platform/Prompter.h"
#include "plot/Axis.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

struct AxisTitles {
  std::string Distance;
  std::string Depth;
  std::string Altitude;
};

// The unit already carries the closing bracket, so the texts supply only the opening one. A manual
// name replaces the whole title, including the unit.
AxisTitles ModelAxisTitles() {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const plot::PlotOptionControlState& c = plot::PlotOptionControls;
  const std::string unit = ModelDistanceUnit() + "]";
  const bool german = g.AxisLanguage == 1;
  // The escape is a single Latin-1 byte for the umlaut; it ends before the h, which is not a
  // hexadecimal digit.
  AxisTitles titles{(german ? "Entfernung [" : "distance [") + unit, (german ? "Tiefe [" : "depth [") + unit,
                    (german ? "H\xF6he [" : "altitude [") + unit};
  if (g.XAxisNameManual) titles.Distance = c.XAxisEdit.Text;
  if (g.YAxisNameManual) titles.Depth = c.YAxisEdit.Text;
  if (g.DepthAxisNameManual) titles.Altitude = c.DepthAxisEdit.Text;
  return titles;
}

// The index of the point's run of equal values at which its label stands: its middle point.
bool IsLabelPoint(const TLayerRecord& layer, int32_t count, int32_t k, int32_t i) {
  // Values count as one run only when exactly equal, so the smallest change of the parameter
  // starts a new label.
  const float value = layer.Points[i].Par[k];
  int32_t first = i;
  while (first > 1 && static_cast<float>(layer.Points[first - 1].Par[k]) == value) --first;
  int32_t last = i;
  while (last < count && static_cast<float>(layer.Points[last + 1].Par[k]) == value) ++last;
  const int32_t length = last - first + 1;
  // For an even length the earlier of the two middle points is taken: a run over points 3 to 6 is
  // labelled at 4, a run over 3 to 7 at 5. A run of one labels its own point.
  return i == first + (length + 1) / 2 - 1;
}

void DrawParameterLabel(platform::Canvas& canvas, platform::Point p, float value, int32_t labelOffset,
                        const ModelMargins& margins, int32_t width) {
  const std::string text = ModelParameterLabel(value);
  const int32_t textWidth = canvas.TextWidth(text);
  int32_t x = p.x - textWidth / 2;
  // The centred text is pushed back inside the drawing area. The right limit is applied last, so a
  // text wider than the area sticks out on the left.
  x = std::max(x, margins.Left);
  x = std::min(x, margins.Left + width - textWidth);
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.TextOut(x, p.y + labelOffset * 3 / 2, text);
  canvas.brush.style = platform::BrushStyle::Solid;
}

void DrawLayers(platform::Canvas& canvas, int32_t width, const ModelMargins& margins, const MarkSize& mark,
                int32_t labelOffset) {
  const ModelViewState& view = ModelView;
  // Chooses which of the point's parameters is labelled: the second in SH mode, otherwise the
  // first.
  const int32_t k = SHModelMode == 1 ? 2 : 1;
  std::vector<platform::Point> line;
  for (int32_t l = 1; l <= MaxLayers; ++l) {
    const TLayerRecord& layer = ModelData->Layers[l];
    const int32_t count = PointCount(layer);
    if (count == 0) continue;
    // The actual layer stands out in red, and its labels take the same colour from the pen.
    canvas.pen = {l == ActLayer ? platform::clRed : platform::clBlack, mark.PenWidth};
    canvas.font.color = canvas.pen.color;
    line.clear();
    for (int32_t i = 1; i <= count; ++i) {
      const platform::Point p = ModelPixel(layer.Points[i].X, layer.Points[i].Z, margins.Left, margins.Top);
      if (view.ModelPoints) DrawCross(canvas, p, mark.Half, mark.Extra);
      if (view.ModelParameters && IsLabelPoint(layer, count, k, i)) {
        DrawParameterLabel(canvas, p, layer.Points[i].Par[k], labelOffset, margins, width);
      }
      line.push_back(p);
    }
    // Drawn after the point loop because the line needs all points of the layer; switching off the
    // lines leaves marks and labels untouched.
    if (view.ModelLayers && line.size() > 1) canvas.Polyline(line);
  }
}

// Covers whatever the layers and overlays drew into the margins, and must therefore run after them
// and before the axes. With the axes switched off the margins are 0 and the rectangles are empty.
void PaintMarginsWhite(platform::Canvas& canvas, int32_t width, int32_t height, const ModelMargins& m) {
  canvas.pen = {platform::clBlack, 1};
  canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, m.Left, m.Top + height});
  canvas.FillRect({0, 0, m.Left + width, m.Top});
  if (ModelData->Altitude != 0) canvas.FillRect({m.Left + width, 0, m.Left + width + m.Right, m.Top + height});
}

void DrawModelAxes(platform::Canvas& canvas, int32_t width, int32_t height, const ModelMargins& m) {
  const ModelPlotState& v = ModelPlot;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const AxisTitles titles = ModelAxisTitles();
  const int32_t gap = g.AxisGap;
  float xIncrement = g.AxisIncrementX[7];
  float zIncrement = g.AxisIncrementY[7];
  plot::DrawAxis(canvas,
                 {.X0 = m.Left, .Y0 = m.Top - gap, .Width = width, .Height = height, .MinValue = v.PlotXMin,
                  .MaxValue = v.PlotXMax, .Side = -1, .Horizontal = true, .Title = titles.Distance,
                  .MarginX = m.Left, .MarginY = m.Top},
                 v.PlotXScale, xIncrement);
  if (ModelData->Altitude != 0) {
    // Altitude is the reference minus the depth, so the limits swap and the axis runs the other
    // way: reference 100 with depths 0 to 30 gives 70 to 100, where depth 0 is altitude 100.
    const float reference = ModelData->AltitudeReference;
    float altitudeIncrement = zIncrement;
    plot::DrawAxis(canvas,
                   {.X0 = m.Left + width + gap, .Y0 = m.Top, .Width = width, .Height = height,
                    .MinValue = reference - v.PlotZMax, .MaxValue = reference - v.PlotZMin, .Side = -1,
                    .Horizontal = false, .Direction = -1, .Title = titles.Altitude, .MarginX = m.Right,
                    .MarginY = m.Top},
                   v.PlotZScale, altitudeIncrement);
  }
  plot::DrawAxis(canvas,
                 {.X0 = m.Left - gap, .Y0 = m.Top, .Width = width, .Height = height, .MinValue = v.PlotZMin,
                  .MaxValue = v.PlotZMax, .Side = 1, .Horizontal = false, .Title = titles.Depth, .MarginX = m.Left,
                  .MarginY = m.Top},
                 v.PlotZScale, zIncrement);
}

}  // namespace

// Margins exist only to make room for axes. The right one is needed just for the altitude axis and
// takes the default width of the left one.
ModelMargins ModelPictureMargins() {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  if (!g.ShowAxis) return {};
  return {g.DefaultMarginLeft, ModelData->Altitude != 0 ? g.DefaultMarginLeft : 0, g.DefaultMarginTop};
}

// Also leaves the symbol font set on the canvas, which the text measured later in DrawModel relies
// on. A text height of 18 gives a mark size of 3.
MarkSize SymbolMarkSize(platform::Canvas& canvas) {
  canvas.font = shell::Globals.SymbolFont;
  const bool bold = canvas.font.HasStyle(platform::fsBold);
  return {canvas.TextHeight("x") / 6, bold ? 0 : 1, bold ? 2 : 1};
}

std::string ModelParameterLabel(float value) {
  const float size = std::fabs(value);
  // Fewer decimals for larger values, by magnitude so that the sign does not matter: 1500 gives
  // 1500, 250 gives 250.0, 12.5 gives 12.50, 2 gives 2.000 and 0.2 gives 0.20000.
  const int decimals = size >= 1000 ? 0 : size >= 100 ? 1 : size >= 10 ? 2 : size >= 1 ? 3 : 5;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
  return text;
}

void DrawModel(platform::Canvas& canvas, int32_t width, int32_t height, const ModelMargins& margins,
               bool drawDataRays) {
  // Drawing is not read-only: points may disappear from the layers here, so point indexes taken
  // earlier may no longer fit.
  RemoveDoubleLayerPoints(*ModelData);
  const ModelPlotState& v = ModelPlot;
  // Without positive scales no pixel position can be worked out; the negated comparison rejects
  // NaN as well.
  if (!(v.PlotXScale > 0) || !(v.PlotZScale > 0)) return;
  const MarkSize mark = SymbolMarkSize(canvas);
  const int32_t labelOffset = canvas.TextHeight("*") / 2;
  DrawLayers(canvas, width, margins, mark, labelOffset);
  const ModelViewState& view = ModelView;
  // Additional models are drawn as layer lines, so they also vanish when the layer lines are
  // switched off.
  if (view.ShowAdditionalModels && view.ModelLayers) DrawAdditionalModels(canvas, margins);
  if (view.Show1DModels) Draw1DModels(canvas, margins, mark);
  if (view.AdaptReflectorDown) DrawAdaptationCoverage(canvas, margins, height);
  if (drawDataRays) {
    DrawTomographyDataRays(canvas, view.ColoredDataRays, margins, TomographyParameters.ShowNRay, mark);
  }
  PaintMarginsWhite(canvas, width, height, margins);
  if (plot::PlotGlobals.ShowAxis) DrawModelAxes(canvas, width, height, margins);
}

void RedrawModel(platform::Canvas& modelPicture, platform::Canvas& travelTimePicture, bool removeOutside,
                 bool setTopLayer, bool drawDataRays, bool newPicture, const ModelRasterTarget* raster) {
  ModelPlotState& v = ModelPlot;
  // Bounds that are all zero are treated as a model area not yet set, and neither picture is
  // touched.
  if (!ModelData || (v.ModelXMin == 0 && v.ModelXMax == 0 && v.ModelZMin == 0 && v.ModelZMax == 0)) return;
  TModelRecord& model = *ModelData;
  // Runs before the removal below, so the bounds are checked against the layers as adjusted here.
  SetFirstLayerToModelTop(model, v.ModelXMin, v.ModelXMax, v.ModelZMin, setTopLayer);
  if (removeOutside) {
    bool removed = false;
    RemovePointsOutsideModel(model, removed, v.ModelXMin, v.ModelXMax, v.ModelZMin, v.ModelZMax);
    if (removed) platform::ShowWarning("some layerpoints are out of model bounds - these points have been omitted");
  }
  modelPicture.pen = {platform::clBlack, 1};
  const ModelMargins margins = ModelPictureMargins();
  v.ModelMarginRight = margins.Right;
  // A picture 800 wide with margins of 60 on both sides leaves 680 pixels for the model.
  v.PlotAreaWidth = modelPicture.Width() - margins.Left - margins.Right;
  v.PlotAreaHeight = modelPicture.Height() - margins.Top;
  // A picture smaller than its margins keeps the old scales and is not drawn, which avoids
  // dividing by zero.
  if (v.PlotAreaWidth > 0 && v.PlotAreaHeight > 0) {
    // The plot scales belong to the shown window, the model scales to the whole model over the
    // same area. Showing 0 to 50 of a model from 0 to 100 on 500 pixels gives 0.1 and 0.2 units
    // per pixel.
    v.PlotXScale = (v.PlotXMax - v.PlotXMin) / static_cast<float>(v.PlotAreaWidth);
    v.PlotZScale = (v.PlotZMax - v.PlotZMin) / static_cast<float>(v.PlotAreaHeight);
    v.ModelXScale = (v.ModelXMax - v.ModelXMin) / static_cast<float>(v.PlotAreaWidth);
    v.ModelZScale = (v.ModelZMax - v.ModelZMin) / static_cast<float>(v.PlotAreaHeight);
    // Without this clearing the new drawing goes on top of what the picture already holds.
    if (newPicture) {
      modelPicture.brush = {platform::clWhite, platform::BrushStyle::Solid};
      modelPicture.FillRect({0, 0, modelPicture.Width(), modelPicture.Height()});
    }
    // Raster and cores come first so that layers, marks and rays stay visible above them.
    if (raster != nullptr) DrawAdditionalRasterFile(*raster);
    if (ModelView.CoreData) DrawCoreColumns(modelPicture, margins, v.PlotAreaWidth, v.PlotAreaHeight);
    DrawModel(modelPicture, v.PlotAreaWidth, v.PlotAreaHeight, margins, drawDataRays);
  }
  // Redrawn even when the model area was too small, and with the same margins as the model
  // picture.
  RedrawTravelTimePicture(modelPicture, travelTimePicture, margins);
  // The hook is optional, so it is tested before the call; it runs after the model has been
  // painted.
  if (ModellingControls.FDButtonDown && ModellingHandOver.ShowFDStability) ModellingHandOver.ShowFDStability();
}

}  // namespace modelling
