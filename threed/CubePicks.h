#pragma once
// The picks in the 3D window's cube: a world point turned into the cube's grid units and its
// image pixel, and whether the pick is seen (the coordinate map under it shows the pick's own
// sample), for drawing the picks over the cube and finding the one nearest to the mouse.
#include <cstdint>
#include <vector>

#include "threed/CubeGeometry.h"
#include "threed/CubeVoxelPlotter.h"

namespace threed {

// How world points stand in the cube: the grid's origin and spacings, the cube's range and
// scales, whether the z axis is flipped, and for xyz data the z start that the picks count from.
struct CubeWorldFrame {
  double OriginX = 0, OriginY = 0, OriginTime = 0;
  double IncrementX = 1, IncrementY = 1, IncrementZ = 1;
  CubeRange Range;
  CubeScales Scales;
  bool FlipZ = false;
  bool XyzData = false;
  double ZStart = 0;
};

// A point in the cube's grid units (sample n at n x scale), before the turn.
struct CubeGridPoint {
  float X = 0, Y = 0, Z = 0;
};
CubeGridPoint CubeGridUnitsOf(const CubeWorldFrame& frame, double x, double y, double z);

// The image pixel of a grid point: turned, magnified and placed as the cube.
CubePixel CubeImagePixelOf(const CubeProjection& cube, const CubeImagePlace& place, CubeGridPoint point);

// The coordinate-map cell (world x, y, z, value of window 1, of window 2) under the image
// pixel (x, z) of a cube drawn at `magnification`; none off the map (its first row and column
// and beyond) or without a map.
const double* CubeMapCellAt(const CubeBuffers& map, const CubeImagePlace& place, double magnification, int32_t x,
                            int32_t z);

// A pick in the cube: its image pixel, whether it lies over the coordinate map and whether it
// is seen there.
struct CubePickPlace {
  CubePixel Pixel;
  bool OverMap = false;
  bool Visible = false;
};
struct CubePickPoint {
  double X = 0, Y = 0, Time = 0;
};
// The pick's z is its time, for xyz data the z start less the time and the grid's first time.
// It is seen when the map cell under it holds a sample less than one spacing away on each axis,
// or (`full`) whenever it lies over the map.
CubePickPlace PlacePickInCube(const CubeProjection& cube, const CubeImagePlace& place, const CubeBuffers& map,
                              const CubeWorldFrame& frame, const CubePickPoint& pick, bool full);

// The seen pick nearest to (mouseX, mouseY): its number in `picks` from 1 (0 when none is seen)
// and its pixel.
struct CubeNearestPick {
  int32_t Index = 0;
  CubePixel Pixel;
};
CubeNearestPick NearestPickInCube(const CubeProjection& cube, const CubeImagePlace& place, const CubeBuffers& map,
                                  const CubeWorldFrame& frame, const std::vector<CubePickPoint>& picks, bool full,
                                  int32_t mouseX, int32_t mouseY);

}  // namespace threed
