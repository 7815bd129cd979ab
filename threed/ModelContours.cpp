/*
 * Places boundary points in the plot area of a cut, drops those outside the clip rectangle and
 * draws the rest as one line.
 */
#include "threed/ModelContours.h"

#include <cmath>

namespace threed {
namespace {

// Exact halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int32_t RoundPixel(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

}  // namespace

std::vector<platform::Point> ContourPixels(std::span<const ContourPoint> points, const ContourPlacement& placement) {
  const ContourPlacement& p = placement;
  std::vector<platform::Point> pixels;
  pixels.reserve(points.size());
  for (const ContourPoint& point : points) {
    platform::Point pixel;
    if (p.Rotated) {
      pixel = {p.Left + RoundPixel((point.Z - p.Ys) / p.Uy), p.Top + RoundPixel((point.X - p.Xs) / p.Ux)};
    } else {
      // With Ye 100 and Uy 2, a flipped z of 90 lies 5 pixels below Top.
      const double v = p.Flipped ? p.Ye - point.Z : point.Z - p.Ys;
      pixel = {p.Left + RoundPixel((point.X - p.Xs) / p.Ux), p.Top + RoundPixel(v / p.Uy)};
    }
    const platform::Rect& r = p.Clip;
    if (pixel.x >= r.left && pixel.x <= r.right && pixel.y >= r.top && pixel.y <= r.bottom) pixels.push_back(pixel);
  }
  return pixels;
}

void DrawContour(platform::Canvas& canvas, std::span<const ContourPoint> points, const ContourPlacement& placement) {
  const std::vector<platform::Point> pixels = ContourPixels(points, placement);
  if (pixels.size() >= 2) canvas.Polyline(pixels);
}

}  // namespace threed
