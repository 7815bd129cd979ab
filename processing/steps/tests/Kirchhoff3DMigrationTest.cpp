// The 3D Kirchhoff migration and diffraction stack: a point diffractor collapses to its apex,
// the counts of the two patterns and of the corners, lines of unequal length, a velocity model
// against the constant velocity, the refusals of the step and of its loader, and one result
// on one thread and on all cores.
#include "processing/steps/Kirchhoff3DMigration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/DiffractionSignals.h"
#include "processing/steps/tests/OneThreadRun.h"
#include "processing/steps/tests/ThreeDStepFixture.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/testing/ScanTestProfile.h"
#include "velocity/VelocityState.h"

namespace processing::steptest {
namespace {

using P = Kirchhoff3DParams;

// Traces and lines 1 m apart, samples 1 ns apart, 2 m/ns: a hyperbola rises by up to a sample a
// trace.
constexpr float kVelocity = 2.0F;

class Kirchhoff3DMigrationTest : public ThreeDStepTest {
 protected:
  // A 3D-file in ns and metres of `lines` equal lines.
  template <class Voxel>
  std::string Volume(int32_t lines, int32_t traces, uint16_t samples, Voxel value) {
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.StartTime = 0;
    return ThreeDFile(std::vector<int32_t>(static_cast<size_t>(lines), traces), samples, value, 1.0F);
  }
  void PrepareMigration(const std::string& input, const char* name, float area, int16_t pattern = 0) {
    PrepareStep(input, name);
    Step().FloatParams[P::Area] = area;
    Step().FloatParams[P::Velocity] = kVelocity;
    Step().FloatParams[P::StartTime] = 0;
    Step().FloatParams[P::EndTime] = 1e6F;
    Step().IntParams[P::Pattern] = pattern;
  }
  bool NoOutput() const { return platform::FindEntries(PathOf("PROCDATA"), "*.*T").empty(); }
};

// A diffractor of 0.5 m/ns below (9, 9) at 20 ns (input sample 21): sample s of the trace at
// (t, l), its hyperbola steep enough to leave the flanks of a focused result empty.
constexpr float kDiffractorVelocity = 0.5F;
float Diffraction(int32_t s, int32_t t, int32_t l) {
  return DiffractionSample(s, std::hypot(static_cast<float>(t - 9), static_cast<float>(l - 9)), 20,
                           kDiffractorVelocity);
}

TEST_F(Kirchhoff3DMigrationTest, APointDiffractorCollapsesToItsApex) {
  const std::string input = Volume(17, 17, 64, Diffraction);
  for (const char* name : {"3D-Kirchh. migration", "3D-diffraction stack"}) {
    PrepareMigration(input, name, 12);
    Step().FloatParams[P::Velocity] = kDiffractorVelocity;
    const RunResult result = RunFilter();
    ASSERT_TRUE(result.handled);
    ASSERT_FALSE(result.failed) << name << " " << prompter_.LastMessageText();
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), 17U * 17U);
    // The stack keeps the wavelet's phase (its largest amplitude), the migration turns it.
    const bool stack = std::string(name) == "3D-diffraction stack";
    size_t best = 0;
    int32_t bestSample = 0;
    double bestEnergy = -1;
    for (size_t n = 0; n < output.size(); ++n) {
      for (int32_t s = 1; s <= 64; ++s) {
        const float a = output[n].samples[static_cast<size_t>(s - 1)];
        const double energy = stack ? a * a : WaveletEnergy(output[n].samples, s);
        if (energy > bestEnergy) {
          bestEnergy = energy;
          best = n;
          bestSample = s;
        }
      }
    }
    const auto [t, l] = Position(static_cast<int32_t>(best) + 1);
    EXPECT_NEAR(t, 9, 1) << name;
    EXPECT_NEAR(l, 9, 1) << name;
    EXPECT_NEAR(bestSample, 22, 1) << name << ": output sample i draws on input sample i - 1";
    // Focused: where the hyperbola passed 6 traces and lines off (8.5 m, 39.4 ns) little is left.
    const double apex = WaveletEnergy(output[best].samples, bestSample);
    EXPECT_LT(WaveletEnergy(output[(15 - 1) * 17 + 15 - 1].samples, 40), 0.1 * apex) << name;
  }
}

