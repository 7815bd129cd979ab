/*
 * Checks drawing on a surface of 8-bit colour indexes and its display by the Qt widget. Most
 * drawing tests use a small surface and compare the exact set of pixels that hold the drawn index,
 * so missing and surplus pixels both show. PixelsWith collects that set and also fails the test
 * when padding bytes were written. The widget tests create real QWidgets, so a QApplication must
 * exist before they run.
 */
#include "platform/PaletteSurface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/PaletteSurfaceWidget.h"

namespace platform {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// The (x, y) of every pixel holding `index`, and a check that the row padding stayed 0.
Pixels PixelsWith(const PaletteSurface& surface, uint8_t index) {
  Pixels found;
  for (int y = 0; y < surface.Height(); ++y) {
    // The loop runs over the stride and not the width, as the padding bytes would otherwise go
    // unchecked.
    for (int x = 0; x < surface.RowStride(); ++x) {
      const uint8_t value = surface.Bits()[static_cast<size_t>(y) * surface.RowStride() + x];
      if (x >= surface.Width()) {
        EXPECT_EQ(value, 0) << "padding written at " << x << "," << y;
      } else if (value == index) {
        found.insert({x, y});
      }
    }
  }
  return found;
}

TEST(PaletteSurfaceTest, RowStrideIsTheWidthRaisedToAMultipleOfFour) {
  struct Case { int width; int stride; };
  for (const Case c : {Case{1, 4}, Case{3, 4}, Case{4, 4}, Case{5, 8}, Case{8, 8}, Case{105, 108}}) {
    PaletteSurface surface(c.width, 3);
    EXPECT_EQ(surface.RowStride(), c.stride) << "width " << c.width;
    EXPECT_EQ(surface.Size(), static_cast<size_t>(c.stride) * 3);
  }
  // Negative sizes count as 0; converted to an unsigned size as they are, they would ask for a
  // huge buffer.
  PaletteSurface empty(-4, -2);
  EXPECT_EQ(empty.Width(), 0);
  EXPECT_EQ(empty.Height(), 0);
  EXPECT_EQ(empty.Size(), 0u);
  empty.SetPixel(0, 0, 7);  // nothing to write, nothing written
  EXPECT_EQ(empty.ReadPixel(0, 0), 0);
}

TEST(PaletteSurfaceTest, PixelAddressingIsBottomUpWithRowStride) {
  PaletteSurface surface(5, 4);
  surface.SetPixel(2, 0, 11);
  surface.SetPixel(4, 3, 12);
  EXPECT_EQ(surface.Bits()[2], 11);                           // memory row 0
  // Width 5 gives a stride of 8, so the pixel lies at byte 3 * 8 + 4 = 28; counting by width would
  // look at byte 19.
  EXPECT_EQ(surface.Bits()[3 * surface.RowStride() + 4], 12);  // memory row 3, the top row shown
  EXPECT_EQ(surface.ReadPixel(2, 0), 11);
  EXPECT_EQ(surface.ReadPixel(4, 3), 12);
  surface.Clear();
  EXPECT_TRUE(std::all_of(surface.Bits(), surface.Bits() + surface.Size(), [](uint8_t b) { return b == 0; }));
}

TEST(PaletteSurfaceTest, PixelsOutsideTheSurfaceAreNeitherWrittenNorRead) {
  PaletteSurface surface(5, 4);  // stride 8: column 5..7 are padding
  // Several of these points would pass a check of the memory offset alone: (5,0) and (7,1) lie in
  // the padding, and (-1,4) works out as 4 * 8 - 1 = 31, the last byte of the buffer. The last
  // point would overflow an int once its row is multiplied by the stride.
  const struct { int x, y; } outside[] = {{5, 0}, {7, 1}, {-1, 0}, {0, -1}, {0, 4}, {-1, 4}, {1 << 30, 1 << 30}};
  for (const auto p : outside) {
    surface.SetPixel(p.x, p.y, 9);
    EXPECT_EQ(surface.ReadPixel(p.x, p.y), 0) << p.x << "," << p.y;
  }
  EXPECT_TRUE(std::all_of(surface.Bits(), surface.Bits() + surface.Size(), [](uint8_t b) { return b == 0; }));
}

TEST(PaletteSurfaceTest, HorizontalLineCoversBothEndsInEitherOrderAndIsClipped) {
  PaletteSurface surface(10, 3);
  surface.DrawHorizontalLine(9, 1, 2, 5);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(surface.ReadPixel(x, 2), x >= 1 ? 5 : 0) << x;
  surface.DrawHorizontalLine(-20, 30, 0, 6);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(surface.ReadPixel(x, 0), 6) << x;
  EXPECT_EQ(surface.Bits()[10], 0);  // padding after row 0 untouched
  // Row 3 is just above the surface and the next line starts right of column 9, so neither may
  // write; the count of index 7 at the end confirms it.
  surface.DrawHorizontalLine(0, 9, 3, 7);
  surface.DrawHorizontalLine(12, 20, 1, 7);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(surface.ReadPixel(x, 1), 0) << x;
  EXPECT_EQ(std::count(surface.Bits(), surface.Bits() + surface.Size(), 7), 0);
}

TEST(PaletteSurfaceTest, TallSurfacesHaveNoFixedLimit) {
  PaletteSurface surface(3, 20000);
  surface.SetPixel(2, 19999, 42);
  surface.DrawHorizontalLine(0, 2, 15000, 43);
  EXPECT_EQ(surface.Size(), 4u * 20000u);
  // The offset 19999 * 4 + 2 = 79998 does not fit in 16 bits.
  EXPECT_EQ(surface.Bits()[19999u * 4u + 2u], 42);
  EXPECT_EQ(surface.ReadPixel(1, 15000), 43);
}

TEST(PaletteSurfaceTest, ResizeClearsThePixelsAndKeepsTheColourTable) {
  PaletteSurface surface(4, 4);
  surface.SetPaletteEntry(10, {1, 2, 3, 1});
  surface.SetPixel(1, 1, 10);
  surface.Resize(6, 7);
  EXPECT_EQ(surface.Width(), 6);
  EXPECT_EQ(surface.Height(), 7);
  EXPECT_EQ(surface.RowStride(), 8);
  EXPECT_EQ(surface.ReadPixel(1, 1), 0);
  EXPECT_EQ(surface.PaletteEntryAt(10), (PaletteEntry{1, 2, 3, 1}));
}

TEST(PaletteSurfaceTest, ColourTableEntriesOutsideTheTableAreIgnored) {
  PaletteSurface surface(1, 1);
  PaletteTable table{};
  table[255] = {255, 128, 0, 4};
  surface.SetPalette(table);
  EXPECT_EQ(surface.PaletteEntryAt(255), (PaletteEntry{255, 128, 0, 4}));
  surface.SetPaletteEntry(256, {9, 9, 9, 9});
  surface.SetPaletteEntry(-1, {9, 9, 9, 9});
  EXPECT_EQ(surface.PaletteEntryAt(256), PaletteEntry{});
  EXPECT_EQ(surface.PaletteEntryAt(-1), PaletteEntry{});
  // Comparing the whole table shows that the ignored writes did not land elsewhere, for example
  // 256 wrapping round to entry 0.
  EXPECT_EQ(surface.Palette(), table);
}

TEST(PaletteSurfaceTest, DrawLineWalksWithItsOwnErrorTerm) {
  // Worked by hand: the error term starts at half the minor extent and the minor coordinate
  // moves only once the term exceeds the major extent, so lines can end one step short of
  // their far end point (the reversed (4,1)-(0,0) never reaches row 1).
  struct Case {
    int x1, y1, x2, y2;
    Pixels pixels;
  };
  // For (0,0)-(4,3) the term starts at 3 / 2 = 1 and grows by 3 per column. Column 1 gives 4,
  // which does not exceed 4, so the row stays 0. Column 2 gives 7, so the row becomes 1 and the
  // term drops by 4 to 3; columns 3 and 4 give 6 and 5 and step again. Swapping the end points
  // must give the same pixels.
  const Case cases[] = {
      {3, 7, 3, 7, {{3, 7}}},
      {9, 2, 1, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}}},
      {4, 6, 4, 3, {{4, 3}, {4, 4}, {4, 5}, {4, 6}}},
      {0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {4, 1, 0, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {0, 0, 4, 3, {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}}},
      {4, 3, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}}},
      {0, 3, 4, 0, {{0, 3}, {1, 3}, {2, 2}, {3, 1}, {4, 0}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {0, 0, 1, 4, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}},
      {2, 0, 0, 5, {{2, 0}, {2, 1}, {2, 2}, {1, 3}, {1, 4}, {0, 5}}},
      {0, 5, 2, 0, {{2, 0}, {2, 1}, {2, 2}, {1, 3}, {1, 4}, {0, 5}}},
  };
  for (const Case& c : cases) {
    PaletteSurface surface(10, 8);
    surface.DrawLine(c.x1, c.y1, c.x2, c.y2, 9);
    EXPECT_EQ(PixelsWith(surface, 9), c.pixels) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
  }
}

