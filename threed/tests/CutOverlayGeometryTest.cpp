// The geometry of the 3D window's mouse work and overlays: picks in cut coordinates and back,
// the snap to the grid, the pick mark, the window cell under the cursor, the magnifier's source,
// the dragged zoom and the symbol files.
#include <QImage>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/qt/QtCanvas.h"
#include "platform/testing/TempFolder.h"
#include "threed/CursorGeometry.h"
#include "threed/PickCutGeometry.h"
#include "threed/SymbolFile.h"

namespace threed {
namespace {

// Pick, cursor and zoom functions are checked on plain numbers, while pick marks and symbol files
// are drawn into a small white QImage whose single pixels are then probed through Black. The pick
// tests share this constant grid, which starts at x 100, y 200 and time 5 with spacings of 0.5,
// 0.25 and 2. MarkPicture and Drawn make a new picture at each call, so no drawing shows through
// in the next.
const PickGrid kGrid{100, 200, 5, 0.5, 0.25, 2};

TEST(PickCutGeometryTest, CutCoordinatesAreInverseInEveryViewAndGiveTheSpacingAcrossAsThickness) {
  struct Case {
    CutDirection direction;
    double thickness;
  };
  for (const Case c : {Case{CutDirection::Slices, 2}, Case{CutDirection::XCuts, 0.5}, Case{CutDirection::YCuts, 0.25}}) {
    double smoothedThickness = 0;
    const PickInCut cut = PickToCutCoordinates(c.direction, 101.5, 203.25, 17, kGrid, 3, smoothedThickness);
    // Three smoothed cuts are three spacings thick, for slices 3 * 2 = 6. The way back below gives
    // the spacing of a single cut instead.
    EXPECT_DOUBLE_EQ(smoothedThickness, 3 * c.thickness);
    double x = 0, y = 0, time = 0, thickness = 0;
    CutToPickCoordinates(c.direction, cut, kGrid, x, y, time, thickness);
    EXPECT_DOUBLE_EQ(x, 101.5);
    EXPECT_DOUBLE_EQ(y, 203.25);
    EXPECT_DOUBLE_EQ(time, 17);
    EXPECT_DOUBLE_EQ(thickness, c.thickness);
  }
  double thickness = 0;
  // A round trip would also succeed if both functions swapped the same axes, so the x-cut is
  // checked by field: y across the image, time down it and x through the cuts.
  const PickInCut xcut = PickToCutCoordinates(CutDirection::XCuts, 1, 2, 3, kGrid, 1, thickness);
  EXPECT_EQ(xcut.Horizontal, 2);
  EXPECT_EQ(xcut.Vertical, 3);
  EXPECT_EQ(xcut.Across, 1);
}

TEST(PickCutGeometryTest, SnapRoundsEachCoordinateToItsGrid) {
  double x = 101.3, y = 200.1, time = 8.9;
  // Rounding counts from the grid's start, not from zero: time 8.9 is (8.9 - 5) / 2 = 1.95 steps,
  // rounded to 2, which gives 5 + 2 * 2 = 9.
  SnapToGridPoint(kGrid, x, y, time);
  EXPECT_DOUBLE_EQ(x, 101.5);
  EXPECT_DOUBLE_EQ(y, 200.0);
  EXPECT_DOUBLE_EQ(time, 9.0);
}

// Black pixels of a 40 x 40 picture after one mark at (20, 20).
QImage MarkPicture(int32_t symbol, bool rotated, bool bold) {
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  platform::QtCanvas canvas(image);
  platform::Font font;
  // The arms of the mark scale with the font, so a large size keeps the probed pixels apart.
  font.size = 30;
  font.style = bold ? platform::fsBold : 0;
  PickMarkColors colors;
  colors.PickColor = platform::clBlack;
  DrawPickMarker(canvas, 20, 20, false, 7, symbol, rotated, font, colors);
  return image;
}

// The match is exact: a grey pixel of a smoothed edge does not count as black.
bool Black(const QImage& image, int x, int y) { return image.pixelColor(x, y) == QColor(Qt::black); }

TEST(PickCutGeometryTest, TheMarkIsACrossOrADashAlongTheDistanceAxis) {
  QImage probe(40, 40, QImage::Format_RGB32);
  platform::QtCanvas measure(probe);
  measure.font.size = 30;
  // The arm length is measured with the font size that MarkPicture uses, so the probes follow
  // whatever font the machine supplies.
  const int e = measure.TextHeight("x") / 6;
  // With shorter arms the probes at 20 - e + 1 would land on or beside the centre, where the line
  // itself may be black.
  ASSERT_GE(e, 3);
  const QImage cross = MarkPicture(PickCrossSymbol, false, false);
  // A thin cross reaches one pixel beyond e towards the lower right.
  EXPECT_TRUE(Black(cross, 20 - e, 20 - e));
  EXPECT_TRUE(Black(cross, 20 + e, 20 + e));
  EXPECT_TRUE(Black(cross, 20 - e, 20 + e));
  // The pixel straight above the centre tells a diagonal cross from an upright plus.
  EXPECT_FALSE(Black(cross, 20, 20 - e));
  const QImage dash = MarkPicture(1, false, false);
  EXPECT_TRUE(Black(dash, 20 - e, 20));
  EXPECT_FALSE(Black(dash, 20, 20 - e + 1));
  const QImage rotatedDash = MarkPicture(1, true, false);
  EXPECT_TRUE(Black(rotatedDash, 20, 20 - e));
  EXPECT_FALSE(Black(rotatedDash, 20 - e + 1, 20));
  // A bold symbol font draws the lines two pixels wide.
  const QImage bold = MarkPicture(1, false, true);
  // A line two pixels wide cannot be centred on a pixel row, so either neighbour is accepted.
  EXPECT_TRUE(Black(bold, 20, 20) && (Black(bold, 20, 19) || Black(bold, 20, 21)));
  EXPECT_FALSE(Black(dash, 20, 19) || Black(dash, 20, 21));
}

TEST(PickCutGeometryTest, CodesAboveOneHundredShareTheSlotOfTheirRemainder) {
  EXPECT_EQ(PickCodeSlot(7), 7);
  EXPECT_EQ(PickCodeSlot(207), 7);
  EXPECT_EQ(PickCodeSlot(100), 100);
  // A remainder of 0 goes to slot 100, so codes 0 and 100 share it.
  EXPECT_EQ(PickCodeSlot(0), 100);
}

TEST(CursorGeometryTest, TheCellNextToTheCursorSnapsItToItsEdgeAndTheLastCellWins) {
  // Cells are numbered from 1 and 0 means no cell, so the first entry is an empty placeholder.
  std::vector<CellRect> cells{{}, {100, 100, 200, 200}, {300, 100, 400, 200}, {150, 150, 250, 250}};
  // The call may move x and y, which is why they are set again before the next one. 15 pixels left
  // of cell 1 still counts as next to it and moves x to 100; 25 pixels, as with x = 75, does not.
  int32_t x = 85, y = 120;
  EXPECT_EQ(WindowCellAt(cells, x, y), 1);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 120);
  x = 75;
  y = 120;
  EXPECT_EQ(WindowCellAt(cells, x, y), 0);
  // The point (180, 180) lies inside both cell 1 and cell 3.
  x = 180;
  y = 180;
  EXPECT_EQ(WindowCellAt(cells, x, y), 3);
  x = 320;
  y = 90;
  EXPECT_EQ(WindowCellAt(cells, x, y), 2);
  EXPECT_EQ(y, 100);
}

TEST(CursorGeometryTest, GridIndicesAndTheReadOutTexts) {
  EXPECT_EQ(GridIndexOf(13, 1, 1), 13);
  // (0.74 - 0.5) / 0.25 = 0.96 is rounded to 1 step and so gives index 2; truncation would give 1.
  EXPECT_EQ(GridIndexOf(0.74, 0.5, 0.25), 2);
  // An increment of zero or below defines no grid, and index 0 says so, as indices begin at 1.
  EXPECT_EQ(GridIndexOf(5, 1, 0), 0);
  EXPECT_EQ(GridIndexOf(5, 1, -1), 0);
  EXPECT_EQ(ReadOutCoordinateText(1234.56), "1234.6");
  EXPECT_EQ(ReadOutCoordinateText(12.5), "12.500");
  EXPECT_EQ(ReadOutCoordinateText(0.5), "0.50000");
  // Written out in full, 1e30 has 31 digits, so the text must be held to its limit of 20
  // characters.
  EXPECT_LE(ReadOutCoordinateText(1e30).size(), 20u);
}

TEST(CursorGeometryTest, TheMagnifierSourceStaysInsideTheImage) {
  // Centred on the cursor the source would begin at 990 - 50 = 940 and run past the right edge, so
  // it moves back to 1000 - 100 = 900. The top, 250 - 30 = 220, fits as it is.
  const SourceRect right = MagnifierSource(990, 250, 100, 60, 1000, 500);
  EXPECT_EQ(right.Left, 900);
  EXPECT_EQ(right.Top, 220);
  const SourceRect corner = MagnifierSource(5, 5, 100, 60, 1000, 500);
  EXPECT_EQ(corner.Left, 0);
  EXPECT_EQ(corner.Top, 0);
}

TEST(CursorGeometryTest, ADraggedRectangleGivesTheImageOverItsSize) {
  // The drag runs up and to the left, so the corners have to be put in order first. The rectangle
  // is 200 x 100, giving 1000 / 200 = 5 and 500 / 100 = 5.
  const DraggedZoom zoom = ZoomOfDraggedRectangle(300, 150, 100, 50, 1000, 500);
  ASSERT_TRUE(zoom.Valid);
  EXPECT_FLOAT_EQ(zoom.XFactor, 5);
  EXPECT_FLOAT_EQ(zoom.YFactor, 5);
  EXPECT_EQ(zoom.Left, 100);
  EXPECT_EQ(zoom.Top, 50);
  // A rectangle without width would mean a division by zero.
  EXPECT_FALSE(ZoomOfDraggedRectangle(100, 50, 100, 150, 1000, 500).Valid);
}

class SymbolFileTest : public ::testing::Test {
 protected:
  // The picture of a symbol file drawn at one pixel per data unit from (0, 0).
  QImage Drawn(const std::string& text) {
    const std::string path = folder_.Path() + "/marks.sym";
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // DrawSymbolFile opens the path.
    std::ofstream(path) << text;
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    platform::QtCanvas canvas(image);
    DrawSymbolFile(canvas, path, {0, 0, 1, 1, 0, 0});
    return image;
  }
  platform::testsupport::TempFolder folder_;
};

TEST_F(SymbolFileTest, ACircleIsTwiceItsRadiusWideAndABlockWithoutEndRunsToTheEndOfTheFile) {
  // The circle of radius 5 around (100, 50) touches x = 95 and y = 45; its white centre shows that
  // it is an outline. No closing ** follows its point.
  const QImage circle = Drawn("0\ntitle of the marks\n**\n2\n5\n100 50 0\n");
  EXPECT_TRUE(Black(circle, 95, 50));
  EXPECT_TRUE(Black(circle, 100, 45));
  EXPECT_FALSE(Black(circle, 100, 50));
  EXPECT_FALSE(Black(circle, 93, 50));
  EXPECT_FALSE(Black(circle, 106, 50));
  const QImage lines = Drawn("1\n10 10 0\n60 10 0\n**\n3\n20 10\n150 80 0\n");
  // x = 30 lies between the two given points, so a black pixel there shows that they are joined by
  // a line.
  EXPECT_TRUE(Black(lines, 30, 10));
  EXPECT_TRUE(Black(lines, 140, 80));  // the rectangle's left edge, 10 wide around x = 150
  EXPECT_FALSE(Black(lines, 150, 80));
}

TEST_F(SymbolFileTest, AFileThatDoesNotOpenDrawsNothing) {
  QImage image(50, 50, QImage::Format_RGB32);
  image.fill(Qt::white);
  platform::QtCanvas canvas(image);
  DrawSymbolFile(canvas, folder_.Path() + "/missing.sym", {0, 0, 1, 1, 0, 0});
  QImage white(50, 50, QImage::Format_RGB32);
  white.fill(Qt::white);
  // Comparing whole pictures catches a stray mark anywhere, which single probes could miss.
  EXPECT_EQ(image, white);
}

}  // namespace
}  // namespace threed
