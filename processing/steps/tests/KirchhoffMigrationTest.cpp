// The Kirchhoff and diffraction migrations in 2D: a point diffractor collapses to its apex for
// every name (below a flat and a dipping surface, from a raster velocity), the summation width
// and its edges, line parts, the time window, the refusals, and the offset tables against the
// rule of each contribution.
#include "processing/steps/KirchhoffMigration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/KirchhoffSums.h"
#include "processing/steps/tests/DiffractionSignals.h"
#include "processing/steps/tests/OneThreadRun.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "shell/profile/TraceRecord.h"
#include "signal/FrequencyFilters.h"
#include "velocity/VelocityState.h"

namespace processing::steptest {
namespace {

using P = KirchhoffParams;

// Traces 0.05 m apart, samples 1 ns apart, 0.1 m/ns: a hyperbola rises by up to a sample a trace.
constexpr float kTraceIncrement = 0.05F;
constexpr float kVelocity = 0.1F;

// Sample s of trace t of a diffractor below trace `apex` at `apexTime` ns, seen from a surface
// `rise` m above the apex trace's (rise / v more one-way time).
float Diffraction(int32_t t, int32_t s, int32_t apex, float apexTime, float rise = 0) {
  return DiffractionSample(s, static_cast<float>(t - apex) * kTraceIncrement, apexTime + 2 * rise / kVelocity,
                           kVelocity);
}

struct Peak {
  int32_t trace = 0;
  int32_t sample = 0;
  double energy = -1;
};

// The wavelet of the largest energy; with `zeroPhase` (a stack of the wavelet itself, no phase
// turn) the largest amplitude.
Peak StrongestWavelet(const std::vector<OutputTrace>& output, bool zeroPhase) {
  Peak peak;
  for (size_t t = 0; t < output.size(); ++t) {
    for (int32_t s = 1; s <= static_cast<int32_t>(output[t].samples.size()); ++s) {
      const float amplitude = output[t].samples[static_cast<size_t>(s - 1)];
      const double energy = zeroPhase ? amplitude * amplitude : WaveletEnergy(output[t].samples, s);
      if (energy > peak.energy) peak = {static_cast<int32_t>(t + 1), s, energy};
    }
  }
  return peak;
}

class KirchhoffMigrationTest : public StepTest {
 protected:
  // LINE1.DAT (ns, metres) of `traces` traces with ensemble(t), RecX = the trace's position and
  // RecZ = elevation(t).
  std::string Profile(int32_t traces, uint16_t samples, const std::function<float(int32_t, int32_t)>& value,
                      const std::function<int32_t(int32_t)>& ensemble = [](int32_t) { return 1; },
                      const std::function<float(int32_t)>& elevation = [](int32_t) { return 0.0F; }) {
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.StartTime = 0;
    shell::FileHeader.ProcessingHistory = {};
    return WriteProfile("LINE1.DAT", {traces, samples, 3, kTraceIncrement, 1.0F, 0.0},
                        [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                          header.TraceNumber = t;
                          header.EnsembleNumber = ensemble(t);
                          header.RecX = (t - 1) * static_cast<double>(kTraceIncrement);
                          header.RecZ = elevation(t);
                          for (int32_t s = 1; s <= samples; ++s) trace[s] = value(t, s);
                        });
  }
  void PrepareKirchhoff(const std::string& input, const char* name, float width, float velocity = kVelocity) {
    PrepareStep(input, name);
    Step().FloatParams[P::Width] = width;
    Step().FloatParams[P::Velocity] = velocity;
    Step().FloatParams[P::StartTime] = 0;
    Step().FloatParams[P::EndTime] = 1e6F;
    Step().IntParams[P::LineParts] = 0;
    Step().IntParams[P::AdaptWidth] = 0;
  }
  bool NoOutput() const { return platform::FindEntries(PathOf("PROCDATA"), "*.*T").empty(); }
};

TEST_F(KirchhoffMigrationTest, APointDiffractorCollapsesToItsApexForEveryName) {
  // Below trace 33 at 40 ns (input sample 41; output sample i draws on input sample i - 1 at
  // zero offset). The dipping surface rises 0.02 m a trace, given as a topography file.
  constexpr int32_t kTraces = 64;
  constexpr float kSlope = 0.02F;
  const auto surface = [&](int32_t t) { return kSlope * static_cast<float>(t - 1); };
  std::string points;
  for (int32_t t = 1; t <= kTraces; ++t) {
    points += std::to_string((t - 1) * kTraceIncrement) + " 0 " + std::to_string(surface(t)) + "\n";
  }
  TopographyFileName = folder_.Write("TOPO.TXT", points);
  struct Case {
    const char* name;
    int32_t elevations;  // topography kinds
    bool dipping;
  };
  const Case cases[] = {{"Kirchhoff migration", 0, false},  {"diffraction stack", 0, false},
                        {"topography migration", 2, false}, {"topography migration", 0, true},
                        {"Kirchhoff 2D-veloc", 0, false},   {"diffraction 2D-veloc", 0, false}};
  // The 2D-velocity names take the velocity of a raster file (in ns: below 1, so velocities).
  shell::FileHeader.TimeDimension = "ns";
  SecondProfile.SecondProfileFile =
      WriteProfile("RASTER.DAT", {4, 200, 3, 1.0F, 1.0F, 0.0},
                   [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) { std::fill(s.begin(), s.end(), kVelocity); });
  for (const Case& c : cases) {
    const std::string input = Profile(kTraces, 128, [&](int32_t t, int32_t s) {
      return Diffraction(t, s, 33, 40, c.dipping ? surface(t) - surface(33) : 0);
    });
    PrepareKirchhoff(input, c.name, 41);
    Step().IntParams[P::Elevations] = static_cast<int16_t>(c.elevations);
    Step().IntParams[P::TraceCoordinates] = 1;
    Step().IntParams[P::VelocitySource] = 2;
    const RunResult result = RunFilter();
    ASSERT_TRUE(result.handled) << c.name;
    ASSERT_FALSE(result.failed) << c.name << " " << prompter_.LastMessageText();
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), static_cast<size_t>(kTraces)) << c.name;
    const Peak peak = StrongestWavelet(output, std::string(c.name).starts_with("diffraction"));
    EXPECT_NEAR(peak.trace, 33, 1) << c.name << " " << c.dipping;
    EXPECT_NEAR(peak.sample, 42, 1) << c.name << " " << c.dipping;
    // Focused: the flank 15 traces off the apex keeps little.
    EXPECT_LT(WaveletEnergy(output[47].samples, 46), 0.1 * WaveletEnergy(output[static_cast<size_t>(peak.trace - 1)].samples, peak.sample)) << c.name << " " << c.dipping;
    EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, c.name);
  }
}