TEST(PaletteSurfaceTest, LinesLeavingTheSurfaceKeepTheirPixelsInsideAndWriteNothingElse) {
  // The same lines on a large surface, shifted by (20, 20), give the pixels that must remain
  // on the small one.
  const struct { int x1, y1, x2, y2; } lines[] = {
      {-7, -2, 12, 5}, {12, 5, -7, -2}, {2, -9, 4, 15}, {-30, 9, 40, -3}, {3, 2, 3, 40}, {-5, 1, 40, 1}};
  for (const auto& l : lines) {
    PaletteSurface small(5, 4);
    PaletteSurface large(60, 60);
    small.DrawLine(l.x1, l.y1, l.x2, l.y2, 3);
    large.DrawLine(l.x1 + 20, l.y1 + 20, l.x2 + 20, l.y2 + 20, 3);
    Pixels expected;
    for (const auto& [x, y] : PixelsWith(large, 3)) {
      // The small surface corresponds to columns 20 to 24 and rows 20 to 23 of the large one. Some
      // lines leave the large surface too (-30 + 20 = -10), but this window lies well inside it.
      if (x >= 20 && x < 25 && y >= 20 && y < 24) expected.insert({x - 20, y - 20});
    }
    EXPECT_EQ(PixelsWith(small, 3), expected) << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
  }
  PaletteSurface surface(5, 4);
  surface.FillPolygon(std::vector<Point>{{-9, -9}, {30, -9}, {30, 30}, {-9, 30}, {-9, -9}}, 4);
  // The polygon reaches past every side, so all 5 * 4 pixels are filled.
  EXPECT_EQ(PixelsWith(surface, 4).size(), 20u);
  // The extent from INT_MIN to INT_MAX is 4294967295, more than an int holds, so the walk needs
  // wider arithmetic.
  surface.DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 3);  // (0,0) .. (3,3)
  surface.DrawLine(INT_MAX, 2, INT_MIN, 1, 3);              // row 1 (the walk starts at row 1)
  surface.DrawLine(6, -1, 6, 9, 3);
  // The pixel (1,1) belongs to the diagonal and to row 1 alike. The line at column 6 lies right of
  // the surface and adds nothing.
  EXPECT_EQ(PixelsWith(surface, 3),
            (Pixels{{0, 0}, {2, 2}, {3, 3}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));
}

