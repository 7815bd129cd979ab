// "3D-fk migration": the volume's sizes and the input's trace order, lines of unequal length, a
// point diffractor collapsing to its apex, the semblance weighting and the refusal of a start
// time.
#include "processing/steps/FKMigration3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/DiffractionSignals.h"
#include "processing/steps/tests/ThreeDStepFixture.h"
#include "signal/ProcessingState.h"

namespace processing::steptest {
namespace {

using P = Fk3DMigrationParams;

// Sample (from 1) of the largest absolute value of a trace.
int32_t LargestSample(const std::vector<float>& samples) {
  // A strict comparison keeps the earliest sample when two are equally large. An empty trace skips
  // the loop and gives 1, the same answer as a peak on the first sample, so callers check the
  // output's size first.
  size_t best = 0;
  for (size_t s = 1; s < samples.size(); ++s) {
    if (std::fabs(samples[s]) > std::fabs(samples[best])) best = s;
  }
  return static_cast<int32_t>(best) + 1;
}

// Drives the step through the shared header, the step parameters and the runner. A test builds its
// input with ThreeDFile, hands it to Migrate and reads the result with ReadOutput, which has to
// happen before the next run if two outputs are compared.
class FKMigration3DTest : public ThreeDStepTest {
 protected:
  void SetUp() override {
    // The base set-up goes first so that nothing it does to the shared header can replace the
    // units chosen here.
    ThreeDStepTest::SetUp();
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
  }
  // The step through the filter runner with `velocity` (m/ns; 0 transforms there and back only),
  // optionally weighted with the semblance of a window 3 m wide at 100 MHz.
  RunResult Migrate(const std::string& input, float velocity, bool semblance = false) {
    // PrepareStep comes before the parameters, which are written into the step it has prepared.
    PrepareStep(input, "3D-fk migration");
    Step().FloatParams[P::Scaling] = 1;
    Step().FloatParams[P::Velocity] = velocity;
    Step().FloatParams[P::SemblanceWidth] = 3;
    Step().FloatParams[P::NominalFrequency] = 100;
    // Width and frequency above are filled in either way; this flag alone decides whether the
    // weighting is asked for.
    Step().IntParams[P::Semblance] = semblance ? 1 : 0;
    return RunFilter();
  }
  bool ScratchLeft() const {
    // Looks at the names in the test's folder only, and the prefix has to match in upper case.
    for (const std::string& name : folder_.Entries()) {
      if (name.starts_with("DUMMY")) return true;
    }
    return false;
  }
};

TEST_F(FKMigration3DTest, TwentyLinesOfFiftyTracesTransformAsAPaddedVolumeAndComeBackInTheInputOrder) {
  // Each trace carries a wavelet at its own time.
  const auto time = [](int32_t t, int32_t l) { return 60 + (7 * t + 13 * l) % 380; };
  // The peak falls where s - 1 equals the time, so on sample time + 1. Times stay within 60 to
  // 439, inside the 512 samples. Neighbouring traces differ by 7 samples and neighbouring lines by
  // 13 before the wrap at 380, so a trace written to the wrong place shows up as a shifted peak.
  const std::string input = ThreeDFile(std::vector<int32_t>(20, 50), 512, [&](int32_t s, int32_t t, int32_t l) {
    return Ricker(0.08F, static_cast<float>(s - 1 - time(t, l)));
  });
  const RunResult result = Migrate(input, 0);
  ASSERT_TRUE(result.handled);
  ASSERT_FALSE(result.failed) << prompter_.LastMessageText();
  // 512 is a power of two already and stays, while 50 traces grow to 64 and 20 lines to 32.
  EXPECT_EQ(Section.FKLastSample, 512);
  EXPECT_EQ(Volume3D.FK3DLastTrace, 64);
  EXPECT_EQ(Volume3D.FK3DLastLine, 32);
  EXPECT_EQ(VolumeMatrix.Size1(), 1) << "the volume is given back";
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 1000U);
  for (int32_t n = 1; n <= 1000; ++n) {
    const auto [t, l] = Position(n);
    const OutputTrace& trace = output[static_cast<size_t>(n - 1)];
    EXPECT_EQ(trace.number, n);
    EXPECT_EQ(trace.ensemble, 10 + l);
    ASSERT_EQ(LargestSample(trace.samples), time(t, l) + 1) << n;
  }
  const shell::ProcessingStepRecord& entry = shell::FileHeader.ProcessingHistory[1];
  EXPECT_EQ(entry.StepName, "3D-fk migration");
  EXPECT_EQ(entry.IntParams[P::FirstSample], 1);
  EXPECT_EQ(entry.IntParams[P::TransformLength], 512);
}

TEST_F(FKMigration3DTest, LinesOfUnequalLengthTakeTheLongestAndEachTraceItsOwnPlace) {
  // Wavelets at the ends of the three lines only: position 30 of line 1, 50 of line 2, 40 of
  // line 3, at 10, 30 and 50 ns.
  struct Wavelet {
    int32_t trace, line, time, input;
  };
  // The last number is the trace's place in the file: 30, then 30 + 50 = 80, then 30 + 50 + 40 =
  // 120. Each wavelet sits on the last trace of its line, where a wrong line length would misplace
  // it.
  const std::vector<Wavelet> wavelets{{30, 1, 10, 30}, {50, 2, 30, 80}, {40, 3, 50, 120}};
  const std::string input = ThreeDFile({30, 50, 40}, 64, [&](int32_t s, int32_t t, int32_t l) {
    for (const Wavelet& w : wavelets) {
      if (t == w.trace && l == w.line) return Ricker(0.08F, static_cast<float>(s - 1 - w.time));
    }
    return 0.0F;
  });
  ASSERT_FALSE(Migrate(input, 0).failed) << prompter_.LastMessageText();
  EXPECT_EQ(Volume3D.FK3DLastTrace, 64) << "50 traces";
  EXPECT_EQ(Volume3D.FK3DLastLine, 4);
  const std::vector<OutputTrace> output = ReadOutput();
  // 30 + 50 + 40 traces: the positions that only pad the shorter lines must not be written.
  ASSERT_EQ(output.size(), 120U);
  for (const Wavelet& w : wavelets) {
    size_t strongest = 0;
    for (size_t n = 1; n < output.size(); ++n) {
      // Index w.time counts from 0 and is therefore sample w.time + 1, the wavelet's peak.
      if (std::fabs(output[n].samples[w.time]) > std::fabs(output[strongest].samples[w.time])) strongest = n;
    }
    EXPECT_EQ(strongest + 1, static_cast<size_t>(w.input)) << w.line;
    EXPECT_EQ(LargestSample(output[strongest].samples), w.time + 1) << w.line;
  }
}

TEST_F(FKMigration3DTest, APointDiffractorCollapsesToItsApex) {
  // 32 lines of 32 traces 1 m apart; the point below trace 17 of line 17 at 40 ns, velocity 2 m/ns.
  constexpr float kVelocity = 2;
  const std::string input = ThreeDFile(
      std::vector<int32_t>(32, 32), 128,
      [](int32_t s, int32_t t, int32_t l) {
        return DiffractionSample(s, std::hypot(static_cast<float>(t - 17), static_cast<float>(l - 17)), 40, kVelocity);
      },
      1.0F);
  ASSERT_FALSE(Migrate(input, kVelocity).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 1024U);
  int32_t bestTrace = 1;
  int32_t bestSample = 1;
  // Starts below zero so that even an energy of 0 replaces it.
  double best = -1;
  for (int32_t n = 1; n <= 1024; ++n) {
    for (int32_t s = 1; s <= 128; ++s) {
      const double energy = WaveletEnergy(output[static_cast<size_t>(n - 1)].samples, s);
      if (energy > best) best = energy, bestTrace = n, bestSample = s;
    }
  }
  const auto [t, l] = Position(bestTrace);
  EXPECT_NEAR(t, 17, 1);
  EXPECT_NEAR(l, 17, 1);
  EXPECT_NEAR(bestSample, 41, 1);
  std::vector<float> recorded(128);
  // The reference is the trace right above the point, at distance 0, as it was recorded. Passing
  // the input through unchanged would give a ratio of about 1 and miss the factor of 2 below.
  for (int32_t s = 1; s <= 128; ++s) recorded[static_cast<size_t>(s - 1)] = DiffractionSample(s, 0, 40, kVelocity);
  EXPECT_GT(best, 2 * WaveletEnergy(recorded, 41)) << "focused beyond the recorded wavelet";
}

TEST_F(FKMigration3DTest, WithSemblanceEachSampleIsTheMigratedOneTimesItsSemblanceAndNoScratchIsLeft) {
  // A flat reflector at 20 ns over varying noise in 8 lines of 8 traces.
  const std::string input = ThreeDFile(std::vector<int32_t>(8, 8), 64, [](int32_t s, int32_t t, int32_t l) {
    // The reflector has five times the wavelet's amplitude against noise of at most 1, so the
    // semblance varies from sample to sample instead of being uniform.
    return 5 * Ricker(0.08F, static_cast<float>(s - 21)) + static_cast<float>(std::sin(s * 1.9 + t * 2.3 + l * 0.7));
  });
  ASSERT_FALSE(Migrate(input, 2).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> migrated = ReadOutput();

  PrepareStep(input, "3D-semblance");
  // Both parameter arrays are emptied so that no slot filled by the migration before can reach
  // this step.
  Step().IntParams = {};
  Step().IntParams[SemblanceParams::Envelope] = 1;
  Step().IntParams[SemblanceParams::ThreeD] = 1;
  Step().IntParams[SemblanceParams::NormToOne] = 1;
  Step().FloatParams = {};
  // Velocity, width and frequency repeat what Migrate passes. Change them in both places, or the
  // product checked at the end no longer holds.
  Step().FloatParams[SemblanceParams::Velocity] = 2;
  Step().FloatParams[SemblanceParams::Width] = 3;
  Step().FloatParams[SemblanceParams::Frequency] = 100;
  ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> semblance = ReadOutput();

  ASSERT_FALSE(Migrate(input, 2, true).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> weighted = ReadOutput();
  EXPECT_EQ(shell::FileHeader.DataFormat, 3);
  // The semblance is recorded ahead of the migration it weights, which moves the migration to
  // entry 2.
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "3D-semblance");
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].FloatParams[SemblanceParams::Width], 3);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[2].StepName, "3D-fk migration");
  EXPECT_FALSE(ScratchLeft());

  ASSERT_EQ(weighted.size(), 64U);
  ASSERT_EQ(semblance.size(), 64U);
  float largestWeight = 0;
  for (size_t n = 0; n < weighted.size(); ++n) {
    for (size_t s = 0; s < 64; ++s) {
      const float w = semblance[n].samples[s];
      ASSERT_GE(w, 0);
      ASSERT_LE(w, 1.0F + 1e-6F);
      largestWeight = std::max(largestWeight, w);
      ASSERT_FLOAT_EQ(weighted[n].samples[s], migrated[n].samples[s] * w) << n << " " << s;
    }
  }
  // The normalised semblance must reach 1 somewhere. This also rules out weights that are all
  // zero, with which the products above would agree trivially.
  EXPECT_NEAR(largestWeight, 1, 1e-6);
}

TEST_F(FKMigration3DTest, AStartTimeOtherThanZeroIsRefusedBeforeAnyFile) {
  shell::FileHeader.StartTime = 2;
  const std::string input = ThreeDFile({4, 4}, 16, Value);
  // Makes sure that writing the input has not reset the start time, since the refusal below
  // depends on it.
  ASSERT_EQ(shell::FileHeader.StartTime, 2);
  // Semblance is switched on so that the scratch check also covers the weighted path.
  const RunResult result = Migrate(input, 2, true);
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(prompter_.LastMessageText(), "start time within fileheader must be 0");
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*.*T").empty());
  EXPECT_FALSE(ScratchLeft());
}

}  // namespace
}  // namespace processing::steptest
