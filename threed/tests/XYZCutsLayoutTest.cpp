// The places of the three windows of the xyz-cuts view: the true-scale checks and the boxes of
// the groupings.
#include <gtest/gtest.h>

#include "threed/XYZCutsLayout.h"

namespace threed {
namespace {

// Sets a room of 400 x 300 pixels and a depth factor of 1. The margins and the true-scale options
// keep the defaults of the struct, so a test that needs them sets them on the result.
XYZCutsLayoutRequest Request(double ex, double ey, double ez, int32_t grouping) {
  XYZCutsLayoutRequest r;
  r.ExtentX = ex;
  r.ExtentY = ey;
  r.ExtentZ = ez;
  r.DepthFactor = 1;
  r.Width = 400;
  r.Height = 300;
  r.Grouping = grouping;
  return r;
}

TEST(XYZCutsLayoutTest, XAndYTooDifferentForOneScaleSwitchTheOptionOffAndLeaveTheGeometry) {
  // The ratio 0.5 / 100 = 0.005 lies below the limit of 0.01, so both the option and the geometry
  // grouping have to give way.
  XYZCutsLayoutRequest r = Request(100, 0.5, 10, XYZByGeometry);
  r.DistortionFreeXY = true;
  const XYZCutsLayout layout = ArrangeXYZCuts(r);
  EXPECT_TRUE(layout.DistortionFreeXYOff);
  EXPECT_EQ(layout.Grouping, XYZByColumnsRows);
  r.ExtentY = 1;  // a ratio of exactly 0.01 still shares the scale
  EXPECT_FALSE(ArrangeXYZCuts(r).DistortionFreeXYOff);
  // Without the option the same ratio of 0.005 is accepted and the requested grouping stays.
  r.DistortionFreeXY = false;
  r.ExtentY = 0.5;
  EXPECT_EQ(ArrangeXYZCuts(r).Grouping, XYZByGeometry);
}

TEST(XYZCutsLayoutTest, DepthExtentMayBeTwentyTimesTheOthersButNoMore) {
  struct Case {
    double ez;
    double depthFactor;
    bool off;
  };
  // The depth factor counts: 400 x 0.5 = 200 is exactly 20 times 10 and passes, as 200 x 1 does. A
  // small depth extent is refused too: 0.5 passes, 0.19 does not.
  const Case cases[] = {{200, 1, false}, {200.001, 1, true}, {400, 0.5, false}, {0.19, 1, true}, {0.5, 1, false}};
  for (const Case& c : cases) {
    XYZCutsLayoutRequest r = Request(10, 10, c.ez, XYZByColumns);
    r.DepthFactor = c.depthFactor;
    r.TrueTimeScale = true;
    EXPECT_EQ(ArrangeXYZCuts(r).TrueTimeScaleOff, c.off) << c.ez;
  }
}

TEST(XYZCutsLayoutTest, ByGeometryPutsTheCutsBelowAndBesideTheSliceAtOneScale) {
  const XYZCutsLayout layout = ArrangeXYZCuts(Request(100, 50, 80, XYZByGeometry));
  // Without true time scale z takes the smaller of x and y: x needs 150 units in 400 pixels.
  const auto expect = [](const XYZBox& b, int32_t left, int32_t top, int32_t width, int32_t height) {
    EXPECT_EQ(b.Left, left);
    EXPECT_EQ(b.Top, top);
    EXPECT_EQ(b.Width, width);
    EXPECT_EQ(b.Height, height);
  };
  // The height would allow 300 / 100 = 3 pixels per unit, so the width decides with 400 / 150 =
  // 2.67. 100 units then take 266.7 pixels and 50 units 133.3, expected as 267 and 134.
  expect(layout.Slice, 0, 0, 267, 134);
  expect(layout.YCut, 0, 134, 267, 134);
  expect(layout.XCut, 267, 0, 134, 134);
}

TEST(XYZCutsLayoutTest, EveryGroupingKeepsItsBoxesApartAndInsideTheRoom) {
  // The loop needs the grouping constants to be consecutive from XYZByGeometry to XYZByRows.
  for (int32_t grouping = XYZByGeometry; grouping <= XYZByRows; ++grouping) {
    XYZCutsLayoutRequest r = Request(100, 60, 40, grouping);
    r.MarginLeft = 30;
    r.MarginTop = 20;
    r.TrueTimeScale = true;
    const XYZCutsLayout layout = ArrangeXYZCuts(r);
    const XYZBox boxes[] = {layout.Slice, layout.YCut, layout.XCut};
    for (size_t i = 0; i < 3; ++i) {
      const XYZBox& b = boxes[i];
      // A box includes its margins, so it must be larger than them to leave room for a plot.
      EXPECT_GT(b.Width, r.MarginLeft) << grouping;
      EXPECT_GT(b.Height, r.MarginTop) << grouping;
      // The right edge may pass the width by three left margins, here 400 + 90 = 490; the bottom
      // edge gets no such allowance.
      EXPECT_LE(b.Left + b.Width, r.Width + 3 * r.MarginLeft) << grouping;
      EXPECT_LE(b.Top + b.Height, r.Height) << grouping;
      for (size_t j = i + 1; j < 3; ++j) {
        const XYZBox& o = boxes[j];
        // Two boxes are apart when one ends at or before the start of the other along either axis;
        // shared edges are allowed.
        const bool apart = b.Left + b.Width <= o.Left || o.Left + o.Width <= b.Left || b.Top + b.Height <= o.Top ||
                           o.Top + o.Height <= b.Top;
        EXPECT_TRUE(apart) << grouping << ": boxes " << i << " and " << j;
      }
    }
  }
}

TEST(XYZCutsLayoutTest, ARoomTooSmallStillGivesBoxesOfAPixel) {
  XYZCutsLayoutRequest r = Request(0, 0, 0, XYZByRows);
  r.Width = -5;
  r.Height = 0;
  r.MarginLeft = 10;
  r.MarginTop = 10;
  const XYZCutsLayout layout = ArrangeXYZCuts(r);
  for (const XYZBox& b : {layout.Slice, layout.YCut, layout.XCut}) {
    // The margin of 10 plus at least one pixel of plot, even with zero extents and a negative
    // width.
    EXPECT_GE(b.Width, 11);
    EXPECT_GE(b.Height, 11);
  }
}

}  // namespace
}  // namespace threed
