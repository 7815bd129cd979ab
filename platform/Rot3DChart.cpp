/*
 * Turns model points into pixels in two stages. Marks and lines are converted to unit box
 * coordinates and stored with their colour when they are added; rotation, magnification and the
 * fit to the target area are applied at drawing time. Changing a view angle therefore moves
 * everything already stored, while a new origin, scale factor or colour affects only later
 * additions. Drawing, projecting a box point and projecting a model point all go through
 * ProjectUnit, so their pixels agree.
 */
#include "platform/Rot3DChart.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
// The box's half diagonal is sqrt(3)/2 of its side: at magnification 1 the side takes 1/1.5 of
// the chart's smaller extent, so that the turned box stays inside.
constexpr double kSidePerExtent = 1.0 / 1.5;
constexpr Color kFaceColor = RgbColor(236, 236, 236);
constexpr Color kEdgeColor = RgbColor(150, 150, 150);
constexpr Color kAxisColor = clBlack;

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int32_t RoundPixel(double value) { return static_cast<int32_t>(std::lround(value)); }

}  // namespace

int32_t MarkSideOf(int32_t kind) {
  switch (kind) {
    case MarkKindPixel: return 1;
    case MarkKindSmall: return 3;
    case MarkKindMedium: return 5;
    case MarkKindBig: return 7;
    default: return 3;
  }
}

Rot3DChart::UnitPoint Rot3DChart::UnitOf(double x, double y, double z) const {
  // A box size of 0 is replaced by 1 to avoid dividing by zero. With origin 10, scale factor 100
  // and box size 1000, x = 12 gives (12 - 10) * 100 / 1000 = 0.2.
  const double size = BoundBoxSize != 0 ? BoundBoxSize : 1;
  return {(x - OriginX) * ScaleFactX / size, (y - OriginY) * ScaleFactY / size, (z - OriginZ) * ScaleFactZ / size};
}

void Rot3DChart::MarkAt(double x, double y, double z, int32_t kind) { marks_.push_back({UnitOf(x, y, z), ColorData, kind}); }

void Rot3DChart::Line(double x1, double y1, double z1, double x2, double y2, double z2) {
  lines_.push_back({UnitOf(x1, y1, z1), UnitOf(x2, y2, z2), ColorData});
}

void Rot3DChart::Clear() {
  marks_.clear();
  lines_.clear();
  visible_ = false;
}

Rot3DChart::UnitPoint Rot3DChart::Rotate(const UnitPoint& p) const {
  // Left-handed: the z axis is mirrored; then the turn about z, about y and about x.
  double x = p.x;
  double y = p.y;
  double z = -p.z;
  // The order of the three turns matters, since rotations about different axes do not commute.
  // Each turn works on the result of the one before, and the new pair of coordinates is computed
  // completely before the old one is overwritten.
  const double cz = std::cos(ViewAngleZ * kDegree);
  const double sz = std::sin(ViewAngleZ * kDegree);
  const double x1 = cz * x - sz * y;
  const double y1 = sz * x + cz * y;
  x = x1;
  y = y1;
  const double cy = std::cos(ViewAngleY * kDegree);
  const double sy = std::sin(ViewAngleY * kDegree);
  const double x2 = cy * x + sy * z;
  const double z2 = -sy * x + cy * z;
  x = x2;
  z = z2;
  const double cx = std::cos(ViewAngleX * kDegree);
  const double sx = std::sin(ViewAngleX * kDegree);
  const double y3 = cx * y - sx * z;
  const double z3 = sx * y + cx * z;
  return {x, y3, z3};
}

Point Rot3DChart::ProjectUnit(const UnitPoint& p, const Rect& area) const {
  // The zoom comes from the widths alone and applies to both directions, so the box is not
  // distorted when the area has other proportions than the chart. max keeps a zero Width from
  // dividing by zero.
  const double zoom = static_cast<double>(area.Width()) / std::max(1, Width);
  // With Width 300, Height 200, Magnification 1 and an area 600 wide, zoom is 2 and side is 200 /
  // 1.5 * 2, about 266.7 pixels.
  const double side = Magnification * kSidePerExtent * std::min(Width, Height) * zoom;
  const UnitPoint r = Rotate(p);
  // Pixel rows count downwards while the box's y grows upwards, hence the minus sign. The depth
  // r.z is dropped without any scaling by distance, which makes the projection orthographic.
  return {area.left + RoundPixel(CentX * zoom + side * r.x), area.top + RoundPixel(CentY * zoom - side * r.y)};
}

Point Rot3DChart::ProjectBoxPoint(double bx, double by, double bz, const Rect& area) const {
  const double size = BoundBoxSize != 0 ? BoundBoxSize : 1;
  return ProjectUnit({bx / size, by / size, bz / size}, area);
}

