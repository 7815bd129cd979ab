// Straight rays of the 3D tomography through the cells, the pass over all rays with its sums, and
// the model update, smoothing and fill.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "modelling/Tomography3DInputs.h"
#include "modelling/Tomography3DRays.h"
#include "modelling/Tomography3DUpdate.h"
#include "modelling/tests/Tomography3DFixture.h"

namespace modelling {
namespace {

using testing::ExactCellPieces;
using testing::MakeTomography3DRun;

std::vector<Tomography3DSegment> Trace3D(Tomography3DPoint s, Tomography3DPoint r, float d = 2) {
  std::vector<Tomography3DSegment> segments;
  TraceStraightRay3D(s, r, d, 8 * 30, segments);
  return segments;
}

struct ExpectedSegment {
  int32_t X, Y, Z;
  double Length;
};

TEST(Tomography3DRays, CrossTheCellsOfTheirPathWithTheirLengths) {
  const double r3 = std::sqrt(3.0);
  const double r2 = std::sqrt(2.0);
  struct Case {
    const char* name;
    Tomography3DPoint s, r;
    std::vector<ExpectedSegment> cells;
  } cases[] = {
      {"along x only", {1, 2, 3}, {4, 2, 3}, {{1, 2, 3, 1}, {2, 2, 3, 2}, {3, 2, 3, 2}, {4, 2, 3, 1}}},
      {"along z backwards", {2, 2, 4}, {2, 2, 2}, {{2, 2, 4, 1}, {2, 2, 3, 2}, {2, 2, 2, 1}}},
      {"through cell corners", {1, 1, 1}, {3, 3, 3}, {{1, 1, 1, r3}, {2, 2, 2, 2 * r3}, {3, 3, 3, r3}}},
      {"through a cell edge", {1, 1, 2}, {2, 2, 2}, {{1, 1, 2, r2}, {2, 2, 2, r2}}},
      {"source and receiver in one cell", {1.2, 1.1, 1.3}, {0.8, 1.4, 1.0}, {{1, 1, 1, 2 * std::sqrt(0.34)}}},
      {"start on a face, cell ahead", {1.5, 1, 1}, {3, 1, 1}, {{2, 1, 1, 2}, {3, 1, 1, 1}}},
      {"start on a face, cell behind", {2.5, 1, 1}, {3.2, 1, 1}, {{2, 1, 1, 0}, {3, 1, 1, 1.4}}},
      {"start on a face going back", {1.5, 1, 1}, {0.8, 1, 1}, {{2, 1, 1, 0}, {1, 1, 1, 1.4}}},
  };
  for (const Case& c : cases) {
    const std::vector<Tomography3DSegment> segments = Trace3D(c.s, c.r);
    ASSERT_EQ(segments.size(), c.cells.size()) << c.name;
    for (std::size_t m = 0; m < segments.size(); ++m) {
      const Tomography3DSegment& s = segments[m];
      EXPECT_EQ(std::vector<int32_t>({s.X, s.Y, s.Z}),
                std::vector<int32_t>({c.cells[m].X, c.cells[m].Y, c.cells[m].Z}))
          << c.name << " segment " << m;
      EXPECT_NEAR(s.Length, c.cells[m].Length, 1e-5) << c.name << " segment " << m;
    }
  }
}

TEST(Tomography3DRays, AgreeWithAnExactCellIntersection) {
  std::mt19937 random(161);
  std::uniform_real_distribution<double> coordinate(0.55, 12.45);
  const float d = 2.5F;
  for (int ray = 0; ray < 300; ++ray) {
    const std::array<double, 3> s{coordinate(random), coordinate(random), coordinate(random)};
    std::array<double, 3> r{coordinate(random), coordinate(random), coordinate(random)};
    if (ray % 3 == 0) r[1] = s[1];  // some rays lie in a plane of the grid
    const std::vector<Tomography3DSegment> segments = Trace3D({s[0], s[1], s[2]}, {r[0], r[1], r[2]}, d);
    const std::vector<testing::ExactCellPiece> pieces = ExactCellPieces(s, r, d);
    ASSERT_EQ(segments.size(), pieces.size()) << "ray " << ray;
    for (std::size_t m = 0; m < pieces.size(); ++m) {
      EXPECT_EQ(std::vector<int32_t>({segments[m].X, segments[m].Y, segments[m].Z}),
                std::vector<int32_t>(pieces[m].Cell.begin(), pieces[m].Cell.end()))
          << "ray " << ray << " segment " << m;
      EXPECT_NEAR(segments[m].Length, pieces[m].Length, 1e-5 * d) << "ray " << ray << " segment " << m;
    }
  }
}

TEST(Tomography3DRays, AOneRayUpdateChangesItsCellsByTheResidualOverTheRayLength) {
  Tomography3DRun run = MakeTomography3DRun(4, 3, 3, 2);
  // Along x through (1..4, 2, 2): 6 m of slowness 1, measured 9 ms, so r = 3 and r / L = 0.5.
  run.Rays = {{9, 4, {1, 2, 2}, {4, 2, 2}}};
  const Tomography3DPassResult pass = RunTomography3DPass(run, run.Rays, {});
  EXPECT_EQ(pass.Rays, 1);
  EXPECT_FLOAT_EQ(run.RayLength[0], 6);
  const TomographyStatistics& st = run.Statistics;
  EXPECT_EQ(st.RayCount[1], 1);
  EXPECT_DOUBLE_EQ(st.Misfit[1], 9.0 / 4);
  EXPECT_DOUBLE_EQ(st.SquaredResidualSum[1], 9);
  EXPECT_FLOAT_EQ(run.Coverage(2, 2, 2), 2.0F / 4);
  UpdateModel3D(run, true);
  for (int32_t i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(run.Slowness(i, 2, 2), 1.5F) << i;
  EXPECT_FLOAT_EQ(run.Slowness(2, 1, 2), 1);
  EXPECT_FLOAT_EQ(run.Step(2, 2, 2), 0.5F);

  // A ray crossing a cell of slowness 0 is left out of the pass, wherever it lies.
  run.Iteration = 2;
  run.Slowness(3, 1, 1) = 0;
  run.Rays.push_back({5, 1, {3, 1, 1}, {3, 3, 1}});
  RunTomography3DPass(run, run.Rays, {});
  EXPECT_EQ(run.Statistics.RayCount[2], 1);
}

TEST(Tomography3DUpdate, KeepsEachCellWithinItsClassAndStepsBackFromTheBestModel) {
  Tomography3DRun run = MakeTomography3DRun(5, 1, 1, 1);
  std::fill(run.Coverage.Values().begin(), run.Coverage.Values().end(), 1.0F);
  const float ups[] = {0.3F, 4.0F, 4.0F, -0.3F, -0.9F};
  const float limits[] = {-1, 0, 100, 50, 50};
  for (int32_t i = 1; i <= 5; ++i) {
    run.UpdateSum(i, 1, 1) = ups[i - 1];
    run.ChangeLimit(i, 1, 1) = limits[i - 1];
  }
  UpdateModel3D(run, true);
  // Fixed; pinned; no upper bound at 100 %; lowered within 50 %; at most 50 % faster.
  const float expected[] = {1, 1, 5, 0.7F, 1 / 1.5F};
  for (int32_t i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(run.Slowness(i, 1, 1), expected[i - 1]) << i;

  // The next iteration is worse: each cell steps from the best model by its last step times
  // ModelChangeB, a lowering step only by 1e-20 times ModelChangeB; the fixed cell stays.
  UpdateModel3D(run, false);
  EXPECT_FLOAT_EQ(run.Slowness(1, 1, 1), 1);
  EXPECT_FLOAT_EQ(run.Slowness(4, 1, 1), 1 + 1e-20F * 0.5F);
  EXPECT_FLOAT_EQ(run.Step(4, 1, 1), 1e-20F * 0.5F);
  EXPECT_FLOAT_EQ(run.Step(3, 1, 1), 2.0F);

  // Velocity limits: 1250 m/s at most is a slowness of at least 0.8.
  run.Parameters.MaxVelocity = 1250;
  run.Slowness(4, 1, 1) = 1;
  UpdateModel3D(run, true);
  EXPECT_FLOAT_EQ(run.Slowness(4, 1, 1), 0.8F);
}

TEST(Tomography3DUpdate, SmoothingAveragesOnlyTheDirectionsOfWindowsAboveOne) {
  Tomography3DRun run = MakeTomography3DRun(3, 3, 3, 1);
  run.ChangeLimit(2, 2, 2) = -1;  // fixed cells are smoothed too
  for (int32_t i = 1; i <= 3; ++i) {
    for (int32_t j = 1; j <= 3; ++j) {
      for (int32_t k = 1; k <= 3; ++k) run.Slowness(i, j, k) = static_cast<float>(100 * i + 10 * j + k);
    }
  }
  const std::vector<float> before = run.Slowness.Values();
  run.Parameters.AverageX = 1;
  run.Parameters.AverageZ = 3;  // z only: the mean over k +- 1
  SmoothModel3D(run);
  EXPECT_FLOAT_EQ(run.Slowness(2, 2, 2), 222);
  EXPECT_FLOAT_EQ(run.Slowness(1, 3, 1), 131.5F);
  EXPECT_FLOAT_EQ(run.Slowness(3, 1, 3), 312.5F);

  run.Slowness.Values() = before;
  run.Parameters.AverageX = 3;  // x and y
  run.Parameters.AverageZ = 0;
  SmoothModel3D(run);
  EXPECT_FLOAT_EQ(run.Slowness(1, 1, 3), 168);  // x 1..2, y 1..2
  EXPECT_FLOAT_EQ(run.Slowness(2, 2, 1), 221);

  run.Slowness.Values() = before;
  run.Parameters.AverageX = 0;
  SmoothModel3D(run);
  EXPECT_EQ(run.Slowness.Values(), before);
}

TEST(Tomography3DUpdate, TheFillTakesTheCoverageWeightedMeanAndCountsFilledCellsAsCovered) {
  Tomography3DRun run = MakeTomography3DRun(4, 1, 1, 5);
  run.MeanVariance = 1;  // a full crossing is d / MeanVariance = 5, a tenth 0.5
  const float coverage[] = {10, 0.5F, 0.51F, 0};
  const float slowness[] = {2, 9, 3, 9};
  for (int32_t i = 1; i <= 4; ++i) {
    run.Coverage(i, 1, 1) = coverage[i - 1];
    run.BestSlowness(i, 1, 1) = slowness[i - 1];
  }
  run.ChangeLimit(2, 1, 1) = 100;
  run.ChangeLimit(4, 1, 1) = 100;
  TakeBestModel3D(run);
  FillNoRayArea3D(run);
  // Cell 2, at exactly a tenth of a crossing, is filled from its cube x 1..3. Cell 3 is covered.
  // Cell 4 needs the cube x 2..4, where the filled cell 2 counts a full crossing.
  const double second = (10 * 2 + 0.5 * 9 + 0.51 * 3) / 11.01;
  EXPECT_NEAR(run.Slowness(2, 1, 1), second, 1e-5);
  EXPECT_FLOAT_EQ(run.Slowness(3, 1, 1), 3);
  EXPECT_NEAR(run.Slowness(4, 1, 1), (5 * second + 0.51 * 3) / 5.51, 1e-5);
  EXPECT_FLOAT_EQ(run.UpdateSum(4, 1, 1), 5);

  // A grid without any ray: the cube grows to the whole grid and stops there with a mean of 0,
  // which the class limit raises to the reference.
  Tomography3DRun empty = MakeTomography3DRun(3, 3, 3, 1);
  empty.ChangeLimit(2, 2, 2) = 10;
  TakeBestModel3D(empty);
  FillNoRayArea3D(empty);
  EXPECT_FLOAT_EQ(empty.Slowness(2, 2, 2), 1 / 1.1F);
}

// Rays between random points of a 12-node cube with random times.
std::vector<Tomography3DRay> RandomRays3D(int count) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> at(0.6, 12.4);
  std::uniform_real_distribution<float> time(5, 40);
  std::vector<Tomography3DRay> rays(static_cast<std::size_t>(count));
  for (Tomography3DRay& ray : rays) ray = {time(random), 0.25F, {at(random), at(random), at(random)}, {at(random), at(random), at(random)}};
  return rays;
}

TEST(Tomography3DPass, RaysTracedOnAllCoresGiveTheModelOfOneThread) {
  const std::vector<Tomography3DRay> rays = RandomRays3D(40000);
  std::vector<float> models[2];
  std::vector<double> misfits[2];
  const int threads[2] = {1, 4};
  for (int t = 0; t < 2; ++t) {
    Tomography3DRun run = MakeTomography3DRun(12, 12, 12, 1);
    for (run.Iteration = 1; run.Iteration <= 3; ++run.Iteration) {
      RunTomography3DPass(run, rays, {}, threads[t]);
      UpdateModel3D(run, true);
      misfits[t].push_back(run.Statistics.Misfit[static_cast<std::size_t>(run.Iteration)]);
    }
    models[t] = run.Slowness.Values();
  }
  EXPECT_EQ(misfits[0], misfits[1]);
  ASSERT_EQ(models[0].size(), models[1].size());
  EXPECT_EQ(std::memcmp(models[0].data(), models[1].data(), models[0].size() * sizeof(float)), 0);
}

TEST(Tomography3DPass, RaysReadOnceGiveTheMisfitsOfRaysReadEveryIteration) {
  std::vector<std::string> lines;
  for (const Tomography3DRay& ray : RandomRays3D(500)) {
    lines.push_back(std::to_string(ray.Time) + " 1 " + std::to_string(ray.Source.X - 1) + " " +
                    std::to_string(ray.Source.Y - 1) + " " + std::to_string(ray.Source.Z - 1) + " " +
                    std::to_string(ray.Receiver.X - 1) + " " + std::to_string(ray.Receiver.Y - 1) + " " +
                    std::to_string(ray.Receiver.Z - 1));
  }
  const auto parse = [&lines](const Tomography3DRun& run) {
    std::vector<Tomography3DRay> rays;
    for (const std::string& line : lines) {
      Tomography3DRay ray;
      std::string errorText;
      EXPECT_TRUE(ParseTomography3DLine(run, line, ray, errorText)) << line;
      rays.push_back(ray);
    }
    return rays;
  };
  std::vector<double> misfits[2];
  for (int route = 0; route < 2; ++route) {
    Tomography3DRun run = MakeTomography3DRun(12, 12, 12, 1);
    run.DataClassCount = 1;
    run.DataClassSigma[1] = 0.5F;
    const std::vector<Tomography3DRay> once = parse(run);
    for (run.Iteration = 1; run.Iteration <= 3; ++run.Iteration) {
      RunTomography3DPass(run, route == 0 ? once : parse(run), {});
      UpdateModel3D(run, true);
      misfits[route].push_back(run.Statistics.Misfit[static_cast<std::size_t>(run.Iteration)]);
    }
  }
  EXPECT_GT(misfits[0][0], misfits[0][2]);
  EXPECT_EQ(misfits[0], misfits[1]);
}

}  // namespace
}  // namespace modelling
