#include "signal/PhaseAlignment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "signal/tests/SignalProfileFixture.h"

namespace processing {
namespace {

class PhaseAlignmentTest : public testing::SignalProfileTest {
 protected:
  // A trace of `samples` samples with a triangular lobe of `sign` peaking at sample `peak`.
  static void LobeTrace(int samples, int peak, float sign) {
    shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(samples);
    auto& x = shell::Traces.TraceBuffer;
    for (int i = 1; i <= samples; ++i) x[i] = -0.1F * sign;
    for (int d = -3; d <= 3; ++d) x[peak + d] = sign * static_cast<float>(4 - std::abs(d));
  }
  std::unique_ptr<FilterArray> out_ = std::make_unique<FilterArray>();
  FilterArray& out = *out_;
};

TEST_F(PhaseAlignmentTest, InterpolationAndDecimationRoundTrip) {
  auto& x = shell::Traces.TraceBuffer;
  for (int i = 1; i <= 5; ++i) x[i] = static_cast<float>(i * i);
  shell::InputHeader.InputNumberOfSamples = 5;
  shell::InputHeader.InputTimeIncrement = 2;
  InterpolateTraceBuffer(4);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 20);
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 0.5F);
  EXPECT_FLOAT_EQ(x[6], 4 + 5 * 0.25F);  // between samples 2 and 3
  EXPECT_FLOAT_EQ(x[20], 25);            // the last sample repeated
  FilterArray& values = x;
  DecimateTraceBuffer(4, 1, values);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 5);
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 2);
  for (int i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(x[i], static_cast<float>(i * i)) << i;
}

TEST_F(PhaseAlignmentTest, PeakMovesToTheTargetTime) {
  LobeTrace(100, 21, 1);
  int32_t used = 0;
  CorrectMaxPhaseOfTrace(out, 5, 50, 1, 0, 0, 10, used, false);
  EXPECT_EQ(used, 1);
  EXPECT_FLOAT_EQ(out[11], 4);
  EXPECT_FLOAT_EQ(out[12], 3);
  EXPECT_FLOAT_EQ(out[100], 0);  // shifted out at the end
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 100);
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 1);

  // The mean time as target: the trace stays as it was.
  LobeTrace(100, 21, 1);
  CorrectMaxPhaseOfTrace(out, 5, 50, 1, 1, 0, 33, used, false);
  for (int i = 1; i <= 100; ++i) ASSERT_FLOAT_EQ(out[i], shell::Traces.TraceBuffer[(i - 1) * 8 + 1]) << i;

  // First onset above 0.5: a negative lobe, moved to time 40.
  LobeTrace(100, 31, -1);
  CorrectMaxPhaseOfTrace(out, 0.5F, 0, 0, 0, 0, 40, used, false);
  EXPECT_EQ(used, -1);
  EXPECT_FLOAT_EQ(out[41], -4);
}

TEST_F(PhaseAlignmentTest, LongTracesAreAlignedWithoutInterpolationAndCanWrap) {
  shell::FileHeader.NumberOfSamples = 9000;
  auto& x = shell::Traces.TraceBuffer;
  for (int i = 1; i <= 9000; ++i) x[i] = static_cast<float>(i);
  int32_t used = 0;
  // Largest positive sample in 50..150 is sample 151 (time 150): 10 samples earlier.
  CorrectMaxPhaseOfTrace(out, 50, 150, 1, 0, 0, 140, used, true);
  EXPECT_FLOAT_EQ(out[1], 11);
  EXPECT_FLOAT_EQ(out[8990], 9000);
  EXPECT_FLOAT_EQ(out[8991], 1);
  EXPECT_FLOAT_EQ(out[9000], 10);
  EXPECT_FLOAT_EQ(x[9000], 9000);  // not interpolated
}

TEST_F(PhaseAlignmentTest, ZeroCrossingBeforeThePeak) {
  // Lobe of samples 18..24; the sample before it (17) is negative and larger than sample 18.
  LobeTrace(100, 21, 1);
  shell::Traces.TraceBuffer[17] = -2;
  int32_t used = 0;
  CorrectMaxPhaseOfTrace(out, 5, 50, 1, 0, 1, 10, used, false);
  // On the interpolated trace the crossing lies between -0.125 (time 16.625) and 0.25 (time
  // 16.75); the sample nearer to zero is the phase, moved to time 10 (53 steps of 1/8).
  EXPECT_FLOAT_EQ(out[11], -0.125F);
  EXPECT_FLOAT_EQ(out[12], 1.625F);  // input time 17.625, between samples 18 and 19
}

TEST_F(PhaseAlignmentTest, MeanPhaseTimeOfAFileAndGroupAlignment) {
  const int peaks[] = {0, 20, 22, 60, 24, 26};
  const std::string name = WriteProfile(5, 100, [&](int t, int i) {
    const int d = std::abs(i - peaks[t]);
    return d <= 3 ? static_cast<float>(4 - d) : -0.1F;
  });
  float mean = 0;
  GetMeanMaxPhaseTime(name, 5, 90, 1, 0, mean, false, false);
  EXPECT_FLOAT_EQ(mean, (19 + 21 + 23 + 25 + 59) / 5.0F);
  GetMeanMaxPhaseTime(name, 5, 90, 7, 0, mean, true, true);  // polarity 7 counts as 1
  EXPECT_FLOAT_EQ(mean, (19 + 21 + 23 + 25 + 59) / 20.0F);

  platform::RecordFile file;
  ASSERT_TRUE(shell::OpenTraceFileQuietly(file, name));
  // The centre trace 3 (peak at time 59) is shifted by the group's median phase (time 23) to 13.
  shell::Traces.TraceBuffer = {};
  const float difference = CorrectMaxPhaseOverTraces(file, out,
                                                     {.T1 = 5,
                                                      .T2 = 90,
                                                      .Polarity = 1,
                                                      .TargetTime = 13,
                                                      .CentreTrace = 3,
                                                      .FirstGroupTrace = 1,
                                                      .LastGroupTrace = 5});
  EXPECT_FLOAT_EQ(difference, (19 + 21 + 23 + 25 + 59) / 5.0F - 13);
  EXPECT_FLOAT_EQ(out[50], 4);  // its peak moved by 10 samples
  EXPECT_EQ(shell::FilePosRecord64(file), 3);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 100);
}

}  // namespace
}  // namespace processing