Point Rot3DChart::ProjectModelPoint(double x, double y, double z, const Rect& area) const {
  return ProjectUnit(UnitOf(x, y, z), area);
}

void Rot3DChart::DrawBackFaces(Canvas& canvas, const Rect& area) const {
  // A face lies at the back when its outward normal, turned, points away from the viewer.
  for (int axis = 0; axis < 3; ++axis) {
    for (const double side : {-0.5, 0.5}) {
      UnitPoint normal;
      (axis == 0 ? normal.x : axis == 1 ? normal.y : normal.z) = side;
      // Opposite faces have opposite normals, so at most one of each pair is drawn, and faces seen
      // exactly edge-on are skipped. At the default angles the normal (0.5, 0, 0) turns to a z of
      // about 0.43 and is skipped; its opposite gets -0.43 and is drawn.
      if (Rotate(normal).z >= 0) continue;
      std::array<Point, 4> corners;
      // The corners run around the face's edge in order; any crossing order would draw a bow tie
      // instead of the face.
      const std::array<std::array<double, 2>, 4> around{{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}};
      for (size_t c = 0; c < 4; ++c) {
        UnitPoint p;
        const double u = around[c][0];
        const double v = around[c][1];
        if (axis == 0) p = {side, u, v};
        if (axis == 1) p = {u, side, v};
        if (axis == 2) p = {u, v, side};
        corners[c] = ProjectUnit(p, area);
      }
      canvas.brush = {.color = kFaceColor, .style = BrushStyle::Solid};
      canvas.pen = {.color = kEdgeColor, .width = 1};
      canvas.Polygon(corners);
    }
  }
}

void Rot3DChart::DrawAxes(Canvas& canvas, const Rect& area) const {
  // The default sizes give 900 / 1000 = 0.9, so each axis runs from -0.5 to 0.4 in its own
  // coordinate. A box size of 0 gives axes of no length.
  const double length = BoundBoxSize != 0 ? AxSize / BoundBoxSize : 0;
  const UnitPoint corner{-0.5, -0.5, -0.5};
  const Point from = ProjectUnit(corner, area);
  canvas.pen = {.color = kAxisColor, .width = 1};
  canvas.brush.style = BrushStyle::Clear;
  canvas.font.size = TextMarkSize;
  canvas.font.color = kAxisColor;
  for (int axis = 0; axis < 3; ++axis) {
    UnitPoint end = corner;
    (axis == 0 ? end.x : axis == 1 ? end.y : end.z) += length;
    const Point to = ProjectUnit(end, area);
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
    canvas.TextOut(to.x + 2, to.y - canvas.TextHeight("X") / 2, AxisNames[static_cast<size_t>(axis)]);
  }
}

void Rot3DChart::Draw(Canvas& canvas, const Rect& area) const {
  canvas.pen = {.color = clWhite, .width = 1};
  canvas.brush = {.color = clWhite, .style = BrushStyle::Solid};
  canvas.FillRect(area);
  // Clipping keeps magnified or out-of-box data within the area. Later drawing covers earlier
  // drawing, so the back faces come first, then the axes, the lines and finally the marks; nothing
  // is sorted by depth.
  canvas.SetClipRect(area);
  DrawBackFaces(canvas, area);
  DrawAxes(canvas, area);
  if (visible_) {
    const double zoom = static_cast<double>(area.Width()) / std::max(1, Width);
    for (const Segment& s : lines_) {
      // Lines thicken with the zoom, but never fall below one pixel when the chart is drawn
      // reduced.
      canvas.pen = {.color = s.color, .width = std::max(1, RoundPixel(zoom))};
      const Point from = ProjectUnit(s.from, area);
      const Point to = ProjectUnit(s.to, area);
      canvas.MoveTo(from.x, from.y);
      canvas.LineTo(to.x, to.y);
    }
    for (const Mark& m : marks_) {
      const Point p = ProjectUnit(m.at, area);
      const int32_t side = std::max(1, RoundPixel(MarkSideOf(m.kind) * zoom));
      canvas.brush = {.color = m.color, .style = BrushStyle::Solid};
      // Adding side to the left and top edges, rather than half a side to the centre, keeps the
      // full size for odd sides: with side 5 the square runs from p.x - 2 to p.x + 3.
      canvas.FillRect({p.x - side / 2, p.y - side / 2, p.x - side / 2 + side, p.y - side / 2 + side});
    }
  }
  // Without this the caller's later drawing on the same canvas would still be cut to the chart's
  // area.
  canvas.ResetClip();
}

}  // namespace platform
