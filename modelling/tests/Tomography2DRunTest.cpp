// The 2D tomography run with straight rays from its files: the inversion of a slow block, the
// best-model bookkeeping with its stop tests, the clock, the length scale, cancels and the
// refusals of bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "modelling/ModellingState.h"
#include "modelling/Tomography2D.h"
#include "modelling/tests/Tomography2DFixture.h"
#include "platform/FileSystem.h"
#include "platform/PlatformState.h"
#include "platform/RecordingProgress.h"
#include "shell/profile/ProfileState.h"

namespace modelling {
namespace {

using testing::DataLine;
using testing::StraightRayTime;
using testing::Uniform2D1000;

constexpr int32_t kNx = testing::CrossholeNx, kNz = testing::CrossholeNz;
const testing::Velocity2D& SlowBlock = testing::SlowBlock2D;

// The whole line must match, so "2 iterations" is not found in a memo that holds "12 iterations".
bool Holds(const std::vector<std::string>& memo, const std::string& line) {
  return std::find(memo.begin(), memo.end(), line) != memo.end();
}

// Adds to the fixture a data set for which the uniform start model is already the exact answer. A
// test that uses it therefore sees only the run's bookkeeping and stop tests, while the crosshole
// rays serve the tests that need a real inversion.
class Tomography2DStraightTest : public testing::Tomography2DRunTest {
 protected:
  // Horizontal rays along every node row of an nx by nz grid: through a uniform model their
  // times are exact, so every residual is 0.
  void WriteHorizontalRays(int32_t nx, int32_t nz, double d) {
    std::string data;
    // Nodes count from 1 and file coordinates from 0, so row k lies at (k - 1) * d: four rows 20 m
    // apart lie at 0, 20, 40 and 60 m.
    for (int32_t k = 1; k <= nz; ++k) {
      // Each row is shot in both directions, which gives 2 * nz rays, 8 on the 6 by 4 grid.
      for (int32_t shot = 0; shot < 2; ++shot) {
        const double time = StraightRayTime(1, k, nx, k, d, Uniform2D1000);
        data += shot == 0 ? DataLine(time, 0, (k - 1) * d, (nx - 1) * d, (k - 1) * d)
                          : DataLine(time, (nx - 1) * d, (k - 1) * d, 0, (k - 1) * d);
      }
    }
    WriteData(data);
  }
};

TEST_F(Tomography2DStraightTest, ASlowBlockIsFoundAndTheResultsAreStored) {
  const TTomographyRecord p = Parameters(kNx, kNz, 1, Uniform2D1000);
  WriteCrossholeRays(kNx, kNz, 1, SlowBlock);
  bool error = true;
  const std::vector<std::string> memo = Run(p, error);
  EXPECT_FALSE(error);
  EXPECT_TRUE(prompter_.MessageTexts().empty());
  // The memo is compared whole, which also fixes its order: the reason for the stop, the heading,
  // the iteration count, then where the model went. The other tests index into it by this order.
  EXPECT_EQ(memo, (std::vector<std::string>{"max.iteration number reached", "tomography finished after",
                                            "8 iterations",
                                            "final model has been stored under " + project_ / "rohdata/TOMO2D.DAT"}));
  // At least half way from the start slowness 1 ms/m to the block's 1.25 ms/m.
  EXPECT_GE(testing::CrossholeBlockSlowness(FinalVelocities()), 1.125);
  // Iteration 1 measures the start model, so a best iteration above 1 means that an update really
  // lowered the misfit.
  const int32_t best = ReportBestIteration();
  EXPECT_GT(best, 1);
  EXPECT_LT(ReportMisfit(best), 0.1 * ReportMisfit(1));
  EXPECT_EQ(ReportLines().at(3), "Number of Rays        : 400");
  EXPECT_TRUE(platform::FileExists(ModelPath("FINAL.CON")));
  EXPECT_TRUE(platform::FileExists(project_ / "ROHDATA/TOMO2D.DAT"));
}

TEST_F(Tomography2DStraightTest, TheTrueModelFulfilsTheStatisticalCriterion) {
  // The start model is the very block the times are computed from, so the first misfit holds
  // nothing but rounding.
  TTomographyRecord p = Parameters(kNx, kNz, 1, SlowBlock);
  p.StatCriterium = 1;
  WriteCrossholeRays(kNx, kNz, 1, SlowBlock);
  bool error = true;
  const std::vector<std::string> memo = Run(p, error);
  EXPECT_FALSE(error);
  EXPECT_EQ(memo.front(), "stat. criterium fulfilled");
  // The criterion holds from the first iteration on, yet the run makes two before it stops.
  EXPECT_EQ(memo.at(2), "2 iterations");
  EXPECT_LT(ReportMisfit(1), 1e-6);
}

TEST_F(Tomography2DStraightTest, AFirstIterationThatStaysBestStopsAsTheForceFlagSays) {
  const struct {
    const char* name;
    int32_t maxIterations;
    bool force;
    std::vector<std::string> memo;  // the stop texts and the iteration count
    // The report names 0 while no later iteration beats the first. With the force flag it names
    // the last iteration instead, here 6.
    int32_t best;
  } cases[] = {
      {"one iteration still runs two", 1, false, {"max.iteration number reached", "2 iterations"}, 0},
      {"without force", 10, false, {"no convergence", "4 iterations"}, 0},
      {"with force", 6, true, {"max.iteration number reached", "6 iterations"}, 6},
  };
  for (const auto& c : cases) {
    TTomographyRecord p = Parameters(6, 4, 1, Uniform2D1000);
    p.MaxIterations = c.maxIterations;
    // No iteration can improve on exact times, so without force the search gives up after 4
    // iterations, well before the limit of 10. With force the same setting does not stop the run,
    // which goes on to its limit of 6.
    p.ConvergenceSearch = 4;
    p.ForceIteration = c.force ? 1 : 0;
    WriteHorizontalRays(6, 4, 1);
    bool error = true;
    std::vector<std::string> memo = Run(p, error);
    EXPECT_FALSE(error) << c.name;
    // The two extra lines are the heading and the storage place. This has to be an assertion that
    // ends the test, because the erase below needs a memo of this length.
    ASSERT_EQ(memo.size(), c.memo.size() + 2) << c.name;
    // With two expected texts this removes index 1, the heading between the stop text and the
    // iteration count.
    memo.erase(memo.begin() + static_cast<std::ptrdiff_t>(c.memo.size()) - 1);  // "tomography finished after"
    memo.pop_back();
    EXPECT_EQ(memo, c.memo) << c.name;
    EXPECT_EQ(ReportBestIteration(), c.best) << c.name;
  }
}

TEST_F(Tomography2DStraightTest, TheTimeLimitCountsOnOverMidnight) {
  const struct {
    float maxTime;
    bool stops;
  } cases[] = {{15, true}, {25, false}};
  for (const auto& c : cases) {
    TTomographyRecord p = Parameters(6, 4, 1, Uniform2D1000);
    p.MaxTime = c.maxTime;
    // The third iteration is the last one allowed and force keeps the convergence search out, so a
    // run that ends after two can only have been ended by the clock.
    p.MaxIterations = 3;
    p.ForceIteration = 1;
    WriteHorizontalRays(6, 4, 1);
    // The counter starts anew for each case, so each run begins before midnight again.
    int32_t calls = 0;
    // The first reading is 10 s before midnight and later ones are 10 s after it: 86400 - 86390 +
    // 10 = 20 s. That is over the limit of 15 and under the limit of 25, while a plain difference
    // would be negative and never reach either.
    const SecondsOfDayClock clock = [&calls] { return calls++ == 0 ? 86390 : 10; };
    bool error = true;
    const std::vector<std::string> memo = Run(p, error, clock);
    EXPECT_EQ(Holds(memo, "max.time reached"), c.stops) << c.maxTime;
    EXPECT_EQ(Holds(memo, "2 iterations"), c.stops) << c.maxTime;
    EXPECT_EQ(ReportLines().at(2), "Duration Of Iterations: 20") << c.maxTime;
  }
}

TEST_F(Tomography2DStraightTest, AnEmptyDataFileRunsUntilAStopTest) {
  const TTomographyRecord p = Parameters(6, 4, 1, Uniform2D1000);
  WriteData("");
  bool error = true;
  const std::vector<std::string> memo = Run(p, error);
  EXPECT_FALSE(error);
  EXPECT_TRUE(Holds(memo, "tomography finished after"));
  EXPECT_EQ(ReportLines().at(3), "Number of Rays        : 0");
  // Without rays nothing pulls a cell away from the start model, so its 1000 m/s must come back up
  // to rounding.
  for (const double v : FinalVelocities()) EXPECT_NEAR(v, 1000, 1e-3);
}

TEST_F(Tomography2DStraightTest, LargeAndSmallSpacingsAreScaledAndTheOutputsKeepTheUsersUnits) {
  const struct {
    float spacing;
    float scale;
  } cases[] = {{20, 0.001F}, {0.005F, 1000}};
  for (const auto& c : cases) {
    // The scale is a global that the run changes. Without this reset the second case would begin
    // with the 0.001 left by the first.
    LengthScale = 1;
    TTomographyRecord p = Parameters(6, 4, c.spacing, Uniform2D1000);
    p.MaxIterations = 2;
    WriteHorizontalRays(6, 4, c.spacing);
    bool error = true;
    Run(p, error);
    EXPECT_FALSE(error);
    // Both factors bring the spacing to a moderate size: 20 * 0.001 = 0.02 and 0.005 * 1000 = 5.
    EXPECT_FLOAT_EQ(LengthScale, c.scale);
    EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, c.spacing) << "the model profile in the user's units";
    const std::vector<double> v = FinalVelocities();
    ASSERT_EQ(v.size(), 24u);
    for (const double value : v) EXPECT_NEAR(value, 1000, 0.1) << c.spacing;
  }
}

// Progress whose Cancel is clicked once iteration `iteration` has read its first rays.
class CancelInIteration : public platform::Progress {
 public:
  // The line break after the number keeps iteration 1 from matching the text of iteration 10, and
  // "ray: " makes the mark wait for a text that counts rays.
  explicit CancelInIteration(int32_t iteration) : mark_("iteration: " + std::to_string(iteration) + "\nray: ") {}
  void Start(const std::string&, int) override { running_ = true; }
  void SetText(const std::string& text) override {
    if (text.find(mark_) != std::string::npos) platform::CancelProcessing = true;
  }
  void SetPosition(int) override {}
  void Finish() override { running_ = false; }
  void ProcessPendingEvents() override {}
  // True between Start and Finish, so a test can see whether a cancelled run still closed its
  // progress display.
  bool Running() const { return running_; }

