#pragma once
// A rotatable 3D chart of marks and lines inside a bounding box, drawn on a Canvas with an
// orthographic projection. A caller sets the box geometry, the per-axis scale factors and
// origins and the mark colour, adds marks and lines in its own coordinates and calls
// MakeVisible once all are added; the chart shows what it holds from then on. Model coordinate
// v of an axis lies in the box at (v - origin) * scale factor, the box reaching from
// -BoundBoxSize / 2 to +BoundBoxSize / 2 on each axis. The three view angles (degrees) turn the
// box about its x, y and z axis; the axes are left-handed (the z axis is mirrored).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace platform {

// Mark kinds: a pixel, and filled squares of growing size.
inline constexpr int32_t MarkKindPixel = 1;
inline constexpr int32_t MarkKindSmall = 7;
inline constexpr int32_t MarkKindMedium = 8;
inline constexpr int32_t MarkKindBig = 9;

// The side in pixels of a mark of `kind` on a screen; a kind not listed above gives 3.
int32_t MarkSideOf(int32_t kind);

class Rot3DChart {
 public:
  // The box and the axes drawn from its first corner, in box units.
  double BoundBoxSize = 1000;
  double AxSize = 900;
  // The pixel of the box centre, and the pixel size of the chart (the projection fits the box
  // into it).
  int32_t CentX = 0;
  int32_t CentY = 0;
  int32_t Width = 1;
  int32_t Height = 1;
  double ScaleFactX = 1;
  double ScaleFactY = 1;
  double ScaleFactZ = 1;
  double OriginX = 0;
  double OriginY = 0;
  double OriginZ = 0;
  // The colour of the marks and lines added next.
  Color ColorData = clBlue;
  double ViewAngleX = 120;
  double ViewAngleY = 350;
  double ViewAngleZ = 90;
  double Magnification = 0.8;
  // The axis names, drawn at the axes' ends in a font of TextMarkSize points.
  std::array<std::string, 3> AxisNames{"x", "y", "z"};
  int32_t TextMarkSize = 8;

  void MarkAt(double x, double y, double z, int32_t kind);
  void Line(double x1, double y1, double z1, double x2, double y2, double z2);
  // Drops every mark and line and hides the drawing until the next MakeVisible.
  void Clear();
  void MakeVisible() { visible_ = true; }
  bool Visible() const { return visible_; }
  size_t MarkCount() const { return marks_.size(); }
  size_t LineCount() const { return lines_.size(); }

  // The pixel of box point (bx, by, bz) (box units, centre 0) on a chart drawn into `area`.
  Point ProjectBoxPoint(double bx, double by, double bz, const Rect& area) const;
  // The pixel of model point (x, y, z) as a mark added now would be drawn into `area`.
  Point ProjectModelPoint(double x, double y, double z, const Rect& area) const;

  // Draws the chart into `area` of `canvas` (white background, the back faces of the box, the
  // axes with their names, then the marks and lines when visible). An area larger than
  // Width x Height enlarges everything alike, as a print at a scale does.
  void Draw(Canvas& canvas, const Rect& area) const;

 private:
  // A point in box units divided by BoundBoxSize (each coordinate in -0.5..0.5 inside the
  // box), so that the drawing keeps its place in the box when the box size changes.
  struct UnitPoint {
    double x = 0;
    double y = 0;
    double z = 0;
  };
  struct Mark {
    UnitPoint at;
    Color color;
    int32_t kind;
  };
  struct Segment {
    UnitPoint from;
    UnitPoint to;
    Color color;
  };
  UnitPoint UnitOf(double x, double y, double z) const;
  Point ProjectUnit(const UnitPoint& p, const Rect& area) const;
  // The rotated point, before the projection drops its depth.
  UnitPoint Rotate(const UnitPoint& p) const;
  void DrawBackFaces(Canvas& canvas, const Rect& area) const;
  void DrawAxes(Canvas& canvas, const Rect& area) const;

  std::vector<Mark> marks_;
  std::vector<Segment> lines_;
  bool visible_ = false;
};

}  // namespace platform
