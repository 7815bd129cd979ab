// The manual zoom rectangle: its corner by the flipped axes, its factors, and drags beyond the
// image or without an area.
#include <gtest/gtest.h>

#include <optional>

#include "plot/PlotState.h"
#include "plot/ZoomRectangle.h"

namespace plot {
namespace {

// The margins leave a data area of 160 x 80 in the 200 x 100 image (200 - 30 - 10 across, 100 - 20
// - 0 down); the expected factors divide these by the size of the drag.
ZoomRectangleDrag Drag(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool flipX = false, bool flipY = false) {
  return {.StartX = x1, .StartY = y1, .EndX = x2, .EndY = y2, .ImageWidth = 200, .ImageHeight = 100,
          .MarginLeft = 30, .MarginRight = 10, .MarginTop = 20, .MarginBottom = 0, .FlipX = flipX, .FlipY = flipY};
}

TEST(ZoomRectangleTest, TheCornerFollowsTheFlippedAxesAndTheFactorsFillTheDataArea) {
  struct Case {
    ZoomRectangleDrag drag;
    int32_t cornerX, cornerY;
  };
  // All three drags span 40..120 by 30..80, so the factors agree. An unflipped axis expects the
  // smaller coordinate as corner, a flipped one the larger.
  for (const Case& c : {Case{Drag(120, 80, 40, 30), 40, 30}, Case{Drag(40, 30, 120, 80, true, false), 120, 30},
                        Case{Drag(40, 80, 120, 30, false, true), 40, 80}}) {
    const std::optional<ZoomRectangle> r = ManualZoomRectangle(c.drag);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->CornerX, c.cornerX);
    EXPECT_EQ(r->CornerY, c.cornerY);
    EXPECT_FLOAT_EQ(r->XFactor, 160.0F / 80);
    EXPECT_FLOAT_EQ(r->YFactor, 80.0F / 50);
  }
}

TEST(ZoomRectangleTest, ADragBeyondTheImageIsHeldInsideAndOneWithoutAreaZoomsNothing) {
  const std::optional<ZoomRectangle> r = ManualZoomRectangle(Drag(-50, 10, 250, 90));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->CornerX, 0);
  // The ends -50 and 250 are held to 0 and 199, the last column, which leaves a width of 199.
  EXPECT_FLOAT_EQ(r->XFactor, 160.0F / 199);
  EXPECT_FALSE(ManualZoomRectangle(Drag(40, 30, 40, 80)));
  EXPECT_FALSE(ManualZoomRectangle(Drag(250, 30, 300, 80))) << "both ends beyond the right edge";
}

TEST(ZoomRectangleTest, ARotatedDisplayTakesTheHorizontalFactorForTime) {
  PlotOptionGlobals& g = PlotGlobals;
  // The globals outlive this test. EXPECT carries on after a failure, so the copy is still put
  // back.
  const PlotOptionGlobals kept = g;
  g.XScale = g.YScale = 1;
  g.Rotate90Degree = true;
  MultiplyZoomFactors(2, 3);
  EXPECT_FLOAT_EQ(g.XScale, 3);
  EXPECT_FLOAT_EQ(g.YScale, 2);
  g.Rotate90Degree = false;
  MultiplyZoomFactors(2, 3);
  // The factors multiply the scales left by the rotated call: 3 * 2 and 2 * 3.
  EXPECT_FLOAT_EQ(g.XScale, 6);
  EXPECT_FLOAT_EQ(g.YScale, 6);
  g = kept;
}

}  // namespace
}  // namespace plot