TEST(PaletteSurfaceTest, FillPolygonFillsRowsBetweenTheTwoEdgeChains) {
  struct Case {
    std::vector<Point> polygon;
    Pixels pixels;
  };
  // A polygon is closed by repeating its first point: the single point draws nothing, while the
  // same point given twice draws one pixel. In row 3 of the triangle the left edge is 2 + (-2 * 3)
  // / 4 = 1 and the right edge 2 + (2 * 3) / 4 = 3, both quotients cut towards zero.
  const Case cases[] = {
      // Triangle with its top vertex at (2, 0): x by truncating division on both chains.
      {{{2, 0}, {4, 4}, {0, 4}, {2, 0}},
       {{2, 0}, {2, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}},
      // A flat top edge on the left chain is left only on the next row, so the top row gets
      // the top vertex alone.
      {{{1, 1}, {5, 1}, {5, 3}, {1, 3}, {1, 1}},
       {{1, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}},
      {{{3, 2}, {3, 2}}, {{3, 2}}},
      {{{3, 2}}, {}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    PaletteSurface surface(7, 6);
    surface.FillPolygon(c.polygon, 5);
    EXPECT_EQ(PixelsWith(surface, 5), c.pixels) << c.polygon.size() << " points";
  }
}

TEST(PaletteSurfaceTest, RecreatePutsTheFixedColoursAtBothEndsAndKeepsTheMiddle) {
  TPalette palette;
  // Entries 10 and 245 are the outermost ones that Recreate must keep; their neighbours 9 and 246
  // are checked as fixed colours below.
  palette.LogPalette[10] = {1, 2, 3, 1};
  palette.LogPalette[245] = {4, 5, 6, 1};
  palette.Recreate();
  EXPECT_EQ(palette.LogPalette[0], (PaletteEntry{0, 0, 0, 0}));
  EXPECT_EQ(palette.LogPalette[255], (PaletteEntry{255, 255, 255, 0}));
  EXPECT_EQ(palette.LogPalette[9], SystemPaletteEntry(9));
  EXPECT_EQ(palette.LogPalette[246], SystemPaletteEntry(246));
  EXPECT_EQ(palette.LogPalette[10], (PaletteEntry{1, 2, 3, 1}));
  EXPECT_EQ(palette.LogPalette[245], (PaletteEntry{4, 5, 6, 1}));
  EXPECT_EQ(TPalette::Create().LogPalette[100], PaletteEntry{});
  // Index 100 lies between the two fixed ranges, where there is no system colour and the result is
  // a default entry.
  EXPECT_EQ(SystemPaletteEntry(100), PaletteEntry{});
}

TEST(PaletteSurfaceWidgetTest, SurfaceFollowsTheSizeAndAMoveKeepsThePixels) {
  PaletteSurfaceWidget widget;
  EXPECT_EQ(widget.width(), 105);
  EXPECT_EQ(widget.DIBSurface().Width(), 105);
  EXPECT_EQ(widget.DIBSurface().Height(), 105);
  widget.DIBSurface().SetPixel(3, 4, 9);
  // A move must not rebuild the surface, since a new size clears the pixels.
  widget.move(20, 30);
  EXPECT_EQ(widget.DIBSurface().ReadPixel(3, 4), 9);
  // The widget is not shown, and Qt holds back the resize event of a hidden widget, so the surface
  // has to follow the size without waiting for it.
  widget.resize(40, 30);
  EXPECT_EQ(widget.DIBSurface().Width(), 40);
  EXPECT_EQ(widget.DIBSurface().Height(), 30);
  // (3,4) still lies inside 40 by 30, so the 0 shows a cleared pixel and not a read outside the
  // surface.
  EXPECT_EQ(widget.DIBSurface().ReadPixel(3, 4), 0);
}

TEST(PaletteSurfaceWidgetTest, PaintShowsTheSurfaceInItsColoursAfterThePaintHandler) {
  PaletteSurfaceWidget widget;
  widget.resize(6, 4);
  PaletteSurface& surface = widget.DIBSurface();
  surface.SetPaletteEntry(0, {10, 20, 30, 0});
  surface.SetPaletteEntry(1, {200, 0, 0, 0});
  surface.SetPaletteEntry(2, {0, 0, 250, 0});
  surface.SetPixel(0, 0, 1);  // bottom row of the picture
  // This pixel is set only while painting, so it appears in the picture only if the handler runs
  // before the surface is drawn.
  widget.OnPaint = [](PaletteSurfaceWidget& sender) { sender.DIBSurface().SetPixel(5, 3, 2); };
  // Grabbing renders the widget into a pixmap and so triggers the painting without a visible
  // window.
  const QImage picture = widget.grab().toImage();
  ASSERT_EQ(picture.size(), QSize(6, 4));
  // QImage counts rows from the top and the surface from the bottom, so with height 4 surface row
  // 0 is picture row 3.
  EXPECT_EQ(picture.pixelColor(0, 3), QColor(200, 0, 0));
  EXPECT_EQ(picture.pixelColor(5, 0), QColor(0, 0, 250));  // set by the handler, top row
  // Nothing was drawn at this point, so it holds index 0 and shows the colour of entry 0 rather
  // than plain black.
  EXPECT_EQ(picture.pixelColor(2, 2), QColor(10, 20, 30));
}

}  // namespace
}  // namespace platform
