/*
 * Checks the bitmap helpers by painting small pictures with known colours and reading single
 * pixels back, so that an error of one pixel or one colour channel shows. Most pictures are
 * QImages wrapped in a QtCanvas, and the canvas lives in an inner block that ends before the image
 * is read. The flips work on palette surfaces instead, and the cross mark is also tested on a
 * recording canvas that keeps lines rather than pixels. The cross mark takes its font from the
 * shell's global state, and the world-file test changes the global decimal separator and puts it
 * back at its end.
 */
#include "plot/BitmapTools.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QScreen>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/qt/QtCanvas.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/NullCanvas.h"
#include "plot/forms/BitmapToolsQt.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace plot {
namespace {

using platform::Color;
using platform::CopyMode;
using platform::PaletteSurface;
using platform::Rect;

QImage Picture(int width, int height, QColor fill) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

// The arguments are the picture's size, its upper-left position and then the size of the target,
// here 30 x 20. The result holds edges, not a size: a picture 50 wide at -10 spans -10 to 40,
// which becomes 0 to 30. A picture beyond the target ends with left equal to right and top equal
// to bottom, so callers get an empty rectangle and no inverted one.
TEST(BitmapToolsTest, ClipCopyRectClipsEachEdgeOnItsOwn) {
  struct Case {
    int width, height, left, top;
    Rect expected;
  };
  const std::vector<Case> cases = {
      {50, 10, -10, 0, {0, 0, 30, 10}},    // left edge to 0, right edge to the width
      {5, 5, 10, 4, {10, 4, 15, 9}},       // inside: unchanged
      {5, 5, 40, 25, {30, 20, 30, 20}},    // wholly outside: no area
      {10, 30, 2, -5, {2, 0, 12, 20}},     // top and bottom clipped to the height
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClipCopyRect(c.width, c.height, c.left, c.top, 30, 20), c.expected) << c.left << "," << c.top;
  }
}

// NotSource writes the inverse of the source, whatever the destination held: red becomes (0, 255,
// 255) and white becomes black. Column 3 lies beyond the 3-pixel-wide source, so its green must
// survive.
TEST(BitmapToolsTest, CopyImageToImageKeepsDestSizeAndAppliesTheCopyMode) {
  QImage source = Picture(3, 2, Qt::red);
  source.setPixelColor(2, 1, Qt::white);
  QImage dest = Picture(5, 4, QColor(0, 255, 0));
  CopyImageToImage(source, dest, CopyMode::NotSource);
  EXPECT_EQ(dest.size(), QSize(5, 4));
  EXPECT_EQ(dest.pixelColor(0, 0), QColor(0, 255, 255));
  EXPECT_EQ(dest.pixelColor(2, 1), QColor(Qt::black));
  EXPECT_EQ(dest.pixelColor(3, 0), QColor(0, 255, 0));

  // And combines the channels bit by bit: yellow (255, 255, 0) with red (255, 0, 0) leaves red,
  // while a white source pixel leaves the yellow as it was.
  QImage anded = Picture(3, 2, QColor(255, 255, 0));
  CopyImageToImage(source, anded, CopyMode::And);
  EXPECT_EQ(anded.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(anded.pixelColor(2, 1), QColor(255, 255, 0));
}

TEST(BitmapToolsTest, CopyImageToBitmapSizesTheBitmapAndTakesTheUpperLeftPart) {
  QImage source = Picture(10, 10, Qt::blue);
  // Red marks the last pixel inside the 4 x 2 part and green the first one to its right, so a copy
  // shifted by one column or scaled down to fit would put another colour at (3, 1).
  source.setPixelColor(3, 1, Qt::red);
  source.setPixelColor(4, 1, Qt::green);
  QImage bitmap = Picture(50, 50, Qt::black);
  CopyImageToBitmap(source, bitmap, CopyMode::Copy, 4, 2);
  ASSERT_EQ(bitmap.size(), QSize(4, 2));
  EXPECT_EQ(bitmap.pixelColor(3, 1), QColor(Qt::red));
  EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(Qt::blue));
}

