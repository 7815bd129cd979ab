/*
 * Checks the window helpers with tables of worked cases: plot margins from font sizes, the bitmap
 * size limit, clipping of a rectangle, colour brightness and the scaling of button pictures. The
 * margin and bitmap helpers read shared program state, so those tests set Globals or FileHeader
 * before each call. Text is measured by a canvas with fixed extents, which keeps the expected
 * margins independent of installed fonts. Many cases sit on a limit or a rounding half, where a
 * small change of the arithmetic would show.
 */
#include "shell/WindowUtilities.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <map>
#include <string>

#include "platform/testing/NullCanvas.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/forms/ButtonGlyphs.h"

namespace shell {
namespace {

// A canvas that only measures: text extents by font name, as set per test.
class MeasuringCanvas : public platform::testsupport::NullCanvas {
 public:
  struct Extent {
    int width;
    int height;
  };
  std::map<std::string, Extent> extents;

  MeasuringCanvas() : NullCanvas(100, 100) {}
  // The text is ignored and the size comes from the font selected at that moment, so the measuring
  // code has to select the right font first. A font name missing from the map makes at() throw.
  int TextWidth(const std::string&) override { return extents.at(font.name).width; }
  int TextHeight(const std::string&) override { return extents.at(font.name).height; }
};

class PlotMarginsTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    Globals.TextFont.name = "text";
    Globals.NumberFont.name = "numbers";
    // Text "X" 13 high; digits 7 wide and 11 high.
    canvas_.extents = {{"text", {9, 13}}, {"numbers", {7, 11}}};
  }
  MeasuringCanvas canvas_;
};

TEST_F(PlotMarginsTest, MarginsFollowTheFontsAndTheMagnitudeOfTheStartTime) {
  struct Case {
    // Six digit widths serve below 10000, eight from 10000 and ten from 1000000. The sign does not
    // matter, as -10000 gives the same margin as 10000.
    double startTime;
    int32_t left;
  };
  // Round(13 x 1.25) = 16 plus 6, 8 or 10 digit widths of 7.
  const Case cases[] = {{0.0, 16 + 42}, {9999.9, 16 + 42}, {10000.0, 16 + 56}, {-10000.0, 16 + 56},
                        {999999.0, 16 + 56}, {1000000.0, 16 + 70}, {-2.5e6, 16 + 70}};
  for (const Case& c : cases) {
    FileHeader.StartTime = c.startTime;
    // Starting values that differ from the expected margins, so a margin left unset would be
    // noticed.
    int32_t left = 50;
    int32_t top = 30;
    UpdatePlotMarginsFromFonts(canvas_, left, top);
    EXPECT_EQ(left, c.left) << c.startTime;
    // Round(11 x 1.5) = Round(16.5) = 16 (half to even) plus 16.
    EXPECT_EQ(top, 32) << c.startTime;
    // Eight digit widths plus 40, 96 here, whatever the start time.
    EXPECT_EQ(LayoutBoxWidth, 8 * 7 + 40);
  }
}

TEST_F(PlotMarginsTest, HalvesOfTheTextHeightRoundToEven) {
  canvas_.extents["text"] = {9, 10};      // 12.5 -> 12
  canvas_.extents["numbers"] = {5, 13};   // 19.5 -> 20
  int32_t left = 0;
  int32_t top = 0;
  UpdatePlotMarginsFromFonts(canvas_, left, top);
  EXPECT_EQ(left, 12 + 6 * 5);
  // The top margin is the number height x 1.5 plus the text height x 1.25, each rounded by itself:
  // 20 + 12. Rounding the sum 19.5 + 12.5 once would also give 32, but the left margin shows the
  // 12.
  EXPECT_EQ(top, 20 + 12);
}

using LimitBitmapSizeTest = platform::testsupport::SharedStateTest;

// Both sides are divided by the square root of pixels / limit. 4000 x 3000 is four times the limit
// of 3000000, so each side is halved.
TEST_F(LimitBitmapSizeTest, ShrinksOversizedBitmapsKeepingTheAspectRatio) {
  struct Case {
    int32_t limit, width, height;
    bool reduced;
    int32_t newWidth, newHeight;
  };
  const Case cases[] = {
      {3000000, 4000, 3000, true, 2000, 1500},
      {3000000, 1000, 1000, false, 1000, 1000},
      {3000000, 3000, 1000, false, 3000, 1000},        // exactly at the limit
      {1000000, 1500, 1000, true, 1224, 816},          // sqrt(1.5) = 1.2247...: truncated
      {3000000, 60000, 60000, true, 1732, 1732},       // the product does not fit 32 bits
  };
  for (const Case& c : cases) {
    Globals.MaxBitmapPixels = c.limit;
    int32_t width = c.width;
    int32_t height = c.height;
    EXPECT_EQ(LimitBitmapSize(width, height), c.reduced) << c.width << "x" << c.height;
    EXPECT_EQ(width, c.newWidth) << c.width << "x" << c.height;
    EXPECT_EQ(height, c.newHeight) << c.width << "x" << c.height;
    // Truncating the sides keeps the product at or below the limit: 1224 x 816 = 998784. It is
    // formed in 64 bits so that an unreduced size could not overflow.
    EXPECT_LE(int64_t{width} * height, c.limit);
  }
}

