// The curved-ray passes of the 2D tomography: the residual of a traced ray with its end
// corrections, the first curved iteration, head waves through a fast layer, and curved runs from
// their files with their refusals, misfit bookkeeping and final files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "modelling/CalculatedRayFiles.h"
#include "modelling/ModellingState.h"
#include "modelling/RayFiles.h"
#include "modelling/Tomography2D.h"
#include "modelling/TomographyCurvedRays.h"
#include "modelling/TomographyInputs.h"
#include "modelling/TomographyRays.h"
#include "modelling/tests/Tomography2DFixture.h"
#include "modelling/tests/TomographyRunFixture.h"
#include "platform/FileSystem.h"
#include "platform/RecordingProgress.h"

namespace modelling {
namespace {

using testing::DataLine;
using testing::Uniform2D1000;

// A shot of one source and two receivers on a uniform run of slowness 1: receiver 1 at node
// (5, 1) with a path of five points back to node (1, 1) and a calculated time of 4, receiver 2
// with a path of a single point.
CurvedShot HandTracedShot(float sourceX, float receiverX) {
  CurvedShot shot;
  shot.Slots = {{0, 0, 1, 1, sourceX, 1}, {5, 1, 5, 1, receiverX, 1}, {2, 1, 3, 1, 3, 1}};
  shot.Times.Assign(8, 5, 0.0F);
  shot.Times[5][1] = 4;
  shot.Times[3][1] = 2;
  shot.Paths.Points = {{}, {{5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 1}, {0, 0}}, {{3, 1}, {0, 0}}};
  shot.Paths.PointLengths = {{}, {0.5F, 1, 1, 1, 0.5F, 0}, {0.5F, 0}};
  shot.Paths.TotalLengths = {0, 4, 0.5F};
  return shot;
}

TEST(CurvedRayResidual, EndsOffTheirNodesAreCorrectedFromTheNextCell) {
  const struct {
    const char* name;
    float sourceX, receiverX;
    float residual, length;
    std::vector<float> lengths;
  } cases[] = {
      {"both on nodes", 1, 5, 1, 4, {0.5F, 1, 1, 1, 0.5F}},
      // Source at 1.4: from cell (2, 1) 0.6 to the source instead of 1 to its node.
      {"source off its node", 1.4F, 5, 0.6F, 3.6F, {0.5F, 1, 1, 0.8F, 0.3F}},
      // Receiver at 5.3: from cell (4, 1) 1.3 instead of 1.
      {"receiver off its node", 1, 5.3F, 1.3F, 4.3F, {0.65F, 1.15F, 1, 1, 0.5F}},
  };
  for (const auto& c : cases) {
    TomographyRun run = testing::MakeTomographyRun(6, 3, 1);
    const CurvedShot shot = HandTracedShot(c.sourceX, c.receiverX);
    CurvedRayResidual(run, shot, 1);
    EXPECT_NEAR(run.Ray.Residual, c.residual, 1e-6) << c.name;
    EXPECT_NEAR(run.Ray.PathLength, c.length, 1e-6) << c.name;
    ASSERT_EQ(run.SegmentCount, 5) << c.name;
    for (int32_t m = 0; m < 5; ++m) {
      EXPECT_NEAR(run.Segments[static_cast<std::size_t>(m)].Length, c.lengths[static_cast<std::size_t>(m)], 1e-6)
          << c.name << " entry " << m + 1;
    }
    EXPECT_DOUBLE_EQ(run.Statistics.ResidualSum[1], 1) << "the statistics take the uncorrected residual";
    EXPECT_EQ(run.Statistics.RayCount[1], 1);
  }
  // A path of one point still lists two entries.
  TomographyRun run = testing::MakeTomographyRun(6, 3, 1);
  CurvedRayResidual(run, HandTracedShot(1, 5), 2);
  EXPECT_EQ(run.SegmentCount, 2);
  EXPECT_FLOAT_EQ(run.Ray.Residual, 0);
  EXPECT_FLOAT_EQ(run.Ray.PathLength, 0.5F);
}

TEST(CurvedStartIteration, FallsBackToTheFirstIterationOutsideTheRun) {
  const struct {
    bool curved;
    int32_t start, maxIterations, expected;
  } cases[] = {{false, 3, 10, 0}, {true, 3, 10, 3}, {true, 10, 10, 10}, {true, 11, 10, 1}, {true, 0, 10, 1},
               {true, -2, 10, 1}};
  for (const auto& c : cases) {
    TTomographyRecord p{};
    p.CurvedRay = c.curved ? 1 : 0;
    p.StartCurvedRay = c.start;
    EXPECT_EQ(CurvedStartIteration(p, c.maxIterations), c.expected) << c.start;
  }
}

class Tomography2DCurvedTest : public testing::Tomography2DRunTest {};

TEST(CurvedMisfitRestart, TheFirstCurvedIterationBecomesBestAndTheStraightMisfitsComeBack) {
  TomographyRun run = testing::MakeTomographyRun(2, 2, 1);
  CurvedRayContext context;
  context.StartIteration = 3;
  run.Statistics.Misfit[1] = 7;
  run.Statistics.Misfit[2] = 2;
  run.Statistics.Misfit[3] = 4;
  run.Iteration = 3;
  SaveStraightMisfits(run, context);
  EXPECT_EQ(run.Statistics.Misfit[1], 5);
  EXPECT_EQ(run.Statistics.Misfit[2], 5);
  EXPECT_EQ(run.Statistics.Misfit[3], 4);
  FindBestIteration(run.Statistics, run.Iteration);
  EXPECT_EQ(run.Statistics.BestIteration[3], 3);
  RestoreStraightMisfits(run, context);
  EXPECT_EQ(run.Statistics.Misfit[1], 7);
  EXPECT_EQ(run.Statistics.Misfit[2], 2);
  EXPECT_EQ(run.Statistics.Misfit[3], 4);
}

// Two surface shots at both ends of a 21 x 11 grid of spacing 1 over a layer three times faster
// from node row 4 down; measured times are those of the direct wave.
TEST_F(Tomography2DCurvedTest, AFastLowerLayerGivesEarlierArrivalsThanStraightRays) {
  TomographyRun run = testing::MakeTomographyRun(21, 11, 1, 10);
  for (int32_t i = 1; i <= 21; ++i) {
    for (int32_t k = 4; k <= 11; ++k) run.Slowness(i, k) = 1.0F / 3;
  }
  run.DataClassSigma[1] = 0.1F;
  run.DataClassCount = 1;
  TomographyInputFiles files;
  for (const int32_t source : {0, 20}) {
    for (int32_t x = 0; x <= 20; ++x) {
      if (x == source) continue;
      const std::string line = DataLine(std::abs(x - source), source, 0, x, 0);
      files.DataLines.push_back(line.substr(0, line.find('\r')));
    }
  }
  run.ShotStart = {0, 1, 21};
  run.ShotCount = 2;
  CurvedRayContext context;
  InitRayParameters(context.Record);
  SetupCurvedRayParameters(run.Parameters, context.Record);
  context.TopographyIndex.assign(22, 0);
  context.SecondCoordinate = 1;
  ASSERT_TRUE(RunCurvedPass(run, files, context, false, {}));
  EXPECT_EQ(run.RayCounter, 40);
  EXPECT_EQ(run.Statistics.RayCount[1], 40);
  // The head wave reaches 20 m after about 12.3 ms instead of 20 ms.
  EXPECT_GT(run.Statistics.ResidualSum[1] / 40, 2.0);
  const double directResidualSum = [&] {
    TomographyRun straight = testing::MakeTomographyRun(21, 11, 1, 10);
    straight.Slowness = run.Slowness;
    straight.DataClassSigma = run.DataClassSigma;
    straight.DataClassCount = 1;
    std::string errorText;
    files.NextDataLine = 0;
    while (ReadTravelTimeLine(straight, files, 1, errorText)) {
      TraceStraightRay(straight);
      StraightRayResidual(straight);
    }
    return straight.Statistics.AbsResidualSum[1];
  }();
  EXPECT_LT(directResidualSum, 1e-3) << "straight rays stay in the slow top layer";
  EXPECT_GT(run.Statistics.Misfit[1], 0);
}

constexpr int32_t kNx = testing::CrossholeNx, kNz = testing::CrossholeNz;
const testing::Velocity2D& SlowBlock = testing::SlowBlock2D;

TEST_F(Tomography2DCurvedTest, CurvedRaysFindTheSlowBlockAndWriteTheFinalRays) {
  TTomographyRecord p = Parameters(kNx, kNz, 1, Uniform2D1000);
  p.CurvedRay = 1;
  WriteCrossholeRays(kNx, kNz, 1, SlowBlock);
  bool error = true;
  const std::vector<std::string> memo = Run(p, error);
  EXPECT_FALSE(error);
  EXPECT_TRUE(prompter_.MessageTexts().empty());
  EXPECT_EQ(memo.at(2), "8 iterations");
  EXPECT_GE(testing::CrossholeBlockSlowness(FinalVelocities()), 1.125);
  const int32_t best = ReportBestIteration();
  EXPECT_GT(best, 1);
  EXPECT_LT(ReportMisfit(best), 0.1 * ReportMisfit(1));
  // The final pass leaves the picks and rays of the last shot through the final model.
  EXPECT_TRUE(platform::FileExists(CalculatedPickFilePath("dummy_tomo", 0)));
  EXPECT_TRUE(platform::FileExists(RayFilePath("dummy_tomo")));
  EXPECT_EQ(ray_.OutputName, "dummy_tomo");
}

TEST_F(Tomography2DCurvedTest, StraightMisfitsBeforeTheFirstCurvedIterationAreReported) {
  TTomographyRecord p = Parameters(kNx, kNz, 1, Uniform2D1000);
  p.CurvedRay = 1;
  p.StartCurvedRay = 3;
  p.MaxIterations = 4;
  WriteCrossholeRays(kNx, kNz, 1, SlowBlock);
  bool error = true;
  Run(p, error);
  ASSERT_FALSE(error);
  const double curved[] = {ReportMisfit(1), ReportMisfit(2), ReportMisfit(3)};
  EXPECT_GE(ReportBestIteration(), 3) << "the first curved iteration competes only with curved ones";

  // The same data, now sorted into shots, with straight rays only.
  p = Parameters(kNx, kNz, 1, Uniform2D1000);
  p.MaxIterations = 2;
  Run(p, error);
  ASSERT_FALSE(error);
  EXPECT_EQ(curved[0], ReportMisfit(1));
  EXPECT_EQ(curved[1], ReportMisfit(2));
}

TEST_F(Tomography2DCurvedTest, TooManyRaysOrASingleShotEndTheRun) {
  TTomographyRecord p = Parameters(6, 4, 1, Uniform2D1000);
  p.CurvedRay = 1;
  const std::string line = DataLine(5, 0, 0, 5, 0);
  std::string many;
  for (int32_t m = 0; m <= MaxCurvedTomographyRays; ++m) many += line;
  const struct {
    std::string data;
    std::string message;
  } cases[] = {
      {many, "max ray number restricted to 50000"},
      {line + DataLine(5, 0, 0, 5, 1), "error - curved ray not allowed if only one shot is present"},
  };
  for (const auto& c : cases) {
    prompter_.Clear();
    WriteData(c.data);
    platform::RecordingProgress progress;
    platform::ScopedProgress installed(progress);
    bool error = true;
    EXPECT_TRUE(Run(p, error).empty()) << c.message;
    EXPECT_FALSE(error) << c.message;
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_FALSE(progress.Running());
    EXPECT_FALSE(platform::FileExists(ModelPath("FINAL.INF")));
  }
}

}  // namespace
}  // namespace modelling
