// The layout of the 3D window's picture print: sizes, strips, the place on the page, the colour
// bar and the blocks of several files.
#include "threed/PicturePrintLayout.h"

#include <gtest/gtest.h>

#include "platform/testing/SharedStateTest.h"
#include "shell/state/ShellState.h"

namespace threed {
namespace {

// Fixture whose SetUp lifts the pixel limit, so that the planner scales a picture down only where
// a test lowers the limit again.
class PicturePrintLayoutTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    // 100 million pixels lie far above the largest strip case, 3001 x 2999 or about 9 million, so
    // PrintFactor stays 1 there.
    shell::Globals.MaxBitmapPixels = 100'000'000;
  }
};

TEST_F(PicturePrintLayoutTest, StripsHoldAThousandRowsOrFiveHundredBeyondThreeThousandColumns) {
  struct Case {
    int32_t W, H;
    int32_t Count, ScreenHeight, StripRows;
  };
  // 2999 rows at up to 1000 per strip need 3 strips, and 3 x 1000 raises the height to 3000. One
  // column more halves the strips to 500 rows, which makes 6. 2500 rows in 3 strips round up to
  // 834 each, hence 2502.
  for (const Case c : {Case{3000, 2999, 3, 3000, 1000}, Case{3001, 2999, 6, 3000, 500}, Case{2000, 2500, 3, 2502, 834},
                       Case{500, 400, 1, 400, 400}}) {
    SCOPED_TRACE(c.W);
    const PicturePrintStrips s = PlanPicturePrintStrips(c.W, c.H, 96, 300);
    EXPECT_EQ(s.Count, c.Count);
    EXPECT_EQ(s.ScreenWidth, c.W);
    EXPECT_EQ(s.ScreenHeight, c.ScreenHeight);
    EXPECT_EQ(s.ScreenStripHeight, c.StripRows);
    EXPECT_EQ(s.PaperHeight, c.ScreenHeight) << "the paper height is raised alike";
    EXPECT_DOUBLE_EQ(s.PrintFactor, 1);
    EXPECT_DOUBLE_EQ(s.FontFactor, 300.0 / 96);
  }
}

TEST_F(PicturePrintLayoutTest, ALimitedPictureIsStretchedByThePrintFactor) {
  // 4000 x 1000 is four times this limit, so each side is halved to 2000 x 500. The paper keeps
  // 1000 rows, and the font factor 600 / 100 = 6 is divided by the print factor 2.
  shell::Globals.MaxBitmapPixels = 1'000'000;
  const PicturePrintStrips s = PlanPicturePrintStrips(4000, 1000, 100, 600);
  EXPECT_EQ(s.ScreenWidth, 2000);
  EXPECT_EQ(s.Count, 1);
  EXPECT_EQ(s.ScreenHeight, 500);
  EXPECT_EQ(s.PaperHeight, 1000);
  EXPECT_DOUBLE_EQ(s.PrintFactor, 2);
  EXPECT_DOUBLE_EQ(s.FontFactor, 3);
}

TEST_F(PicturePrintLayoutTest, WindowsWithAxesAddTheirMarginsPerRowAndColumn) {
  PicturePrintRequest r;
  r.XAxisLengthCm = 5;
  r.YAxisLengthCm = 4;
  r.MarginLeft = 60;
  r.MarginTop = 40;
  r.PixelsPerCmX = r.PixelsPerCmY = 20;
  r.Rows = 3;
  r.Columns = 2;
  r.ShowAxis = true;
  r.DepthAxis = true;
  PicturePrintSize size = PicturePrintSizeOf(r);
  // 60 px at 20 px per cm are a 3 cm left margin, counted twice with a depth axis: (5 + 6) x 2
  // columns = 22 cm = 440 px. The 2 cm top margin counts once per row.
  EXPECT_DOUBLE_EQ(size.WidthCm, (5 + 2 * 3.0) * 2);
  EXPECT_DOUBLE_EQ(size.HeightCm, (4 + 2.0) * 3);
  EXPECT_EQ(size.WidthPx, 440);
  EXPECT_EQ(size.HeightPx, 360);
  r.DepthAxis = false;
  EXPECT_DOUBLE_EQ(PicturePrintSizeOf(r).WidthCm, (5 + 3.0) * 2);
  r.ShowAxis = false;
  size = PicturePrintSizeOf(r);
  // Without axes no margin is added, even though MarginLeft and MarginTop are still set: 5 x 2 and
  // 4 x 3.
  EXPECT_DOUBLE_EQ(size.WidthCm, 10);
  EXPECT_DOUBLE_EQ(size.HeightCm, 12);
}

