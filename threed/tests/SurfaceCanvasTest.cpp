// What a drawing on a cut window's picture leaves in its palette surface.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Canvas.h"
#include "platform/PaletteSurface.h"
#include "threed/forms/SurfaceCanvas.h"

namespace threed {
namespace {

constexpr platform::PaletteEntry kRed{255, 0, 0, 0};
constexpr platform::PaletteEntry kWhite{255, 255, 255, 0};

void DrawRow(platform::Canvas& canvas, int y, int from, int to, platform::Color color) {
  for (int x = from; x < to; ++x) canvas.SetPixel(x, y, color);
}

// Picture row y (from the top) at x.
uint8_t IndexAt(const platform::PaletteSurface& surface, int x, int y) {
  return surface.ReadPixel(x, surface.Height() - 1 - y);
}

TEST(SurfaceCanvas, DrawnColoursTakeTheirFirstEntryOrSpareEntriesInPictureOrder) {
  // Tall enough for the changes to be looked for in several bands of rows.
  platform::PaletteSurface surface(40, 300);
  surface.SetPaletteEntry(3, kRed);
  surface.SetPaletteEntry(7, kRed);
  surface.SetPaletteEntry(5, kWhite);
  for (int i = 246; i <= 254; ++i) surface.SetPaletteEntry(i, kWhite);
  // Pixels that show red through entry 7 and are drawn over in red stay as they are.
  for (int x = 0; x < 40; ++x) surface.SetPixel(x, surface.Height() - 1 - 100, 7);
  {
    SurfaceCanvas painter(surface);
    platform::Canvas& canvas = painter.Canvas();
    // Drawn first but lower in the picture: blue takes the spare entry after green's.
    DrawRow(canvas, 250, 0, 10, platform::clBlue);
    DrawRow(canvas, 20, 0, 10, platform::clLime);
    DrawRow(canvas, 100, 0, 20, platform::clRed);
    DrawRow(canvas, 150, 5, 15, platform::clRed);
    DrawRow(canvas, 200, 0, 40, platform::clWhite);
    DrawRow(canvas, 280, 0, 10, platform::clLime);
  }
  EXPECT_EQ(IndexAt(surface, 3, 20), 246) << "the first new colour in the picture";
  EXPECT_EQ(IndexAt(surface, 3, 250), 247) << "the second";
  EXPECT_EQ(IndexAt(surface, 3, 280), 246) << "a colour met before";
  EXPECT_EQ(IndexAt(surface, 0, 100), 7) << "unchanged colour";
  EXPECT_EQ(IndexAt(surface, 30, 100), 7);
  EXPECT_EQ(IndexAt(surface, 5, 150), 3) << "red's first entry";
  EXPECT_EQ(IndexAt(surface, 4, 150), 0) << "not drawn";
  EXPECT_EQ(IndexAt(surface, 39, 200), 5) << "white's first entry lies below the spare ones";
  EXPECT_EQ(surface.Palette()[246].green, 255);
  EXPECT_EQ(surface.Palette()[246].red, 0);
  EXPECT_EQ(surface.Palette()[247].blue, 255);
  EXPECT_EQ(surface.Palette()[247].red, 0);
  EXPECT_EQ(surface.Palette()[248], (platform::PaletteEntry{255, 255, 255, 0})) << "spare entries not needed stay";
}

}  // namespace
}  // namespace threed
