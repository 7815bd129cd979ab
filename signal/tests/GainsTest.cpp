#include "signal/Gains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"

namespace processing {
namespace {

class GainsTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::FileHeader.TimeIncrement = 1;
    shell::FileHeader.DataFormat = 3;
  }

  FilterArray& Source() { return *source_; }
  FilterArray& Destination() { return *destination_; }

  // Alternating samples of magnitude 1 up to sample 100 and 10 after it.
  void StepEnvelope(int count) {
    for (int i = 1; i <= count; ++i) Source()[i] = (i <= 100 ? 1.0F : 10.0F) * (i % 2 == 1 ? 1.0F : -1.0F);
  }

  std::unique_ptr<FilterArray> source_ = std::make_unique<FilterArray>();
  std::unique_ptr<FilterArray> destination_ = std::make_unique<FilterArray>();
};

TEST_F(GainsTest, AgcFlattensAStepEnvelope) {
  StepEnvelope(200);
  float scale = 1;
  // Window of 10 samples: envelope sums of 11 magnitudes, 11 before the step and 110 after it.
  ApplyAGCGain(Source(), Destination(), 10, scale, 200, 10000, 0, false);
  for (int i = 1; i <= 200; ++i) {
    if (i > 95 && i < 106) continue;  // windows across the step
    EXPECT_FLOAT_EQ(std::fabs(Destination()[i]), 10) << i;
    EXPECT_EQ(std::signbit(Destination()[i]), std::signbit(Source()[i])) << i;
  }

  // The gain is limited, and the result can be normalised.
  ApplyAGCGain(Source(), Destination(), 10, scale, 200, 3, 0, false);
  EXPECT_FLOAT_EQ(Destination()[51], 3);
  EXPECT_FLOAT_EQ(Destination()[151], 10);
  ApplyAGCGain(Source(), Destination(), 10, scale, 200, 10000, 2.5F, true);
  float largest = 0;
  for (int i = 1; i <= 200; ++i) largest = std::max(largest, std::fabs(Destination()[i]));
  EXPECT_FLOAT_EQ(largest, 2.5F);
}

TEST_F(GainsTest, AgcScaleWindowAndSampleIntervalRules) {
  StepEnvelope(200);
  float scale = 0;
  Destination()[1] = 77;
  shell::FileHeader.TimeIncrement = 0;
  ApplyAGCGain(Source(), Destination(), 10, scale, 200, 10000, 0, false);
  EXPECT_EQ(scale, 0);  // nothing happens, not even to the scale
  EXPECT_EQ(Destination()[1], 77);

  shell::FileHeader.TimeIncrement = 4;  // window of 6 time units: 2 samples (round half to even)
  ApplyAGCGain(Source(), Destination(), 6, scale, 200, 10000, 0, false);
  EXPECT_EQ(scale, 1);
  ApplyAGCGain(Source(), Destination(), 5, scale, 200, 10000, 20, true);  // 1 sample: a copy, normalised
  EXPECT_FLOAT_EQ(Destination()[1], 2);
  EXPECT_FLOAT_EQ(Destination()[151], 20);

  // A trace of zeros has no envelope and gives zeros.
  for (int i = 1; i <= 200; ++i) Source()[i] = 0;
  ApplyAGCGain(Source(), Destination(), 40, scale, 200, 10000, 0, false);
  EXPECT_EQ(Destination()[100], 0);
}

TEST_F(GainsTest, AgcOnIntegerFormatsRoundsAndClips) {
  for (int i = 1; i <= 100; ++i) Source()[i] = i <= 50 ? 1.0F : 3000.0F;
  Source()[20] = 1.0001F;  // gains of about 2999.97 around sample 20
  float scale = 1;
  ApplyAGCGain(Source(), Destination(), 10, scale, 100, 10000, 0, false);
  EXPECT_NE(Destination()[19], 3000);  // float format: not rounded
  shell::FileHeader.DataFormat = 2;
  ApplyAGCGain(Source(), Destination(), 10, scale, 100, 10000, 0, false);
  EXPECT_EQ(Destination()[19], 3000);
  EXPECT_EQ(Destination()[20], 3000);
  EXPECT_EQ(Destination()[100], 3000);
  scale = 20;  // 3000 * 20 clips at 32000; the gain of the small samples stops at 10000
  Source()[100] = -3000;
  ApplyAGCGain(Source(), Destination(), 10, scale, 100, 10000, 0, false);
  EXPECT_EQ(Destination()[1], 10000);
  EXPECT_EQ(Destination()[90], 32000);
  EXPECT_EQ(Destination()[100], -32000);
}

