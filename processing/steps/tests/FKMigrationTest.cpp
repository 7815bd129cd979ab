// "fk migration (Stolt)": diffraction hyperbolae collapse to their apexes, whole and per ensemble;
// ensembles as blocks of their own, the transform length, the time window and the refusals.
#include "processing/steps/FKMigration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/DiffractionSignals.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "signal/ProcessingState.h"

namespace processing::steptest {
namespace {

using P = FkMigrationParams;

// The velocity of the tests, in m/ns: with traces 1 m apart a hyperbola rises by up to a sample
// per trace.
constexpr float kVelocity = 2;

// The diffraction of a point below trace `apexTrace` at two-way time `apexTime` (ns), seen by
// trace t at sample s (traces 1 m apart).
float Diffraction(int32_t t, int32_t s, int32_t apexTrace, float apexTime) {
  return DiffractionSample(s, static_cast<float>(t - apexTrace), apexTime, kVelocity);
}

float Irregular(int32_t t, int32_t s) { return static_cast<float>(std::sin(t * 1.3 + s * 0.7) * 100 + t * s % 17); }

class FKMigrationTest : public StepTest {
 protected:
  // LINE1.DAT (ns, metres) with the given ensemble number of each trace and sample s of trace t
  // value(t, s).
  std::string Profile(const std::vector<int32_t>& ensembles, uint16_t samples,
                      const std::function<float(int32_t, int32_t)>& value, double startTime = 0) {
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.StartTime = startTime;
    shell::FileHeader.ProcessingHistory = {};
    return WriteProfile("LINE1.DAT", {static_cast<int32_t>(ensembles.size()), samples, 3, 1.0F, 1.0F, 0.0},
                        [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                          header.TraceNumber = t;
                          header.EnsembleNumber = ensembles[static_cast<size_t>(t - 1)];
                          for (int32_t s = 1; s <= samples; ++s) trace[s] = value(t, s);
                        });
  }
  // The step through the filter runner: line parts or the whole profile, the scaling factor and
  // the time window.
  RunResult Migrate(const std::string& input, bool lineParts, float scaling = 1, float start = 0, float end = 1e6F) {
    PrepareStep(input, "fk migration (Stolt)");
    Step().IntParams[P::LineParts] = lineParts ? 1 : 0;
    Step().FloatParams[P::Scaling] = scaling;
    Step().FloatParams[P::Velocity] = kVelocity;
    Step().FloatParams[P::StartTime] = start;
    Step().FloatParams[P::EndTime] = end;
    return RunFilter();
  }
  bool NoOutput() const { return platform::FindEntries(PathOf("PROCDATA"), "*.*T").empty(); }
};

// Trace and sample (from 1) of output traces first..last where the wavelet energy is largest.
struct Peak {
  int32_t trace = 0;
  int32_t sample = 0;
  double energy = -1;
};
Peak StrongestWavelet(const std::vector<OutputTrace>& output, int32_t first, int32_t last) {
  Peak peak;
  for (int32_t t = first; t <= last; ++t) {
    const std::vector<float>& samples = output[static_cast<size_t>(t - 1)].samples;
    for (int32_t s = 1; s <= static_cast<int32_t>(samples.size()); ++s) {
      const double energy = WaveletEnergy(samples, s);
      if (energy > peak.energy) peak = {t, s, energy};
    }
  }
  return peak;
}

TEST_F(FKMigrationTest, DiffractionHyperbolaeCollapseToTheirApexesWholeAndPerEnsemble) {
  // Two diffractors: below trace 33 at 40 ns and below trace 97 at 60 ns (samples 41 and 61),
  // recorded by all 128 traces, or each by its own ensemble of 64.
  const auto both = [](int32_t t, int32_t s) { return Diffraction(t, s, 33, 40) + Diffraction(t, s, 97, 60); };
  const auto apart = [](int32_t t, int32_t s) {
    return t <= 64 ? Diffraction(t, s, 33, 40) : Diffraction(t, s, 97, 60);
  };
  std::vector<int32_t> ensembles(128, 1);
  std::fill(ensembles.begin() + 64, ensembles.end(), 2);
  std::vector<float> recorded(128);
  for (int32_t s = 1; s <= 128; ++s) recorded[static_cast<size_t>(s - 1)] = Diffraction(33, s, 33, 40);
  const double recordedEnergy = WaveletEnergy(recorded, 41);
  for (const bool lineParts : {false, true}) {
    const std::string profile = lineParts ? Profile(ensembles, 128, apart) : Profile(ensembles, 128, both);
    const RunResult result = Migrate(profile, lineParts);
    ASSERT_TRUE(result.handled);
    ASSERT_FALSE(result.failed) << prompter_.LastMessageText();
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), 128U);
    const Peak first = StrongestWavelet(output, 1, 64);
    const Peak second = StrongestWavelet(output, 65, 128);
    EXPECT_NEAR(first.trace, 33, 1) << lineParts;
    EXPECT_NEAR(first.sample, 41, 1) << lineParts;
    EXPECT_NEAR(second.trace, 97, 1) << lineParts;
    EXPECT_NEAR(second.sample, 61, 1) << lineParts;
    // Focused: the apex gathers more than the recorded wavelet, and the flank 15 traces off it
    // (at 42.7 ns) keeps little.
    EXPECT_GT(first.energy, 2 * recordedEnergy) << lineParts;
    EXPECT_LT(WaveletEnergy(output[47].samples, 44), 0.05 * recordedEnergy) << lineParts;
    EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "fk migration (Stolt)");
    EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].IntParams[P::LineParts], lineParts ? 1 : 0);
  }
  EXPECT_EQ(Section.SectionMatrix.Rows(), 1) << "the array is given back";
}