TEST_F(KirchhoffMigrationTest, TheTwoDVelocityStepFromAConstantRasterGivesTheConstantVelocityResult) {
  shell::FileHeader.TimeDimension = "ns";
  SecondProfile.SecondProfileFile =
      WriteProfile("RASTER.DAT", {4, 200, 3, 1.0F, 1.0F, 0.0},
                   [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) { std::fill(s.begin(), s.end(), kVelocity); });
  const std::string input = Profile(40, 64, [](int32_t t, int32_t s) { return Diffraction(t, s, 20, 30); });
  std::vector<std::vector<float>> results;
  // "adapt width" on for the 2D-velocity step: it sets it to 0 (slot 2 is its velocity source).
  for (const auto& [name, adapt] : {std::pair{"Kirchhoff migration", 0}, std::pair{"Kirchhoff 2D-veloc", 1}}) {
    PrepareKirchhoff(input, name, 21);
    Step().IntParams[P::VelocitySource] = 2;
    Step().IntParams[P::AdaptWidth] = static_cast<int16_t>(adapt);
    ASSERT_FALSE(RunFilter().failed) << name << " " << prompter_.LastMessageText();
    std::vector<float> all;
    for (const OutputTrace& trace : ReadOutput()) all.insert(all.end(), trace.samples.begin(), trace.samples.end());
    results.push_back(all);
  }
  EXPECT_EQ(results[0], results[1]);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].IntParams[P::AdaptWidth], 0);
}

