// The search window as the section windows drag and turn it with the mouse.
#include "picks/AutoPickWindowDrag.h"

#include <gtest/gtest.h>

#include "picks/AutoPick.h"

namespace picks {
namespace {

double CornerTime(int32_t corner, const AutoPickParameterRecord& params) {
  double distance = 0;
  double time = 0;
  GetAutoPickWindowCorner(corner, params, distance, time);
  return time;
}

TEST(AutoPickWindowDragTest, ADragSpansTheWindowATurnPutsItsLowerRightCornerAtTheClickAndASlantedOneStretches) {
  AutoPickParameterRecord params{};
  DragAutoPickWindow(params, {2, 10}, {2, 10}, {12, 30});
  EXPECT_FLOAT_EQ(params.FirstDistance, 2);
  EXPECT_FLOAT_EQ(params.FirstTime, 10);
  EXPECT_FLOAT_EQ(params.EndDistance, 12);
  EXPECT_FLOAT_EQ(params.EndTime, 30);

  TurnAutoPickWindow(params, 40);
  EXPECT_NEAR(params.Slope, 45, 1e-4) << "10 down over 10 across";
  EXPECT_NEAR(CornerTime(3, params), 40, 1e-4);
  EXPECT_NEAR(CornerTime(4, params), 30, 1e-4) << "the left side stays";

  // A slanted window moves its far corner by the mouse's movement and keeps its slope.
  DragAutoPickWindow(params, {2, 10}, {12, 30}, {14, 33});
  EXPECT_FLOAT_EQ(params.EndDistance, 14);
  EXPECT_FLOAT_EQ(params.EndTime, 33);
  EXPECT_NEAR(params.Slope, 45, 1e-4);

  // A window without width is not turned.
  params.EndDistance = params.FirstDistance;
  TurnAutoPickWindow(params, 100);
  EXPECT_NEAR(params.Slope, 45, 1e-4);
}

}  // namespace
}  // namespace picks
