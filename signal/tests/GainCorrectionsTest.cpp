#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"
#include "signal/Gains.h"

namespace processing {
namespace {

class GainCorrectionsTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::FileHeader.TimeIncrement = 1;
    shell::FileHeader.NumberOfSamples = 100;
  }

  void Ramp(int count) {
    for (int i = 1; i <= count; ++i) src[i] = static_cast<float>(i);
  }

  std::unique_ptr<FilterArray> source_ = std::make_unique<FilterArray>();
  std::unique_ptr<FilterArray> destination_ = std::make_unique<FilterArray>();
  FilterArray& src = *source_;
  FilterArray& dst = *destination_;
};

TEST_F(GainCorrectionsTest, NominalFrequencyFactorsByTimeUnit) {
  shell::FileHeader.TimeDimension = "ns";
  shell::FileHeader.NominalFrequency = 250;
  float a = 0, b = 0;
  GetNominalFrequency(src, a, b, false, 1);
  EXPECT_FLOAT_EQ(a, 0.0115074795F);
  EXPECT_FLOAT_EQ(b, 0.25F);

  shell::FileHeader.TimeDimension = "ms";
  GetNominalFrequency(src, a, b, false, 1);
  EXPECT_FLOAT_EQ(a, 0.1150748F);

  // A depth axis scales the exponent per metre to the distance unit.
  shell::FileHeader.TimeDimension = "CM";
  GetNominalFrequency(src, a, b, false, 100);
  EXPECT_FLOAT_EQ(a, 0.01F);
  EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(GainCorrectionsTest, NominalFrequencyIsEstimatedFromTheLargestLobe) {
  platform::ScriptedPrompter prompter;
  platform::SetPrompter(&prompter);
  shell::FileHeader.TimeDimension = "ns";
  shell::FileHeader.TimeIncrement = 0.5F;
  // Largest lobe at samples 20..24, bounded by negative samples 19 and 25: width 6 samples = 3 ns.
  for (int i = 1; i <= 100; ++i) src[i] = -1;
  for (int i = 20; i <= 24; ++i) src[i] = 5;
  float a = 0, b = 0;
  GetNominalFrequency(src, a, b, true, 1);
  EXPECT_NEAR(b, 1000.0F / 3 / 1000, 1e-6);
  EXPECT_EQ(prompter.LastMessageText(), "calculated frequency:       333 MHZ");

  // An all-zero trace gives no estimate.
  src.fill(0);
  GetNominalFrequency(src, a, b, false, 1);
  EXPECT_FLOAT_EQ(b, 1);
  platform::SetPrompter(nullptr);
}

TEST_F(GainCorrectionsTest, GainFunctionByHand) {
  shell::ProcessingStep step;
  step.FloatParams = {0, 10, 0.5F, 0.1F, 1e6F};  // start time 10, linear 0.5, exponent 0.1, max 1e6
  for (int i = 1; i <= 100; ++i) src[i] = 2;
  ApplyGainFunction(src, dst, 1, 1, 100, step);
  EXPECT_FLOAT_EQ(dst[10], 2);  // up to the start sample unchanged
  // Sample 14: tau = 4, g = (1 + 2) * e^0.4.
  EXPECT_NEAR(dst[14], 2 * 3 * std::exp(0.4F), 1e-4);

  // The exponent is capped at 30 before the largest gain limits it.
  step.FloatParams = {0, 0, 0, 100, 1e20F};
  ApplyGainFunction(src, dst, 1, 1, 100, step);
  EXPECT_NEAR(dst[50], 2 * std::exp(30.0F), 2 * std::exp(30.0F) * 1e-5);
  step.FloatParams[4] = 7;
  ApplyGainFunction(src, dst, 1, 1, 100, step);
  EXPECT_FLOAT_EQ(dst[50], 14);
}

TEST_F(GainCorrectionsTest, DivergenceCompensationLinearAndRoot) {
  shell::ProcessingStep step;
  step.FloatParams[1] = 3;
  shell::FileHeader.TimeIncrement = 0.25F;
  for (int i = 1; i <= 100; ++i) src[i] = 1;
  CompensateDivergence(src, dst, step);
  EXPECT_FLOAT_EQ(dst[1], 0.75F);  // time counts from the first interval
  EXPECT_FLOAT_EQ(dst[16], 12);
  step.IntParams[1] = 1;
  CompensateDivergence(src, dst, step);
  EXPECT_FLOAT_EQ(dst[16], 6);  // sqrt(4) * 3
}

TEST_F(GainCorrectionsTest, DynamicCorrectionMovesEventsToZeroOffsetTime) {
  Ramp(100);
  ApplyDynamicCorrection(src, dst, 0, 1, 1, 100);
  for (int i = 1; i <= 100; ++i) ASSERT_FLOAT_EQ(dst[i], src[i]) << i;

  // Distance 30, velocity 1: the event at time 50 (sample 51) belongs to time 40 (sample 41).
  ApplyDynamicCorrection(src, dst, 30, 1, 1, 100);
  EXPECT_FLOAT_EQ(dst[41], 51);
  EXPECT_FLOAT_EQ(dst[1], 1);   // times up to 30 map to 0, which keeps the first of them
  EXPECT_FLOAT_EQ(dst[5], 32);  // time 31 maps to 7.8: the gap is held with the later sample
  // The inverse correction maps time 40 back to 50.
  ApplyDynamicCorrection(src, dst, -30, 1, 1, 100);
  EXPECT_FLOAT_EQ(dst[51], 41);

  shell::FileHeader.TimeIncrement = 0;
  ApplyDynamicCorrection(src, dst, 30, 1, 1, 100);
  EXPECT_FLOAT_EQ(dst[41], 0);
}

TEST_F(GainCorrectionsTest, TimeCutSetsTheSampleCount) {
  Ramp(100);
  struct Case {
    float maxTime;
    bool fill;
    int samples;
    float at120;
  };
  for (const Case c : {Case{-1, false, 0, 0}, Case{49, false, 50, 0}, Case{149, false, 150, 0},
                       Case{149, true, 150, 100}, Case{70000, false, 65500, 0}}) {
    ApplyTimeCut(src, dst, c.maxTime, c.fill, 100);
    EXPECT_EQ(shell::FileHeader.NumberOfSamples, c.samples) << c.maxTime;
    if (c.samples >= 120) {
      EXPECT_FLOAT_EQ(dst[120], c.at120) << c.maxTime;
    }
  }
  EXPECT_FLOAT_EQ(dst[100], 100);
}

}  // namespace
}  // namespace processing
