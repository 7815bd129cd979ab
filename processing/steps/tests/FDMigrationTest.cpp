// "FD-migration": the tridiagonal solver against a dense solve, the step-size rule and the
// levels of the downward steps, a diffraction collapsing towards its apex, and the refusals and
// the Cancel that leave no output.
#include "processing/steps/FDMigration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/FDMigrationScheme.h"
#include "processing/steps/tests/DiffractionSignals.h"
#include "processing/steps/tests/StepTestFixture.h"

namespace processing::steptest {
namespace {

using P = FDMigrationParams;

// Gaussian elimination with partial pivoting of the dense system a x = b.
std::vector<double> DenseSolve(std::vector<std::vector<double>> a, std::vector<double> b) {
  // Both arguments are copies, so the elimination may overwrite them. A singular matrix is not
  // caught and would lead to a division by zero below.
  const size_t n = b.size();
  for (size_t c = 0; c < n; ++c) {
    size_t pivot = c;
    for (size_t r = c + 1; r < n; ++r) {
      // Ties keep the earlier row, because only a strictly larger magnitude moves the pivot.
      if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
    }
    std::swap(a[c], a[pivot]);
    std::swap(b[c], b[pivot]);
    for (size_t r = c + 1; r < n; ++r) {
      const double f = a[r][c] / a[c][c];
      // The factor has to be taken before this loop, since k starts at c and the first pass
      // already cancels a[r][c].
      for (size_t k = c; k < n; ++k) a[r][k] -= f * a[c][k];
      b[r] -= f * b[c];
    }
  }
  std::vector<double> x(n);
  // The decrement sits in the condition so that the unsigned index visits n - 1 down to 0 and then
  // stops; a test for r >= 0 would never be false.
  for (size_t r = n; r-- > 0;) {
    double s = b[r];
    for (size_t k = r + 1; k < n; ++k) s -= a[r][k] * x[k];
    x[r] = s / a[r][r];
  }
  return x;
}

TEST(FDMigrationSchemeTest, TheTridiagonalSolverEqualsADenseSolve) {
  // With 2 unknowns both rows are edge rows, 3 adds a single inner row, and 9 gives a longer
  // chain.
  for (const int32_t n : {2, 3, 9}) {
    std::vector<float> l(n);
    std::vector<float> u(n);
    std::vector<float> r(n);
    for (int32_t j = 0; j < n; ++j) {
      l[j] = -0.2F - 0.03F * static_cast<float>(j);
      // This choice makes row j of the finished matrix sum to 1 + 0.5 * (j % 3). For j = 0, l is
      // -0.2 and u is 0.6; the edge term below raises the diagonal to 0.8, and the neighbour's 0.2
      // completes the sum of 1.
      u[j] = 2 * l[j] + 1 + 0.5F * static_cast<float>(j % 3);
      r[j] = std::sin(1.7F * static_cast<float>(j) + 0.3F);
    }
    std::vector<std::vector<double>> a(n, std::vector<double>(n, 0.0));
    for (int32_t j = 0; j < n; ++j) {
      a[j][j] = u[j];
      if (j > 0) a[j][j - 1] = -l[j];
      if (j < n - 1) a[j][j + 1] = -l[j];
    }
    // An edge row lacks one neighbour, so that coefficient goes onto the diagonal, as if the value
    // outside equalled the edge value. The solver gets no argument for this and has to apply the
    // same edge rule itself.
    a[0][0] -= l[0];
    a[n - 1][n - 1] -= l[n - 1];
    const std::vector<double> expected = DenseSolve(a, {r.begin(), r.end()});
    std::vector<float> p(n);
    std::vector<float> work;
    // The work vector goes in empty, so the solver cannot count on the caller to size it.
    SolveFDTridiagonal(n, l.data(), u.data(), r.data(), p.data(), work);
    for (int32_t j = 0; j < n; ++j) EXPECT_NEAR(p[j], expected[j], 1e-5) << n << " " << j;
  }
}

TEST(FDMigrationSchemeTest, TheStepSizeRuleAndTheLevelsOfTheDownwardSteps) {
  const std::vector<float> row{0.1F, 0.1F, 0.1F};
  const struct {
    std::vector<float> velocities;
    float frequency;
    bool accepted;
    int32_t subSteps;
    std::string message;
  } cases[] = {
      // dz max = 0.1 / 1.5, dz s = 0.05: Round(1.33) = 1, raised to 2.
      {row, 0.1F, true, 2, ""},
      // 0.1 / 0.15 / 0.05 = 13.3.
      {row, 0.01F, true, 13, ""},
      // Round(0.067) = 0; the time increment is 15 times too large.
      {row, 2.0F, false, 0, "the timeincrement must be decreased by a factor of 15"},
      {row, 0, false, 0, "main frequency must be greater than 0"},
      {{0, 0, 0}, 0.1F, false, 0, "velocities of 0 or below in the velocity file at time level 7"},
  };
  for (const auto& c : cases) {
    // The time increment of 0.5 gives the dz s of the table, 0.1 * 0.5 = 0.05. The 7 is the time
    // level that the velocity message has to name.
    const FDStepSize size = CheckFDStepSize(c.velocities, c.frequency, 0.5F, 7);
    EXPECT_EQ(size.Accepted, c.accepted) << c.message;
    EXPECT_EQ(size.SubSteps, c.subSteps) << c.message;
    EXPECT_EQ(size.Message, c.message);
    if (c.accepted) {
      // Both accepted rows expect 0.1 * 0.5 / 2 = 0.025, so the thickness does not depend on
      // whether there are 2 or 13 sub-steps.
      EXPECT_FLOAT_EQ(size.Thickness, 0.025F);
    }
  }

  const std::vector<int32_t> three(9, 3);
  // With the flag set the levels advance by 2 although the entries are 3, and the last one, 10,
  // lies past the nine entries.
  EXPECT_EQ(FDContinuationLevels(three, true), (std::vector<int32_t>{2, 4, 6, 8, 10}));
  // Without the flag each jump equals the entry, 3; the next level would be 11, past the end.
  EXPECT_EQ(FDContinuationLevels(three, false), (std::vector<int32_t>{2, 5, 8}));
  // The jump from 2 to 6 is 4, the value of the third entry, while the first two entries hold 2.
  // Another 4 would lead to 10, beyond the seven entries.
  EXPECT_EQ(FDContinuationLevels(std::vector<int32_t>{2, 2, 4, 4, 4, 4, 4}, false), (std::vector<int32_t>{2, 6}));
}

class FDMigrationTest : public StepTest {
 protected:
  // Velocity and time increment equal those of the step-size table above, so its rows carry over:
  // 100 MHz is 0.1 per ns and is accepted, 2000 MHz is 2 per ns and is refused with the factor 15.
  static constexpr float kVelocity = 0.1F;  // m/ns
  static constexpr float kTraceIncrement = 0.1F;
  static constexpr float kTimeIncrement = 0.5F;