 private:
  std::string mark_;
  bool running_ = false;
};

TEST_F(Tomography2DStraightTest, ACancelBeforeTheThirdIterationLeavesNoModel) {
  for (const int32_t iteration : {1, 2, 3}) {
    prompter_.Clear();
    // Results of an earlier round would otherwise answer the file checks of this one.
    for (const char* name : {"FINAL.FDP", "FINAL.INF"}) platform::DeleteFile(ModelPath(name));
    const TTomographyRecord p = Parameters(kNx, kNz, 1, Uniform2D1000);
    WriteCrossholeRays(kNx, kNz, 1, SlowBlock);
    CancelInIteration progress(iteration);
    // The progress object is declared before its installation and so outlives it; both end with
    // the round, before the next one installs its own.
    platform::ScopedProgress installed(progress);
    bool error = false;
    const std::vector<std::string> memo = Run(p, error);
    EXPECT_FALSE(progress.Running());
    // A cancel in iteration 2 still counts as too early: only the start model has been measured in
    // full by then, and no updated model has a complete misfit.
    if (iteration < 3) {
      EXPECT_TRUE(error) << iteration;
      EXPECT_TRUE(memo.empty()) << iteration;
      EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"tomography broken off before 2. iteration was "
                                                                   "finished - no new model found"});
      EXPECT_FALSE(platform::FileExists(ModelPath("FINAL.FDP"))) << iteration;
      continue;
    }
    EXPECT_FALSE(error);
    EXPECT_TRUE(prompter_.MessageTexts().empty());
    EXPECT_EQ(memo.front(), "iteration has been manually broken off");
    EXPECT_TRUE(Holds(memo, "2 iterations"));
    // The broken-off third iteration is not counted, so the report ends with the last complete
    // one.
    EXPECT_NE(ReadModelFile("FINAL.INF").find("Number Of Iterations  : 2\r\n"), std::string::npos);
    EXPECT_EQ(FinalVelocities().size(), static_cast<std::size_t>(kNx * kNz));
  }
}

