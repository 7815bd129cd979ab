// The model update of the 2D tomography: the SIRT step of one ray, the step back after a worse
// iteration, the change and velocity limits, the smoothing and the fill of cells without rays.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "modelling/TomographyRays.h"
#include "modelling/TomographyUpdate.h"
#include "modelling/tests/ModelProjectFixture.h"
#include "modelling/tests/TomographyRunFixture.h"

namespace modelling {
namespace {

using testing::MakeTomographyRun;
using testing::SetRay;

TEST(TomographyUpdateTest, OneRayChangesItsCellsByResidualPerLengthAndAWorseIterationStepsBack) {
  TomographyRun run = MakeTomographyRun(12, 6, 0.5F);
  SetRay(run, 1.3F, 3.0F, 10.6F, 3.4F, 5.0F, 0.04F);
  TraceStraightRay(run);
  ASSERT_TRUE(StraightRayResidual(run));
  RayPathLength(run);
  BackProjectResidual(run);
  BackProjectWeight(run);
  const double rPerL = run.Ray.Residual / run.Ray.PathLength;
  ASSERT_GT(rPerL, 0.0);
  UpdateModel(run, true);
  for (int32_t m = 0; m < run.SegmentCount; ++m) {
    const TomographySegment& s = run.Segments[static_cast<std::size_t>(m)];
    EXPECT_NEAR(run.Slowness(s.X, s.Z), 1 + rPerL, 1e-6);
    EXPECT_NEAR(run.Step(s.X, s.Z), rPerL, 1e-6);
  }
  EXPECT_EQ(run.Slowness(1, 1), 1.0F);  // no ray, no change
  EXPECT_EQ(run.BestSlowness(2, 3), 1.0F);

  // A worse iteration: a raised cell steps from the best model by its step times ModelChangeB,
  // a lowered one only by 1e-20 times ModelChangeB.
  run.Step(1, 1) = -0.1F;
  const float raisedStep = run.Step(2, 3);
  UpdateModel(run, false);
  EXPECT_FLOAT_EQ(run.Slowness(2, 3), 1 + raisedStep * 0.5F);
  EXPECT_FLOAT_EQ(run.Step(2, 3), raisedStep * 0.5F);
  EXPECT_EQ(run.Step(1, 1), 1e-20F * 0.5F);
  EXPECT_EQ(run.Slowness(1, 1), 1.0F + 1e-20F * 0.5F);
}

TEST(TomographyUpdateTest, ChangeAndVelocityLimits) {
  const SlownessBounds none{};
  struct Case {
    float s, limit;
    float expected;
  };
  for (const Case& c : std::vector<Case>{{3.0F, 0, 1.0F},  // limit 0 pins to the reference
                                         {0.2F, 0, 1.0F},
                                         {3.0F, 50, 2.0F},   // 1 / (1 - 0.5)
                                         {0.2F, 50, 1 / 1.5F},
                                         {30.0F, 100, 30.0F},  // 100: only the lower bound
                                         {0.2F, 100, 0.5F},
                                         {1.2F, 50, 1.2F}}) {
    EXPECT_FLOAT_EQ(LimitSlowness(c.s, 1.0F, c.limit, none), c.expected) << c.s << " " << c.limit;
  }
  TTomographyRecord p{};
  EXPECT_EQ(TomographySlownessBounds(p).Min, 0.0F);  // MaxVelocity and MinVelocity 0: no bounds
  EXPECT_FLOAT_EQ(LimitSlowness(1e6F, 1.0F, 1000, TomographySlownessBounds(p)), 1e6F);
  EXPECT_FLOAT_EQ(LimitSlowness(0.002F, 1.0F, 1000, TomographySlownessBounds(p)), 1 / 11.0F);
  p.MaxVelocity = 0.2F;  // m/ns: slowness at least 5
  p.MinVelocity = 0.05F; // slowness at most 20
  const SlownessBounds radar = TomographySlownessBounds(p);
  EXPECT_FLOAT_EQ(LimitSlowness(1.0F, 10.0F, 100, radar), 5.0F);
  EXPECT_FLOAT_EQ(LimitSlowness(30.0F, 10.0F, 100, radar), 20.0F);
  p.ModelType = 10;
  p.MaxVelocity = 2000;  // m/s, slowness in ms/m
  EXPECT_FLOAT_EQ(TomographySlownessBounds(p).Min, 0.5F);

  // A fixed cell keeps its slowness and its step.
  TomographyRun run = MakeTomographyRun(3, 3, 1.0F);
  run.ChangeLimit(2, 2) = -1;
  run.Step(2, 2) = 0.25F;
  run.UpdateSum.Fill(1.0F);
  run.Coverage.Fill(10.0F);
  UpdateModel(run, true);
  EXPECT_EQ(run.Slowness(2, 2), 1.0F);
  EXPECT_EQ(run.Step(2, 2), 0.25F);
  EXPECT_FLOAT_EQ(run.Slowness(1, 1), 1.1F);
}

// Slowness of column i, node k: 10 i + k.
void NumberCells(TomographyRun& run) {
  for (int32_t i = 1; i <= run.Nx; ++i) {
    for (int32_t k = 1; k <= run.Nz; ++k) run.Slowness(i, k) = static_cast<float>(10 * i + k);
  }
}

TEST(TomographyUpdateTest, SmoothingAveragesTheBoxBelowTheTopography) {
  TomographyRun run = MakeTomographyRun(5, 4, 1.0F);
  NumberCells(run);
  const TomographyCellArray before = run.Slowness;
  run.Parameters.AverageX = 1;
  run.Parameters.AverageZ = 1;
  SmoothModel(run);
  for (int32_t i = 1; i <= 5; ++i) {
    for (int32_t k = 1; k <= 4; ++k) EXPECT_EQ(run.Slowness(i, k), before(i, k));
  }
  run.Parameters.AverageX = 3;
  run.Parameters.AverageZ = 0;
  run.TopographyIndex[3] = 2;  // nodes 1 and 2 of column 3 are air
  SmoothModel(run);
  EXPECT_FLOAT_EQ(run.Slowness(2, 4), (14 + 24 + 34) / 3.0F);
  EXPECT_FLOAT_EQ(run.Slowness(1, 3), (13 + 23) / 2.0F);
  EXPECT_FLOAT_EQ(run.Slowness(2, 2), (12 + 22) / 2.0F);  // the air cell of column 3 does not count
  EXPECT_EQ(run.Slowness(3, 2), before(3, 2));           // nor is it smoothed
  EXPECT_FLOAT_EQ(run.Slowness(3, 3), (23 + 33 + 43) / 3.0F);
}

using TomographyFillTest = testing::ModelProjectTest;

TEST_F(TomographyFillTest, CellsWithoutRaysTakeTheirCoveredNeighboursButNotInTheAirOrTheLastColumn) {
  TomographyRun run = MakeTomographyRun(6, 3, 1.0F);
  run.ChangeLimit.Fill(1000.0F);
  NumberCells(run);
  // Nothing covered: the model stays.
  EXPECT_FALSE(FillNoRayArea(run));
  EXPECT_EQ(prompter_.LastMessageText(), "all values are zero");
  EXPECT_EQ(run.Slowness(1, 1), 11.0F);

  // Row 2 is covered; row 1 of column 4 is air.
  for (int32_t i = 1; i <= 6; ++i) run.Coverage(i, 2) = 2.0F;
  run.TopographyIndex[4] = 1;
  ASSERT_TRUE(FillNoRayArea(run));
  // Column 1 row 1: window h = 1 covers columns 1..2, rows 1..2: the covered 12 and 22.
  EXPECT_FLOAT_EQ(run.Slowness(1, 1), (12 + 22) / 2.0F);
  EXPECT_FLOAT_EQ(run.Slowness(3, 3), (22 + 32 + 42) / 3.0F);
  EXPECT_EQ(run.Slowness(4, 1), 41.0F);  // air
  EXPECT_EQ(run.Slowness(6, 1), 61.0F);  // the last column is never filled
  EXPECT_EQ(run.Slowness(2, 2), 22.0F);  // covered
}

}  // namespace
}  // namespace modelling