TEST_F(KirchhoffMigrationTest, AModelOrAdaptationsOfOneVelocityGiveTheConstantVelocityResultOnAnyNumberOfThreads) {
  const std::string input = Profile(40, 64, [](int32_t t, int32_t s) { return Diffraction(t, s, 20, 30); });
  PrepareKirchhoff(input, "Kirchhoff migration", 21);
  ASSERT_FALSE(RunFilter().failed);
  const std::vector<float> constant = AllOutputSamples();
  std::vector<float> oneThread;
  RunOnOneThread([&] {
    PrepareKirchhoff(input, "Kirchhoff migration", 21);
    ASSERT_FALSE(RunFilter().failed);
    oneThread = AllOutputSamples();
  });
  EXPECT_EQ(oneThread, constant);

  // Two models of 0.1 m/ns around the profile (source 0) and one adaptation of 0.1 m/ns (1).
  platform::CreateFolder(PathOf("ROHDATA"));
  folder_.Write("ROHDATA/LEFT.VEL", "l\r\nMETER\r\n-10 0\r\n0 0.1\r\n50 0.1\r\n");
  folder_.Write("ROHDATA/RIGHT.VEL", "r\r\nMETER\r\n10 0\r\n0 0.1\r\n50 0.1\r\n");
  velocity::TwoDModelNames = {"LEFT.VEL", "RIGHT.VEL"};
  velocity::Adaptations.AdaptationCount = 1;
  velocity::Adaptations.AdaptationTable.Points[1].Velocity = kVelocity;
  for (const int16_t source : {0, 1}) {
    PrepareKirchhoff(input, "Kirchhoff 2D-veloc", 21, 0);
    Step().IntParams[P::VelocitySource] = source;
    ASSERT_FALSE(RunFilter().failed) << source << " " << prompter_.LastMessageText();
    const std::vector<float> modelled = AllOutputSamples();
    ASSERT_EQ(modelled.size(), constant.size());
    for (size_t i = 0; i < constant.size(); ++i) EXPECT_NEAR(modelled[i], constant[i], 1e-4) << source << " " << i;
  }
}

TEST_F(KirchhoffMigrationTest, WidthsUpToTwoSumThreeTracesAndEdgesNormalisePerSample) {
  // A spike on trace 5 of a diffraction stack at a velocity so high that every curve is flat.
  const std::string spike = Profile(9, 16, [](int32_t t, int32_t s) { return t == 5 && s == 8 ? 1.0F : 0.0F; });
  for (const float width : {0.0F, 1.0F, 2.0F, 3.0F}) {
    PrepareKirchhoff(spike, "diffraction stack", width, 1e6F);
    ASSERT_FALSE(RunFilter().failed);
    std::set<int32_t> reached;
    for (const OutputTrace& trace : ReadOutput()) {
      if (trace.samples[8] != 0) reached.insert(trace.number);
    }
    EXPECT_EQ(reached, (std::set<int32_t>{4, 5, 6})) << width;
  }
  // Two ensembles of constant traces (1 and 100), +-2 traces: with line parts every output
  // sample is 2 x its ensemble's value however few traces it sums; without, the traces next to
  // the border mix. Sample 1 (time 0) draws on sample 0: no contribution, 0.
  const auto ensemble = [](int32_t t) { return t <= 6 ? 1 : 2; };
  const std::string steps = Profile(12, 8, [&](int32_t t, int32_t) { return t <= 6 ? 1.0F : 100.0F; }, ensemble);
  for (const int16_t lineParts : {1, 0}) {
    PrepareKirchhoff(steps, "diffraction stack", 5, 1e6F);
    Step().IntParams[P::LineParts] = lineParts;
    ASSERT_FALSE(RunFilter().failed);
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), 12U);
    for (const OutputTrace& trace : output) {
      EXPECT_EQ(trace.samples[0], 0) << trace.number;
      const float own = trace.number <= 6 ? 2.0F : 200.0F;
      const bool border = trace.number >= 5 && trace.number <= 8;
      if (lineParts == 1 || !border) EXPECT_FLOAT_EQ(trace.samples[4], own) << trace.number << " " << lineParts;
      else EXPECT_NE(trace.samples[4], own) << trace.number;
    }
  }
}