TEST_F(Tomography2DStraightTest, BadInputEndsTheRunWithItsMessage) {
  // The 6 nodes reach from x = 0 to 5 m, so this ray runs exactly from edge to edge. The 5.6 and
  // -0.6 below lie more than half a spacing beyond them.
  const std::string good = DataLine(5, 0, 0, 5, 0);
  const struct {
    std::string data;
    float defaultDeviation;
    std::string message;
    // Trouble in the data lines is told by the message alone and leaves the flag false; the bad
    // default deviation also sets it.
    bool error;
  } cases[] = {
      {good + DataLine(5, 0, 0, 5.6, 0), 0.01F, "receiver outside model - tomography will be cancelled", false},
      {good + DataLine(5, -0.6, 0, 5, 0), 0.01F, "source outside model - tomography will be cancelled", false},
      {good + "\r\n" + good, 0.01F, "blank line found - tomography will be cancelled", false},
      // The rays are weighted by 1 / sigma^2 of their class.
      {good, 0, "def. data-variance must be greater than 0", true},
  };
  for (const auto& c : cases) {
    prompter_.Clear();
    TTomographyRecord p = Parameters(6, 4, 1, Uniform2D1000);
    p.DefaultDataVariance = c.defaultDeviation;
    WriteData(c.data);
    bool error = !c.error;
    EXPECT_TRUE(Run(p, error).empty()) << c.message;
    EXPECT_EQ(error, c.error) << c.message;
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_FALSE(platform::FileExists(ModelPath("FINAL.INF"))) << c.message;
  }
}

}  // namespace
}  // namespace modelling
