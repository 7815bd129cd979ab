#pragma once
// Pixel counts of the velocity analysis window's pictures and printed pages.
#include <QImage>

namespace velocity::testsupport {

inline QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// Pixels of `colour` within `radius` of (x, y).
inline int Near(const QImage& image, int x, int y, QRgb colour, int radius = 1) {
  int found = 0;
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      const int px = x + dx, py = y + dy;
      if (px >= 0 && py >= 0 && px < image.width() && py < image.height() && At(image, px, py) == colour) ++found;
    }
  }
  return found;
}

inline int Count(const QImage& image, QRgb colour) {
  int found = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) found += At(image, x, y) == colour ? 1 : 0;
  }
  return found;
}

}  // namespace velocity::testsupport
