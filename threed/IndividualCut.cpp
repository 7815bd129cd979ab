/*
 * Turns three grid points into a plane with a tolerance and answers questions about it: which grid
 * points lie on it, its dip and azimuth, and how it looks in an oblique sketch of the block. The
 * sketch and the list of top-sample points share one plane test, so both follow the same
 * tolerance. Plane and points are in sample indices; the angles alone are converted to world
 * units.
 */
#include "threed/IndividualCut.h"

#include <cmath>
#include <numbers>

#include "shell/numeric/GeometryRoutines.h"
#include "shell/text/NumberFormat.h"

namespace threed {
namespace {

constexpr double kSketchSlant = 0.707;  // the depth axis of the sketch at 45 degrees, shortened

int32_t Round(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// The edge length of the sketch's block: the width over 1.707, truncated, less one.
int32_t SketchEdge(int32_t width) { return static_cast<int32_t>(int64_t{width} * 100000000 / 17070 / 10000) - 1; }

// A grid spacing that is not positive counts as 1, so that the angles stay defined.
double Unit(double value) { return value > 0 ? value : 1.0; }

}  // namespace

IndividualCutPlane IndividualCutPlaneOf(const IndividualCutPoints3& p, int32_t fillScalePercent) {
  const auto point = [&p](size_t k) {
    return shell::SpacePoint{static_cast<double>(p.X[k]), static_cast<double>(p.Y[k]), static_cast<double>(p.Z[k])};
  };
  const shell::Plane plane = shell::PlaneThroughThreePoints(point(0), point(1), point(2));
  // The tolerance is half the fill scale as a fraction: 100 % gives 0.5, 200 % gives 1. A larger
  // one lets more grid points count as lying on the cut.
  return {plane.A, plane.B, plane.C, plane.D, fillScalePercent * 0.5 / 100};
}

bool OnIndividualCut(const IndividualCutPlane& plane, double x, double y, double z) {
  return shell::PointOnPlane(x, y, z, plane.A, plane.B, plane.C, plane.D, plane.Tolerance);
}

double IndividualCutAzimuth(const IndividualCutPlane& plane, const IndividualCutUnits& units) {
  // With B = 0 the plane equation cannot be solved for y, which the steps below need.
  if (plane.B == 0) return std::numbers::pi / 2;
  // Solves for y at x = 0 and x = 1 with z = 0, then scales both steps to world units. For x - y =
  // 0 with increments 1 and 2 the steps are 1 and 2, an azimuth of about 63.4 degrees.
  double x1 = 0, y1 = 0, z1 = 0;
  double x2 = 1, y2 = 0, z2 = 0;
  shell::SolvePlaneForCoordinate(x1, y1, z1, plane.A, plane.B, plane.C, plane.D, false, true, false);
  shell::SolvePlaneForCoordinate(x2, y2, z2, plane.A, plane.B, plane.C, plane.D, false, true, false);
  return shell::ArcTanFullCircle((y2 - y1) * units.YIncrement, (x2 - x1) * units.XIncrement);
}

double IndividualCutDip(const IndividualCutPlane& plane, const IndividualCutUnits& units) {
  // One index step is one spacing, so the normal in world units is the index normal over the
  // spacings.
  const double nx = plane.A / Unit(units.XIncrement);
  const double ny = plane.B / Unit(units.YIncrement);
  const double nz = plane.C / Unit(units.ZIncrement * units.DepthFactor);
  // The absolute value makes the dip independent of which way the normal points. C = 0 gives pi /
  // 2, and an all-zero normal gives 0. For x - z = 0 with spacings 2 and 1 the normal is (0.5, 0,
  // -1), a dip of about 26.6 degrees.
  return std::atan2(std::hypot(nx, ny), std::fabs(nz));
}

std::string IndividualCutAngleText(const char* caption, double radians) {
  return std::string(caption) + shell::FormatFixed(radians * 180 / std::numbers::pi, 12, 3) + " \xB0";
}

platform::Point IndividualCutSketchPixel(int32_t width, const IndividualCutSketch& s, int32_t x, int32_t y,
                                         int32_t z) {
  // Width 300 gives 175 - 1 = 174; with the slanted depth of 123 the sketch takes 297 pixels and
  // fits.
  const int32_t edge = SketchEdge(width);
  const double h = edge * kSketchSlant;
  const double zShown = s.FlipZ ? s.ZMax - z : z;
  // Depth moves a point right and up by the same number of pixels, hence the 45 degree slant. At
  // width 300 the point x = 0, y = YMax, z = 0 lands on (123, 0).
  const int32_t depth = Round(static_cast<double>(y) / s.YMax * edge * kSketchSlant);
  return {Round(static_cast<double>(x) / s.XMax * edge) + depth, Round(h) + Round(zShown / s.ZMax * edge) - depth};
}

void DrawIndividualCutSketch(platform::Canvas& canvas, int32_t width, const IndividualCutSketch& s) {
  // The axis limits are divisors in IndividualCutSketchPixel.
  if (s.XMax < 1 || s.YMax < 1 || s.ZMax < 1) return;
  if (s.DrawCut) {
    // Neighbouring samples often fall on the same pixel, so a repeat of the last one drawn is
    // skipped.
    platform::Point last{-1, -1};
    for (int32_t x = s.XFrom; x <= s.XTo; ++x) {
      for (int32_t y = s.YFrom; y <= s.YTo; ++y) {
        for (int32_t z = s.ZFrom; z <= s.ZTo; ++z) {
          if (!OnIndividualCut(s.Plane, x, y, z)) continue;
          platform::Point p = IndividualCutSketchPixel(width, s, x, y, z);
          p.x -= 1;
          if (p == last) continue;
          canvas.SetPixel(p.x, p.y, platform::clRed);
          last = p;
        }
      }
    }
  }
  // The circles and then the block edges come after the cut, so that its red pixels do not cover
  // them.
  canvas.brush = {platform::clLime, platform::BrushStyle::Solid};
  canvas.pen = {};
  for (size_t k = 0; k < 3; ++k) {
    const platform::Point p = IndividualCutSketchPixel(width, s, s.Points.X[k], s.Points.Y[k], s.Points.Z[k]);
    canvas.Ellipse(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
  }
  const int32_t l = SketchEdge(width);
  const int32_t h = static_cast<int32_t>(l * kSketchSlant);
  const auto line = [&canvas](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  // The front face, the top face's back edge joined to the front, the right face's back edge.
  line(0, h, 0, h + l);
  line(0, h + l, l, h + l);
  line(l, h + l, l, h);
  line(l, h, 0, h);
  line(h, 0, h + l, 0);
  line(h, 0, 0, h);
  line(h + l, 0, l, h);
  line(l + h, 0, l + h, l);
  line(l + h, l, l, h + l);
}

// A z below 1 counts as neither, so the test fails: 1, 1, 50 passes, while 1, 1, 1 and 1, 50, 50
// do not.
bool IsVerticalIndividualCut(const IndividualCutPoints3& points) {
  int32_t ones = 0;
  int32_t deeper = 0;
  for (const int32_t z : points.Z) {
    if (z == 1) ++ones;
    if (z > 1) ++deeper;
  }
  return ones == 2 && deeper == 1;
}

// The order of this list, ascending x and then y, becomes the trace order of the exported profile.
std::vector<std::array<int32_t, 2>> IndividualCutTraces(const IndividualCutPlane& plane, int32_t xCount,
                                                         int32_t yCount) {
  std::vector<std::array<int32_t, 2>> traces;
  for (int32_t j = 1; j <= xCount; ++j) {
    for (int32_t k = 1; k <= yCount; ++k) {
      if (OnIndividualCut(plane, j, k, 1)) traces.push_back({j, k});
    }
  }
  return traces;
}

}  // namespace threed
