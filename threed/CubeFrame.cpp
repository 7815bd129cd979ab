/*
 * Computes where the cube's labels, ticks and axis cross go, and draws nothing itself.
 * CubeFrameLabels picks the edges and LabelOnEdge works out the angle, outward normal and side of
 * each; the label and tick functions then turn such a CubeEdgeLabel into pixel positions, so the
 * labels have to be made first. Outline test and axis cross work from the projection alone. Screen
 * z runs down, which is why the sines of text angles are negated.
 */
#include "threed/CubeFrame.h"

#include <cmath>
#include <numbers>

#include "shell/numeric/GeometryRoutines.h"

namespace threed {
namespace {

constexpr double kPi = std::numbers::pi;

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t RoundPixel(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

CubeProjectedPoint PointOf(const CubePixel& p) { return {static_cast<float>(p.X), static_cast<float>(p.Z)}; }

// Whether (x, z) lies inside the face: in one of its triangles V0 V1 V2 and V2 V3 V0.
bool InsideFace(const std::array<CubePixel, 4>& v, double x, double z) {
  const CubeProjectedPoint p{static_cast<float>(x), static_cast<float>(z)};
  // The two triangles share the diagonal V0 V2 and so cover the whole face between them.
  return CubeInsideTriangle(PointOf(v[0]), PointOf(v[1]), PointOf(v[2]), p) ||
         CubeInsideTriangle(PointOf(v[2]), PointOf(v[3]), PointOf(v[0]), p);
}

CubeEdgeLabel LabelOnEdge(int32_t face, CubeAxisKind kind, const std::array<CubePixel, 4>& v, size_t from, size_t to) {
  CubeEdgeLabel label;
  label.Face = face;
  label.Kind = kind;
  label.From = v[from];
  label.To = v[to];
  const int32_t dx = label.To.X - label.From.X;
  const int32_t dz = label.To.Z - label.From.Z;
  label.Increasing = dx > 0 || (dx == 0 && dz < 0);
  // A vertical edge is handled apart to avoid dividing by zero. The quotient drops the edge's
  // direction, so (10, -10) and (-10, 10) both give 45 degrees and text along the edge is never
  // upside down.
  label.Angle = dx == 0 ? kPi / 2 : std::atan(-static_cast<double>(dz) / dx);
  // First tries the normal that points down the screen for a level edge, one pixel from the
  // middle. If that pixel lies in the face, the normal is turned by half a circle and Side changes
  // sign with it.
  const double outward = kPi / 2 - label.Angle;
  if (InsideFace(v, label.MidX() + std::cos(outward), label.MidZ() + std::sin(outward))) {
    label.Normal = 3 * kPi / 2 - label.Angle;
    label.Side = -0.5;
  } else {
    label.Normal = outward;
    label.Side = 0.5;
  }
  return label;
}

}  // namespace

std::vector<CubeEdgeLabel> CubeFrameLabels(const CubeProjection& cube, const CubeImagePlace& place) {
  std::vector<CubeEdgeLabel> labels;
  for (int32_t face = 1; face <= 4; ++face) {
    const CubeFaceRecord& f = cube.Faces[static_cast<size_t>(face)];
    if (f.HasHiddenCorner) continue;
    std::array<CubePixel, 4> v{};
    std::array<bool, 4> visible{};
    for (size_t k = 0; k < 4; ++k) {
      v[k] = CornerPixel(cube, place, f.Corners[k]);
      visible[k] = cube.Corners[static_cast<size_t>(f.Corners[k])].Visible;
    }
    const CubeAxisKind kind = face <= 2 ? CubeAxisKind::X : CubeAxisKind::Y;
    // The fallback runs from V3 to V2 rather than back from V2, so that From stays at the lower
    // sample, as on V0 to V1.
    labels.push_back(visible[0] && visible[1] ? LabelOnEdge(face, kind, v, 0, 1) : LabelOnEdge(face, kind, v, 3, 2));
    if (face >= 3) {
      labels.push_back(visible[1] && visible[2] ? LabelOnEdge(face, CubeAxisKind::Z, v, 1, 2)
                                                : LabelOnEdge(face, CubeAxisKind::Z, v, 0, 3));
    }
  }
  return labels;
}

int32_t CubeLabelOrientation(const CubeEdgeLabel& label) { return RoundPixel(label.Angle * 180 / kPi * 10); }

platform::Point CubeLabelOrigin(const CubeEdgeLabel& label, int32_t letterHeight, int32_t labelWidth,
                                int32_t labelHeight) {
  const double c = std::cos(label.Normal);
  const double s = std::sin(label.Normal);
  // Side and the normal change sign together, so h * c and h * s are the same whichever way is
  // outward; only the step of two letter heights depends on it.
  const double h = label.Side;
  const int32_t x = RoundPixel(label.MidX() + 2 * c * letterHeight);
  const int32_t z = RoundPixel(label.MidZ() + 2 * s * letterHeight);
  // On an upright z edge the text reads upwards: a 60 x 12 label starts 30 pixels below the middle
  // and 6 to the left of the offset point.
  if (label.Kind == CubeAxisKind::Z) {
    return {x - RoundPixel(h * c * labelHeight) - RoundPixel(h * s * labelWidth),
            z + RoundPixel(h * s * labelHeight) + RoundPixel(h * c * labelWidth)};
  }
  // On a level edge a 60 x 12 label starts 30 pixels left of the middle and 6 above the offset
  // point, which centres it there.
  return {x + RoundPixel(h * c * labelHeight) - RoundPixel(h * s * labelWidth),
          z + RoundPixel(h * c * labelWidth) - RoundPixel(h * s * labelHeight)};
}

bool CubeTickNumbersAcross(const CubeEdgeLabel& label) {
  const double degrees = label.Angle * 180 / kPi;
  return label.Kind == CubeAxisKind::Z && degrees >= 80 && degrees <= 100;
}

std::vector<CubeTickMark> PlaceCubeTicks(const CubeEdgeLabel& label, const std::vector<double>& values, double lo,
                                         double hi, bool reversed, double length) {
  std::vector<CubeTickMark> ticks;
  // Written as a negation so that a NaN limit is turned away along with an empty or reversed
  // range, before the division below.
  if (!(hi > lo)) return ticks;
  const double c = std::cos(label.Normal);
  const double s = std::sin(label.Normal);
  for (const double value : values) {
    // With lo 0 and hi 200, value 50 gives 0.25, or 0.75 when reversed. The result is not limited,
    // so a value outside the range lands beyond the edge's ends; callers pass only values they
    // want on it.
    double t = (value - lo) / (hi - lo);
    if (reversed) t = 1 - t;
    const double x = label.From.X + t * (label.To.X - label.From.X);
    const double z = label.From.Z + t * (label.To.Z - label.From.Z);
    ticks.push_back({{RoundPixel(x), RoundPixel(z)}, {RoundPixel(x + length * c), RoundPixel(z + length * s)}, value});
  }
  return ticks;
}

platform::Point TickNumberOrigin(const CubeEdgeLabel& label, platform::Point at, int32_t width, int32_t height,
                                 double angle, double gap) {
  const double c = std::cos(label.Normal);
  const double s = std::sin(label.Normal);
  // The text runs along (cos, -sin) of its angle; its lines go down along (sin, cos).
  const double ex = std::cos(angle);
  const double ez = -std::sin(angle);
  const double dx = std::sin(angle);
  const double dz = std::cos(angle);
  // The reach of the turned text box along the normal. Adding half of it to the gap keeps the near
  // side of the text clear of the tick at any angle: level text of 30 x 10 beside a normal
  // pointing right has its centre at gap + 15.
  const double extent = std::abs(width * (ex * c + ez * s)) + std::abs(height * (dx * c + dz * s));
  const double cx = at.x + (gap + 0.5 * extent) * c;
  const double cz = at.y + (gap + 0.5 * extent) * s;
  // Goes back from the centre by half the width along the text and half the height along its
  // lines, to the corner where writing starts.
  return {RoundPixel(cx - 0.5 * width * ex - 0.5 * height * dx), RoundPixel(cz - 0.5 * width * ez - 0.5 * height * dz)};
}

bool InsideCubeOutline(const CubeProjection& cube, const CubeImagePlace& place, int32_t x, int32_t z) {
  // Faces 5 and 6 carry no labels but belong to the outline, so they are tested here too.
  for (int32_t face = 1; face <= 6; ++face) {
    const CubeFaceRecord& f = cube.Faces[static_cast<size_t>(face)];
    if (f.HasHiddenCorner) continue;
    std::array<CubePixel, 4> v{};
    for (size_t k = 0; k < 4; ++k) v[k] = CornerPixel(cube, place, f.Corners[k]);
    if (InsideFace(v, x, z)) return true;
  }
  return false;
}

std::array<CubeRotationAxis, 3> CubeRotationAxes(const CubeProjection& cube, int32_t imageWidth, int32_t imageHeight,
                                                 int32_t length, bool flipZ, int32_t letterHeight) {
  // An axis reaches at most one length from the origin and its letter about half a length more, so
  // two lengths of room keep both inside the image.
  const platform::Point origin{imageWidth - 2 * length, imageHeight - 2 * length};
  const auto l = static_cast<float>(length);
  const std::array<std::array<float, 3>, 3> vectors{{{l, 0, 0}, {0, l, 0}, {0, 0, flipZ ? -l : l}}};
  const std::array<platform::Color, 3> colors{platform::clRed, platform::clLime, platform::clBlue};
  const std::array<char, 3> names{'x', 'y', 'z'};
  const int32_t shift = RoundPixel(0.2 * letterHeight);
  std::array<CubeRotationAxis, 3> axes{};
  for (size_t k = 0; k < 3; ++k) {
    float x = vectors[k][0];
    float y = vectors[k][1];
    float z = vectors[k][2];
    // Rotates x, y and z in place. Afterwards only x and z are used, as screen right and screen
    // down; y is the viewing depth and drops out.
    shell::RotatePoint3D(x, y, z, cube.CosX, cube.SinX, cube.CosY, cube.SinY, cube.CosZ, cube.SinZ);
    CubeRotationAxis& axis = axes[k];
    axis.From = origin;
    axis.To = {origin.x + RoundPixel(x), origin.y + RoundPixel(z)};
    axis.Letter = {axis.To.x + RoundPixel(x / 2) - shift, axis.To.y + RoundPixel(z / 2) - shift};
    axis.Color = colors[k];
    axis.Name = names[k];
  }
  return axes;
}

}  // namespace threed