TEST_F(GainsTest, StripePatternsGiveTheirChannelSequences) {
  // Factors 2, 3 and 5 for the channels 2, 3 and 4 make the channel digits readable.
  const std::string expected[] = {"", "12121212", "12211221", "22112211", "21122112", "11221122", "12341234",
                                  "12344321"};
  for (int i = 1; i <= 8; ++i) Source()[i] = 1;
  shell::ProcessingStep step;
  step.FloatParams = {0, 2, 3, 5, 0};
  step.IntParams[1] = 1, step.IntParams[2] = 8, step.IntParams[3] = 1, step.IntParams[4] = 100;
  for (int pattern = 1; pattern <= 7; ++pattern) {
    step.FloatParams[4] = static_cast<float>(pattern);
    CompensateStripes(Source(), Destination(), 10, 8, step);
    std::string channels;
    for (int i = 1; i <= 8; ++i) {
      const float v = Destination()[i];
      channels += v == 1 ? '1' : v == 2 ? '2' : v == 3 ? '3' : v == 5 ? '4' : '?';
    }
    EXPECT_EQ(channels, expected[pattern]) << "pattern " << pattern;
  }
}

TEST_F(GainsTest, StripeDirectionAndRangesDecideWhatIsScaled) {
  for (int i = 1; i <= 10; ++i) Source()[i] = static_cast<float>(i);
  shell::ProcessingStep step;
  step.FloatParams = {0, 2, 3, 5, 6.2F};  // pattern 6, x-direction
  step.IntParams[1] = 3, step.IntParams[2] = 8, step.IntParams[3] = 5, step.IntParams[4] = 9;
  CompensateStripes(Source(), Destination(), 5, 10, step);
  EXPECT_EQ(Destination()[7], 7 * 3.0F);  // sample 7: channel 3
  EXPECT_EQ(Destination()[2], 2);         // before the sample range
  EXPECT_EQ(Destination()[10], 10);       // after it
  CompensateStripes(Source(), Destination(), 4, 10, step);  // trace outside the trace range
  EXPECT_EQ(Destination()[7], 7);

  step.FloatParams[4] = -7;  // pattern 7, y-direction: trace 8 is channel 1, trace 6 channel 3
  CompensateStripes(Source(), Destination(), 8, 10, step);
  EXPECT_EQ(Destination()[5], 5);
  CompensateStripes(Source(), Destination(), 6, 10, step);
  EXPECT_EQ(Destination()[5], 15);
  EXPECT_EQ(Destination()[9], 9);
  step.FloatParams[4] = 9;  // no such pattern
  CompensateStripes(Source(), Destination(), 6, 10, step);
  EXPECT_EQ(Destination()[5], 5);
}

TEST_F(GainsTest, GainCurveIsInterpolatedBetweenItsPointsAndHeldBeyond) {
  shell::FileHeader.NumberOfSamples = 30;
  shell::EditPointColumn<int32_t> keys{};
  shell::EditPointColumn<float> values{};
  keys[1] = 10, values[1] = 0;
  keys[2] = 20, values[2] = 20;
  shell::EditValues.Count = 2;
  InterpolateGainCurve(Destination(), keys, values, true);
  EXPECT_FLOAT_EQ(Destination()[1], 1);
  EXPECT_FLOAT_EQ(Destination()[10], 1);
  EXPECT_FLOAT_EQ(Destination()[15], std::sqrt(10.0F));
  EXPECT_FLOAT_EQ(Destination()[20], 10);
  EXPECT_FLOAT_EQ(Destination()[30], 10);

  keys[2] = 10, values[2] = 4;  // two points at one sample, then a third
  keys[3] = 14, values[3] = 8;
  shell::EditValues.Count = 3;
  InterpolateGainCurve(Destination(), keys, values, false);
  EXPECT_FLOAT_EQ(Destination()[10], 0);
  EXPECT_FLOAT_EQ(Destination()[11], 5);
  EXPECT_FLOAT_EQ(Destination()[14], 8);
  EXPECT_FLOAT_EQ(Destination()[30], 8);

  shell::EditValues.Count = 0;  // no curve: factor 1
  InterpolateGainCurve(Destination(), keys, values, false);
  EXPECT_FLOAT_EQ(Destination()[12], 1);
}

}  // namespace
}  // namespace processing
