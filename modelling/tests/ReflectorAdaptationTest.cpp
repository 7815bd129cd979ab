// One step of the reflector adaptation: which travel-time pairs correct which reflection point,
// how gaps are filled, smoothed and thinned, and the report's blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "modelling/ModelRecord.h"
#include "modelling/ReflectorAdaptation.h"
#include "platform/testing/TempFolder.h"

namespace modelling {
namespace {

// Reflection points at columns 1..n - 1 (x = column - 1 with d = 1) and row `row`.
std::vector<GridNode> FlatTable(int32_t n, int32_t row) {
  // Entry 0 is a filler, since the reflection points start at entry 1. A table of n entries thus
  // gives n - 1 positions, and position i, counted from 0, belongs to entry i + 1.
  std::vector<GridNode> table(1);
  for (int32_t c = 1; c < n; ++c) table.push_back({c, row});
  return table;
}

picks::LineGraphValueRecord Pick(double sourceX, double receiverX, double time) {
  // The braces set all other fields to zero, so both y coordinates are 0 and matching is decided
  // by x.
  picks::LineGraphValueRecord p{};
  p.SourceX = sourceX;
  p.ReceiverX = receiverX;
  p.Time = time;
  return p;
}

struct Times {
  picks::TotalLineGraphRecord data, calculated;
  // The view points into this object and takes the counts at the moment of the call. Fill both
  // pick lists first, call it again after a change, and keep the object alive as long as the view
  // is used.
  AdaptationTravelTimes View() const {
    return {&data, static_cast<int32_t>(data.LineGraphValues.size()), &calculated,
            static_cast<int32_t>(calculated.LineGraphValues.size()), 0};
  }
};

// Traced for the first case: the times differ by 2 ms, which at 1000 m/s is 2 m of path there and
// back, so 1 m of depth. Times the sine 0.9806 this moves the point from 10 to about 10.98. The
// sign follows data minus calculated, so 18 against 20 gives about 9.02.
TEST(ReflectorAdaptationTest, APairCorrectsThePointNearestToItsMidpointBySineTimesHalfTheDepthOfItsDifference) {
  // Points at x 0..9, depth 10, velocity 1000 m/s; the pair 2 -> 6 has its midpoint at x 4.
  const ReflectorPositions positions = ReflectorPositionsOf(FlatTable(11, 11), 0, 0, 1);
  const std::vector<float> velocities(10, 1000.0F);
  struct Case {
    const char* name;
    std::vector<picks::LineGraphValueRecord> data, calculated;
    std::vector<int32_t> coverageAt4;
    // A 0 here means that the depth is not compared and the coverage alone decides the case.
    float depthAt4;
  };
  // Depth over the length of the ray from source to reflection point: the half offset is 2, so 10
  // / sqrt(10² + 2²) = 0.9806.
  const double sine = 10 / std::sqrt(100.0 + 4.0);
  // With h = 0.5 a source at 2.4 still matches one at 2, which is what makes "matched twice" count
  // two pairs for one data pick. In "zero offset" the pick at 4.4 would match as well, so a
  // coverage of 0 shows that the search ended at the first match.
  const std::vector<Case> cases{
      {"later data move down", {Pick(2, 6, 22)}, {Pick(2, 6, 20)}, {1}, static_cast<float>(10 + sine * 0.5 * 2)},
      {"earlier data move up", {Pick(2, 6, 18)}, {Pick(2, 6, 20)}, {1}, static_cast<float>(10 - sine * 0.5 * 2)},
      // Source x = receiver x matches, adds nothing, and the second data pick is not tried.
      {"zero offset", {Pick(4, 4, 30), Pick(4, 4.4, 30)}, {Pick(4, 4, 20)}, {0}, 0},
      // One data pick matched by two calculated ones counts twice.
      {"matched twice", {Pick(2, 6, 22)}, {Pick(2, 6, 20), Pick(2.4, 6, 20)}, {2}, 0},
      {"midpoint too far", {Pick(2, 7, 22)}, {Pick(2, 7, 20)}, {0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Times times;
    times.data.LineGraphValues = c.data;
    times.calculated.LineGraphValues = c.calculated;
    // The pair 2 -> 7 has its midpoint at 4.5, exactly 0.5 from the points at 4 and 5. Under 0.5
    // it would still reach one of them, as the block after the loop shows, so this case needs the
    // smaller h.
    const float h = c.name == std::string("midpoint too far") ? 0.4F : 0.5F;
    const ReflectorCorrections corrections = CorrectReflectorDepths(positions, velocities, times.View(), h, 1);
    EXPECT_EQ(corrections.Coverage[4], c.coverageAt4.front());
    if (c.depthAt4 != 0) {
      EXPECT_NEAR(corrections.Adapted[4], c.depthAt4, 1e-5);
    }
  }
  // Half corrections and the midpoint 4.5 lying between 4 and 5: the first one wins.
  Times times;
  times.data.LineGraphValues = {Pick(2, 7, 22)};
  times.calculated.LineGraphValues = {Pick(2, 7, 20)};
  const ReflectorCorrections half = CorrectReflectorDepths(positions, velocities, times.View(), 0.5F, 2);
  EXPECT_EQ(half.Coverage[4], 1);
  EXPECT_EQ(half.Coverage[5], 0);
  // The half offset is now 2.5, hence 6.25 under the root and a sine of about 0.970. The 1 m
  // correction is then divided by the last argument, 2, which leaves a depth of about 10.485.
  EXPECT_NEAR(half.Adapted[4], 10 + 10 / std::sqrt(100 + 6.25) * 0.5 * 2 / 2, 1e-5);
}

TEST(ReflectorAdaptationTest, UncoveredRunsTakeTheNeighbourAtTheEndsAndAreInterpolatedBetween) {
  const std::vector<float> x{0, 1, 2, 3, 4, 5, 6};
  // Coverage decides which depths are real: the zeros in the depth list stand at uncovered
  // positions and must all be replaced, while 10 and 13 stay as they are.
  const std::vector<int32_t> coverage{0, 1, 0, 0, 1, 0, 0};
  std::vector<float> adapted{0, 10, 0, 0, 13, 0, 0};
  ASSERT_TRUE(FillUncoveredDepths(x, coverage, adapted));
  // The inner run 2..3 over X(4) - X(2) = 2: its first position takes the depth before it.
  EXPECT_EQ(adapted, (std::vector<float>{10, 10, 10, 11.5F, 13, 13, 13}));

  // With no covered position there is no depth to spread, so the call reports false and leaves the
  // list untouched.
  std::vector<float> none{1, 2};
  EXPECT_FALSE(FillUncoveredDepths(std::vector<float>{0, 1}, std::vector<int32_t>{0, 0}, none));
  EXPECT_EQ(none, (std::vector<float>{1, 2}));
}

TEST(ReflectorAdaptationTest, SmoothingWidensEvery250PointsAndThinningKeepsTheLayerWithin250Points) {
  EXPECT_EQ(ReflectorSmoothingWidth(249), 1);
  EXPECT_EQ(ReflectorSmoothingWidth(250), 2);
  EXPECT_EQ(SmoothReflectorDepths(std::vector<float>{1, 2, 6}, 1), (std::vector<float>{1, 2, 6}));
  // At the ends the window of three is cut to the values that exist, and the mean is taken over
  // those: (1 + 2) / 2 = 1.5, (1 + 2 + 6) / 3 = 3 and (2 + 6) / 2 = 4.
  EXPECT_EQ(SmoothReflectorDepths(std::vector<float>{1, 2, 6}, 3), (std::vector<float>{1.5F, 3, 4}));

  // The sizes lie on both sides of the first thinning. 248 entries give 247 points at step 1; 249
  // entries keep j = 2, 4 to 248, which is 124 points; 600 entries keep j = 3, 6 to 600, which is
  // 200 points.
  for (const auto& [n, points] : std::vector<std::pair<int32_t, int32_t>>{{248, 247}, {249, 124}, {600, 200}}) {
    SCOPED_TRACE(n);
    auto model = std::make_unique<TModelRecord>();
    TLayerRecord& layer = model->Layers[2];
    layer.NumberOfPoints = 2;
    // The model values are set at point 1 alone, so finding them at every written point shows that
    // they are copied from there. The spare value at point 5 must survive, which means points are
    // updated in place and not cleared first.
    layer.Points[1].Par[1] = 1500;
    layer.Points[1].Grad[2] = 0.5F;
    layer.Points[5].PointSpare[0] = 7;
    const ReflectorPositions positions = ReflectorPositionsOf(FlatTable(n, 3), 0, 0, 1);
    const std::vector<float> depths(positions.X.size(), 4.0F);
    WriteReflectorPoints(*model, 2, positions, depths, 3.5F);
    ASSERT_EQ(layer.NumberOfPoints, points);
    const int32_t step = ReflectorThinningStep(n);
    for (int32_t i = 1; i <= points; ++i) {
      // Point i is table entry j, the i-th of 2..n divisible by the step, at x = j - 2.
      const int32_t j = step == 1 ? i + 1 : i * step;
      EXPECT_EQ(layer.Points[i].X, static_cast<float>(j - 2)) << i;
      EXPECT_EQ(layer.Points[i].Z, 3.5F) << "limited to the bottom";
      EXPECT_EQ(layer.Points[i].Par[1], 1500);
      EXPECT_EQ(layer.Points[i].Grad[2], 0.5F);
    }
    EXPECT_EQ(layer.Points[5].PointSpare[0], 7);
  }
}

// The raster has one node more than NX and NZ in each direction. Position (1, 3) reads column 1 at
// row 2, one increment higher, which holds 102. Position (2, 0) would need row -1 and gets 0, as
// does every position when the file cannot be read.
TEST(ReflectorAdaptationTest, TheVelocityIsReadOneIncrementAboveThePointAndAStepWithoutCoverageChangesNothing) {
  platform::testsupport::TempFolder folder;
  // Three columns of four rows; the value 100 * column + row.
  std::string raster;
  // One text line holds one column of the raster, with its rows from the top down.
  for (int c = 0; c <= 2; ++c) {
    for (int r = 0; r <= 3; ++r) raster += " " + std::to_string(100 * c + r);
    raster += "\r\n";
  }
  const std::string path = folder.Write("V.FDP", raster);
  // Positions (1, 3) and (2, 0): rows 2 and above the raster.
  const std::vector<GridNode> table{{0, 0}, {2, 4}, {3, 1}};
  const ReflectorPositions positions = ReflectorPositionsOf(table, 0, 0, 1);
  EXPECT_EQ(ReadReflectorVelocities(path, 2, 3, positions, 0, 0, 1, 0.5F), (std::vector<float>{102, 0}));
  EXPECT_EQ(ReadReflectorVelocities(folder / "NONE.FDP", 2, 3, positions, 0, 0, 1, 0.5F),
            (std::vector<float>{0, 0}));

  auto model = std::make_unique<TModelRecord>();
  auto undo = std::make_unique<TModelRecord>();
  model->Layers[2].NumberOfPoints = 2;
  model->Layers[2].Points[2].X = 9;
  Times times;
  // The midpoint of 0 -> 2 is x = 1, so this pair can cover the first position and not the second.
  times.data.LineGraphValues = {Pick(0, 2, 5)};
  times.calculated.LineGraphValues = {Pick(0, 2, 4)};
  ReflectorStep step;
  step.Table = table;
  step.D = 1;
  step.VelocityRaster = folder / "NONE.FDP";
  step.NX = 2, step.NZ = 3;
  step.Times = times.View();
  step.H = 0.5F;
  step.ZMax = 10;
  step.Layer = 2;
  std::vector<int32_t> coverage;
  // Without velocities the same picks cover nothing and the step returns false. The undo copy is
  // filled even then, so a caller cannot take a changed undo model as a sign that the step
  // succeeded.
  EXPECT_FALSE(AdaptReflectorStep(step, *model, *undo, coverage));
  EXPECT_EQ(coverage, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(model->Layers[2].NumberOfPoints, 2);
  EXPECT_EQ(undo->Layers[2].Points[2].X, 9.0F) << "the undo copy is the model before the step";

  step.VelocityRaster = path;
  ASSERT_TRUE(AdaptReflectorStep(step, *model, *undo, coverage));
  EXPECT_EQ(coverage, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(model->Layers[2].NumberOfPoints, 2);
  // At depth 3 with half offset 1 the sine is about 0.949. A velocity of 102 m/s and a difference
  // of 1 ms add about 0.05, so the point moves just below 3.
  EXPECT_GT(model->Layers[2].Points[1].Z, 3.0F);
  EXPECT_EQ(model->Layers[2].Points[1].Z, model->Layers[2].Points[2].Z) << "the end takes the covered depth";
}

// The iterations run for a list of misfits, one per traced iteration: "k:report:action" each,
// report p(lain), c(overage) or -, action s(tep back), r(estore and end) or -.
std::vector<std::string> RunSchedule(int32_t n, const std::vector<float>& misfits) {
  AdaptationSchedule schedule(n);
  std::vector<std::string> course;
  std::size_t next = 0;
  // A step back runs the same iteration again, so a list needs one misfit per run and not per
  // iteration number. The loop also ends when the list is used up.
  while (schedule.Next() && next < misfits.size()) {
    const int32_t k = schedule.Iteration();
    // Read before the misfit is handed over, so that the entry shows the divisor this run worked
    // with and not one changed by the decision.
    const float divisor = schedule.Divisor();
    const AdaptationSchedule::Decision d = schedule.AfterMisfit(misfits[next++]);
    const char report = d.Report == AdaptationSchedule::Block::Plain          ? 'p'
                        : d.Report == AdaptationSchedule::Block::WithCoverage ? 'c'
                                                                               : '-';
    const char action = d.Then == AdaptationSchedule::Action::StepBack        ? 's'
                        : d.Then == AdaptationSchedule::Action::RestoreAndEnd ? 'r'
                                                                               : '-';
    course.push_back(std::to_string(k) + ":" + report + ":" + action + (divisor == 2 ? "/2" : ""));
  }
  return course;
}

TEST(ReflectorAdaptationTest, AWorseFitFromTheThirdIterationOnIsTakenBackOnceThenEndsTheRun) {
  struct Case {
    const char* name;
    int32_t n;
    std::vector<float> misfits;
    std::vector<std::string> course;
  };
  // In "step back, then better" four iterations take five misfits: 6 is worse than 4, so iteration
  // 3 runs again with halved corrections, and 3 lets the run go on, still with divisor 2. In "last
  // worse" the repeat with 5 writes the coverage block and ends without a further action, although
  // 5 is above the 4 of iteration 2.
  const std::vector<Case> cases{
      {"one iteration", 1, {5}, {"1:c:-"}},
      {"improving", 3, {5, 4, 3}, {"1:p:-", "2:p:-", "3:c:-"}},
      // Iteration 1's misfit is never compared: a worse second one goes on.
      {"second worse", 3, {5, 9, 8}, {"1:p:-", "2:p:-", "3:c:-"}},
      {"step back, then better", 4, {5, 4, 6, 3, 2}, {"1:p:-", "2:p:-", "3:p:s", "3:p:-/2", "4:c:-/2"}},
      {"two worse fits", 5, {5, 4, 6, 7}, {"1:p:-", "2:p:-", "3:p:s", "3:p:r/2"}},
      // A worse last iteration writes no block of its own before the step back.
      {"last worse", 3, {5, 4, 6, 5}, {"1:p:-", "2:p:-", "3:-:s", "3:c:-/2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunSchedule(c.n, c.misfits), c.course);
  }
}

TEST(ReflectorAdaptationTest, ReportLinesAre82BytesAndTheCoverageTableListsEveryPosition) {
  const std::string heading = AdaptationReportHeading(2);
  EXPECT_EQ(heading.size(), 82U);
  EXPECT_TRUE(heading.starts_with("Report for the adaption of the reflections from layer number 2 "));
  // Entry 0 is again skipped, so the two coverage values belong to columns 1 and 3. With origin 10
  // and increment 0.5 these lie at 10 + 0 * 0.5 = 10 and 10 + 2 * 0.5 = 11.
  const std::vector<GridNode> table{{0, 0}, {1, 3}, {3, 3}};
  const AdaptationIteration iteration{3, 1.25, -0.5, 7, 9};
  const std::string plain = AdaptationReportBlock(iteration, nullptr, table, 10, 0.5F, 14, 6);
  // 82 bytes are 80 characters padded with blanks plus the line end, so a line can be found by its
  // number alone.
  ASSERT_EQ(plain.size(), 5 * 82U);
  const auto line = [](const std::string& text, int i) {
    std::string l = text.substr(static_cast<std::size_t>(i) * 82, 82);
    EXPECT_TRUE(l.ends_with("\r\n"));
    // On a blank line nothing is found and npos + 1 wraps to 0, which gives the empty string.
    return l.substr(0, l.find_last_not_of(" \r\n") + 1);
  };
  EXPECT_EQ(line(plain, 0), "");
  EXPECT_EQ(line(plain, 1), "iteration 3");
  EXPECT_EQ(line(plain, 2), "total absolute timedifference: 1.25");
  EXPECT_EQ(line(plain, 3), "total timedifference: -0.5");
  EXPECT_EQ(line(plain, 4), "nr. of identical positions: 7 of max. 9");

  const std::vector<int32_t> coverage{4, 12};
  const std::string full = AdaptationReportBlock(iteration, &coverage, table, 10, 0.5F, 14, 6);
  // The coverage adds four lines to the plain five: two before the values, the second being the
  // column heading, and one for each position. Positions are 14 wide with 6 decimals, as the last
  // two arguments ask.
  ASSERT_EQ(full.size(), 9 * 82U);
  EXPECT_EQ(line(full, 6), "position   coverage");
  EXPECT_EQ(line(full, 7), "     10.000000    4");
  EXPECT_EQ(line(full, 8), "     11.000000   12");
}

}  // namespace
}  // namespace modelling