// The source is one column wider than the destination; that column is dropped and the destination
// keeps its size. The negative is 255 minus each channel, so (10, 100, 200) turns into (245, 155,
// 55).
TEST(BitmapToolsTest, InvertBitmapWritesTheNegativeIntoWhatFitsDest) {
  QImage sourceImage = Picture(3, 2, Qt::red);
  sourceImage.setPixelColor(1, 1, QColor(10, 100, 200));
  QImage destImage = Picture(2, 2, Qt::black);
  {
    const platform::QtCanvas source(sourceImage);
    platform::QtCanvas dest(destImage);
    InvertBitmap(source, dest);
  }
  EXPECT_EQ(destImage.size(), QSize(2, 2));
  EXPECT_EQ(destImage.pixelColor(0, 0), QColor(0, 255, 255));
  EXPECT_EQ(destImage.pixelColor(1, 1), QColor(245, 155, 55));
}

// A surface whose pixel (x, y) holds 10 * y + x, with one colour-table entry that a copy must keep.
PaletteSurface NumberedSurface(int width, int height) {
  PaletteSurface surface(width, height);
  for (int y = 0; y < height; ++y) {
    // The value tells where a pixel came from, as long as the width is at most 10 and 10 * y + x
    // stays below 256; larger surfaces would repeat values.
    for (int x = 0; x < width; ++x) surface.SetPixel(x, y, static_cast<uint8_t>(10 * y + x));
  }
  surface.SetPaletteEntry(7, {1, 2, 3, 0});
  return surface;
}

TEST(BitmapToolsTest, FlipsMirrorThePictureAlsoInPlace) {
  const PaletteSurface original = NumberedSurface(3, 2);
  // Starts with the wrong size on purpose: the flip has to give the destination the source's size
  // and its colour table as well as the pixels.
  PaletteSurface dest(1, 1);
  FlipBitmapVertical(original, dest);
  ASSERT_EQ(dest.Width(), 3);
  ASSERT_EQ(dest.Height(), 2);
  EXPECT_EQ(dest.PaletteEntryAt(7), (platform::PaletteEntry{1, 2, 3, 0}));
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(dest.ReadPixel(x, y), original.ReadPixel(x, 1 - y)) << x << "," << y;
  }

  FlipBitmapHorizontal(original, dest);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(dest.ReadPixel(x, y), original.ReadPixel(2 - x, y)) << x << "," << y;
  }

  // Source and destination are the same object here, so a flip that wrote a pixel before reading
  // its mirror partner would lose data. The rows start as 0 1 2 and 10 11 12; after the horizontal
  // flip (0, 1) holds 12, and after undoing that and flipping vertically (0, 0) holds 10. Flipping
  // twice must bring back the original bits.
  PaletteSurface inPlace = original;
  FlipBitmapHorizontal(inPlace, inPlace);
  EXPECT_EQ(inPlace.ReadPixel(0, 1), 12);
  FlipBitmapHorizontal(inPlace, inPlace);
  FlipBitmapVertical(inPlace, inPlace);
  EXPECT_EQ(inPlace.ReadPixel(0, 0), 10);
  FlipBitmapVertical(inPlace, inPlace);
  EXPECT_TRUE(std::equal(inPlace.Bits(), inPlace.Bits() + inPlace.Size(), original.Bits()));

  // A single row is its own vertical mirror image, so the pixels must arrive unchanged in a
  // destination that was only default-constructed.
  const PaletteSurface row = NumberedSurface(4, 1);
  PaletteSurface flippedRow;
  FlipBitmapVertical(row, flippedRow);
  EXPECT_TRUE(std::equal(flippedRow.Bits(), flippedRow.Bits() + flippedRow.Size(), row.Bits()));
}

// Two pixels, red on the left and blue on the right.
PaletteSurface RedBlueSurface() {
  PaletteSurface surface(2, 1);
  surface.SetPaletteEntry(1, {255, 0, 0, 0});
  surface.SetPaletteEntry(2, {0, 0, 255, 0});
  surface.SetPixel(0, 0, 1);
  surface.SetPixel(1, 0, 2);
  return surface;
}

// The two source pixels are stretched to 8 x 2 at (2, 3), four columns for each: red covers x 2 to
// 5, blue 6 to 9, in rows 3 and 4. The checks take the first and last column of each colour, then
// white pixels just left of, right of and below the rectangle.
TEST(BitmapToolsTest, StretchBitmapToDCFillsTheTargetRectangle) {
  const PaletteSurface bitmap = RedBlueSurface();
  QImage image = Picture(12, 8, Qt::white);
  {
    platform::QtCanvas canvas(image);
    StretchBitmapToDC(canvas, 2, 3, 8, 2, bitmap, CopyMode::Copy);
  }
  EXPECT_EQ(image.pixelColor(2, 3), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(5, 4), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(6, 3), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(9, 4), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(10, 3), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(2, 5), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(1, 3), QColor(Qt::white));
}

