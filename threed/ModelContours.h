#pragma once
// The layer boundaries of a model of the modelling window drawn over a cut of the 3D window: a
// boundary point (x, z) becomes a pixel of the cut's plot area, and the points inside the plot
// rectangle make one polyline per boundary.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Canvas.h"

namespace threed {

// A point of a layer boundary: distance x and depth z.
struct ContourPoint {
  float X = 0;
  float Z = 0;
};

// How the cut places a point: x' = Left + round((x - Xs) / Ux), y = Top + round((z - Ys) / Uy),
// or round((Ye - z) / Uy) with a flipped vertical axis; with Rotated the two axes change place
// (x along the rows, z along the columns, never flipped). Points outside Clip (borders
// included) are left out.
struct ContourPlacement {
  double Xs = 0;
  double Ys = 0;
  double Ye = 0;
  double Ux = 1;
  double Uy = 1;
  int32_t Left = 0;
  int32_t Top = 0;
  bool Rotated = false;
  bool Flipped = false;
  platform::Rect Clip;
};

// The pixels of the boundary's points that lie inside the clip rectangle, in their order.
std::vector<platform::Point> ContourPixels(std::span<const ContourPoint> points, const ContourPlacement& placement);

// Draws the boundary as one polyline through those pixels with the canvas's pen.
void DrawContour(platform::Canvas& canvas, std::span<const ContourPoint> points, const ContourPlacement& placement);

}  // namespace threed
