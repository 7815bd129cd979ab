#pragma once
// The individual cut of the 3D window: a plane through three grid points of the block (sample
// indices from 1), the test whether a grid point lies on it, its dip and azimuth read-out, the
// oblique sketch of the block with the cut, and the grid points of a vertical cut that its
// profile export writes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace threed {

// Three grid points (x trace position, y line, z sample), points 1..3 at indices 0..2.
struct IndividualCutPoints3 {
  std::array<int32_t, 3> X{1, 1, 1};
  std::array<int32_t, 3> Y{1, 1, 1};
  std::array<int32_t, 3> Z{1, 1, 1};
};

// The plane A x + B y + C z + D = 0 in sample indices and the distance within which a point
// lies on it.
struct IndividualCutPlane {
  double A = 0;
  double B = 0;
  double C = 0;
  double D = 0;
  double Tolerance = 1e-6;
};

// The plane through the three points, its tolerance the fill scale (%) times 0.5 / 100.
IndividualCutPlane IndividualCutPlaneOf(const IndividualCutPoints3& points, int32_t fillScalePercent);
bool OnIndividualCut(const IndividualCutPlane& plane, double x, double y, double z);

// The world units of the grid: x and y by their increments, z by the sample increment times
// the depth factor (1, or the depth-axis velocity with the distance factor over 2 while the
// time axis is shown as depth).
struct IndividualCutUnits {
  double XIncrement = 1;
  double YIncrement = 1;
  double ZIncrement = 1;
  double DepthFactor = 1;
};

// The direction of the plane's line at z = 0 in world units, turned from the x axis towards the
// y axis, in radians 0..2 pi; pi / 2 for a plane with B = 0 (a line along y).
double IndividualCutAzimuth(const IndividualCutPlane& plane, const IndividualCutUnits& units);
// The angle between the plane and the horizontal, 0..pi / 2, from the plane's normal in world
// units; 0 for three points on one line.
double IndividualCutDip(const IndividualCutPlane& plane, const IndividualCutUnits& units);
// "dip: " and "azimuth: " with the angle in degrees (fixed, 3 decimals in 12 digits) and " °"
// (Windows-1252).
std::string IndividualCutAngleText(const char* caption, double radians);

// What the sketch of the block shows: the upper limits of the three axes, the block's part
// drawn (the cube ranges), the three points, the plane, and the cut's pixels when DrawCut is set.
struct IndividualCutSketch {
  int32_t XMax = 1, YMax = 1, ZMax = 1;
  int32_t XFrom = 1, XTo = 1, YFrom = 1, YTo = 1, ZFrom = 1, ZTo = 1;
  IndividualCutPoints3 Points;
  IndividualCutPlane Plane;
  bool FlipZ = false;
  bool DrawCut = true;
};
// The oblique sketch on a canvas of `width` pixels: the cut's samples as red pixels, the three
// points as green circles and the visible edges of the block in black.
void DrawIndividualCutSketch(platform::Canvas& canvas, int32_t width, const IndividualCutSketch& sketch);
// The pixel of sample (x, y, z) in the sketch.
platform::Point IndividualCutSketchPixel(int32_t width, const IndividualCutSketch& sketch, int32_t x, int32_t y,
                                         int32_t z);

// A vertical cut for the profile export: of the three z sample numbers exactly two are 1 and
// the third is greater.
bool IsVerticalIndividualCut(const IndividualCutPoints3& points);
// The grid points (j, k) of the block's top sample that lie on the plane, j = 1..xCount
// outermost, k = 1..yCount.
std::vector<std::array<int32_t, 2>> IndividualCutTraces(const IndividualCutPlane& plane, int32_t xCount,
                                                         int32_t yCount);

}  // namespace threed