TEST(ClipRectToRangeTest, EdgesMoveIntoTheRangeAndOnlyHorizontalPositionCountsAsOutside) {
  struct Case {
    platform::Rect rect;
    platform::Rect clipped;
    bool outside;
  };
  // A rectangle beyond the left or right edge collapses to zero width on that edge: 120 to 150
  // becomes 100 to 100.
  const Case cases[] = {
      {{120, 10, 150, 20}, {100, 10, 100, 20}, true},   // wholly right of the range
      {{-30, 10, -5, 20}, {0, 10, 0, 20}, true},        // wholly left
      {{-10, -20, 50, 130}, {0, 0, 50, 100}, false},    // straddles: clipped, not outside
      {{10, 200, 20, 300}, {10, 100, 20, 100}, false},  // below the range: not outside
      {{10, 10, 20, 20}, {10, 10, 20, 20}, false},
  };
  for (const Case& c : cases) {
    platform::Rect rect = c.rect;
    // Starts as the opposite of the expected answer, so the function must write the flag in both
    // cases.
    bool outside = !c.outside;
    ClipRectToRange(0, 0, 100, 100, rect, outside);
    EXPECT_EQ(rect, c.clipped) << c.rect.left << "," << c.rect.top;
    EXPECT_EQ(outside, c.outside) << c.rect.left << "," << c.rect.top;
  }
}

TEST(ChangeColorBrightnessTest, ChannelsMoveByTheirShareOfTheMeanDistance) {
  using platform::RgbColor;
  // A channel's distance is to 255 when brightening and to 0 when darkening, and it moves by
  // amount x distance / mean. For (0, 100, 255) by 41 that is 41 x 255 / 205 = 51 and 41 x 155 /
  // 205 = 31.
  struct Case {
    platform::Color color;
    int32_t amount;
    platform::Color result;
  };
  const Case cases[] = {
      {RgbColor(255, 255, 255), 50, RgbColor(255, 255, 255)},  // no channel more than 1 away
      {RgbColor(0, 0, 0), -50, RgbColor(0, 0, 0)},
      {RgbColor(100, 100, 100), 50, RgbColor(150, 150, 150)},
      {RgbColor(100, 100, 100), -50, RgbColor(50, 50, 50)},
      {RgbColor(100, 100, 100), 0, RgbColor(100, 100, 100)},
      // Distances 255, 155, 0: mean over the two far channels 205.
      {RgbColor(0, 100, 255), 41, RgbColor(51, 131, 255)},
      // Darkening red only moves red; green and blue have no distance.
      {RgbColor(200, 0, 0), -100, RgbColor(100, 0, 0)},
      // Distances 250, 1, 1: only red counts as far, but the mean takes all three (252).
      {RgbColor(5, 254, 254), 200, RgbColor(203, 255, 255)},
      // Results are clamped to 255.
      {RgbColor(5, 250, 250), 200, RgbColor(255, 255, 255)},
  };
  for (const Case& c : cases) {
    platform::Color color = c.color;
    ChangeColorBrightness(color, c.amount);
    EXPECT_EQ(color, c.result) << std::hex << c.color << " by " << std::dec << c.amount;
  }
}

// The size is 16 x dpi / 96, so 168 dpi gives 28. 144 dpi is exactly 150 percent and is not
// scaled, though ScaledGlyphSize still returns a size for it.
TEST(ButtonGlyphsTest, GlyphsAreRescaledOnlyAboveOneHundredFiftyPercent) {
  EXPECT_FALSE(ButtonGlyphsNeedScaling(96));
  EXPECT_FALSE(ButtonGlyphsNeedScaling(144));
  EXPECT_TRUE(ButtonGlyphsNeedScaling(168));
  EXPECT_EQ(ScaledGlyphSize(168), 28);
  EXPECT_EQ(ScaledGlyphSize(120), 20);
  EXPECT_EQ(ScaledGlyphSize(144), 24);
  EXPECT_EQ(ScaledGlyphSize(147), 25);  // 24.5 rounds away from zero
}

// A strip of two 16-pixel glyphs: red, then blue.
QPixmap TwoGlyphStrip() {
  QPixmap strip(32, 16);
  strip.fill(Qt::red);
  QPainter painter(&strip);
  painter.fillRect(16, 0, 16, 16, Qt::blue);
  return strip;
}

TEST(ButtonGlyphsTest, ButtonPicturesAreStretchedToTheScreenScale) {
  QWidget form;
  auto* speedButton = new QToolButton(&form);
  speedButton->setIcon(QIcon(TwoGlyphStrip()));
  speedButton->setIconSize(QSize(32, 16));
  // Tells the scaling that the picture holds two glyphs side by side, so the strip must grow to 2
  // x 28 = 56 wide.
  speedButton->setProperty("NumGlyphs", 2);
  auto* plainButton = new QPushButton(QStringLiteral("no picture"), &form);

  ScaleButtonGlyphsForDpi(form, 144);
  EXPECT_EQ(speedButton->iconSize(), QSize(32, 16));

  ScaleButtonGlyphsForDpi(form, 168);
  EXPECT_EQ(speedButton->iconSize(), QSize(56, 28));
  // QIcon does not enlarge a pixmap on request, so getting the full 56 x 28 shows that the stored
  // picture itself was stretched.
  const QImage picture = speedButton->icon().pixmap(QSize(56, 28)).toImage();
  ASSERT_EQ(picture.size(), QSize(56, 28));
  // The glyphs meet at x = 28. Pixels 10 and 45 lie well inside each half, clear of any blending
  // at the seam.
  EXPECT_EQ(picture.pixelColor(10, 14), QColor(Qt::red));
  EXPECT_EQ(picture.pixelColor(45, 14), QColor(Qt::blue));
  EXPECT_TRUE(plainButton->icon().isNull());
}

}  // namespace
}  // namespace shell