  // LINE1.DAT in ns and metres with `value(t, s)`.
  template <class Value>
  std::string Section(int32_t traces, uint16_t samples, Value value) {
    // With a start time of 0, sample s lies at (s - 1) * 0.5 ns, which the diffraction below
    // relies on.
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.StartTime = 0;
    return WriteProfile("LINE1.DAT", {traces, samples, 3, kTraceIncrement, kTimeIncrement, 0.0},
                        [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                          header.TraceNumber = t;
                          for (int32_t s = 1; s <= samples; ++s) trace[s] = value(t, s);
                        });
  }
  // The project's velocity file of `traces` x `samples` velocities `v`.
  void VelocityFile(int32_t traces, uint16_t samples, float v) {
    platform::CreateFolder(PathOf("ROHDATA"));
    WriteProfile("ROHDATA/VELOC0001.DAT", {traces, samples, 3, kTraceIncrement, kTimeIncrement, 0.0},
                 [&](int32_t, shell::TTraceRecord&, shell::SampleArray& trace) {
                   for (int32_t s = 1; s <= samples; ++s) trace[s] = v;
                 });
  }
  void PrepareFD(const std::string& input, float megahertz) {
    // The step is prepared first; the parameters are then set on the step that Step() returns.
    PrepareStep(input, "FD-migration");
    Step().FloatParams[P::MainFrequency] = megahertz;
    Step().IntParams[P::LevelSpan] = 0;
  }
  // An output name such as LINE1.01T ends in T and matches the pattern.
  bool NoOutput() const { return platform::FindEntries(PathOf("PROCDATA"), "*.*T").empty(); }
};

TEST_F(FDMigrationTest, ADiffractionsEnergyMovesToItsApex) {
  // Below trace 32 at 30 ns (sample 61).
  const auto diffraction = [](int32_t t, int32_t s) {
    const float x = static_cast<float>(t - 32) * kTraceIncrement;
    // This is the two-way travel time to a point 1.5 m deep. Twelve traces off the apex x is 1.2
    // m, 2x / v is 24 ns, and the time is sqrt(900 + 576), about 38.4 ns.
    const float time = std::sqrt(30.0F * 30.0F + (2 * x / kVelocity) * (2 * x / kVelocity));
    return Ricker(0.1F, static_cast<float>(s - 1) * kTimeIncrement - time);
  };
  const std::string input = Section(64, 128, diffraction);
  VelocityFile(64, 128, kVelocity);
  PrepareFD(input, 100);
  const RunResult result = RunFilter();
  ASSERT_TRUE(result.handled);
  ASSERT_FALSE(result.failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 64U);
  int32_t trace = 0;
  int32_t sample = 0;
  // Starting below zero lets the first sample win even in an all-zero output, so trace and sample
  // are set from real positions.
  float largest = -1;
  for (const OutputTrace& t : output) {
    for (int32_t s = 1; s <= 128; ++s) {
      if (std::abs(t.samples[static_cast<size_t>(s - 1)]) > largest) {
        largest = std::abs(t.samples[static_cast<size_t>(s - 1)]);
        trace = t.number;
        sample = s;
      }
    }
  }
  EXPECT_NEAR(trace, 32, 2);
  EXPECT_NEAR(sample, 61, 2);
  // The flank 12 traces off the apex lost most of its energy.
  double flankIn = 0;
  double flankOut = 0;
  for (int32_t s = 1; s <= 128; ++s) {
    // Trace 44 counts from 1 and is the same trace as output[43].
    flankIn += diffraction(44, s) * diffraction(44, s);
    flankOut += output[43].samples[static_cast<size_t>(s - 1)] * output[43].samples[static_cast<size_t>(s - 1)];
  }
  EXPECT_LT(flankOut, 0.5 * flankIn);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "FD-migration");
}

TEST_F(FDMigrationTest, RefusalsAndACancelLeaveNoOutput) {
  const auto ramp = [](int32_t t, int32_t s) { return static_cast<float>(t + s); };
  // Each row is wrong in one respect only; the one-trace row, for instance, has a velocity file of
  // matching size, so the trace count alone can refuse it.
  const struct {
    const char* what;
    int32_t traces;
    int32_t velocityTraces;
    int32_t velocitySamples;
    float megahertz;
    const char* message;
  } cases[] = {
      {"other traces", 8, 9, 64, 100, "number of points in x- and time-direction for data and velocity file not identical"},
      {"other samples", 8, 8, 63, 100, "number of points in x- and time-direction for data and velocity file not identical"},
      {"one trace", 1, 1, 64, 100, "at least 2 traces are needed for the FD-migration"},
      {"step too large", 8, 8, 64, 2000, "the timeincrement must be decreased by a factor of 15"},
      {"no frequency", 8, 8, 64, 0, "main frequency must be greater than 0"},
  };
  for (const auto& c : cases) {
    const std::string input = Section(c.traces, 64, ramp);
    VelocityFile(c.velocityTraces, static_cast<uint16_t>(c.velocitySamples), kVelocity);
    PrepareFD(input, c.megahertz);
    EXPECT_TRUE(RunFilter().failed) << c.what;
    // Comparing the text shows that the run stopped for the reason of its own row and not for
    // another.
    EXPECT_EQ(prompter_.LastMessageText(), c.message) << c.what;
    EXPECT_TRUE(NoOutput()) << c.what;
  }

  // A Cancel at the first progress point (level 50).
  const std::string input = Section(8, 64, ramp);
  VelocityFile(8, 64, kVelocity);
  PrepareFD(input, 100);
  // The cancel is armed before the run. The profile needs its 64 samples here, as one with fewer
  // than 50 would not reach that level.
  progress_.CancelAtPosition(1);
  RunFilter();
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_TRUE(NoOutput());
}

}  // namespace
}  // namespace processing::steptest
