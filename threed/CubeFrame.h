#pragma once
// The frame of the 3D window's cube: which edge of each front face carries the axis label, the
// label's turn, outward side and place, where the tick marks of a labelled edge stand, where a
// turned text is written so that its middle lies on a point, and the small axis cross in the
// picture's corner. The window draws these with its canvas.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Canvas.h"
#include "threed/CubeGeometry.h"

namespace threed {

// The axis an edge label names.
enum class CubeAxisKind : int32_t { X = 0, Y = 1, Z = 2 };

// The labelled edge of a front face: its image end points in the direction of increasing
// samples, whether that direction points right (or, for a vertical edge, up), the edge's angle
// on the screen and the angle of its outward normal (both radians, counter-clockwise, the
// screen's z running down) and the offset factor of the label (+0.5, or -0.5 when the first
// normal pointed into the face).
struct CubeEdgeLabel {
  int32_t Face = 0;
  CubeAxisKind Kind = CubeAxisKind::X;
  CubePixel From, To;
  bool Increasing = true;
  double Angle = 0;
  double Normal = 0;
  double Side = 0.5;
  double MidX() const { return 0.5 * (From.X + To.X); }
  double MidZ() const { return 0.5 * (From.Z + To.Z); }
};

// The labels of the front faces (no hidden corner) in face order: an x label on faces 1 and 2,
// a y and a z label on faces 3 and 4. An x or y label lies on V0->V1 when both its corners are on
// the outline, else on V3->V2; a z label on V1->V2 when those corners are on the outline, else
// on V0->V3.
std::vector<CubeEdgeLabel> CubeFrameLabels(const CubeProjection& cube, const CubeImagePlace& place);

// The angle of a text written along the edge, in tenths of a degree.
int32_t CubeLabelOrientation(const CubeEdgeLabel& label);

// Where a label of width `labelWidth` and height `labelHeight` is written, two heights of "x"
// (`letterHeight`) out from the edge's middle.
platform::Point CubeLabelOrigin(const CubeEdgeLabel& label, int32_t letterHeight, int32_t labelWidth,
                                int32_t labelHeight);

// True for a z edge standing nearly upright (80 to 100 degrees): its tick numbers are written
// across the edge.
bool CubeTickNumbersAcross(const CubeEdgeLabel& label);

// One tick of an edge: its line from the edge out along the normal.
struct CubeTickMark {
  platform::Point From, To;
  double Value = 0;
};

// The ticks of `values` on the edge between `lo` (at From) and `hi` (at To), or the other way
// round when `reversed`, each `length` pixels long.
std::vector<CubeTickMark> PlaceCubeTicks(const CubeEdgeLabel& label, const std::vector<double>& values, double lo,
                                         double hi, bool reversed, double length);

// The point at which a text of `width` x `height` pixels turned by `angle` radians is written
// so that its middle lies `gap` pixels beyond `at` along the normal of the label.
platform::Point TickNumberOrigin(const CubeEdgeLabel& label, platform::Point at, int32_t width, int32_t height,
                                 double angle, double gap);

// Whether the image pixel (x, z) lies on a front face of the cube (inside its outline).
bool InsideCubeOutline(const CubeProjection& cube, const CubeImagePlace& place, int32_t x, int32_t z);

// The axis cross in the corner of an image: each axis, rotated as the cube, from the origin
// (width - 2L, height - 2L) to its end, and where its letter is written.
struct CubeRotationAxis {
  platform::Point From, To, Letter;
  platform::Color Color = platform::clBlack;
  char Name = 'x';
};
std::array<CubeRotationAxis, 3> CubeRotationAxes(const CubeProjection& cube, int32_t imageWidth, int32_t imageHeight,
                                                 int32_t length, bool flipZ, int32_t letterHeight);

}  // namespace threed
