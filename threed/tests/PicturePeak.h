#pragma once
// Where a picture shows something: the bounds of its pixels that are not white and the first of
// its brightest pixels (row by row), as the 3D scan tests look for the reflection in a slice.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

namespace threed::testsupport {

struct PicturePeak {
  QRect Picture;  // empty: the picture is all white
  QPoint Peak;
};

inline PicturePeak FindPicturePeak(const QImage& shown) {
  PicturePeak found;
  int brightest = -1;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QColor c = shown.pixelColor(x, y);
      if (c == QColor(Qt::white)) continue;
      found.Picture |= QRect(x, y, 1, 1);
      if (c.lightness() > brightest) {
        brightest = c.lightness();
        found.Peak = {x, y};
      }
    }
  }
  return found;
}

}  // namespace threed::testsupport
