#pragma once
// The geometry of the 3D window's cube: the eight corners of a box of grid samples, each axis
// stretched by its scale, rotated about z, y and x and projected in parallel onto the image
// plane; the corner nearest the viewer (where a corner block is cut away), the hidden corner
// (the farthest one inside the outline), the six faces with the ones to fill, and the place of
// the projected cube in an image. Called by the 3D window's cube drawing and its frame.
#include <array>
#include <cstdint>

namespace threed {

// The sample box of the cube, grid indices from 1, both ends included.
struct CubeRange {
  int32_t XMin = 1, XMax = 1;
  int32_t YMin = 1, YMax = 1;
  int32_t ZMin = 1, ZMax = 1;
};

// Screen units per grid step along each data axis.
struct CubeScales {
  int32_t X = 1, Y = 1, Z = 1;
};

// The rotation angles in degrees.
struct CubeAngles {
  float X = 20, Y = 0, Z = 20;
};

// A corner: its rotated and magnified place (X screen right, Z screen down, Y the depth, smaller
// nearer the viewer), its sample numbers, whether it lies on the outline of the projection and
// whether it is the farthest corner inside the outline.
struct CubeCornerRecord {
  float X = 0, Y = 0, Z = 0;
  int32_t IX = 0, IY = 0, IZ = 0;
  bool Visible = false;
  bool Hidden = false;
};

// A face: the projected (X, Z) of its four corners in drawing order, the mean depth of the
// corners, whether the hidden corner is one of them and whether the face is filled.
struct CubeFaceRecord {
  std::array<int32_t, 4> Corners{};
  std::array<float, 4> X{};
  std::array<float, 4> Z{};
  float MeanDepth = 0;
  bool HasHiddenCorner = false;
  bool Fill = false;
};

// Corners are numbered 1 (xmin, ymin, zmin), 2 (xmax, ymin, zmin), 3 (xmax, ymin, zmax),
// 4 (xmin, ymin, zmax), 5..8 the same at ymax; faces 1 (y = ymin), 2 (y = ymax), 3 (x = xmax),
// 4 (x = xmin), 5 (z = zmin), 6 (z = zmax). Element 0 of both arrays is unused.
struct CubeProjection {
  std::array<CubeCornerRecord, 9> Corners{};
  std::array<CubeFaceRecord, 7> Faces{};
  float CosX = 1, SinX = 0, CosY = 1, SinY = 0, CosZ = 1, SinZ = 0;
  float Magnification = 1;
  float MinX = 0, MaxX = 0, MinZ = 0, MaxZ = 0;  // of the magnified corners
  int32_t Width = 0, Height = 0;                 // of the cube in unmagnified units
  double ProjMinX = 0, ProjMinZ = 0;             // the unmagnified projection origin
};

// A point of the projection plane (X right, Z down).
struct CubeProjectedPoint {
  float X = 0, Z = 0;
};

// Whether p lies inside the triangle a, b, c: the vertical and the horizontal line through p
// each cross the triangle's sides on both sides of p.
bool CubeInsideTriangle(const CubeProjectedPoint& a, const CubeProjectedPoint& b, const CubeProjectedPoint& c,
                        const CubeProjectedPoint& p);

// The corners of `range` scaled, rotated and magnified, the outline and hidden-corner marks and
// the size of the projection. Unless `keepCutCorner`, `cutCorner` becomes the corner nearest
// the viewer (on equal depth the later one); otherwise it is left as it is.
CubeProjection ProjectCube(const CubeRange& range, const CubeScales& scales, const CubeAngles& angles,
                           float magnification, bool keepCutCorner, int32_t& cutCorner);

// The faces of the projection: corners, depth and hidden-corner marks; filled are the three
// faces turned to the viewer, or with `backFaces` the three meeting at the hidden corner; with
// `flipZ` the two z faces swap their choice.
void BuildCubeFaces(CubeProjection& cube, bool backFaces, bool flipZ);

// The grey of a filled face in the preview: 220 + 10 for every filled face lying farther away.
int32_t CubeFaceGrey(const CubeProjection& cube, int32_t face);

// Where the cube stands in an image of the given size: centred, in image pixels.
struct CubeImagePlace {
  int32_t OffsetX = 0, OffsetZ = 0;
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};
CubeImagePlace PlaceCubeInImage(const CubeProjection& cube, int32_t imageWidth, int32_t imageHeight);

// The image pixel of a corner of the placed cube.
struct CubePixel {
  int32_t X = 0, Z = 0;
};
CubePixel CornerPixel(const CubeProjection& cube, const CubeImagePlace& place, int32_t corner);

}  // namespace threed
