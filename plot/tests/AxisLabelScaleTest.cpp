// The label scale shared by the linear axes and the depth axis, and where the depth axis's
// rules differ: thousands only from 100000, no thousandths, and a manual increment of 0 counts
// as a fine one.
#include "plot/AxisLabelScale.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "plot/PlotState.h"
#include "plot/tests/PlotStateFixture.h"

namespace plot {
namespace {

// The factor of the labels and the title of an axis named "X".
struct ExpectedScale {
  // Multiplies an axis value to give its label, so 0.001 turns 200000 into 200.
  float factor;
  std::string title;
};

struct ScaleCase {
  const char* what;
  float minValue;
  float maxValue;
  bool manualIncrements;
  // In axis units, not label units. The rows with automatic increments pass 0 here.
  float increment;
  bool manualScaling;
  float height;
  ExpectedScale linear;
  ExpectedScale depth;
};

class AxisLabelScaleTest : public testsupport::PlotStateTest {
 protected:
  void SetUp() override {
    PlotStateTest::SetUp();
    // The exponent option is on for the table below, and the test of plain labels switches it off
    // again.
    PlotOptionControls.Exists = true;
    PlotOptionControls.AxisWithExponent.Checked = true;
  }
};

TEST_F(AxisLabelScaleTest, LinearAndDepthAxesFollowTheirRules) {
  // A power in the title makes up for the factor, as 200000 * 0.001 = 200 goes with 10E+3. Factors
  // 10 and 100 with a bare title stand for one and two decimals instead. A manual increment of 500
  // rules out thousands because it would become 0.5, while hundreds turn it into 5. The height
  // matters too: the range 1000 to 1100 gets no tens at height 400.
  const ScaleCase cases[] = {
      {"thousands", 0, 200000, false, 0, false, 300, {0.001F, "X*10E+3"}, {0.001F, "X*10E+3"}},
      {"thousands on linear axes only", 0, 20000, false, 0, false, 300, {0.001F, "X*10E+3"}, {0.01F, "X*10E+2"}},
      {"hundreds", 10000, 10500, false, 0, false, 300, {0.01F, "X*10E+2"}, {0.01F, "X*10E+2"}},
      {"short range: tens", 10000, 10100, false, 0, false, 300, {0.1F, "X*10"}, {0.1F, "X*10"}},
      {"manual scaling ignores the range", 10000, 10100, false, 0, true, 300, {0.001F, "X*10E+3"}, {0.01F, "X*10E+2"}},
      {"tens need a low axis", 1000, 1100, false, 0, false, 400, {1, "X"}, {1, "X"}},
      {"increment too small for thousands", 0, 200000, true, 500, false, 300, {0.01F, "X*10E+2"}, {0.01F, "X*10E+2"}},
      {"ten-thousandths", 0, 0.005F, false, 0, false, 300, {10000, "X*10E-4"}, {10000, "X*10E-4"}},
      {"thousandths on linear axes only", 0, 0.04F, false, 0, false, 300, {1000, "X*10E-3"}, {100, "X"}},
      {"two decimals", 0, 0.2F, false, 0, false, 300, {100, "X"}, {100, "X"}},
      {"one decimal", 0, 2, false, 0, false, 300, {10, "X"}, {10, "X"}},
      {"whole numbers", 0, 50, false, 0, false, 300, {1, "X"}, {1, "X"}},
      {"fine manual increment", 0, 50, true, 0.5F, false, 300, {10, "X"}, {10, "X"}},
      {"manual increment 0", 0, 50, true, 0, false, 300, {1, "X"}, {10000, "X*10E-4"}},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    PlotOptionControls.ManualAxisIncrements.Checked = c.manualIncrements;
    // Manual scaling reaches the choice through this global and not as an argument: two rows with
    // the same range, 10000 to 10100, differ in this flag alone and expect different factors.
    PlotGlobals.ManualScaling = c.manualScaling;
    const std::pair<AxisScaleRules, ExpectedScale> axes[] = {{LinearAxisScaleRules, c.linear},
                                                             {DepthAxisScaleRules, c.depth}};
    // Both rule sets get identical input, so a row with two different expectations pins down a
    // difference between the rules themselves.
    for (const auto& [rules, expected] : axes) {
      const AxisLabelScale scale = ChooseAxisLabelScale(rules, c.minValue, c.maxValue, c.increment, c.height);
      EXPECT_FLOAT_EQ(scale.factor, expected.factor) << expected.title;
      EXPECT_EQ(TitleWithPower("X", scale.titlePower), expected.title);
    }
  }
}

TEST_F(AxisLabelScaleTest, LargeValuesKeepTheirDigitsWithoutTheExponentOption) {
  PlotOptionControls.AxisWithExponent.Checked = false;
  for (const AxisScaleRules& rules : {LinearAxisScaleRules, DepthAxisScaleRules}) {
    // With the exponent option on, a range this wide would be shown in thousands. The negative
    // minimum also covers an axis that crosses zero.
    const AxisLabelScale scale = ChooseAxisLabelScale(rules, -500000, 500000, 0, 300);
    EXPECT_FLOAT_EQ(scale.factor, 1);
    EXPECT_EQ(scale.titlePower, 0);
  }
}

}  // namespace
}  // namespace plot
