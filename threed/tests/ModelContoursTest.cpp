// Model contours over a cut: the pixels of a boundary in the plain, flipped and rotated cut, the
// points outside the plot rectangle left out, and the polyline drawn through the others.
#include <gtest/gtest.h>

#include <vector>

#include "platform/qt/QtPicture.h"
#include "threed/ModelContours.h"

namespace threed {
namespace {

using platform::Point;

ContourPlacement Placement() {
  ContourPlacement p;
  p.Xs = 10;
  p.Ys = 0;
  p.Ye = 50;
  p.Ux = 0.5;
  p.Uy = 0.25;
  p.Left = 30;
  p.Top = 20;
  p.Clip = {30, 20, 130, 220};
  return p;
}

TEST(ModelContours, BoundaryPointsBecomePixelsOfThePlainFlippedAndRotatedCut) {
  const std::vector<ContourPoint> points{{10, 0}, {20, 10}, {60, 50}};
  struct Case {
    const char* name;
    bool flipped;
    bool rotated;
    std::vector<Point> pixels;
  };
  const Case cases[] = {
      {"plain", false, false, {{30, 20}, {50, 60}, {130, 220}}},
      // z counted from the far end of the value range.
      {"flipped", true, false, {{30, 220}, {50, 180}, {130, 20}}},
      // x runs down the rows and z along the columns; the last point lies outside the rectangle.
      {"rotated", false, true, {{30, 20}, {70, 40}}},
  };
  for (const Case& c : cases) {
    ContourPlacement p = Placement();
    p.Flipped = c.flipped;
    p.Rotated = c.rotated;
    EXPECT_EQ(ContourPixels(points, p), c.pixels) << c.name;
  }
}

TEST(ModelContours, PointsOutsideThePlotRectangleAreSkippedItsBordersBelongToIt) {
  const std::vector<ContourPoint> points{{9.5, 0}, {10, 0}, {60, 50}, {60.5, 50}, {30, 50.25}};
  EXPECT_EQ(ContourPixels(points, Placement()), (std::vector<Point>{{30, 20}, {130, 220}}));
}

TEST(ModelContours, TheBoundaryIsOnePolylineWithThePen) {
  platform::QtPicture picture(160, 240);
  platform::Canvas& canvas = picture.GetCanvas();
  canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, 160, 240});
  canvas.pen = {platform::clRed, 1};
  // A horizontal boundary at z = 10 from x = 10 to 40: row 60, columns 30 .. 90.
  const std::vector<ContourPoint> points{{10, 10}, {40, 10}};
  DrawContour(canvas, points, Placement());
  EXPECT_EQ(picture.Image().pixelColor(31, 60), QColor(Qt::red));
  EXPECT_EQ(picture.Image().pixelColor(89, 60), QColor(Qt::red));
  EXPECT_EQ(picture.Image().pixelColor(60, 59), QColor(Qt::white));
  EXPECT_EQ(picture.Image().pixelColor(60, 61), QColor(Qt::white));
}

}  // namespace
}  // namespace threed