TEST_F(FKMigrationTest, EachEnsembleIsABlockOfItsOwnAndAOneTraceEnsemblePassesUnchanged) {
  const std::vector<int32_t> ensembles{5, 5, 5, 7, 7, 5};
  ASSERT_FALSE(Migrate(Profile(ensembles, 32, Irregular), true).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> before = ReadOutput();
  ASSERT_EQ(before.size(), 6U);
  const std::vector<std::string>& texts = progress_.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "processing ensemble no: 3 of 3 ensembles"), texts.end());
  for (int32_t s = 1; s <= 32; ++s) EXPECT_EQ(before[5].samples[s - 1], Irregular(6, s)) << s;
  EXPECT_NE(before[0].samples[9], Irregular(1, 10)) << "the first ensemble is migrated";

  // Other values in the first ensemble change neither the second nor the third.
  const std::string changed = Profile(ensembles, 32, [](int32_t t, int32_t s) {
    return t <= 3 ? 3 * Irregular(t, s) + 50 : Irregular(t, s);
  });
  ASSERT_FALSE(Migrate(changed, true).failed);
  const std::vector<OutputTrace> after = ReadOutput();
  ASSERT_EQ(after.size(), 6U);
  EXPECT_NE(after[0].samples, before[0].samples);
  for (const size_t t : {3U, 4U, 5U}) EXPECT_EQ(after[t].samples, before[t].samples) << t + 1;
}

TEST_F(FKMigrationTest, TheScalingFactorSetsTheTransformLengthWithinTheProfileAndTheLimit) {
  struct Case {
    float scaling;
    int32_t length;
  };
  for (const Case& c : {Case{2, 2000}, Case{0.5F, 1000}, Case{100, 65500}, Case{1.0005F, 1000}, Case{-3, 1000},
                        Case{NAN, 1000}}) {
    EXPECT_EQ(FKMigrationTransformLength(c.scaling, 1000), c.length) << c.scaling;
  }
  // The step transforms the padded length; the output keeps the profile's samples.
  const std::string input = Profile({1, 1, 1, 1}, 1000, Irregular);
  for (const auto& [scaling, rows] : {std::pair{2.0F, 2048}, std::pair{100.0F, 65536}}) {
    ASSERT_FALSE(Migrate(input, false, scaling).failed) << prompter_.LastMessageText();
    EXPECT_EQ(Section.FKLastSample, rows) << scaling;
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), 4U);
    EXPECT_EQ(output[0].samples.size(), 1000U);
  }
}

TEST_F(FKMigrationTest, OutsideTheTimeWindowTheOutputKeepsTheInputSamples) {
  const std::vector<int32_t> ensembles(8, 1);
  const std::string input = Profile(ensembles, 128, Irregular);
  ASSERT_FALSE(Migrate(input, false).failed);
  const std::vector<OutputTrace> whole = ReadOutput();
  ASSERT_FALSE(Migrate(input, false, 1, 50, 100).failed);
  const std::vector<OutputTrace> window = ReadOutput();
  ASSERT_EQ(window.size(), 8U);
  for (int32_t t = 1; t <= 8; ++t) {
    for (int32_t s = 1; s <= 128; ++s) {
      const float expected = s < 50 || s > 100 ? Irregular(t, s) : whole[t - 1].samples[s - 1];
      ASSERT_EQ(window[t - 1].samples[s - 1], expected) << t << " " << s;
    }
  }
}

TEST_F(FKMigrationTest, AStartTimeOtherThanZeroAndTooManyEnsemblesAreRefusedWithoutOutput) {
  const RunResult late = Migrate(Profile({1, 1, 1, 1}, 16, Irregular, 2), false);
  EXPECT_TRUE(late.failed);
  EXPECT_EQ(prompter_.LastMessageText(), "start time within fileheader must be 0");
  EXPECT_TRUE(NoOutput());

  // 65,501 traces, each a new ensemble.
  std::vector<int32_t> ensembles(65501);
  for (size_t t = 0; t < ensembles.size(); ++t) ensembles[t] = static_cast<int32_t>(t);
  const RunResult many = Migrate(Profile(ensembles, 2, Irregular), true);
  EXPECT_TRUE(many.failed);
  EXPECT_EQ(prompter_.LastMessageText(), "number of ensembles too big");
  EXPECT_TRUE(NoOutput());
}

}  // namespace
}  // namespace processing::steptest
