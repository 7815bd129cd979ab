/*
 * Computes the three window boxes in pixels. The extents are first made positive and the
 * true-scale options tested, because a failed test can change the grouping or the meaning of the
 * time extent. One branch per grouping then fits the extents into the room left after the margins.
 * In the branches w and h are plot sizes without margins; Box adds these back, and Below and
 * RightOf chain each box to the one before it.
 */
#include "threed/XYZCutsLayout.h"

#include <algorithm>

#include "shell/numeric/NumericRoutines.h"

namespace threed {
namespace {

int32_t Round(double value) { return shell::RoundHalfEven(value); }

// The extents end up in divisors, so zero, negative and NaN values (which fail the comparison)
// become 1.
double PositiveOrOne(double extent) { return extent > 0 ? extent : 1; }

// The two scales (units per pixel) made one: the larger wins and the other side shrinks.
void ShareLargerScale(double kx, double ky, int32_t& width, int32_t& height) {
  // With kx = 2, ky = 1 and height 400 the height becomes 200, so both sides then stand at 2 units
  // per pixel.
  if (kx > ky) {
    height = Round(ky * height / kx);
  } else {
    width = Round(kx * width / ky);
  }
}

// A box of the computed plot size with its margins around it.
XYZBox Box(int32_t left, int32_t top, int32_t width, int32_t height, int32_t marginLeft, int32_t marginTop) {
  return {left, top, std::max(width, 1) + marginLeft, std::max(height, 1) + marginTop};
}

XYZBox Below(const XYZBox& above, int32_t width, int32_t height, int32_t marginLeft, int32_t marginTop) {
  // Height already includes the margin of the upper box, so the boxes touch without overlapping.
  return Box(above.Left, above.Top + above.Height, width, height, marginLeft, marginTop);
}

XYZBox RightOf(const XYZBox& left, int32_t width, int32_t height, int32_t marginLeft, int32_t marginTop) {
  return Box(left.Left + left.Width, left.Top, width, height, marginLeft, marginTop);
}

}  // namespace

XYZCutsLayout ArrangeXYZCuts(const XYZCutsLayoutRequest& r) {
  XYZCutsLayout out;
  out.Grouping = r.Grouping;
  const double ex = PositiveOrOne(r.ExtentX);
  const double ey = PositiveOrOne(r.ExtentY);
  double ez = PositiveOrOne(r.ExtentZ);
  bool distortionFree = r.DistortionFreeXY;
  bool trueTime = r.TrueTimeScale;
  // With ex = 1000 an ey of 5 or of 200000 switches the option off. The grouping by geometry
  // shares one x/y scale in any case, yet it gives way only when the option was on.
  if (distortionFree && (ey < 0.01 * ex || ey > 100 * ex)) {
    distortionFree = false;
    out.DistortionFreeXYOff = true;
    if (out.Grouping == XYZByGeometry) out.Grouping = XYZByColumnsRows;
  }
  if (trueTime) {
    const double depth = ez * r.DepthFactor;
    // With ex = ey = 100 a depth from 5 to 2000 passes. Only then does ez become a depth
    // comparable with x and y; otherwise it stays a time, and each branch below replaces it or
    // does without it.
    if (0.02 * ex > depth || 0.05 * ey > depth || depth > 20 * ex || depth > 20 * ey) {
      trueTime = false;
      out.TrueTimeScaleOff = true;
    } else {
      ez = depth;
    }
  }
  const int32_t m = r.MarginLeft;
  const int32_t t = r.MarginTop;
  int32_t w = std::max(r.Width, 1);
  int32_t h = std::max(r.Height - t, 1);
  switch (out.Grouping) {
    case XYZByGeometry: {
      if (!trueTime) ez = std::min(ex, ey);
      w = std::max(w - m, 1);
      h = std::max(h - t, 1);
      // Example without true time: ex = 400, ey = 200 gives ez = 200. In a room of 600 x 600 the
      // scales are 1 and 0.67, so h shrinks to 400; the slice and y-cut become 400 x 200 and the
      // x-cut 200 x 200.
      ShareLargerScale((ex + ez) / w, (ey + ez) / h, w, h);
      const double kx = (ex + ez) / std::max(w, 1);
      const double ky = (ey + ez) / std::max(h, 1);
      out.Slice = Box(0, 0, Round(ex / kx), Round(ey / ky), m, t);
      out.YCut = Below(out.Slice, Round(ex / kx), Round(ez / ky), m, t);
      out.XCut = RightOf(out.Slice, Round(ez / ky), Round(ey / ky), m, t);
      break;
    }
    case XYZByColumnsRows: {
      double v = ey;
      if (trueTime) {
        // The two cuts stand one above the other beside the slice, so the height must hold two
        // depths or one ey, whichever is larger.
        v = std::max(2 * ez, ey);
      } else {
        ez = ey / 2;
      }
      w = std::max(w - m, 1);
      h = std::max(h - t, 1);
      ShareLargerScale(2 * ex / w, v / h, w, h);
      const double kv = v / std::max(h, 1);
      out.Slice = Box(0, 0, Round(w / 2.0), Round(ey / kv), m, t);
      // The two cuts share the slice's margin at the top between them.
      out.YCut = RightOf(out.Slice, Round(w / 2.0), t / 2 + Round(ez / kv), m, 0);
      out.XCut = Below(out.YCut, Round(w / 2.0), t / 2 + Round(ez / kv), m, 0);
      break;
    }
    case XYZByRowsColumns: {
      double v = 2 * ey;
      if (trueTime) {
        v = std::max(v, ez + ey);
      } else {
        ez = ey;
      }
      const double kv = v / h;
      // The same sharing of the larger scale, done in place: ex = 300, ey = 100 in 300 x 400 gives
      // 1 against 0.5, so h drops to 200.
      if (ex / w > kv) {
        h = Round(kv * h / (ex / w));
      } else {
        w = Round(ex / kv);
      }
      const double kh = v / std::max(h, 1);
      out.Slice = Box(0, 0, w, Round(ey / kh), m, t);
      out.YCut = Below(out.Slice, w / 2, Round(ez / kh), m, t);
      out.XCut = RightOf(out.YCut, w / 2, Round(ez / kh), m, t);
      break;
    }
    case XYZByColumns: {
      w = std::max(w - 2 * m, 1);
      double s = 3 * ex;
      double z = trueTime ? std::max(ey, ez) : ey;
      if (distortionFree) {
        // The x-cut runs along y, so at a common scale the row is two ex and one ey wide.
        // Otherwise each window gets a third of w, as ex and ey cancel out below.
        s = 2 * ex + ey;
        z = ey;
        ShareLargerScale(s / w, ey / h, w, h);
      }
      const int32_t height = trueTime ? Round(ez / (z / h)) : h;
      out.YCut = Box(0, 0, Round(ex / (s / w)), height, m, t);
      out.Slice = RightOf(out.YCut, Round(ex / (s / w)), h, m, t);
      out.XCut = RightOf(out.Slice, distortionFree ? Round(ey / (s / w)) : Round(ey / (3 * ey / w)), height, m, t);
      break;
    }
    default: {  // XYZByRows
      h = std::max(h - 2 * t, 1);
      double v = 3 * ey;
      if (trueTime) v = std::max(v, 2 * ez + ey);
      double across = ex;
      if (distortionFree) {
        // The windows are stacked, so the widest sets the scale: ex for slice and y-cut, ey for
        // the x-cut.
        across = std::max(ex, ey);
        ShareLargerScale(across / w, v / h, w, h);
      }
      const double kx = across / w;
      const double ky = v / std::max(h, 1);
      // Without true time the cuts are as high as the slice: h = 600 gives three plots of 200.
      const int32_t cutHeight = Round((trueTime ? ez : ey) / ky);
      out.YCut = Box(0, 0, Round(ex / kx), cutHeight, m, t);
      out.Slice = Below(out.YCut, Round(ex / kx), Round(ey / ky), m, t);
      out.XCut = Below(out.Slice, distortionFree ? Round(ey / kx) : w, cutHeight, m, t);
      break;
    }
  }
  return out;
}

}  // namespace threed