TEST_F(KirchhoffMigrationTest, LongProfilesSumEachTracesOwnNeighboursOnOneThreadAndAllCoresAndACancelKeepsTheTracesWritten) {
  // 1,000 traces, far more than the blocks in flight hold, in ensembles of 37 traces, flat
  // curves, +-10 traces with line parts: output sample i is 2 x the sum of sample i - 1 of the
  // neighbours in its ensemble divided by their count (at least 2), summed in trace order.
  constexpr int32_t kTraces = 1000;
  constexpr uint16_t kSamples = 24;
  constexpr int32_t kHalf = 10;
  const auto value = [](int32_t t, int32_t s) { return static_cast<float>((t * 37 + s * 11) % 101) - 50; };
  const auto ensemble = [](int32_t t) { return (t - 1) / 37 + 1; };
  const std::string input = Profile(kTraces, kSamples, value, ensemble);
  const auto run = [&] {
    PrepareKirchhoff(input, "diffraction stack", 2 * kHalf + 1, 1e6F);
    Step().IntParams[P::LineParts] = 1;
    return RunFilter();
  };
  ASSERT_FALSE(run().failed);
  const std::vector<float> allCores = AllOutputSamples();
  ASSERT_EQ(allCores.size(), static_cast<size_t>(kTraces) * kSamples);
  for (int32_t n = 1; n <= kTraces; ++n) {
    const int32_t first = std::max({n - kHalf, 1, (ensemble(n) - 1) * 37 + 1});
    const int32_t last = std::min({n + kHalf, kTraces, ensemble(n) * 37});
    for (int32_t i = 1; i <= kSamples; ++i) {
      float sum = 0;
      for (int32_t j = first; j <= last && i > 1; ++j) sum += value(j, i - 1);
      const float expected = i > 1 ? 2 * sum / static_cast<float>(std::max(last - first + 1, 2)) : 0.0F;
      ASSERT_EQ(allCores[static_cast<size_t>((n - 1) * kSamples + i - 1)], expected) << n << " " << i;
    }
  }
  std::vector<float> oneThread;
  RunOnOneThread([&] {
    ASSERT_FALSE(run().failed);
    oneThread = AllOutputSamples();
  });
  EXPECT_EQ(oneThread, allCores);

  // A Cancel seen at trace 100 leaves those traces, as migrated, and no more.
  progress_.CancelAtPosition(100);
  const RunResult cancelled = run();
  EXPECT_FALSE(cancelled.failed);
  EXPECT_TRUE(platform::CancelProcessing);
  const std::vector<float> kept = AllOutputSamples();
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 100);
  ASSERT_EQ(kept.size(), size_t{100} * kSamples);
  EXPECT_TRUE(std::equal(kept.begin(), kept.end(), allCores.begin()));
}

