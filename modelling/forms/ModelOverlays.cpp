/*
 * Paints comparison models and measured data over the model picture. Model coordinates pass
 * through ModelPixel with the caller's margins, while the core columns get the window and scales
 * of ModelPlot handed over in a view. Input that cannot be read is passed over without a message.
 * The functions that change the pen or brush for their own marks set a plain black pen or a white
 * brush again at the end, since drawing goes on with the same canvas.
 */
#include "modelling/forms/ModelOverlays.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modelling/AdaptationReport.h"
#include "modelling/AdditionalModels.h"
#include "modelling/LayerPoints.h"
#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModelPixels.h"
#include "platform/FileSystem.h"
#include "plot/ColorMapping.h"
#include "plot/CoreBarDisplay.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/state/ShellState.h"
#include "velocity/CoreBars.h"
#include "velocity/VelocityModelFiles.h"
#include "velocity/VelocityState.h"

namespace modelling {
namespace {

// The layer-show colour of number n (1..100), black beyond.
platform::Color PickCodeColor(std::size_t n) {
  return n >= 1 && n <= 100 ? shell::LayerShow.LayerShowColors[n] : platform::clBlack;
}

void DrawModelLayersDotted(platform::Canvas& canvas, const TModelRecord& model, const ModelMargins& margins) {
  std::vector<platform::Point> line;
  for (int32_t l = 1; l <= MaxLayers; ++l) {
    const TLayerRecord& layer = model.Layers[l];
    line.clear();
    for (int32_t i = 1; i <= PointCount(layer); ++i) {
      line.push_back(ModelPixel(layer.Points[i].X, layer.Points[i].Z, margins.Left, margins.Top));
    }
    // A single point gives no line, so such a layer stays invisible here.
    if (line.size() > 1) canvas.Polyline(line);
  }
}

std::string GeneralFormat7(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

// The tomography colour table index of apparent velocity v.
platform::Color ApparentVelocityColor(double v) {
  TTomographyRecord& t = TomographyParameters;
  // Reversed limits are reset to 0 in the shared parameters, not just locally. The step then
  // becomes 0 and every velocity gets the first colour.
  if (t.ShowRayMinVel > t.ShowRayMaxVel) t.ShowRayMinVel = t.ShowRayMaxVel = 0.0F;
  const double minimum = t.ShowRayMinVel;
  // Splits the range into 128 classes: limits 1000 and 2280 give a step of 10, so 1500 falls on
  // index 50 above the base.
  const double step = (static_cast<double>(t.ShowRayMaxVel) - minimum) / 128;
  const int32_t base = plot::ColorIndexOffset;
  // Clamping before the cast keeps very large quotients within what int32_t can hold.
  const int32_t index = step > 0 ? base + static_cast<int32_t>(std::clamp(std::nearbyint((v - minimum) / step), -1.0e6, 1.0e6)) : base;
  // The upper limit itself computes to class 128 and is pulled back to the last one, 127.
  return plot::Palettes.ColorTable.Entry(std::clamp(index, base, base + 127));
}

}  // namespace

void DrawAdditionalModels(platform::Canvas& canvas, const ModelMargins& margins) {
  const std::vector<std::string>& files = ModelView.AdditionalModelFiles;
  ForgetUnchosenAdditionalModels();
  for (std::size_t i = 0; i < files.size(); ++i) {
    const TModelRecord* model = CachedAdditionalModel(files[i]);
    // A file without a model is skipped but still uses up its number, so the colours of the others
    // do not shift.
    if (model == nullptr) continue;
    canvas.pen = {PickCodeColor(i + 1), 1, platform::PenStyle::Dot};
    DrawModelLayersDotted(canvas, *model, margins);
  }
  canvas.pen = {platform::clBlack, 1};
}

void Draw1DModels(platform::Canvas& canvas, const ModelMargins& margins, const MarkSize& mark) {
  velocity::VelocityModel1D model;
  for (const std::string& file : ModelView.OneDModelFiles) {
    if (!platform::FileExists(file) || !velocity::Read1DVelocityFile(file, false, plot::GetDistanceUnitPerMeter(), model)) {
      continue;
    }
    // The clamp bounds the index into the depth and velocity arrays, whatever count the file led
    // to.
    const int32_t entries = std::clamp(model.Count + 1, 0, velocity::MaxVelocityPoints);
    for (int32_t j = 1; j <= entries; j += 2) {
      const platform::Point p = ModelPixel(model.Position, model.Depths[static_cast<std::size_t>(j)], margins.Left, margins.Top);
      // Odd entries 1, 3 and 5 become colours 1, 2 and 3.
      canvas.pen = {PickCodeColor(static_cast<std::size_t>((j + 1) / 2)), mark.PenWidth};
      DrawCross(canvas, p, mark.Half, mark.Extra);
      canvas.font.color = canvas.pen.color;
      // Drawn without background so that the label does not cover lines beneath it; the solid
      // style is put back straight after.
      canvas.brush.style = platform::BrushStyle::Clear;
      canvas.TextOut(p.x + 10, p.y - canvas.TextHeight("x") / 2, GeneralFormat7(model.Velocities[static_cast<std::size_t>(j)]));
      canvas.brush.style = platform::BrushStyle::Solid;
    }
  }
  canvas.pen = {platform::clBlack, 1};
}

void DrawAdaptationCoverage(platform::Canvas& canvas, const ModelMargins& margins, int32_t areaHeight) {
  AdaptationCoverage coverage;
  if (!ReadAdaptationReport(platform::JoinPath(ModelFolder(), "ADAPTATION.REP"), coverage)) return;
  const int32_t maxCount = coverage.Counts.empty() ? 0 : *std::max_element(coverage.Counts.begin(), coverage.Counts.end());
  // Without any counted ray there is nothing to scale by, and the grey level below would divide by
  // zero.
  if (maxCount <= 0) return;
  const int32_t top = margins.Top + areaHeight - 20;
  const double halfIncrement = RayParameters.DeltaX / 2;
  // The first bar starts at the picture's edge; DrawModel paints the margins white afterwards and
  // so covers the part lying there.
  int32_t left = 0;
  canvas.pen = {platform::clBlack, 1};
  for (std::size_t i = 0; i < coverage.Positions.size(); ++i) {
    // Each bar ends half an increment past its position, and the next one starts at that pixel,
    // which leaves no gaps.
    const int32_t right = ModelPixel(coverage.Positions[i] + halfIncrement, 0, margins.Left, margins.Top).x;
    // With a maximum of 10, a count of 0 gives 255 (white), 5 gives 127.5, rounded to 128, and 10
    // gives 0 (black).
    const double level = 255.0 - static_cast<double>(coverage.Counts[i]) * 255.0 / maxCount;
    const int32_t grey = static_cast<int32_t>(std::clamp(std::nearbyint(level), 0.0, 255.0));
    canvas.brush = {platform::RgbColor(grey, grey, grey), platform::BrushStyle::Solid};
    canvas.FillRect({left, top, right, top + 12});
    left = right;
  }
  canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
}

void DrawTomographyDataRays(platform::Canvas& canvas, bool colored, const ModelMargins& margins, int32_t everyNth,
                            const MarkSize& mark) {
  std::ifstream file(TomographyDataFileName, std::ios::binary);
  if (TomographyDataFileName.empty() || !file) return;
  // At least 1, because it is the divisor of the remainder below.
  const int32_t n = std::max(everyNth, 1);
  const bool seismic = ModelData && static_cast<int32_t>(ModelData->ModelType) >= 10;
  const platform::Color symbolColor = shell::Globals.SymbolFont.color;
  std::string line;
  for (int64_t lineNumber = 0; std::getline(file, line); ++lineNumber) {
    std::istringstream fields(line);
    double t = 0, unused = 0, sx = 0, sy = 0, sz = 0, rx = 0, ry = 0, rz = 0;
    if (!(fields >> t >> unused >> sx >> sy >> sz >> rx >> ry >> rz)) continue;
    if (lineNumber % n != 0) continue;
    // The y coordinates then stand in for z, both in the picture and in the velocity.
    if (ModelView.SecondCoordinateY) sz = sy, rz = ry;
    // Straight-line distance over time: 30 units in a time of 20 give 1.5, or 1500 for the model
    // types scaled below. A time of zero or less gives 0 instead of a division by zero.
    double v = t > 0 ? std::hypot(rx - sx, rz - sz) / t : 0;
    if (seismic) v *= 1000;
    canvas.pen = {colored ? ApparentVelocityColor(v) : platform::clBlack, mark.PenWidth};
    const platform::Point source = ModelPixel(sx, sz, margins.Left, margins.Top);
    const platform::Point receiver = ModelPixel(rx, rz, margins.Left, margins.Top);
    if (ModelView.OnlyShotReceiver) {
      // Marks use the symbol colour, so colouring by velocity affects only the lines.
      canvas.pen.color = symbolColor;
      DrawCross(canvas, source, mark.Half, mark.Extra);
      DrawCross(canvas, receiver, mark.Half, mark.Extra);
    } else {
      canvas.MoveTo(source.x, source.y);
      canvas.LineTo(receiver.x, receiver.y);
    }
  }
  canvas.pen = {platform::clBlack, 1};
}

void DrawCoreColumns(platform::Canvas& canvas, const ModelMargins& margins, int32_t areaWidth, int32_t areaHeight) {
  const ModelPlotState& v = ModelPlot;
  // Starts from the general core settings and overrides window, scales and orientation, so that
  // the columns line up with the model whatever the profile plot uses.
  velocity::CoreBarView view = plot::CoreBarDisplaySettings();
  view.XStart = v.PlotXMin;
  view.XEnd = v.PlotXMax;
  view.XScale = v.PlotXScale;
  view.YStart = v.PlotZMin;
  view.YEnd = v.PlotZMax;
  view.YScale = v.PlotZScale;
  view.FlipX = view.FlipY = view.Rotated = false;
  view.Left = margins.Left;
  view.Top = margins.Top;
  view.Clip = {margins.Left, margins.Top, margins.Left + areaWidth, margins.Top + areaHeight};
  view.ConvertToTime = false;
  view.DepthAxis = true;
  // Reads ModelData without a test; RedrawModel returns before this point when no model is loaded.
  view.ElevationAxis = ModelData->Altitude != 0;
  view.ElevationReference = ModelData->AltitudeReference;
  view.ReductionVelocity = 0;
  view.UseTraceNumbers = false;
  velocity::CoreSelection selection{.Core = velocity::CoreTable.SelectedCore, .Layer = velocity::CoreTable.SelectedCoreLayer};
  velocity::DrawCoreBars(canvas, view, selection);
}

}  // namespace modelling
