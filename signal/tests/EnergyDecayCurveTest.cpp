/*
 * Writes small synthetic profiles to disk, has CalcEnergyDecayCurve average their amplitudes over
 * the traces, and checks the gain curve it leaves in shell::EditValues. In that table IntValues
 * holds the sample numbers and Values2 the gains: the largest mean amplitude divided by the mean
 * at that sample, times a scale. The header fields in shell::FileHeader describe the file, so they
 * must be set before it is written and must still fit when it is read.
 */
#include "signal/EnergyDecayCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/RecordFile.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "signal/Gains.h"

namespace processing {
namespace {

class EnergyDecayCurveTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::FileHeader.DataFormat = 3;
    shell::FileHeader.TimeIncrement = 1;
  }

  // Writes `traces` traces of `samples` samples, sample i of trace t being value(t, i).
  std::string WriteProfile(int traces, int samples, const std::function<float(int, int)>& value) {
    // The header comes before Open because TraceRecordLength() takes no arguments and relies on
    // shared state. The 16-bit unsigned count still holds the 40000 samples used below.
    shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(samples);
    shell::FileHeader.NumberOfTraces = traces;
    const std::string name = folder_ / "LINE1.00T";
    platform::RecordFile file;
    // EXPECT rather than ASSERT: the fatal macros return without a value and do not compile in a
    // function that returns a string.
    EXPECT_TRUE(file.Open(name, platform::OpenMode::Create, shell::TraceRecordLength()));
    auto trace = std::make_unique<FilterArray>();
    for (int t = 1; t <= traces; ++t) {
      for (int i = 1; i <= samples; ++i) (*trace)[i] = value(t, i);
      // Clears the shared record for each trace, so header values of the previous one are not
      // written again.
      shell::ClearTraceRecord();
      bool failed = false;
      shell::WriteTrace(file, *trace, shell::Traces.TraceHeader, samples, name, 0, failed);
      EXPECT_FALSE(failed);
    }
    // Closed before the name is returned, since the curve routine opens the file again by name.
    file.Close();
    return name;
  }

  platform::testsupport::TempFolder folder_;
};

TEST_F(EnergyDecayCurveTest, CurveRestoresExponentiallyDecayingData) {
  constexpr int kSamples = 300;
  constexpr float kDecay = 0.02F;
  const auto decaying = [](int t, int i) {
    // Odd traces start at 150 and even ones at 50, so four traces average 100. The sign flips on
    // every third sample, so the curve comes out right only if magnitudes are averaged.
    return (t % 2 == 0 ? 50.0F : 150.0F) * std::exp(-kDecay * static_cast<float>(i)) * (i % 3 == 0 ? -1.0F : 1.0F);
  };
  const std::string name = WriteProfile(4, kSamples, decaying);
  CalcEnergyDecayCurve(name, 2, 0);
  ASSERT_EQ(shell::EditValues.Count, kSamples);
  EXPECT_EQ(shell::EditValues.IntValues[1], 1);
  EXPECT_EQ(shell::EditValues.IntValues[kSamples], kSamples);
  EXPECT_FLOAT_EQ(shell::EditValues.Values2[1], 2);  // the largest mean amplitude is at the start

  auto gain = std::make_unique<FilterArray>();
  InterpolateGainCurve(*gain, shell::EditValues.IntValues, shell::EditValues.Values2, false);
  // Mean amplitude 100 exp(-a i); gained by 2 exp(a (i - 1)): a flat 200 exp(-a).
  const float flat = 200 * std::exp(-kDecay);
  for (int i = 1; i <= kSamples; ++i) {
    // At sample 151 the mean is 100 exp(-3.02) = 4.88 and the gain 2 exp(3) = 40.17, which gives
    // 196.04 again, the same as at sample 1.
    EXPECT_NEAR(100 * std::exp(-kDecay * static_cast<float>(i)) * (*gain)[i], flat, flat * 1e-4) << i;
  }
}

TEST_F(EnergyDecayCurveTest, DisplayDewowRemovesAnOffsetBeforeTheMeanIsTaken) {
  // A large offset hides the decay of a small oscillation unless it is dewowed first.
  const auto offsetAndDecay = [](int, int i) {
    return 1000.0F + 10.0F * std::exp(-0.01F * static_cast<float>(i)) * (i % 2 == 0 ? 1.0F : -1.0F);
  };
  const std::string name = WriteProfile(2, 400, offsetAndDecay);
  CalcEnergyDecayCurve(name, 1, 0);
  // The mean is about 1009.8 at its largest (sample 2) and 1000.5 at sample 300, a gain of just
  // 1.009.
  EXPECT_LT(shell::EditValues.Values2[300], 1.01F);
  CalcEnergyDecayCurve(name, 1, 4);  // 4 samples: offsets -2..2
  // About exp(0.01 * 299) = 19.9; the short window leaves some of the oscillation in the mean.
  EXPECT_GT(shell::EditValues.Values2[300], 15);
  EXPECT_LT(shell::EditValues.Values2[300], 25);
}

TEST_F(EnergyDecayCurveTest, LongTracesGetAPointOnEveryNthSample) {
  const std::string name = WriteProfile(1, 40000, [](int, int i) { return 1.0F + static_cast<float>(i % 7); });
  CalcEnergyDecayCurve(name, 1, 0);
  // One point per sample would exceed the 32000 entries the table can hold, so every second sample
  // gets one, starting at sample 2 and ending on the last.
  ASSERT_EQ(shell::EditValues.Count, 20000);
  EXPECT_EQ(shell::EditValues.IntValues[1], 2);
  EXPECT_EQ(shell::EditValues.IntValues[20000], 40000);
}

TEST_F(EnergyDecayCurveTest, NothingToReadLeavesTheTableEmpty) {
  const std::string name = WriteProfile(2, 50, [](int, int i) { return static_cast<float>(i); });
  // Count and the first gain are preset: a failed run must set Count to 0 and leave the stored
  // values alone.
  shell::EditValues.Count = 9;
  shell::EditValues.Values2[1] = 42;
  CalcEnergyDecayCurve(folder_ / "missing.00T", 1, 0);
  EXPECT_EQ(shell::EditValues.Count, 0);
  EXPECT_EQ(shell::EditValues.Values2[1], 42);
  // The file itself is intact here; the header's trace count of 0 is enough to stop the
  // calculation.
  shell::FileHeader.NumberOfTraces = 0;
  CalcEnergyDecayCurve(name, 1, 0);
  EXPECT_EQ(shell::EditValues.Count, 0);
  CalcEnergyDecayCurve("", 1, 0);
  EXPECT_EQ(shell::EditValues.Count, 0);
}

TEST_F(EnergyDecayCurveTest, ZeroSamplesTakeThePlainScale) {
  const std::string name = WriteProfile(1, 60, [](int, int i) { return i <= 30 ? 5.0F : 0.0F; });
  CalcEnergyDecayCurve(name, 3, 0);
  // Samples 1 to 30 equal the largest mean, so their ratio is 1 and the gain is the scale 3.
  EXPECT_FLOAT_EQ(shell::EditValues.Values2[10], 3);
  // The mean is 0 from sample 31 on, where the ratio would divide by zero; the plain scale is
  // expected instead of an infinite gain.
  EXPECT_FLOAT_EQ(shell::EditValues.Values2[50], 3);
}

}  // namespace
}  // namespace processing
