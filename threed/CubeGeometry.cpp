/*
 * Projects a box of grid samples onto the image plane and derives its corner marks, faces, greys
 * and pixel positions. ProjectCube comes first and fills the corners, bounds and hidden marks that
 * the other functions read from CubeProjection. BuildCubeFaces then writes the face records from
 * those corners, and CubeFaceGrey compares them, so it must run last of the three.
 * PlaceCubeInImage and CornerPixel use the corners and bounds but not the faces.
 */
#include "threed/CubeGeometry.h"

#include <algorithm>
#include <cmath>

#include "shell/numeric/GeometryRoutines.h"

namespace threed {
namespace {

constexpr float kCubeDegToRad = 0.017453292F;

int32_t RoundCubeUnits(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// The three corners joined to each corner by an edge.
constexpr std::array<std::array<int32_t, 3>, 9> kCornerNeighbours{{
    {0, 0, 0}, {2, 4, 5}, {1, 3, 6}, {2, 4, 7}, {1, 3, 8}, {1, 6, 8}, {2, 5, 7}, {3, 6, 8}, {4, 5, 7}}};

// Neighbouring entries of a row share an edge of the box, so the row runs round the face's
// outline.
constexpr std::array<std::array<int32_t, 4>, 7> kFaceCorners{{
    {0, 0, 0, 0}, {1, 2, 3, 4}, {5, 6, 7, 8}, {2, 6, 7, 3}, {1, 5, 8, 4}, {1, 5, 6, 2}, {4, 8, 7, 3}}};

// Counts on which sides of p the side a-b crosses the vertical and the horizontal line through p.
struct CubeCrossings {
  bool Below = false, Above = false, Right = false, Left = false;
};

void CountSideCrossings(const CubeProjectedPoint& a, const CubeProjectedPoint& b, const CubeProjectedPoint& p, CubeCrossings& c) {
  // A side with equal X has no slope, so p's own Z stands in and a division by zero is avoided.
  // For a (0, 0), b (10, 20) and p (5, 4), zc is 10, within the side and greater than 4, so Below
  // is set; xc is 2, which sets Left.
  const float zc = a.X == b.X ? p.Z : a.Z + (b.Z - a.Z) * (p.X - a.X) / (b.X - a.X);
  if (zc >= std::min(a.Z, b.Z) && zc <= std::max(a.Z, b.Z)) (zc > p.Z ? c.Below : c.Above) = true;
  const float xc = a.Z == b.Z ? p.X : a.X + (b.X - a.X) * (p.Z - a.Z) / (b.Z - a.Z);
  if (xc >= std::min(a.X, b.X) && xc <= std::max(a.X, b.X)) (xc > p.X ? c.Right : c.Left) = true;
}

}  // namespace

bool CubeInsideTriangle(const CubeProjectedPoint& a, const CubeProjectedPoint& b, const CubeProjectedPoint& c,
                        const CubeProjectedPoint& p) {
  CubeCrossings crossings;
  CountSideCrossings(a, b, p, crossings);
  CountSideCrossings(a, c, p, crossings);
  CountSideCrossings(b, c, p, crossings);
  return crossings.Below && crossings.Above && crossings.Right && crossings.Left;
}

CubeProjection ProjectCube(const CubeRange& range, const CubeScales& scales, const CubeAngles& angles,
                           float magnification, bool keepCutCorner, int32_t& cutCorner) {
  CubeProjection cube;
  cube.Magnification = magnification;
  cube.CosX = std::cos(angles.X * kCubeDegToRad);
  cube.SinX = std::sin(angles.X * kCubeDegToRad);
  cube.CosY = std::cos(angles.Y * kCubeDegToRad);
  cube.SinY = std::sin(angles.Y * kCubeDegToRad);
  cube.CosZ = std::cos(angles.Z * kCubeDegToRad);
  cube.SinZ = std::sin(angles.Z * kCubeDegToRad);
  if (!keepCutCorner) cutCorner = 0;
  const std::array<int32_t, 9> ix{0, range.XMin, range.XMax, range.XMax, range.XMin,
                                  range.XMin, range.XMax, range.XMax, range.XMin};
  const std::array<int32_t, 9> iz{0, range.ZMin, range.ZMin, range.ZMax, range.ZMax,
                                  range.ZMin, range.ZMin, range.ZMax, range.ZMax};
  float nearest = 1e20F;
  cube.MinX = cube.MinZ = 1e20F;
  cube.MaxX = cube.MaxZ = -1e20F;
  for (int32_t k = 1; k <= 8; ++k) {
    CubeCornerRecord& corner = cube.Corners[static_cast<size_t>(k)];
    corner.IX = ix[static_cast<size_t>(k)];
    corner.IY = k <= 4 ? range.YMin : range.YMax;
    corner.IZ = iz[static_cast<size_t>(k)];
    float x = static_cast<float>(corner.IX * scales.X);
    float y = static_cast<float>(corner.IY * scales.Y);
    float z = static_cast<float>(corner.IZ * scales.Z);
    // Changes x, y and z in place: from here on y is the depth, still without magnification.
    shell::RotatePoint3D(x, y, z, cube.CosX, cube.SinX, cube.CosY, cube.SinY, cube.CosZ, cube.SinZ);
    if (!keepCutCorner && nearest >= y) {
      cutCorner = k;
      nearest = y;
    }
    corner.X = x * magnification;
    corner.Y = y * magnification;
    corner.Z = z * magnification;
    cube.MinX = std::min(cube.MinX, corner.X);
    cube.MaxX = std::max(cube.MaxX, corner.X);
    cube.MinZ = std::min(cube.MinZ, corner.Z);
    cube.MaxZ = std::max(cube.MaxZ, corner.Z);
  }
  // Kept unmagnified because CubeImagePixelOf subtracts this origin before it magnifies; the
  // magnification must not be 0 here.
  cube.ProjMinX = cube.MinX / magnification;
  cube.ProjMinZ = cube.MinZ / magnification;
  cube.Width = RoundCubeUnits((cube.MaxX - cube.MinX) / magnification);
  cube.Height = RoundCubeUnits((cube.MaxZ - cube.MinZ) / magnification);

  float farthestHidden = -1e20F;
  for (int32_t k = 1; k <= 8; ++k) {
    CubeCornerRecord& corner = cube.Corners[static_cast<size_t>(k)];
    const auto point = [&cube](int32_t n) {
      const CubeCornerRecord& c = cube.Corners[static_cast<size_t>(n)];
      return CubeProjectedPoint{c.X, c.Z};
    };
    const auto& n = kCornerNeighbours[static_cast<size_t>(k)];
    // In a tilted view both the nearest and the farthest corner of the box fall inside the
    // triangle of their neighbours, so this pass can mark two. It needs the projected places of
    // the neighbours, hence a loop of its own.
    const bool inside = CubeInsideTriangle(point(n[0]), point(n[1]), point(n[2]), point(k));
    corner.Hidden = inside;
    corner.Visible = !inside;
    if (inside) farthestHidden = std::max(farthestHidden, corner.Y);
  }
  for (int32_t k = 1; k <= 8; ++k) {
    CubeCornerRecord& corner = cube.Corners[static_cast<size_t>(k)];
    // The nearer marked corner loses Hidden but its Visible stays false. Corners of equal depth
    // both keep the mark, and when none was inside, farthestHidden is still -1e20 and nothing
    // changes.
    if (corner.Hidden && corner.Y < farthestHidden) corner.Hidden = false;
  }
  return cube;
}

void BuildCubeFaces(CubeProjection& cube, bool backFaces, bool flipZ) {
  for (int32_t f = 1; f <= 6; ++f) {
    CubeFaceRecord& face = cube.Faces[static_cast<size_t>(f)];
    face.Corners = kFaceCorners[static_cast<size_t>(f)];
    face.HasHiddenCorner = false;
    float depth = 0;
    for (size_t i = 0; i < 4; ++i) {
      const CubeCornerRecord& corner = cube.Corners[static_cast<size_t>(face.Corners[i])];
      face.X[i] = corner.X;
      face.Z[i] = corner.Z;
      depth += corner.Y;
      face.HasHiddenCorner = face.HasHiddenCorner || corner.Hidden;
    }
    face.MeanDepth = depth / 4;
    face.Fill = backFaces ? face.HasHiddenCorner : !face.HasHiddenCorner;
    if (flipZ && f >= 5) face.Fill = !face.Fill;
  }
}

int32_t CubeFaceGrey(const CubeProjection& cube, int32_t face) {
  const float depth = cube.Faces[static_cast<size_t>(face)].MeanDepth;
  int32_t farther = 0;
  for (int32_t f = 1; f <= 6; ++f) {
    const CubeFaceRecord& other = cube.Faces[static_cast<size_t>(f)];
    // The strict comparison leaves out the face itself and gives equal depths the same grey. Three
    // filled faces at depths 10, 20 and 30 get 240, 230 and 220.
    if (other.Fill && other.MeanDepth > depth) ++farther;
  }
  return 220 + 10 * farther;
}

CubeImagePlace PlaceCubeInImage(const CubeProjection& cube, int32_t imageWidth, int32_t imageHeight) {
  CubeImagePlace place;
  const float m = cube.Magnification;
  // Half the size is taken in whole units and magnified afterwards: width 101 at magnification 2
  // in an image 400 wide gives 200 - 51 * 2 = 98.
  place.OffsetX = imageWidth / 2 - RoundCubeUnits(static_cast<double>((cube.Width + 1) / 2) * m);
  place.OffsetZ = imageHeight / 2 - RoundCubeUnits(static_cast<double>((cube.Height + 1) / 2) * m);
  place.Left = place.OffsetX;
  place.Top = place.OffsetZ;
  place.Right = place.OffsetX + RoundCubeUnits(cube.MaxX - cube.MinX);
  place.Bottom = place.OffsetZ + RoundCubeUnits(cube.MaxZ - cube.MinZ);
  return place;
}

CubePixel CornerPixel(const CubeProjection& cube, const CubeImagePlace& place, int32_t corner) {
  // The clamp keeps the index off the unused element and within the array, so a corner number of 0
  // is answered with corner 1.
  const CubeCornerRecord& c = cube.Corners[static_cast<size_t>(std::clamp(corner, 1, 8))];
  return {RoundCubeUnits(c.X - cube.MinX) + place.OffsetX, RoundCubeUnits(c.Z - cube.MinZ) + place.OffsetZ};
}

}  // namespace threed