TEST_F(KirchhoffMigrationTest, AWindowEndingBeforeItsStartKeepsTheInputAndAVelocityOfZeroIsRefused) {
  const auto value = [](int32_t t, int32_t s) { return Diffraction(t, s, 6, 10) + 0.01F * static_cast<float>(t); };
  const std::string input = Profile(12, 32, value);
  PrepareKirchhoff(input, "Kirchhoff migration", 5);
  Step().FloatParams[P::StartTime] = 20;
  Step().FloatParams[P::EndTime] = 10;
  ASSERT_FALSE(RunFilter().failed);
  for (const OutputTrace& trace : ReadOutput()) {
    for (int32_t s = 1; s <= 32; ++s) EXPECT_EQ(trace.samples[static_cast<size_t>(s - 1)], value(trace.number, s));
  }
  platform::DeleteFile(shell::Globals.OutputFileName);
  for (const char* name : {"Kirchhoff migration", "topography migration"}) {
    PrepareKirchhoff(input, name, 5, 0);
    EXPECT_TRUE(RunFilter().failed) << name;
    EXPECT_EQ(prompter_.LastMessageText(), "velocity smaller/equal 0");
    EXPECT_TRUE(NoOutput()) << name;
  }
  // "altitudes/file" without points: refused with the file's message, no output.
  TopographyFileName = folder_.Write("EMPTY.TXT", "");
  PrepareKirchhoff(input, "topography migration", 5);
  Step().IntParams[P::Elevations] = 0;
  EXPECT_TRUE(RunFilter().failed);
  EXPECT_EQ(prompter_.LastMessageText(), "no points in topography file " + TopographyFileName);
  EXPECT_TRUE(NoOutput());
}

TEST_F(KirchhoffMigrationTest, SixteenBitInputsHeldInMemoryAreRoundedAndLimitedAsStoredRecordsWouldBe) {
  // A steep doublet on trace 5 of a 16-bit profile, flat curves: output sample i of trace 5 is
  // 2 p / sqrt(6) of the prepared (differentiated) sample p = d[i - 1], its neighbours adding 0.
  // Up to 262144 traces p is d rounded and limited to +-32000; beyond, d itself.
  constexpr uint16_t kSamples = 16;
  const auto value = [](int32_t t, int32_t s) {
    if (t != 5) return 0.0F;
    return s == 8 ? 30000.0F : s == 9 ? -30000.0F : s == 5 ? 1234.0F : 0.0F;
  };
  FilterArray differentiated{};
  for (int32_t s = 1; s <= kSamples; ++s) differentiated[static_cast<size_t>(s)] = value(5, s);
  shell::FileHeader.TimeIncrement = 1.0F;
  SpectralIntegrateDifferentiate(differentiated, kSamples, 2, 0);
  const auto expected = [&](int32_t i, bool held) {
    float p = differentiated[static_cast<size_t>(i - 1)];
    if (held) p = std::abs(p) <= 32000 ? std::nearbyint(p) : std::copysign(32000.0F, p);
    return static_cast<float>(shell::SampleToSmallInt(2 * p / std::sqrt(6.0F)));
  };
  bool limits = false;
  bool rounds = false;
  for (int32_t i = 2; i <= kSamples; ++i) {
    limits = limits || std::abs(differentiated[static_cast<size_t>(i - 1)]) > 32000;
    rounds = rounds || expected(i, true) != expected(i, false);
  }
  ASSERT_TRUE(limits && rounds) << "the doublet must show both rules";

  for (const int32_t traces : {9, 262145}) {
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.StartTime = 0;
    shell::FileHeader.ProcessingHistory = {};
    const shell::testprofile::ProfileShape shape{
        .traces = traces, .samples = kSamples, .format = shell::DataFormatOld16Bit, .traceIncrement = kTraceIncrement};
    const std::string input =
        WriteProfile("LINE16.DAT", shape, [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
          header.TraceNumber = t;
          for (int32_t s = 1; s <= kSamples; ++s) trace[s] = value(t, s);
        });
    PrepareKirchhoff(input, "Kirchhoff migration", 1, 1e6F);
    ASSERT_FALSE(RunFilter().failed) << traces << " " << prompter_.LastMessageText();
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), static_cast<size_t>(traces));
    for (int32_t i = 2; i <= kSamples; ++i) {
      EXPECT_EQ(output[4].samples[static_cast<size_t>(i - 1)], expected(i, traces == 9)) << traces << " " << i;
    }
  }
}