TEST_F(Kirchhoff3DMigrationTest, ThePatternsCountTheirTracesAndEveryTraceKeepsItsPlaceAndHeader) {
  // An area below both increments: only the trace itself, once (pattern 0) or twice (pattern
  // 1); the stack does not differentiate and scales by 2 / c, the migration by 1 / sqrt(c).
  // Lines of 3, 5 and 4 traces: each output trace is its own input trace's.
  const std::string input = ThreeDFile({3, 5, 4});
  for (const char* name : {"3D-diffraction stack", "3D-Kirchh. migration"}) {
    std::vector<std::vector<float>> byPattern;
    for (const int16_t pattern : {0, 1}) {
      PrepareMigration(input, name, 0.4F, pattern);
      ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
      const std::vector<OutputTrace> output = ReadOutput();
      ASSERT_EQ(output.size(), 12U);
      const std::vector<shell::TTraceHeader> headers = OutputTraceHeaders();
      for (int32_t n = 1; n <= 12; ++n) {
        const auto [t, l] = Position(n);
        EXPECT_EQ(headers[static_cast<size_t>(n - 1)].EnsembleNumber, 10 + l) << n;
        if (std::string(name) == "3D-diffraction stack") {
          for (int32_t s = 2; s <= kSamples; ++s) {
            EXPECT_EQ(output[static_cast<size_t>(n - 1)].samples[static_cast<size_t>(s - 1)], 2 * Value(s - 1, t, l))
                << n << " " << s;
          }
        }
      }
      byPattern.push_back(AllOutputSamples());
    }
    // Twice the sum: 2 / 2 against 2 / 1 for the stack, 1 / sqrt(2) against 1 for the migration.
    const float ratio = std::string(name) == "3D-diffraction stack" ? 1.0F : std::sqrt(2.0F);
    for (size_t i = 0; i < byPattern[0].size(); ++i) {
      EXPECT_NEAR(byPattern[1][i], ratio * byPattern[0][i], 1e-4 * (1 + std::abs(byPattern[0][i]))) << name << " " << i;
    }
  }
}

// Lines are told apart by their whole ensemble numbers: numbers 65536 apart, equal in their low
// 16 bits, still start new lines, so each trace sums its neighbours across the lines as with
// consecutive numbers, and keeps its own number; one number for all traces would be one line.
TEST_F(Kirchhoff3DMigrationTest, LineNumbers65536ApartAreDifferentLines) {
  const auto migrated = [this](int32_t lineNumberStep) {
    lineNumberStep_ = lineNumberStep;
    // Lines 1 m apart and an area of one neighbour each way; flat curves.
    const std::string input = ThreeDFile({3, 3, 3}, kSamples, Value, 1.0F);
    PrepareMigration(input, "3D-diffraction stack", 2.4F);
    Step().FloatParams[P::Velocity] = 1e6F;
    EXPECT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
    return AllOutputSamples();
  };
  const std::vector<float> consecutive = migrated(1);
  const std::vector<float> oneLine = migrated(0);
  ASSERT_EQ(consecutive.size(), 9U * kSamples);
  ASSERT_NE(oneLine, consecutive) << "the layout decides the sums";

  EXPECT_EQ(migrated(65536), consecutive);
  const std::vector<shell::TTraceHeader> headers = OutputTraceHeaders();
  ASSERT_EQ(headers.size(), 9U);
  for (int32_t n = 1; n <= 9; ++n) {
    EXPECT_EQ(headers[static_cast<size_t>(n - 1)].EnsembleNumber, 11 + (Position(n)[1] - 1) * 65536) << n;
  }
  // The first trace of line 1 sums itself, its neighbour in the line and both in line 2.
  const auto input = [](int32_t s, int32_t t, int32_t l) { return Value(s - 1, t, l); };
  EXPECT_FLOAT_EQ(consecutive[5 - 1], 2.0F / 4 * (input(5, 1, 1) + input(5, 2, 1) + input(5, 1, 2) + input(5, 2, 2)));
}

TEST_F(Kirchhoff3DMigrationTest, LargeVolumesKeepEveryTraceInPlaceOnOneThreadAndAllCoresAndACancelKeepsTheTracesWritten) {
  // 30 lines of 31 traces, more than the blocks in flight hold, of 300 samples, each trace summed
  // in two parts of samples; an area below both increments: output sample s of the stack is
  // 2 x sample s - 1 of the trace's own input.
  const auto value = [](int32_t s, int32_t t, int32_t l) { return static_cast<float>((s * 7 + t * 13 + l * 29) % 97) - 48; };
  constexpr uint16_t kLongSamples = 300;
  const std::string input = Volume(30, 31, kLongSamples, value);
  const auto run = [&] {
    PrepareMigration(input, "3D-diffraction stack", 0.4F);
    return RunFilter();
  };
  ASSERT_FALSE(run().failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 930U);
  for (int32_t n = 1; n <= 930; ++n) {
    const auto [t, l] = Position(n);
    for (int32_t s = 2; s <= kLongSamples; ++s) {
      ASSERT_EQ(output[static_cast<size_t>(n - 1)].samples[static_cast<size_t>(s - 1)], 2 * value(s - 1, t, l)) << n << " " << s;
    }
  }
  const std::vector<float> allCores = AllOutputSamples();
  std::vector<float> oneThread;
  RunOnOneThread([&] {
    ASSERT_FALSE(run().failed);
    oneThread = AllOutputSamples();
  });
  EXPECT_EQ(oneThread, allCores);

  // A Cancel seen at trace 100 leaves those traces, as migrated, and no more.
  progress_.CancelAtPosition(100);
  ASSERT_FALSE(run().failed);
  EXPECT_TRUE(platform::CancelProcessing);
  const std::vector<float> kept = AllOutputSamples();
  ASSERT_EQ(kept.size(), size_t{100} * kLongSamples);
  EXPECT_TRUE(std::equal(kept.begin(), kept.end(), allCores.begin()));
}

