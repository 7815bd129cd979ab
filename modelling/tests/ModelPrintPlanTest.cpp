// Where the model print puts the plot, the raster parts and the colour bar on the page.
#include <gtest/gtest.h>

#include "modelling/ModelPrintPlan.h"

namespace modelling {
namespace {

TEST(ModelPrintPlanTest, ThePlotLiesRightOfTheBordersAndAxesLessThePrinterOffsets) {
  ModelPrintPage page{.LeftBorderCm = 1.5F, .UpperBorderCm = 1, .LeftAxisCm = 2, .TopAxisCm = 1.5F,
                      .XAxisLengthCm = 10, .YAxisLengthCm = 5.01F, .PixelsPerCmX = 40, .PixelsPerCmY = 40,
                      .OffsetX = 50, .OffsetY = 30};
  ModelPrintRect r = ModelPlotRectOnPage(page);
  EXPECT_EQ(r.X0, 140 - 50);
  EXPECT_EQ(r.Y0, 100 - 30);
  EXPECT_EQ(r.Width, 400);
  EXPECT_EQ(r.Height, 200) << "5.01 cm are 200.4 pixels";
  EXPECT_EQ(r.Right(), 490);
  EXPECT_EQ(r.Bottom(), 270);

  // Offsets larger than border and axis space put the plot at the printable area's corner.
  page.OffsetX = page.OffsetY = 500;
  r = ModelPlotRectOnPage(page);
  EXPECT_EQ(r.X0, 0);
  EXPECT_EQ(r.Y0, 0);
}

TEST(ModelPrintPlanTest, APrintScaleGivesTheAxisLengthOfTheShownRange) {
  EXPECT_FLOAT_EQ(AxisLengthAtScale(50, 1000, 1), 5);     // 50 m at 1:1000, metres
  EXPECT_FLOAT_EQ(AxisLengthAtScale(500, 100, 100), 5);   // 500 cm at 1:100
}

TEST(ModelPrintPlanTest, ARasterInThreePartsFillsWholeColumnsAndTheRestTheLastColumn) {
  const std::vector<RasterPrintPart> parts = RasterPrintParts(0, 300, 100, 1000, 3);
  ASSERT_EQ(parts.size(), 4u);
  const float range = 100 * 999.0F / 1000;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(parts[i].Left, 100 + 333 * i);
    EXPECT_EQ(parts[i].Width, 333);
    EXPECT_NEAR(parts[i].XMin, range * i, 1e-3);
    EXPECT_NEAR(parts[i].XMax, range * (i + 1), 1e-3);
  }
  EXPECT_EQ(parts[3].Left, 100 + 999);
  EXPECT_EQ(parts[3].Width, 1);
  EXPECT_NEAR(parts[3].XMin, 3 * range, 1e-3);
  EXPECT_FLOAT_EQ(parts[3].XMax, 300);

  // Columns that divide evenly leave no rest; no columns give no parts.
  const std::vector<RasterPrintPart> even = RasterPrintParts(0, 300, 0, 999, 3);
  ASSERT_EQ(even.size(), 3u);
  EXPECT_FLOAT_EQ(even[2].XMax, 300);
  EXPECT_TRUE(RasterPrintParts(0, 300, 0, 0, 3).empty());
}

TEST(ModelPrintPlanTest, TheColourBarStandsAQuarterCentimetreRightOfThePlot) {
  EXPECT_FLOAT_EQ(ColorBarLayoutCm(3), 2.05F);
  const ModelPrintBar bar = ModelPrintColorBar({.X0 = 100, .Y0 = 200, .Width = 1000, .Height = 505}, 40, 3);
  EXPECT_EQ(bar.Left, 1100 + 10);
  EXPECT_EQ(bar.Top, 200 + 50);
  EXPECT_EQ(bar.Width, 72 - 2);
  EXPECT_EQ(bar.Height, 505 - 101);
}

}  // namespace
}  // namespace modelling