// Contributions from the rule: the sample of the travel time, the weights and the special times.
TEST(KirchhoffSumsTest, ContributionsFollowOneRuleAndTheTablesHoldIt) {
  const KirchhoffAxis axis{.Samples = 100, .StartTime = 0, .TimeIncrement = 0.25, .FirstWindow = 1, .LastWindow = 100};
  EXPECT_EQ(KirchhoffTravelSample(axis, 4, 0, 0, 0), 2) << "velocity 0: travel time 0.5";
  EXPECT_EQ(KirchhoffTravelSample(axis, 4, 1.5, 1, 0), 20) << "2 sqrt(2^2 + 1.5^2 / 1) = 5 ns";
  EXPECT_EQ(KirchhoffTravelSample(axis, 4, 0, 1, 3), 0) << "the surface above lies below the image point";
  EXPECT_EQ(KirchhoffTravelSample(axis, 4, 0, 1, -1), 24) << "one more ns each way below a lower surface";
  EXPECT_EQ(KirchhoffTravelSample(axis, 4, 0, 1, INFINITY), 0);
  EXPECT_EQ(KirchhoffTravelSample(axis, 4, NAN, 1, 0), 0);
  KirchhoffAxis stack = axis;
  stack.Diffraction = true;
  stack.AdaptWidth = true;
  stack.MaxAngle = std::numbers::pi / 4;
  EXPECT_EQ(KirchhoffWeight(stack, 1.9, 4, 1), 1.0F) << "inside the angle";
  EXPECT_EQ(KirchhoffWeight(stack, 2.1, 4, 1), 0.0F) << "beyond it";
  EXPECT_FLOAT_EQ(KirchhoffWeight(axis, 2, 4, 1), static_cast<float>(std::cos(std::numbers::pi / 4)));

  // A width of 255 traces from the tables and the same sums from the rule: equal.
  constexpr int32_t kHalf = 127;
  const KirchhoffAxis migration{.Samples = 200, .StartTime = -3, .TimeIncrement = 0.5, .FirstWindow = 4,
                                .LastWindow = 190, .AdaptWidth = true, .MaxAngle = 1.2};
  std::vector<std::vector<float>> traces(2 * kHalf + 1, std::vector<float>(201));
  for (size_t j = 0; j < traces.size(); ++j) {
    for (size_t i = 1; i <= 200; ++i) traces[j][i] = static_cast<float>(std::sin(0.37 * i + 1.1 * j));
  }
  std::vector<KirchhoffInput> inputs;
  for (int32_t m = -kHalf; m <= kHalf; ++m) {
    inputs.push_back({.Samples = traces[static_cast<size_t>(m + kHalf)].data(),
                      .Distance = m * 0.1,
                      .Offset = std::abs(m * 0.1),
                      .TraceOffset = m});
  }
  const KirchhoffOffsetTables tables(migration, kHalf, 0.1, 0.8F);
  const std::vector<float> velocities(201, 0.8F);
  std::vector<float> fromTables(201);
  std::vector<float> fromRule(201);
  std::vector<float> sum;
  std::vector<int32_t> count;
  const KirchhoffSpan whole{.First = 1, .Last = 200};
  MigrateKirchhoffTrace(migration, {inputs, velocities.data(), &tables, traces[kHalf].data()}, whole, fromTables, sum,
                        count);
  MigrateKirchhoffTrace(migration, {inputs, velocities.data(), nullptr, traces[kHalf].data()}, whole, fromRule, sum,
                        count);
  EXPECT_EQ(fromTables, fromRule);
  EXPECT_EQ(fromTables[3], traces[kHalf][3]) << "outside the window: the input";
  // The samples in parts, each summed alone: the same trace.
  std::vector<float> inParts(201);
  for (const KirchhoffSpan part : {KirchhoffSpan{1, 3}, KirchhoffSpan{4, 70}, KirchhoffSpan{71, 200}}) {
    MigrateKirchhoffTrace(migration, {inputs, velocities.data(), &tables, traces[kHalf].data()}, part, inParts, sum,
                          count);
  }
  EXPECT_EQ(inParts, fromTables);
  EXPECT_NE(fromTables[100], traces[kHalf][100]);
}

}  // namespace
}  // namespace processing::steptest