TEST_F(Kirchhoff3DMigrationTest, CornersAndEdgesDivideByTheirSmallerCount) {
  // Constant samples and flat curves (a very high velocity): each output sample is 2 x the
  // value wherever its area is cut, for both patterns.
  const std::string input = Volume(5, 6, 8, [](int32_t, int32_t, int32_t) { return 3.0F; });
  for (const int16_t pattern : {0, 1}) {
    PrepareMigration(input, "3D-diffraction stack", 4.4F, pattern);
    Step().FloatParams[P::Velocity] = 1e6F;
    ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
    for (const OutputTrace& trace : ReadOutput()) {
      EXPECT_EQ(trace.samples[0], 0) << "sample 1 draws on sample 0";
      for (size_t s = 1; s < 8; ++s) EXPECT_FLOAT_EQ(trace.samples[s], 6) << trace.number << " " << pattern;
    }
  }
}

TEST_F(Kirchhoff3DMigrationTest, AConstantVelocityModelGivesTheConstantVelocityResultOnAnyNumberOfThreads) {
  const std::string input = Volume(9, 9, 48, [](int32_t s, int32_t t, int32_t l) {
    return DiffractionSample(s, std::hypot(static_cast<float>(t - 5), static_cast<float>(l - 4)), 16, kVelocity);
  });
  PrepareMigration(input, "3D-Kirchh. migration", 5);
  ASSERT_FALSE(RunFilter().failed);
  const std::vector<float> constant = AllOutputSamples();
  std::vector<float> oneThread;
  RunOnOneThread([&] {
    PrepareMigration(input, "3D-Kirchh. migration", 5);
    ASSERT_FALSE(RunFilter().failed);
    oneThread = AllOutputSamples();
  });
  EXPECT_EQ(oneThread, constant);

  platform::CreateFolder(PathOf("ROHDATA"));
  folder_.Write("ROHDATA/LEFT.VEL", "l\r\nMETER\r\n-10 0\r\n0 2\r\n500 2\r\n");
  folder_.Write("ROHDATA/RIGHT.VEL", "r\r\nMETER\r\n500 0\r\n0 2\r\n500 2\r\n");
  velocity::TwoDModelNames = {"LEFT.VEL", "RIGHT.VEL"};
  // At each output trace (0) and at the profile start for the whole file (2).
  for (const int16_t source : {0, 2}) {
    PrepareMigration(input, "3D-Kirchh. 2D-vel.", 5);
    Step().IntParams[P::VelocitySource] = source;
    Step().FloatParams[P::Velocity] = 0;
    ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
    const std::vector<float> modelled = AllOutputSamples();
    ASSERT_EQ(modelled.size(), constant.size());
    for (size_t i = 0; i < constant.size(); ++i) EXPECT_NEAR(modelled[i], constant[i], 1e-4) << source << " " << i;
  }
}

TEST_F(Kirchhoff3DMigrationTest, RefusalsLeaveNoOutput) {
  const std::string small = Volume(3, 4, 8, Value);
  const struct {
    const char* name;
    float area;
    float velocity;
    bool headerDistances;
    const char* message;
  } cases[] = {{"3D-Kirchh. migration", 256, kVelocity, false, "summation width too large - please decrease"},
               {"3D-Kirchh. migration", 255, kVelocity, true, "summation width too large - please decrease"},
               {"3D-diffraction stack", 2, 0, false, "velocity smaller/equal 0"}};
  shell::scantest::FakeScanServices scans;
  shell::SetScanServices(&scans);
  for (const auto& c : cases) {
    PrepareMigration(small, c.name, c.area);
    Step().FloatParams[P::Velocity] = c.velocity;
    scans.headerDistances = c.headerDistances;
    EXPECT_TRUE(RunFilter().failed) << c.message;
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_TRUE(NoOutput()) << c.message;
  }
  shell::SetScanServices(nullptr);
  PrepareMigration(small, "3D-Kirchh. migration", 255);
  EXPECT_FALSE(RunFilter().failed) << "127 traces either way: " << prompter_.LastMessageText();
  platform::DeleteFile(shell::Globals.OutputFileName);

  // The loader holds at most 8192 traces in a line, and refuses a file without traces.
  const std::string longLine = ThreeDFile({8193}, 2, [](int32_t, int32_t, int32_t) { return 1.0F; });
  PrepareMigration(longLine, "3D-diffraction stack", 1);
  EXPECT_TRUE(RunFilter().failed);
  EXPECT_EQ(prompter_.LastMessageText(), "max. traces of 8192 reached in line drection - use 2D-filter compress");
  EXPECT_TRUE(NoOutput());
  const std::string empty = ThreeDFile({}, 4, Value);
  PrepareMigration(empty, "3D-diffraction stack", 1);
  EXPECT_TRUE(RunFilter().failed);
  EXPECT_EQ(prompter_.LastMessageText(), "data have not been completely loaded - try again");
  EXPECT_TRUE(NoOutput());
}

}  // namespace
}  // namespace processing::steptest
