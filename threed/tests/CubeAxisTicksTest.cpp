// The labels and tick numbers of the cube's edges.
#include "threed/CubeAxisTicks.h"

#include <gtest/gtest.h>

namespace threed {
namespace {

// Checks the edge labels and tick values of the cube's axes. A label ends up as an arrow, a unit
// or a given text. For ticks, a request first goes to ChooseCubeTickFormat for factor and
// decimals, then both go to CubeAxisTickValues, which returns values in axis units, not scaled
// ones.
TEST(CubeAxisTicksTest, LabelsCarryAnArrowWithoutAxisLabellingAndTheUnitWithIt) {
  EXPECT_EQ(CubeAxisLabel("x", false, false, "", "m", true), "x->");
  EXPECT_EQ(CubeAxisLabel("x", false, false, "", "m", false), "<-x");
  EXPECT_EQ(CubeAxisLabel("x", true, false, "", "m", true), "x[m]");
  EXPECT_EQ(CubeAxisLabel("y", true, true, "north", "m", false), "north");
}

TEST(CubeAxisTicksTest, TheUnitFactorFollowsTheRange) {
  struct Case {
    double lo, hi;
    bool exponent;
    double factor;
    int32_t decimals;
  };
  // Small ranges are scaled up, as 0.005 * 10000 = 50, with one decimal per zero of the factor.
  // Large ones are scaled down only with an exponent: 150000 * 0.001 = 150.
  for (const Case c : {Case{0, 0.005, false, 10000, 4}, Case{0, 150000, true, 0.001, 0}, Case{0, 150000, false, 1, 0},
                       Case{0, 15000, true, 0.01, 0}, Case{0, 0.15, false, 100, 2}, Case{0, 1.5, false, 10, 1},
                       Case{0, 50, false, 1, 0}}) {
    CubeTickRequest request;
    request.Lo = c.lo;
    request.Hi = c.hi;
    request.WithExponent = c.exponent;
    request.PlotHeight = 500;
    const CubeTickFormat format = ChooseCubeTickFormat(request);
    EXPECT_DOUBLE_EQ(format.Factor, c.factor) << c.lo << ".." << c.hi;
    EXPECT_EQ(format.Decimals, c.decimals) << c.lo << ".." << c.hi;
  }
}

TEST(CubeAxisTicksTest, TicksStartAtTheFirstWholeStepAndTheStepBecomesTheAxisIncrement) {
  CubeTickRequest request;
  request.Lo = 0;
  request.Hi = 150000;
  request.WithExponent = true;
  CubeTicks ticks = CubeAxisTickValues(request, ChooseCubeTickFormat(request));
  // Steps of 10000 make 15 intervals up to 150000, so 16 ticks with both ends counted.
  ASSERT_EQ(ticks.Values.size(), 16U);
  EXPECT_DOUBLE_EQ(ticks.Values[1], 10000);
  EXPECT_DOUBLE_EQ(ticks.Values.back(), 150000);
  EXPECT_DOUBLE_EQ(ticks.AxisIncrement, 10000);

  request = {};
  request.Lo = 0.0013;
  request.Hi = 0.005;
  ticks = CubeAxisTickValues(request, ChooseCubeTickFormat(request));
  ASSERT_EQ(ticks.Values.size(), 4U) << "from 0.002 (the first whole step above 0.0013) to 0.005";
  EXPECT_NEAR(ticks.Values.front(), 0.002, 1e-12);

  request.ManualIncrements = true;
  request.Increment = 0.001;
  EXPECT_EQ(CubeAxisTickValues(request, ChooseCubeTickFormat(request)).Values.size(), 4U);
  request.Increment = 10;  // 100000 scaled units
  // No multiple of 10 lies between 0.0013 and 0.005, so the list stays empty.
  EXPECT_TRUE(CubeAxisTickValues(request, {10000, 4, 6}).Values.empty());
  // A range of zero width has no ticks either.
  request.Lo = request.Hi;
  EXPECT_TRUE(CubeAxisTickValues(request, {1, 0, 4}).Values.empty());
}

}  // namespace
}  // namespace threed
