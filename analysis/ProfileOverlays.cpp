/*
 * Maps a distance and time to a pixel of an analysis window and draws marks and lines of profile
 * geometry with that mapping. Both plot functions first ask ProfileOverlayDrawable, then pass each
 * point through ProfilePointToPixel, which drops points outside the plot area, and leave the
 * canvas through ResetProfileOverlayPen. The mapping relies on the ranges and units per pixel in
 * the shared window and plot state, so a plot of the window has to come first.
 */
#include "analysis/ProfileOverlays.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/AnalysisState.h"
#include "plot/BitmapTools.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

// Nearest integer of a pixel offset, halves to even; far values are held well outside every
// picture instead of overflowing.
int32_t PixelOffset(double offset) {
  // Converting a double beyond the int32_t range is undefined, so the clamp has to come before the
  // cast.
  constexpr double far = 1.0e6;
  return static_cast<int32_t>(std::nearbyint(std::clamp(offset, -far, far)));
}

}  // namespace

std::optional<platform::Point> ProfilePointToPixel(int32_t window, double d, double t, const platform::Picture& image) {
  if (window < 1 || window > AnalysisWindowCount) return std::nullopt;
  const auto n = static_cast<size_t>(window);
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const plot::SectionWindowState& shown = AnalysisWindow.Win[n];
  const double distancePerPixel = g.XUnitsPerPixel[n];
  const double timePerPixel = g.YUnitsPerPixel[n];
  platform::Point p;
  if (g.Rotate90Degree) {
    // Rotated, distance runs down and time runs across; neither flip option is applied here.
    p.y = g.PlotMarginTop + PixelOffset((d - shown.ShownXMin) / distancePerPixel);
    p.x = g.PlotMarginLeft + PixelOffset((t - shown.ShownYMin) / timePerPixel);
  } else {
    // A section drawn mirrored left to right has its marks mirrored with it.
    const bool mirrored = plot::IsChecked(plot::PlotOptionControls.FlipXAxis);
    // With a left margin of 40, 0.5 units per pixel and a shown range of 10..50, distance 20 lands
    // at 40 + 20 = 60, or mirrored at 40 + 60 = 100.
    p.x = g.PlotMarginLeft + PixelOffset(mirrored ? (shown.ShownXMax - d) / distancePerPixel
                                                  : (d - shown.ShownXMin) / distancePerPixel);
    p.y = g.PlotMarginTop + PixelOffset(g.FlipYAxis ? (shown.ShownYMax - t) / timePerPixel
                                                    : (t - shown.ShownYMin) / timePerPixel);
  }
  p.x = std::min(p.x, 32000);
  // Points exactly on an edge count as visible. The lower limit is the picture height itself, with
  // no margin taken off.
  const bool visible = p.x >= g.PlotMarginLeft && p.x <= image.Width() - g.PlotMarginRight && p.y >= g.PlotMarginTop &&
                       p.y <= image.Height();
  if (!visible) return std::nullopt;
  return p;
}

bool ProfileOverlayDrawable(int32_t window, const std::string& dataFile) {
  if (window < 1 || window > AnalysisWindowCount || dataFile.empty()) return false;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const auto n = static_cast<size_t>(window);
  // The units per pixel are divisors in ProfilePointToPixel, which does not test them itself.
  return g.XUnitsPerPixel[n] > 0 && g.YUnitsPerPixel[n] > 0 && g.DepthAxisVelocity > 0;
}

void SetProfileOverlayPen(platform::Canvas& canvas, platform::Color color) {
  canvas.pen.color = color;
  canvas.pen.style = platform::PenStyle::Solid;
  canvas.pen.width = shell::Globals.SymbolFont.IsBoldOnly() ? 2 : 1;
}

void ResetProfileOverlayPen(platform::Canvas& canvas) {
  canvas.pen.color = platform::clBlack;
  canvas.pen.width = 1;
  canvas.brush.style = platform::BrushStyle::Clear;
}

void PlotGeometryCheck(const std::string& dataFile, platform::Picture& image, int32_t window) {
  if (!ProfileOverlayDrawable(window, dataFile)) return;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  float velocityFactor = 1;
  float timeFactor = 1;
  shell::ShortString unit = h.VelocityDimension;
  plot::GetVelocityUnitAndFactors(velocityFactor, timeFactor, unit, true);
  const double velocity = double{plot::PlotGlobals.DepthAxisVelocity} * velocityFactor;
  // Written as a negation so that a NaN velocity is turned away as well; the value divides every
  // distance below.
  if (!(velocity > 0)) return;
  platform::Canvas& canvas = image.GetCanvas();
  shell::ForEachTrace(dataFile, h.NumberOfTraces, [&](int32_t trace) {
    const shell::TTraceRecord& th = shell::Traces.TraceHeader;
    // Traces count from 1, so trace 1 sits at ProfileStart itself: start 5 and increment 0.5 put
    // trace 3 at 6.
    const double distance = h.ProfileStart + (trace - 1) * double{h.TraceIncrement};
    // Shot (0, 0) and receiver (3, 4) are 5 apart, which at velocity 0.1 gives time 50.
    const double time = std::hypot(th.ShotX - th.RecX, th.ShotY - th.RecY) / velocity;
    if (const std::optional<platform::Point> p = ProfilePointToPixel(window, distance, time, image)) {
      plot::DrawCrossMark(canvas, p->x, p->y);
    }
  });
  ResetProfileOverlayPen(canvas);
}

void PlotOtherProfileLine(const std::string& otherFile, platform::Picture& image, int32_t window, int32_t mode) {
  if (!ProfileOverlayDrawable(window, otherFile)) return;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Messages are off for this read, so an unreadable other file just draws nothing; they are on
  // again before the early return.
  h.ShowErrorMessages = false;
  const bool read = shell::ReadDataFileHeader(otherFile, 0);
  h.ShowErrorMessages = true;
  if (!read) return;
  const plot::SectionWindowState& shown = AnalysisWindow.Win[static_cast<size_t>(window)];
  std::vector<platform::Point> ends;
  const auto add = [&](double d, double t) {
    // An end outside the plot area is left out of the list, not moved to the edge.
    if (const std::optional<platform::Point> p = ProfilePointToPixel(window, d, t, image)) ends.push_back(*p);
  };
  if (mode == OtherLineOnTimeSlice) {
    add(h.XStart, h.YStart);
    add(h.XEnd, h.YEnd);
  } else if (mode == OtherLineOnProfile && h.DataType == 4) {
    // The header now describes the other file, so ZStart is its level, while the shown range is
    // still that of the window. Both ends share one time, which makes the line level across the
    // full width.
    add(shown.ShownXMin, h.ZStart);
    add(shown.ShownXMax, h.ZStart);
  }
  platform::Canvas& canvas = image.GetCanvas();
  // Both ends must be visible; with one of them outside, no line is drawn, not even the part
  // within the plot.
  if (ends.size() == 2) {
    SetProfileOverlayPen(canvas, shell::Globals.SymbolFont.color);
    canvas.Polyline(ends);
  }
  ResetProfileOverlayPen(canvas);
}

}  // namespace analysis
