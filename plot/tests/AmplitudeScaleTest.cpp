// The amplitude scale steps of the section windows: the normalised wiggle size moves by whole
// numbers and never below 1; the other scales are multiplied by 1 + step.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plot/AmplitudeScale.h"
#include "plot/PlotState.h"
#include "plot/tests/PlotStateFixture.h"
#include "shell/profile/ProfileState.h"

namespace plot {
namespace {

class AmplitudeScaleTest : public testsupport::PlotStateTest {};

TEST_F(AmplitudeScaleTest, TheNormalisedWiggleSizeStepsByWholeNumbersAndStaysAtLeastOne) {
  shell::FileHeader.PlotMode = "Wigglemode";
  PlotGlobals.TraceNormalize = true;
  struct Case {
    int32_t from;
    float step;
    int32_t to;
  };
  // The expected sizes follow from * (1 + step), rounded, but a step that would round back to its
  // start still moves by one. So 8 * 1.2 = 9.6 gives 10 and 12 * 0.8 = 9.6 gives 10, while 2 * 1.2
  // = 2.4 would stay at 2 and goes to 3 instead. Size 1 has nowhere lower to go and is kept.
  for (const Case c : {Case{2, 0.2F, 3}, Case{5, 0.2F, 6}, Case{8, 0.2F, 10}, Case{1, -0.2F, 1}, Case{3, -0.2F, 2},
                       Case{2, -0.2F, 1}, Case{12, -0.2F, 10}}) {
    SCOPED_TRACE(c.from);
    shell::FileHeader.WiggleScaleNorm = c.from;
    ChangeAmplitudeScale(c.step);
    EXPECT_EQ(shell::FileHeader.WiggleScaleNorm, c.to);
  }
  std::vector<int32_t> upwards;
  // Starting at the smallest size shows that repeated steps never get stuck: 7 * 1.2 = 8.4 gives
  // 8, and from there the growth exceeds one, through 10 to 12.
  shell::FileHeader.WiggleScaleNorm = 1;
  for (int i = 0; i < 9; ++i) {
    ChangeAmplitudeScale(0.2F);
    upwards.push_back(shell::FileHeader.WiggleScaleNorm);
  }
  EXPECT_EQ(upwards, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 10, 12}));
}

TEST_F(AmplitudeScaleTest, TheOtherScalesOfTheModeAreMultipliedByOnePlusTheStep) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.PlotMode = "Pointmode";
  h.PlotScale = 1.0F;
  ChangeAmplitudeScale(-0.2F);
  EXPECT_FLOAT_EQ(h.PlotScale, 0.8F);
  for (int i = 0; i < 5; ++i) ChangeAmplitudeScale(0.2F);
  // The steps compound, 0.8 * 2.48832 being about 1.99, and the tolerance absorbs the float
  // rounding of five multiplications.
  EXPECT_NEAR(h.PlotScale, 0.8 * std::pow(1.2, 5), 1e-5);

  // Each mode and normalisation moves its own scale only.
  PlotGlobals.TraceNormalize = true;
  PlotGlobals.PlotScaleNormalized = 5;
  ChangeAmplitudeScale(0.2F);
  EXPECT_FLOAT_EQ(PlotGlobals.PlotScaleNormalized, 6);
  h.PlotMode = "Wigglemode";
  PlotGlobals.TraceNormalize = false;
  h.WiggleScale = 0.5F;
  h.WiggleScaleNorm = 4;
  ChangeAmplitudeScale(-0.2F);
  EXPECT_FLOAT_EQ(h.WiggleScale, 0.4F);
  // The three scales that were not selected must still hold what the earlier steps left in them.
  EXPECT_EQ(h.WiggleScaleNorm, 4);
  EXPECT_FLOAT_EQ(PlotGlobals.PlotScaleNormalized, 6);
  EXPECT_NEAR(h.PlotScale, 0.8 * std::pow(1.2, 5), 1e-5);
}

}  // namespace
}  // namespace plot