TEST_F(PicturePrintLayoutTest, CentringLeavesRoomForTheColourBar) {
  PicturePagePlacement p;
  p.WidthPx = 200;
  p.HeightPx = 100;
  p.PixelsPerCmX = p.PixelsPerCmY = 10;
  p.PageWidth = 210;
  p.PageHeight = 296;
  p.OffsetX = 5;
  p.OffsetY = 7;
  p.AutomaticCenter = true;
  float left = 0, upper = 0;
  const PicturePageRect plain = PlacePictureOnPage(p, left, upper);
  // The page is given in tenths of a cm: (21 - 20) / 2 = 0.5 and (29.6 - 10) / 2 = 9.8. In pixels
  // the offsets come off, 5 - 5 = 0 and 98 - 7 = 91.
  EXPECT_FLOAT_EQ(left, 0.5F);
  EXPECT_FLOAT_EQ(upper, 9.8F);
  EXPECT_EQ(plain.Left, 0);
  EXPECT_EQ(plain.Top, 91);
  EXPECT_EQ(plain.Right - plain.Left, 200);
  p.ColorBar = true;
  const PicturePageRect withBar = PlacePictureOnPage(p, left, upper);
  // A centred picture may get a negative border: 0.5 - 1.5 = -1, and its left edge is not raised
  // to 0.
  EXPECT_FLOAT_EQ(left, -1.0F);
  EXPECT_EQ(plain.Left - withBar.Left, 15) << "1.5 cm to the left";
  // Without centring the borders are kept and a left edge off the printable area becomes 0.
  p.AutomaticCenter = false;
  left = 0.2F;
  upper = 1;
  const PicturePageRect kept = PlacePictureOnPage(p, left, upper);
  // 0.2 cm is 2 px, less the offset 5 gives -3 and so 0, while the caller's border stays 0.2. The
  // colour bar is still on but shifts nothing without centring.
  EXPECT_EQ(kept.Left, 0);
  EXPECT_EQ(kept.Top, 3);
  EXPECT_FLOAT_EQ(left, 0.2F);
}

TEST_F(PicturePrintLayoutTest, TheColourBarIsHalfThePictureAndAtMostEightCentimetres) {
  const float ppcm = 10;
  // Half of 30 cm is 15 cm: the half stands.
  EXPECT_EQ(PictureColorBar({0, 0, 100, 300}, ppcm, ppcm, 20).Height, 150);
  // Half of 10 cm is below both 8 cm and the 12 cm axis: 8 cm.
  const PicturePrintBar bar = PictureColorBar({10, 20, 110, 120}, ppcm, ppcm, 12);
  // 80 px are 8 cm, the smaller of 8 cm and the axis, taken because half the picture is only 5 cm.
  // The bar is centred on the picture's middle row, 70, and starts 5 px right of its edge at 110.
  EXPECT_EQ(bar.Height, 80);
  EXPECT_EQ(bar.Top, 20 + 50 - 40);
  EXPECT_EQ(bar.Left, 115);
  EXPECT_EQ(bar.Width, 17);
  // A y axis below 8 cm gives its length.
  EXPECT_EQ(PictureColorBar({0, 0, 100, 100}, ppcm, ppcm, 6).Height, 60);
}

TEST_F(PicturePrintLayoutTest, SevenFilesInFourWindowsPrintTwoBlocks) {
  const std::vector<std::string> files{"a", "b", "c", "d", "e", "f", "g"};
  EXPECT_EQ(PictureBlockCount(7, 4), 2);
  EXPECT_EQ(PictureBlockCount(8, 4), 2);
  // No windows give no blocks instead of a division by zero.
  EXPECT_EQ(PictureBlockCount(7, 0), 0);
  EXPECT_EQ(FilesOfBlock(files, 1, 4), (std::vector<std::string>{"a", "b", "c", "d"}));
  // Blocks count from 1, and the last one is filled up with empty names to the number of windows.
  EXPECT_EQ(FilesOfBlock(files, 2, 4), (std::vector<std::string>{"e", "f", "g", ""}));
}

}  // namespace
}  // namespace threed