TEST(BitmapToolsTest, StretchBitmapToDCPrintsOnAPdfPrinter) {
  platform::testsupport::TempFolder folder;
  const std::string pdf = folder / "page.pdf";
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    // Declared after the printer, so it is destroyed first and painting ends while the printer
    // still exists. Both are gone before the file is looked at; the test checks only that a
    // non-empty file appears, not what the page shows.
    platform::QtCanvas canvas(printer);
    StretchBitmapToDC(canvas, 100, 100, 800, 400, RedBlueSurface(), CopyMode::And);
  }
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 0u);
}

// Records the lines drawn and answers a fixed text height.
class LineRecorder : public platform::testsupport::NullCanvas {
 public:
  struct Line {
    platform::Point from, to;
    Color color;
    int width;
    // Lets whole vectors of lines be compared, so a wrong number or order of lines fails as well
    // as a wrong end point, colour or width.
    friend bool operator==(const Line&, const Line&) = default;
  };
  explicit LineRecorder(int textHeight) : NullCanvas(100, 100), textHeight_(textHeight) {}
  std::vector<Line> lines;

  // The text is ignored, which frees the expected arm lengths from the fonts installed on the
  // machine.
  int TextHeight(const std::string&) override { return textHeight_; }

 protected:
  // The pen is copied at the moment of drawing, because by the time the test looks at it
  // DrawCrossMark has left it black and one pixel wide.
  void DrawLine(platform::Point from, platform::Point to) override { lines.push_back({from, to, pen.color, pen.width}); }

 private:
  int textHeight_;
};

using CrossMarkTest = platform::testsupport::SharedStateTest;

// The arm d is the text height divided by 6 in whole numbers: 13 gives 2 and 5 gives 0. Lines
// start at x - d and end at x + d + e. With the plain style e is 1, so height 5 still yields a
// line from (20, 30) to (21, 31). Bold alone gives a pen of width 2 and e = 0; bold together with
// italic is drawn like the plain style, with width 1 and the end at 23.
TEST_F(CrossMarkTest, ArmAndPenFollowTheSymbolFont) {
  struct Case {
    int textHeight;
    uint8_t style;
    std::vector<LineRecorder::Line> expected;  // with the cross at (20, 30), colour red
  };
  const Color red = platform::clRed;
  const std::vector<Case> cases = {
      {5, 0, {{{20, 30}, {21, 31}, red, 1}, {{20, 30}, {21, 29}, red, 1}}},                       // d = 0
      {13, platform::fsBold, {{{18, 28}, {22, 32}, red, 2}, {{18, 32}, {22, 28}, red, 2}}},       // d = 2, e = 0
      {13, platform::fsBold | platform::fsItalic, {{{18, 28}, {23, 33}, red, 1}, {{18, 32}, {23, 27}, red, 1}}},
  };
  for (const Case& c : cases) {
    shell::Globals.SymbolFont.color = red;
    shell::Globals.SymbolFont.style = c.style;
    LineRecorder canvas(c.textHeight);
    DrawCrossMark(canvas, 20, 30);
    EXPECT_EQ(canvas.lines, c.expected) << c.textHeight << " style " << int(c.style);
    // The canvas keeps the symbol font after the call, whereas the pen must not keep the mark's
    // colour or width.
    EXPECT_EQ(canvas.font, shell::Globals.SymbolFont);
    EXPECT_EQ(canvas.pen.color, platform::clBlack);
    EXPECT_EQ(canvas.pen.width, 1);
  }
}

TEST_F(CrossMarkTest, DrawsBothDiagonalsOnAPicture) {
  shell::Globals.SymbolFont.color = platform::clBlue;
  shell::Globals.SymbolFont.style = 0;
  QImage image = Picture(40, 40, Qt::white);
  int d = 0;
  {
    platform::QtCanvas canvas(image);
    // The font has to be set before measuring, since d must come from the same text height that
    // DrawCrossMark will see.
    canvas.font = shell::Globals.SymbolFont;
    d = canvas.TextHeight("x") / 6;
    DrawCrossMark(canvas, 20, 20);
  }
  // With d = 0 the loop below would look at the centre pixel alone and prove nothing about the
  // diagonals.
  ASSERT_GT(d, 0);
  for (int i = 0; i <= 2 * d; ++i) {
    EXPECT_EQ(image.pixelColor(20 - d + i, 20 - d + i), QColor(Qt::blue)) << i;
    EXPECT_EQ(image.pixelColor(20 - d + i, 20 + d - i), QColor(Qt::blue)) << i;
  }
  // A line's end point is not painted: the lines run to 20 + d + 1, yet that pixel stays white.
  // The pixel right above the centre shows that nothing but the diagonals is drawn.
  EXPECT_EQ(image.pixelColor(20 + d + 1, 20 + d + 1), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(20, 20 - 1), QColor(Qt::white));
}

