/*
 * Draws core columns into a cut and finds the layer under the mouse in the same pass, so both use
 * identical rectangles. For each core that PlaceInCut accepts, CoreLayerBases refreshes the layer
 * values and returns the bases; each layer then spans from the previous base to its own. Those
 * values become pixels through the frame, are checked for size, and are clipped before the
 * coloured bar is drawn.
 */
#include "threed/CoresInCut.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/WindowUtilities.h"
#include "shell/text/TextRoutines.h"
#include "velocity/VelocityState.h"

namespace threed {
namespace {

// Pixel positions are held in 64 bits until they pass this limit, so the later narrowing to
// int32_t cannot overflow.
constexpr int64_t kFarOutside = 100000;

int64_t Round(double value) { return static_cast<int64_t>(std::nearbyint(value)); }

platform::Color QualityColor(int32_t code) {
  if (code == 2) return platform::clYellow;
  if (code == 3) return platform::clRed;
  return platform::clWhite;
}

}  // namespace

CoreLayerHit DrawCoresInCut(platform::Canvas& canvas, const CoresInCutRequest& r) {
  CoreLayerHit hit;
  const CoreCutFrame& f = r.Frame;
  // Calling an empty PlaceInCut would throw, and a zero scale would divide by zero; such a request
  // draws nothing and reports no hit.
  if (r.SlotColors == nullptr || !r.PlaceInCut || f.HorizontalUnitsPerPixel == 0 || f.VerticalUnitsPerPixel == 0) {
    return hit;
  }
  // Cores and layers count from 1, so 0 matches none and a hit test draws no layer hatched.
  const int32_t selectedCore = r.HitTest ? 0 : r.SelectedCore;
  const int32_t selectedLayer = r.HitTest ? 0 : r.SelectedLayer;
  // Taken by mutable reference because CoreLayerBases writes velocities and times back into the
  // table. Cores outside the cut are passed over before that happens.
  std::vector<velocity::CoreDataRecord>& cores = velocity::CoreTable.Cores;
  for (int32_t number = 1; number < static_cast<int32_t>(cores.size()); ++number) {
    velocity::CoreDataRecord& core = cores[static_cast<size_t>(number)];
    if (core.NumberOfLayers <= 0) continue;
    const std::optional<double> horizontal = r.PlaceInCut(core.X, core.Y);
    if (!horizontal) continue;
    // Above the first layer: the time of the core top when the depth axis moves it down.
    double top = 0;
    if (r.Rules.DepthAxis && core.Z != 0) {
      // With the elevation axis, a reference of 300 and Z = 100 give h = 200; at a speed of 2000
      // the column starts at 2 * 200 / 2000 = 0.2. A speed of zero or less leaves the start at 0.
      const double h = r.Rules.ElevationAxis ? r.Rules.ElevationReference - core.Z : core.Z;
      const double speed = static_cast<double>(r.Rules.ReductionVelocity) * r.Rules.VelocityFactor;
      if (speed > 0) top = 2 * h / speed;
    }
    const int64_t x = Round((*horizontal - f.HorizontalStart) / f.HorizontalUnitsPerPixel) + f.Left;
    const std::vector<CoreLayerBase> bases = CoreLayerBases(core, r.Rules);
    for (size_t k = 0; k < bases.size(); ++k) {
      const int32_t layer = static_cast<int32_t>(k) + 1;
      const double base = bases[k].Base;
      // A hanging column is measured back from the vertical end, so larger values come out at
      // smaller pixel positions.
      const double from = r.HangFromEnd ? f.VerticalEnd - top : top - f.VerticalStart;
      const double to = r.HangFromEnd ? f.VerticalEnd - base : base - f.VerticalStart;
      const int64_t yTop = Round(from / f.VerticalUnitsPerPixel) + f.Top;
      const int64_t yBase = Round(to / f.VerticalUnitsPerPixel) + f.Top;
      // Moved on before the range check, so that a skipped rectangle still leaves the next layer
      // its correct start.
      top = base;
      if (std::llabs(x) > kFarOutside || std::llabs(yTop) > kFarOutside || std::llabs(yBase) > kFarOutside) continue;
      // The bar is centred on the core: x = 200 and a width of 10 give 195 to 205, with the
      // quality bar from 205 to 215.
      const auto left = static_cast<int32_t>(x) - r.BarWidth / 2;
      platform::Rect rect{left, static_cast<int32_t>(yTop), left + r.BarWidth, static_cast<int32_t>(yBase)};
      // Copied before clipping alters rect, so it keeps the full height of the layer.
      const platform::Rect quality{rect.right, rect.top, rect.right + r.BarWidth, rect.bottom};
      if (r.HitTest && shell::PointInRect(rect, r.MouseX, r.MouseY)) {
        hit = {number, layer, core.Velocity[static_cast<size_t>(layer)]};
      }
      // CoreLayerSlot keeps slots within 1 to 100, which fits the 101 colours.
      const platform::Color colour = (*r.SlotColors)[static_cast<size_t>(bases[k].Slot)];
      const bool selected = number == selectedCore && layer == selectedLayer;
      canvas.brush = {colour, selected ? platform::BrushStyle::DiagonalCross : platform::BrushStyle::Solid};
      canvas.pen = {r.Border ? platform::clBlack : colour, 1};
      bool outside = false;
      shell::ClipRectToRange(r.PlotArea.left, r.PlotArea.top, r.PlotArea.right, r.PlotArea.bottom, rect, outside);
      if (!outside) canvas.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
      if (r.QualityBar) {
        canvas.brush = {QualityColor(core.QualityFactor[static_cast<size_t>(layer)]), platform::BrushStyle::Solid};
        canvas.Rectangle(quality.left, quality.top, quality.right, quality.bottom);
      }
      canvas.pen = {};
      canvas.brush = {};
      // The first four characters are dropped, so a name of four or fewer has nothing to show. The
      // text is centred on the bar at the top edge left after clipping.
      if (layer == 1 && r.Label && core.Name.size() > 4) {
        const std::string name = core.Name.substr(4);
        canvas.font = r.LabelFont;
        canvas.brush.style = platform::BrushStyle::Clear;
        canvas.TextOut(left + r.BarWidth / 2 - canvas.TextWidth(name) / 2, rect.top, name);
        canvas.brush = {};
      }
    }
  }
  canvas.pen = {};
  canvas.brush = {};
  return hit;
}

}  // namespace threed
