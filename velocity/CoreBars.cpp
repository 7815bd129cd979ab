/*
 * Walks down the layers of each core, adds up their thicknesses, turns each base into a depth or
 * time and then into pixels, and has DrawLayer paint the rectangle between the previous base and
 * this one. The pass also writes velocities, mean velocities and base times back into CoreTable,
 * so drawing changes shared data. The order from the top down matters: a layer needs the base
 * above it as its top, and its mean velocity needs the velocities above it filled in.
 */
#include "velocity/CoreBars.h"

#include <algorithm>
#include <cmath>

#include "shell/state/ShellState.h"
#include "velocity/CoreData.h"
#include "velocity/VelocityState.h"

namespace velocity {
namespace {

// Pixels farther away than this are not drawn.
constexpr double FarPixels = 100000;

int32_t ColourCode(const CoreDataRecord& core, int32_t layer, int32_t quality) {
  const int32_t code = quality == 2 ? core.QualityFactor[layer] : core.LayerCode[layer];
  // The clamp keeps the index within colours 1 to 100: code 0 takes colour 1, code 250 colour 100.
  return std::clamp(code, 1, 100);
}

platform::Color QualityColour(int16_t quality) {
  if (quality == 2) return platform::clYellow;
  if (quality == 3) return platform::clRed;
  return platform::clWhite;
}

// The shift of the core's top: its Z (against the elevation reference) in depth or in time.
double TopOffset(const CoreDataRecord& core, const CoreBarView& view) {
  // A Z of 0 means no shift, even when an elevation reference is set.
  if (!view.DepthAxis || core.Z == 0) return 0;
  const double z = view.ElevationAxis && !view.Rotated ? view.ElevationReference - core.Z : core.Z;
  if (!view.ConvertToTime) return z;
  // Two-way time, hence the factor 2: z = 3 at a velocity of 0.1 and factor 1 gives 60. Without a
  // positive velocity the core is not shifted.
  const double divisor = view.DepthAxisVelocity * view.VelocityFactor;
  return divisor > 0 ? z * 2 / divisor : 0;
}

double PixelX(const CoreBarView& view, double x) {
  // Flipped, the distance counts back from the right edge: with XStart 0, XEnd 100 and XScale 0.5,
  // x = 90 lies at pixel 20 instead of 180.
  return view.FlipX ? (view.XEnd - x) / view.XScale : (x - view.XStart) / view.XScale;
}

double PixelY(const CoreBarView& view, double y) {
  return view.FlipY ? (view.YEnd - y) / view.YScale : (y - view.YStart) / view.YScale;
}

void DrawLayer(platform::Canvas& canvas, const CoreBarView& view, const CoreDataRecord& core, int32_t layer,
               const platform::Rect& bar, bool hatched) {
  const platform::Color colour = shell::LayerShow.LayerShowColors[static_cast<size_t>(ColourCode(core, layer, view.Quality))];
  const platform::Rect clip = view.Clip;
  if (bar.right < clip.left || bar.left > clip.right) return;
  const platform::Rect shown{std::max(bar.left, clip.left), std::max(bar.top, clip.top), std::min(bar.right, clip.right),
                             std::min(bar.bottom, clip.bottom)};
  canvas.brush = {colour, hatched ? platform::BrushStyle::DiagonalCross : platform::BrushStyle::Solid};
  canvas.pen = {view.Border ? platform::clBlack : colour, 1};
  if (view.Border || hatched) {
    canvas.Rectangle(shown.left, shown.top, shown.right, shown.bottom);
  } else {
    // An outline in the fill colour covers the same pixels as the fill: one fill is cheaper.
    canvas.FillRect({std::min(shown.left, shown.right), std::min(shown.top, shown.bottom),
                     std::max(shown.left, shown.right), std::max(shown.top, shown.bottom)});
  }
  canvas.brush.style = platform::BrushStyle::Solid;
  // The quality bar starts at the right edge of the layer bar and is just as wide, so a core then
  // takes 2 * BarSize pixels.
  if (view.Quality == 1) {
    canvas.brush.color = QualityColour(core.QualityFactor[layer]);
    canvas.pen.color = platform::clBlack;
    canvas.Rectangle(bar.right, bar.top, bar.right + view.BarSize, bar.bottom);
  }
  canvas.pen.color = platform::clBlack;
  canvas.brush.color = platform::clWhite;
  // Drops the first four characters, which are CORE in names read from a core file; a name of only
  // those four gets no label. Testing for layer 1 writes the label once per core.
  if (layer == 1 && view.Label && core.Name.size() > 4) {
    const std::string label = core.Name.substr(4);
    canvas.font = view.LabelFont;
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.TextOut((shown.left + shown.right) / 2 - canvas.TextWidth(label) / 2, bar.top, label);
    canvas.brush.style = platform::BrushStyle::Solid;
  }
}

}  // namespace

void DrawCoreBars(platform::Canvas& canvas, const CoreBarView& view, CoreSelection& selection) {
  // The scales are divisors in PixelX and PixelY, so they must be positive.
  if (view.XScale <= 0 || view.YScale <= 0 || view.Rotated) return;
  // Outside find mode the selection is kept, so a layer found earlier is still drawn hatched.
  if (selection.Find) selection.Core = selection.Layer = 0;
  std::vector<CoreDataRecord>& cores = CoreTable.Cores;
  for (size_t i = 1; i < cores.size(); ++i) {
    CoreDataRecord& core = cores[i];
    if (core.NumberOfLayers <= 0 || (view.UseTraceNumbers && core.TraceNumber <= 0)) continue;
    const double x =
        view.UseTraceNumbers ? view.ProfileStart + (core.TraceNumber - 1) * view.TraceIncrement : core.X;
    const double zOffset = TopOffset(core, view);
    double depth = 0;
    double top = zOffset;
    for (int32_t j = 1; j <= std::min(core.NumberOfLayers, MaxCoreLayers); ++j) {
      depth += core.Thickness[j];
      // Must come before CoreMeanVelocity, which reads this entry. The value stays in the table
      // for later draws.
      if (core.Velocity[j] == 0) core.Velocity[j] = view.HyperbolaVelocity;
      core.MeanVelocity[j] = CoreMeanVelocity(core, j);
      const double speed = static_cast<double>(core.MeanVelocity[j]) * view.VelocityFactor;
      // Depth 2 at speed 0.1 gives a base time of 40. Without a usable speed the layer takes the
      // base time above it, or 0 for the first layer.
      double base = speed > 0 ? depth * 2 / speed : (j > 1 ? core.BaseTime[j - 1] : 0);
      // Stored before reduction and shift, so the table holds the plain two-way time whatever the
      // view shows.
      core.BaseTime[j] = static_cast<float>(base);
      if (!view.ConvertToTime) base = depth;
      if (view.ReductionVelocity != 0) base -= std::fabs(x - view.ShotPosition) / view.ReductionVelocity;
      base += zOffset;
      const double px = PixelX(view, x);
      const double yTop = PixelY(view, top);
      const double yBase = PixelY(view, base);
      // Also keeps the values well inside the int32_t range for the casts below; a NaN fails the
      // comparisons and is not drawn.
      if (std::fabs(px) <= FarPixels && std::fabs(yTop) <= FarPixels && std::fabs(yBase) <= FarPixels) {
        platform::Rect bar;
        bar.left = static_cast<int32_t>(std::nearbyint(px)) + view.Left - view.BarSize / 2;
        bar.right = bar.left + view.BarSize;
        bar.top = view.Top + static_cast<int32_t>(std::nearbyint(yTop));
        bar.bottom = view.Top + static_cast<int32_t>(std::nearbyint(yBase));
        // Tested before DrawLayer, so the layer just found is hatched in this same pass.
        if (selection.Find && selection.MouseX >= bar.left && selection.MouseX <= bar.right &&
            selection.MouseY >= bar.top && selection.MouseY <= bar.bottom) {
          selection.Core = static_cast<int32_t>(i);
          selection.Layer = j;
        }
        DrawLayer(canvas, view, core, j, bar, selection.Core == static_cast<int32_t>(i) && selection.Layer == j);
      }
      // Set even when the layer was too far away to draw, so the next one still starts at the
      // right place.
      top = base;
    }
  }
  canvas.pen = {platform::clBlack, 1};
  canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
}

}  // namespace velocity