// The picture is taken as 100 x 80 pixels. For the first case the left edge is 1000.25 - 0.5 / 2 =
// 1000 and the right one 1000 + 100 * 0.5 = 1050; the top is 2000.25 + 0.25 = 2000.5 and the
// bottom 2000.5 - 80 * 0.5 = 1960.5. Text after a number is accepted when a blank separates it, as
// in "0.5 x", but "-0.5m" fails. Any failure gives four zeros.
TEST(BitmapToolsTest, ReadWorldFileExtents) {
  struct Case {
    const char* name;
    std::string content;  // not written when `missing`
    bool missing;
    bool failed;
    double xStart, yStart, xEnd, yEnd;
  };
  const std::vector<Case> cases = {
      // The corners as gdalinfo reports them: half a pixel outside the upper-left pixel's centre.
      {"valid", "0.5\n0\n0\n-0.5\n1000.25\n2000.25\n", false, false, 1000, 2000.5, 1050, 1960.5},
      {"crlf, blanks, comments", "  0.5 x\r\n0\r\n0\r\n-5e-1\r\n+1000.0 upper left\r\n2000\r\n", false, false, 999.75,
       2000.25, 1049.75, 1960.25},
      {"missing", "", true, true, 0, 0, 0, 0},
      {"short", "0.5\n0\n0\n-0.5\n1000\n", false, true, 0, 0, 0, 0},
      {"empty line", "0.5\n0\n\n-0.5\n1000\n2000\n", false, true, 0, 0, 0, 0},
      {"not a number", "0.5\n0\n0\n-0.5\nabc\n2000\n", false, true, 0, 0, 0, 0},
      {"trailing letters", "0.5\n0\n0\n-0.5m\n1000\n2000\n", false, true, 0, 0, 0, 0},
      {"comma separator", "0,5\n0\n0\n-0,5\n1000\n2000\n", false, true, 0, 0, 0, 0},
      {"infinite", "inf\n0\n0\n-0.5\n1000\n2000\n", false, true, 0, 0, 0, 0},
  };
  platform::testsupport::TempFolder folder;
  const char savedSeparator = shell::DecimalSeparator();
  shell::SetDecimalSeparator(',');  // a world file keeps its '.' whatever the program's format
  for (const Case& c : cases) {
    const std::string path = c.missing ? folder / "none.tfw" : folder.Write("image.tfw", c.content);
    // The 7s and the inverted flag are values that no case expects, so the function must write the
    // four results and the flag itself, on success and on failure alike.
    double xStart = 7, yStart = 7, xEnd = 7, yEnd = 7;
    bool failed = !c.failed;
    ReadWorldFileExtents(path, xStart, yStart, xEnd, yEnd, 100, 80, failed);
    EXPECT_EQ(failed, c.failed) << c.name;
    EXPECT_DOUBLE_EQ(xStart, c.xStart) << c.name;
    EXPECT_DOUBLE_EQ(yStart, c.yStart) << c.name;
    EXPECT_DOUBLE_EQ(xEnd, c.xEnd) << c.name;
    EXPECT_DOUBLE_EQ(yEnd, c.yEnd) << c.name;
  }
  // The separator is shared by the whole program. The loop uses EXPECT checks, which carry on
  // after a mismatch, so a failed case does not skip this line.
  shell::SetDecimalSeparator(savedSeparator);
}

TEST(BitmapToolsTest, CaptureScreenToBitmapHasTheScreensSize) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  QImage bitmap;
  CaptureScreenToBitmap(bitmap);
  // The geometry is in logical units while the capture is in device pixels: a 1000 x 800 screen
  // with a ratio of 2 must give 2000 x 1600.
  EXPECT_EQ(bitmap.size(), screen->geometry().size() * screen->devicePixelRatio());
  EXPECT_EQ(bitmap.format(), QImage::Format_RGB888);
}

}  // namespace
}  // namespace plot
