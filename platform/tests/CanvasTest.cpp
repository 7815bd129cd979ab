/*
 * Checks QtCanvas pixel by pixel, first on a small white image, then with palette surfaces, copies
 * between canvases, a PDF page and a widget. The canvas looks at its pen, brush and font at each
 * drawing, so the tests just set these members and draw. Two rules explain most of the expected
 * counts: rectangles leave out their right and bottom edges, and lines leave out their end point.
 * Tests with several parts call SetUp again to get a white picture and a canvas with its initial
 * settings.
 */
#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>
#include <cmath>
#include <string>
#include <vector>

#include "platform/PaletteSurface.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/Win1252.h"

namespace platform {
namespace {

// A white off-screen picture with a canvas on it.
class QtCanvasTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 60;
  QImage image_{kSize, kSize, QImage::Format_RGB32};
  std::unique_ptr<QtCanvas> canvas_;

  void SetUp() override {
    // The assignment below makes the new canvas before it releases the old one, so without this
    // reset two canvases would be on the image at once.
    canvas_.reset();  // one painter per picture at a time
    image_.fill(Qt::white);
    canvas_ = std::make_unique<QtCanvas>(image_);
  }

  // Pixels of the colour in the rectangle (right and bottom excluded).
  int CountColor(Color color, Rect area = {0, 0, kSize, kSize}) const {
    int count = 0;
    // Positions outside the picture read as clInvalid, so they do not count for an ordinary
    // colour.
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) count += canvas_->Pixel(x, y) == color ? 1 : 0;
    return count;
  }
  // Bounding box of every pixel that is not white; empty when there is none.
  Rect InkBounds() const {
    // The box starts inside out, so the first inked pixel sets all four edges. Adding 1 on the
    // right and bottom makes those edges exclusive; a blank picture keeps {60, 60, -1, -1}.
    Rect box{kSize, kSize, -1, -1};
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (canvas_->Pixel(x, y) != clWhite) box = {std::min(box.left, x), std::min(box.top, y),
                                                    std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    return box;
  }
};

TEST_F(QtCanvasTest, LinesLeaveOutTheirEndPoint) {
  struct Case { Point from, to; std::vector<Point> drawn; };
  // Each direction is listed with its reverse where the end point matters: from 1 to 5 leaves out
  // 5, from 5 to 1 leaves out 1. A line without length draws nothing.
  const Case cases[] = {
      {{1, 1}, {5, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {{5, 1}, {1, 1}, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
      {{5, 8}, {5, 4}, {{5, 8}, {5, 7}, {5, 6}, {5, 5}}},
      {{10, 10}, {11, 11}, {{10, 10}}},  // the smallest cross mark stroke is one pixel
      {{10, 20}, {13, 17}, {{10, 20}, {11, 19}, {12, 18}}},
      {{23, 17}, {20, 20}, {{23, 17}, {22, 18}, {21, 19}}},
      {{30, 30}, {30, 30}, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    canvas_->pen.color = clRed;
    canvas_->MoveTo(c.from.x, c.from.y);
    canvas_->LineTo(c.to.x, c.to.y);
    EXPECT_EQ(canvas_->PenPosition(), c.to);
    for (const Point p : c.drawn) EXPECT_EQ(canvas_->Pixel(p.x, p.y), clRed) << p.x << "," << p.y;
    // The total catches stray pixels that the check of the listed ones cannot see.
    EXPECT_EQ(CountColor(clRed), static_cast<int>(c.drawn.size())) << "from " << c.from.x << "," << c.from.y;
  }
  // A steep line running upwards: one pixel in each row from the start, none in the end row.
  SetUp();
  canvas_->MoveTo(40, 40);
  // From row 40 up to row 33 the line covers rows 40 to 34, seven pixels, while x moves only by 2.
  canvas_->LineTo(42, 33);
  EXPECT_EQ(canvas_->Pixel(40, 40), clBlack);
  for (int y = 34; y <= 40; ++y) EXPECT_EQ(CountColor(clBlack, {39, y, 43, y + 1}), 1) << y;
  EXPECT_EQ(CountColor(clBlack), 7);
}

TEST_F(QtCanvasTest, PolylineIsContinuousAndLeavesOutOnlyTheLastPoint) {
  const Point points[] = {{2, 2}, {8, 2}, {8, 6}, {4, 6}};
  canvas_->pen.color = clBlue;
  canvas_->Polyline(points);
  // The sides are 6, 4 and 4 long. Each leaves out its end, which the next side draws as its
  // start, so the corners are there and only (4, 6) is missing.
  EXPECT_EQ(CountColor(clBlue), 6 + 4 + 4);
  EXPECT_EQ(canvas_->Pixel(8, 2), clBlue);
  EXPECT_EQ(canvas_->Pixel(5, 6), clBlue);
  EXPECT_EQ(canvas_->Pixel(4, 6), clWhite);
}

TEST_F(QtCanvasTest, XorPolylineDrawsEveryPixelOnce) {
  const Point closed[] = {{2, 2}, {8, 2}, {8, 6}, {2, 6}, {2, 2}};
  canvas_->pen = {clRed, 1, PenStyle::Solid, PenMode::Xor};
  // The last point equals the first. A corner drawn twice would turn back to white under Xor, so
  // the count of 20 holds only if each pixel is touched once.
  canvas_->Polyline(closed);
  EXPECT_EQ(CountColor(clAqua), 6 + 4 + 6 + 4);  // white XOR red
  EXPECT_EQ(CountColor(clAqua) + CountColor(clWhite), kSize * kSize);
}

TEST_F(QtCanvasTest, SegmentsDrawWhatTheirLinesDrawOneByOne) {
  // Two crosses whose strokes meet, a dash along a row, a point-sized stroke, one far outside.
  const LineSegment segments[] = {{{10, 10}, {17, 17}}, {{10, 16}, {17, 9}}, {{14, 12}, {21, 19}},
                                  {{14, 18}, {21, 11}}, {{2, 40}, {40, 40}},  {{50, 50}, {51, 51}},
                                  {{-900, 5}, {-800, 5}}, {{30, 30}, {30, 30}}};
  // The pens cover a plain thin line, a pattern that must start afresh on each segment, Xor, where
  // pixels hit twice show, and a wide line.
  const Pen pens[] = {{clRed, 1, PenStyle::Solid, PenMode::Copy},
                      {clRed, 1, PenStyle::Dot, PenMode::Copy},
                      {clRed, 1, PenStyle::Solid, PenMode::Xor},
                      {clRed, 3, PenStyle::Solid, PenMode::Copy}};
  for (const Pen& pen : pens) {
    QImage oneByOne(kSize, kSize, QImage::Format_RGB32);
    oneByOne.fill(Qt::white);
    {
      QtCanvas canvas(oneByOne);
      canvas.pen = pen;
      for (const LineSegment& s : segments) {
        canvas.MoveTo(s.from.x, s.from.y);
        canvas.LineTo(s.to.x, s.to.y);
      }
    }
    SetUp();
    canvas_->pen = pen;
    canvas_->Segments(segments);
    // The last segment has no length and draws nothing with a thin pen, but it still moves the pen
    // position.
    EXPECT_EQ(canvas_->PenPosition(), (Point{30, 30}));
    // The canvas is released before its image is compared, as the other one was at the end of its
    // block.
    canvas_.reset();
    EXPECT_EQ(image_, oneByOne) << "pen width " << pen.width << " style " << static_cast<int>(pen.style)
                                << " mode " << static_cast<int>(pen.mode);
  }
  SetUp();
  // An empty list is valid and leaves the picture as it was.
  canvas_->Segments({});
  EXPECT_EQ(CountColor(clWhite), kSize * kSize);
}

TEST_F(QtCanvasTest, LinesFarOutsideDrawOnlyTheirVisiblePart) {
  canvas_->MoveTo(-1000000000, 10);
  // The ends are 3,000,000,000 apart, more than a 32-bit int holds, so a difference of the
  // coordinates taken in int would overflow. The same goes for the vertical line.
  canvas_->LineTo(2000000000, 10);
  canvas_->MoveTo(30, 2000000000);
  canvas_->LineTo(30, -2000000000);
  EXPECT_EQ(CountColor(clBlack, {0, 10, kSize, 11}), kSize);
  EXPECT_EQ(CountColor(clBlack, {30, 0, 31, kSize}), kSize);
  // The two lines cross at (30, 10), and this pixel counts once: 60 + 60 - 1 = 119.
  EXPECT_EQ(CountColor(clBlack), 2 * kSize - 1);
}

TEST_F(QtCanvasTest, ShapesCoverTheirRectangleWithoutRightAndBottomEdge) {
  canvas_->pen.color = clRed;
  canvas_->brush.color = clBlue;
  canvas_->Rectangle(2, 3, 8, 9);
  EXPECT_EQ((InkBounds()), (Rect{2, 3, 8, 9}));
  // The rectangle is 6 x 6 with its edges left out; a one-pixel outline leaves 4 x 4 for the
  // brush.
  EXPECT_EQ(CountColor(clBlue), 4 * 4);  // inside the one-pixel outline
  EXPECT_EQ(canvas_->Pixel(7, 8), clRed);

  SetUp();
  canvas_->brush.color = clLime;
  canvas_->FillRect({5, 6, 9, 8});
  EXPECT_EQ((InkBounds()), (Rect{5, 6, 9, 8}));
  EXPECT_EQ(CountColor(clLime), 8);

  SetUp();
  canvas_->pen.color = clBlack;
  canvas_->brush.color = clYellow;
  canvas_->Ellipse(10, 10, 30, 20);
  EXPECT_EQ((InkBounds()), (Rect{10, 10, 30, 20}));
  EXPECT_EQ(canvas_->Pixel(20, 15), clYellow);
}

TEST_F(QtCanvasTest, PolygonIsFilledWithTheBrushAndOutlinedWithThePen) {
  const Point triangle[] = {{10, 10}, {40, 10}, {10, 40}};
  canvas_->pen.color = clRed;
  canvas_->brush.color = clBlue;
  canvas_->Polygon(triangle);
  // The slanted side runs along x + y = 50: (15, 15) with 30 is inside, (35, 35) with 70 is
  // outside although it lies within the bounding box.
  EXPECT_EQ(canvas_->Pixel(15, 15), clBlue);
  EXPECT_EQ(canvas_->Pixel(20, 10), clRed);
  EXPECT_EQ(canvas_->Pixel(35, 35), clWhite);

  SetUp();
  canvas_->brush.style = BrushStyle::Clear;
  canvas_->Polygon(triangle);
  EXPECT_EQ(canvas_->Pixel(15, 15), clWhite);
  EXPECT_EQ(canvas_->Pixel(20, 10), clBlack);

  SetUp();
  canvas_->brush = {clRed, BrushStyle::DiagonalCross};
  canvas_->Polygon(triangle);
  // The counted square is wholly inside the triangle, since its far corner (24, 24) adds up to 48,
  // and it begins at 11 to keep off the outline. White found here is therefore a gap in the
  // hatching.
  const int hatched = CountColor(clRed, {11, 11, 25, 25});
  EXPECT_GT(hatched, 0);
  EXPECT_GT(CountColor(clWhite, {11, 11, 25, 25}), hatched);  // the background shows through
}

TEST_F(QtCanvasTest, PenModesCombineWithThePicture) {
  canvas_->brush.color = RgbColor(10, 200, 30);
  canvas_->FillRect({0, 0, kSize, kSize});
  canvas_->pen = {RgbColor(255, 0, 255), 1, PenStyle::Solid, PenMode::Xor};
  canvas_->MoveTo(5, 5);
  canvas_->LineTo(25, 5);
  // Xor works on each colour part: 10 becomes 245 and 30 becomes 225, while the pen's green of 0
  // leaves 200 as it is.
  EXPECT_EQ(canvas_->Pixel(10, 5), RgbColor(10 ^ 255, 200, 30 ^ 255));
  canvas_->MoveTo(5, 5);
  canvas_->LineTo(25, 5);  // drawn twice: the picture is back
  EXPECT_EQ(canvas_->Pixel(10, 5), RgbColor(10, 200, 30));

  canvas_->pen.mode = PenMode::Not;
  canvas_->MoveTo(5, 7);
  canvas_->LineTo(25, 7);
  // Not inverts the picture and disregards the pen colour: 200 becomes 55, although the pen has no
  // green.
  EXPECT_EQ(canvas_->Pixel(10, 7), RgbColor(245, 55, 225));
}

// Each thin line takes the pen of the moment it is drawn, whatever was drawn in between: lines of
// the same colour, of another colour, and a shape that sets the painter's pen itself.
TEST_F(QtCanvasTest, ThinLinesTakeThePenOfTheirMomentBetweenOtherDrawings) {
  // Sets only the colour, so the pen's mode and style stay as the steps between the lines leave
  // them.
  const auto line = [&](int y, Color color) {
    canvas_->pen.color = color;
    canvas_->MoveTo(2, y);
    canvas_->LineTo(20, y);
  };
  line(2, clRed);
  line(4, clRed);
  line(6, clBlue);
  line(8, clRed);
  canvas_->pen.color = clGreen;
  canvas_->brush.style = BrushStyle::Clear;
  canvas_->Rectangle(30, 30, 40, 40);
  // Red was also the colour of the last thin line, but the rectangle has used green since. A
  // canvas that remembers only its last line colour would draw this one wrongly.
  line(10, clRed);
  canvas_->font.color = clLime;
  canvas_->TextOut(30, 2, "x");
  line(12, clRed);
  canvas_->pen.mode = PenMode::Xor;
  line(14, clBlue);
  canvas_->pen.mode = PenMode::Copy;
  line(16, clBlue);

  // Row 14 is blue drawn with Xor on white, which gives yellow. Row 16 has the same colour in Copy
  // mode, so a change of mode alone must take effect too.
  const std::pair<int, Color> expected[] = {{2, clRed},  {4, clRed},  {6, clBlue},   {8, clRed},
                                            {10, clRed}, {12, clRed}, {14, clYellow}, {16, clBlue}};
  for (const auto& [y, color] : expected) EXPECT_EQ(canvas_->Pixel(10, y), color) << "row " << y;
  EXPECT_EQ(canvas_->Pixel(30, 35), clGreen);
}

TEST_F(QtCanvasTest, DotPatternRunsOnAcrossTheCornersOfAPolyline) {
  const Point corner[] = {{0, 0}, {4, 0}, {4, 8}};
  canvas_->pen.style = PenStyle::Dot;  // three pixels on, three off
  canvas_->Polyline(corner);
  // The polyline has 4 + 8 = 12 pixels. Steps 0 to 2 are drawn, steps 3 to 5 fall on (3, 0), (4,
  // 0) and (4, 1) and are left out, steps 6 to 8 are drawn and 9 to 11 left out. A pattern
  // restarted at the corner would draw (4, 0).
  const Point drawn[] = {{0, 0}, {1, 0}, {2, 0}, {4, 2}, {4, 3}, {4, 4}};
  for (const Point p : drawn) EXPECT_EQ(canvas_->Pixel(p.x, p.y), clBlack) << p.x << "," << p.y;
  EXPECT_EQ(CountColor(clBlack), 6);
}

TEST_F(QtCanvasTest, StyledThinPensLeaveGapsAndWidePensAreSolid) {
  for (const PenStyle style : {PenStyle::Dash, PenStyle::Dot, PenStyle::DashDot}) {
    SetUp();
    canvas_->pen.style = style;
    canvas_->MoveTo(0, 5);
    canvas_->LineTo(kSize, 5);
    const int inked = CountColor(clBlack, {0, 5, kSize, 6});
    EXPECT_GT(inked, 0);
    // More than 10 of the 60 pixels have to be gaps; a solid line would have none.
    EXPECT_LT(inked, kSize - 10);
  }
  SetUp();
  canvas_->pen = {clBlack, 3, PenStyle::Dot, PenMode::Copy};
  canvas_->MoveTo(10, 20);
  canvas_->LineTo(40, 20);
  // The pen asks for dots, but at width 3 the style is dropped and no gap may appear. The line
  // covers its own row and one on either side.
  for (int x = 10; x < 40; ++x) EXPECT_EQ(canvas_->Pixel(x, 20), clBlack) << x;
  EXPECT_EQ(canvas_->Pixel(25, 19), clBlack);
  EXPECT_EQ(canvas_->Pixel(25, 21), clBlack);
}

TEST_F(QtCanvasTest, TextExtentsGrowWithTextAndFont) {
  canvas_->font.size = 8;
  const int width1 = canvas_->TextWidth("0");
  const int width8 = canvas_->TextWidth("00000000");
  const int height = canvas_->TextHeight("0");
  EXPECT_GT(width1, 0);
  // Holds only if a digit takes a whole number of pixels, with no fractions that add up over the
  // text.
  EXPECT_EQ(width8, 8 * width1);
  // The integer division gives 768 / 72 = 10, the size of 8 points at 96 dots per inch, rounded
  // down.
  EXPECT_GE(height, 8 * 96 / 72);       // at least the character height in pixels
  EXPECT_EQ(canvas_->TextHeight("Xy"), height);  // the line height of the font, not of the text
  EXPECT_EQ(canvas_->TextWidth(""), 0);
  canvas_->font.size = 16;
  EXPECT_GT(canvas_->TextHeight("0"), height * 3 / 2);
  EXPECT_GT(canvas_->TextWidth("0"), width1);
  canvas_->font.style = fsBold;
  // One pixel of slack allows for rounding between one measure of three letters and three measures
  // of one.
  EXPECT_GE(canvas_->TextWidth("WWW"), canvas_->TextWidth("W") * 3 - 1);
}

TEST_F(QtCanvasTest, TextIsDrawnInTheFontColourInsideItsCell) {
  canvas_->font.color = clRed;
  canvas_->brush.style = BrushStyle::Clear;
  canvas_->TextOut(5, 10, "HH");
  const Rect ink = InkBounds();
  int reddish = 0;  // smoothed edges mix the colours
  for (int y = ink.top; y < ink.bottom; ++y)
    for (int x = ink.left; x < ink.right; ++x) {
      const Color c = canvas_->Pixel(x, y);
      // Red mixed with white keeps red high and green equal to blue. A fitting pixel adds 1 and
      // any other takes away 1000, so a single wrong colour pulls the sum of this short text below
      // zero.
      if (c != clWhite) reddish += RedOf(c) > 200 && GreenOf(c) + 40 < RedOf(c) && BlueOf(c) == GreenOf(c) ? 1 : -1000;
    }
  EXPECT_GT(reddish, 0);
  EXPECT_GE(ink.left, 5);
  EXPECT_GE(ink.top, 10);
  // The right side has one pixel of tolerance for smoothing; the other sides must stay within the
  // cell.
  EXPECT_LE(ink.right, 5 + canvas_->TextWidth("HH") + 1);
  EXPECT_LE(ink.bottom, 10 + canvas_->TextHeight("HH"));

  SetUp();
  canvas_->brush.color = clYellow;  // solid brush: the cell gets the background first
  canvas_->TextOut(5, 10, "i");
  EXPECT_EQ(canvas_->Pixel(5, 10), clYellow);
}

// Texts measured or drawn again come from what was kept of their first time: widths and pictures
// are the painter's own, in every font, size and style, with and without background.
TEST_F(QtCanvasTest, TextsDrawnAgainLookAsThePainterDrawsThem) {
  const std::vector<std::string> texts = {" 123", "CORE 7 NORTH", "-12.5", "distance [m]", "\xDC\xDF \xE4\xF6\xE9"};
  int compared = 0;
  for (const char* name : {"Arial", "Courier New", "Times New Roman"}) {
    for (const int size : {6, 8, 11, 14}) {
      for (const uint8_t style : {uint8_t{0}, uint8_t{fsBold}, uint8_t{fsItalic}}) {
        Font font;
        font.name = name;
        font.size = size;
        font.style = style;
        font.color = RgbColor(10, 20, 200);
        QFont qfont = ToQFont(font);
        // Points become pixels at 96 dots per inch, rounded to the nearest: 8 points are 10.67 and
        // give 11. The canvas has to round the same way or widths and pictures differ.
        qfont.setPixelSize(static_cast<int>(std::lround(size * 96 / 72.0)));
        for (const BrushStyle background : {BrushStyle::Clear, BrushStyle::Solid}) {
          for (int pass = 0; pass < 2; ++pass) {  // the second pass takes what the first kept
            for (const std::string& text : texts) {
              SCOPED_TRACE(std::string(name) + " " + std::to_string(size) + " style " + std::to_string(style) + " \"" +
                           text + "\"");
              QImage reference(200, 40, QImage::Format_RGB32);
              reference.fill(Qt::white);
              QImage drawn = reference.copy();
              const QString qtext = FromWin1252(text);
              const QFontMetrics metrics(qfont, &reference);
              {
                QPainter painter(&reference);
                painter.setRenderHint(QPainter::Antialiasing, false);  // as the canvas paints
                if (background == BrushStyle::Solid) {
                  // A solid brush fills the whole cell, advance width by line height, before the
                  // text is drawn.
                  painter.fillRect(QRect(5, 7, metrics.horizontalAdvance(qtext), metrics.height()), Qt::yellow);
                }
                painter.setFont(qfont);
                painter.setPen(ToQColor(font.color));
                // The painter places text by its baseline while TextOut takes the top of the cell,
                // so the ascent is added to 7.
                painter.drawText(5, 7 + metrics.ascent(), qtext);
              }
              {
                // Each text gets a new canvas, so anything kept from the first pass must outlive
                // the canvas that drew it to be used in the second.
                QtCanvas canvas(drawn);
                canvas.font = font;
                canvas.brush = {clYellow, background};
                EXPECT_EQ(canvas.TextWidth(text), metrics.horizontalAdvance(qtext));
                canvas.TextOut(5, 7, text);
              }
              EXPECT_TRUE(drawn == reference);
              ++compared;
            }
          }
        }
      }
    }
  }
  // 3 fonts, 4 sizes, 3 styles, 2 backgrounds, 2 passes and 5 texts make 720 comparisons; the
  // count proves that no loop was skipped.
  EXPECT_EQ(compared, 3 * 4 * 3 * 2 * 2 * 5);
}

TEST_F(QtCanvasTest, RotatedTextTurnsCounterClockwiseAboutItsCorner) {
  canvas_->font.size = 10;
  canvas_->brush.style = BrushStyle::Clear;
  // Measured before the text is turned, so width runs along the text and height across it.
  const int width = canvas_->TextWidth("HHHH");
  const int height = canvas_->TextHeight("HHHH");
  // The unit is a tenth of a degree, counter-clockwise: 900 is a quarter turn. The width then runs
  // up from y = 55 and the height runs right from x = 10, which gives the bounds below.
  canvas_->font.orientation = 900;  // reads upwards
  canvas_->TextOut(10, 55, "HHHH");
  Rect ink = InkBounds();
  EXPECT_GE(ink.left, 10);
  EXPECT_LE(ink.right, 10 + height + 1);
  EXPECT_LE(ink.bottom, 56);
  EXPECT_GE(ink.top, 55 - width - 1);
  EXPECT_GT(ink.Height(), ink.Width());

  SetUp();
  canvas_->font.orientation = -900;  // reads downwards, to the left of the point
  canvas_->TextOut(40, 5, "HHHH");
  ink = InkBounds();
  EXPECT_LE(ink.right, 41);
  // Turned the other way, the height extends to the left of x = 40 and the width runs down from y
  // = 5.
  EXPECT_GE(ink.left, 40 - height - 1);
  EXPECT_GE(ink.top, 5);
  EXPECT_GT(ink.Height(), ink.Width());
}

TEST_F(QtCanvasTest, PixelsAndClipping) {
  canvas_->SetPixel(3, 4, RgbColor(1, 2, 3));
  EXPECT_EQ(canvas_->Pixel(3, 4), RgbColor(1, 2, 3));
  // Drawing outside is ignored, on the left as on the right, where kSize is the first column
  // beyond the picture. Reading there gives clInvalid.
  canvas_->SetPixel(-1, 0, clBlack);
  canvas_->SetPixel(kSize, 0, clBlack);
  EXPECT_EQ(canvas_->Pixel(-1, 0), clInvalid);
  EXPECT_EQ(canvas_->Pixel(0, kSize), clInvalid);
  EXPECT_EQ(CountColor(clBlack), 0);

  canvas_->SetClipRect({10, 10, 20, 20});
  canvas_->brush.color = clBlue;
  canvas_->FillRect({0, 0, kSize, kSize});
  // The box joins the single pixel at (3, 4) with the clip rectangle, which ends at 20; the fill
  // added nothing outside it, as the count of 10 x 10 confirms.
  EXPECT_EQ((InkBounds()), (Rect{3, 4, 20, 20}));
  EXPECT_EQ(CountColor(clBlue), 100);
  canvas_->ResetClip();
  // The same fill as before now reaches every pixel, so nothing of the clip rectangle is left.
  canvas_->FillRect({0, 0, kSize, kSize});
  EXPECT_EQ(CountColor(clBlue), kSize * kSize);
}

// A 3 x 2 surface whose colours say where each pixel belongs.
PaletteSurface MakeCanvasTestSurface() {
  PaletteSurface surface(3, 2);
  surface.SetPaletteEntry(1, {255, 0, 0, 0});
  surface.SetPaletteEntry(2, {0, 255, 0, 0});
  surface.SetPaletteEntry(3, {0, 0, 255, 0});
  surface.SetPaletteEntry(4, {255, 255, 0, 0});
  surface.SetPaletteEntry(200, {10, 20, 30, 1});
  // Memory row 1 is the top row shown: red, green, blue; memory row 0 yellow, black, index 200.
  surface.SetPixel(0, 1, 1);
  surface.SetPixel(1, 1, 2);
  surface.SetPixel(2, 1, 3);
  surface.SetPixel(0, 0, 4);
  // Pixel (1, 0) is not set and stays at index 0, whose palette entry is not set either; the tests
  // expect black there.
  surface.SetPixel(2, 0, 200);
  return surface;
}

TEST(SurfaceToImageTest, RowsAreTurnedTopDownWithTheColourTable) {
  const QImage image = SurfaceToImage(MakeCanvasTestSurface());
  ASSERT_EQ(image.format(), QImage::Format_Indexed8);
  // Image row 0 comes from surface row 1, because surfaces store their bottom row first.
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(2, 0), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(0, 1), qRgb(255, 255, 0));
  EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(2, 1), qRgb(10, 20, 30));
  // A surface without width has no pixels, and its image is null even though a height is given.
  EXPECT_TRUE(SurfaceToImage(PaletteSurface(0, 5)).isNull());
}

TEST_F(QtCanvasTest, StretchedSurfaceMapsIndicesToColoursInTheirCells) {
  // The target is 21 x 10 for a 3 x 2 surface, so each surface pixel becomes a cell of 7 x 5 = 35
  // pixels. Counting a full 35 in each cell shows that no edge is shifted or blended.
  canvas_->StretchSurface({6, 4, 6 + 3 * 7, 4 + 2 * 5}, MakeCanvasTestSurface(), CopyMode::Copy);
  const Color top[] = {clRed, clLime, clBlue};
  const Color bottom[] = {clYellow, clBlack, RgbColor(10, 20, 30)};
  for (int column = 0; column < 3; ++column) {
    const Rect upper{6 + column * 7, 4, 6 + column * 7 + 7, 9};
    const Rect lower{6 + column * 7, 9, 6 + column * 7 + 7, 14};
    EXPECT_EQ(CountColor(top[column], upper), 35) << column;
    EXPECT_EQ(CountColor(bottom[column], lower), 35) << column;
  }
  EXPECT_EQ((InkBounds()), (Rect{6, 4, 27, 14}));
}

TEST_F(QtCanvasTest, StretchedSurfaceAndKeepsBlackLines) {
  PaletteSurface surface(2, 1);
  surface.SetPaletteEntry(1, {255, 0, 0, 0});
  surface.SetPixel(0, 0, 1);
  surface.SetPixel(1, 0, 1);
  canvas_->pen.color = clBlack;
  canvas_->MoveTo(5, 0);
  canvas_->LineTo(5, 10);
  // And combines bit by bit: black with red stays black, white with red becomes red. Lines drawn
  // before the surface therefore remain visible.
  canvas_->StretchSurface({0, 0, 10, 10}, surface, CopyMode::And);
  EXPECT_EQ(canvas_->Pixel(5, 3), clBlack);
  EXPECT_EQ(canvas_->Pixel(2, 3), clRed);
}

TEST_F(QtCanvasTest, StretchCopyMirrorsWhenTheSourceEdgesAreExchanged) {
  canvas_->SetPixel(0, 0, clRed);    // top left
  canvas_->SetPixel(3, 1, clBlue);   // bottom right of the 4 x 2 source
  QImage target(8, 4, QImage::Format_RGB32);
  target.fill(Qt::white);
  QtCanvas copy(target);
  copy.StretchCopy({0, 0, 8, 4}, *canvas_, {0, 2, 4, 0}, CopyMode::Copy);  // upside down, twice the size
  // Top 2 and bottom 0 turn the source over. The red pixel from the top left fills the 2 x 2 block
  // in rows 2 and 3, and blue from the bottom right goes to columns 6 and 7 of rows 0 and 1.
  EXPECT_EQ(copy.Pixel(0, 2), clRed);
  EXPECT_EQ(copy.Pixel(1, 3), clRed);
  EXPECT_EQ(copy.Pixel(6, 0), clBlue);
  EXPECT_EQ(copy.Pixel(7, 1), clBlue);
  EXPECT_EQ(copy.Pixel(0, 0), clWhite);

  copy.StretchCopy({0, 0, 8, 4}, *canvas_, {4, 0, 0, 2}, CopyMode::NotSource);  // mirrored, negative
  // Exchanged left and right edges send red to the top right, and inverting makes it aqua. Blue
  // becomes yellow at the bottom left, and the white rest becomes black.
  EXPECT_EQ(copy.Pixel(7, 0), clAqua);
  EXPECT_EQ(copy.Pixel(0, 3), clYellow);
  EXPECT_EQ(copy.Pixel(3, 1), clBlack);

  // Onto itself: the picture turned upside down in place.
  copy.StretchCopy({0, 0, 8, 4}, copy, {0, 4, 8, 0}, CopyMode::Copy);
  // Aqua moves from row 0 to row 3 and yellow from row 3 to row 0. Both arrive only if the source
  // is read in full before it is overwritten; otherwise one half would be copied back from the
  // other.
  EXPECT_EQ(copy.Pixel(7, 3), clAqua);
  EXPECT_EQ(copy.Pixel(0, 0), clYellow);
}

// A window not yet laid out plots into a picture without pixels: the drawing is dropped, and
// nothing is said about it on the console.
TEST(QtCanvasDeviceTest, AnEmptyImageTakesEveryDrawingSilently) {
  // Static because the message handler is a plain function pointer, so its lambda cannot capture a
  // local variable. It is cleared for a test that runs more than once in the same process.
  static std::vector<std::string> complaints;
  complaints.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { complaints.push_back(text.toStdString()); });
  QImage empty;
  {
    platform::QtCanvas canvas(empty);
    EXPECT_EQ(canvas.Width(), 0);
    EXPECT_EQ(canvas.Height(), 0);
    canvas.Rectangle(0, 0, 5, 5);
    canvas.TextOut(1, 1, "text");
    canvas.SetPixel(0, 0, platform::clRed);
    platform::Point line[] = {{0, 0}, {4, 4}};
    canvas.Polyline(line);
    EXPECT_EQ(canvas.Pixel(0, 0), platform::clInvalid);
  }
  // Restored only after the canvas is gone, so messages from its destructor are collected too, and
  // before the checks, so later messages take their usual way.
  qInstallMessageHandler(previous);
  EXPECT_TRUE(empty.isNull());
  EXPECT_EQ(complaints, std::vector<std::string>{});
}

TEST(QtCanvasDeviceTest, PagedDevicesArePrintersAndHaveNoReadablePixels) {
  // The order of declaration matters: the page goes first, then the writer, and the buffer they
  // write into goes last.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  QtCanvas page(writer);
  EXPECT_TRUE(page.IsPrinter());
  // Nothing can be read back from a page, so even a position on it gives clInvalid, while text
  // measures still work.
  EXPECT_EQ(page.Pixel(0, 0), clInvalid);
  EXPECT_GT(page.TextHeight("X"), 0);

  QImage image(4, 4, QImage::Format_RGB32);
  QtCanvas picture(image);
  EXPECT_FALSE(picture.IsPrinter());
  EXPECT_EQ(picture.Width(), 4);
  EXPECT_EQ(picture.Height(), 4);
  // The canvas works on the caller's image itself and not on a copy, so the image has to outlive
  // it.
  EXPECT_EQ(picture.Image(), &image);
}

// A widget that paints itself through a canvas on the painter of its paint event.
class CanvasTestWidget : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Here the canvas borrows a painter that is already active on the widget. It is declared
    // second and so goes before the painter does.
    QtCanvas canvas(painter);
    canvas.brush.color = clNavy;
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
    canvas.pen.color = clYellow;
    canvas.MoveTo(0, 3);
    canvas.LineTo(canvas.Width(), 3);
  }
};

TEST(QtCanvasDeviceTest, WidgetsPaintThroughTheCanvasOfTheirPaintEvent) {
  CanvasTestWidget widget;
  widget.resize(20, 10);
  // Grabbing renders the widget through its paint event without showing it on a screen.
  const QImage picture = widget.grab().toImage();
  EXPECT_EQ(picture.pixel(5, 5), qRgb(0, 0, 128));
  // The line is drawn to x = 20, the width, and leaves out that end, so column 19 is the last one
  // inked.
  EXPECT_EQ(picture.pixel(19, 3), qRgb(255, 255, 0));
}

}  // namespace
}  // namespace platform
