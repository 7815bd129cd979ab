// The first-layer model of the wavefront inversion on direct-wave synthetics: the shot step,
// one point a shot side at its middle pick with the velocity of the side's line fit, the one
// velocity a shot, radar permittivities, single picks, the full boundary, the surface distances
// along the topography and the surface rebuilt from the receivers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "modelling/ModelFile.h"
#include "modelling/ModellingState.h"
#include "modelling/SurfaceDistances.h"
#include "modelling/WavefrontInversionStart.h"
#include "platform/testing/SharedStateTest.h"

namespace modelling {
namespace {

using Entry = picks::LineGraphValueRecord;

Entry WavefrontPick(int32_t shot, double sourceX, double receiverX, double time, double elevation = 0) {
  Entry e{};
  e.SourceX = sourceX;
  e.ReceiverX = receiverX;
  e.ReceiverZ = elevation;
  e.Distance = receiverX;
  e.Time = time;
  e.Code = 1;
  e.ProfileNumber = shot;
  return e;
}

// Four layer-1 picks on each side of the source at 5, 15, 25 and 35 m, reverse ones first, with
// the direct-wave velocities given (distance units per time unit).
void AddWavefrontShot(std::vector<Entry>& entries, int32_t shot, double sourceX, double forwardVelocity,
             double reverseVelocity) {
  for (const double offset : {-35.0, -25.0, -15.0, -5.0, 5.0, 15.0, 25.0, 35.0}) {
    const double velocity = offset < 0 ? reverseVelocity : forwardVelocity;
    entries.push_back(WavefrontPick(shot, sourceX, sourceX + offset, std::abs(offset) / velocity));
  }
}

picks::TotalLineGraphRecord WavefrontSet(std::vector<Entry> entries) {
  picks::TotalLineGraphRecord set;
  set.LineGraphValues = std::move(entries);
  return set;
}

class WavefrontInversionStartTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    model_ = std::make_unique<TModelRecord>();
    ClearModelLayers(*model_, true);
    view_.ReceiverMaxX = 5000;
    options_.VelocityFactor = 1000;  // m/ms to m/s
  }

  FirstLayerOutcome Build(const picks::TotalLineGraphRecord& set, int32_t shotStep = 1) {
    return BuildFirstLayerModel(*model_, set, static_cast<int32_t>(set.LineGraphValues.size()), view_, options_,
                                shotStep);
  }

  const TLayerPoint& Point(int32_t i) const { return model_->Layers[1].Points[i]; }
  int32_t Points() const { return model_->Layers[1].NumberOfPoints; }

  std::unique_ptr<TModelRecord> model_;
  TravelTimeWindowState view_;
  FirstLayerOptions options_;
};

TEST(FirstLayerShotStepTest, KeepsThePointsWithinOneBoundary) {
  struct Case {
    int32_t shots;
    bool oneVelocity;
    int32_t step;
  };
  for (const Case c : {Case{120, false, 1}, Case{124, false, 1}, Case{125, false, 2}, Case{130, false, 2},
                       Case{130, true, 1}, Case{249, true, 1}, Case{250, true, 2}, Case{600, false, 5}}) {
    EXPECT_EQ(FirstLayerShotStep(c.shots, c.oneVelocity), c.step) << c.shots << " " << c.oneVelocity;
  }
}

TEST(ReceiverYCoordinatesTest, DifferenceOfOneHundredThousandthCounts) {
  std::vector<Entry> entries{WavefrontPick(1, 0, 10, 1), WavefrontPick(1, 0, 20, 2)};
  entries[0].ReceiverY = 3;
  entries[1].ReceiverY = 3 + 5e-6;
  EXPECT_FALSE(ReceiverYCoordinatesDiffer(WavefrontSet(entries), 2));
  entries[1].ReceiverY = 3 + 2e-5;
  EXPECT_TRUE(ReceiverYCoordinatesDiffer(WavefrontSet(entries), 2));
  EXPECT_FALSE(ReceiverYCoordinatesDiffer(WavefrontSet(entries), 1)) << "only the valid entries";
}

TEST_F(WavefrontInversionStartTest, EveryShotGivesTwoPointsAtItsMiddlePicks) {
  std::vector<Entry> entries;
  for (int32_t shot = 1; shot <= 120; ++shot) AddWavefrontShot(entries, shot, 100 + 10 * shot, 0.5, 0.8);
  const FirstLayerOutcome outcome = Build(WavefrontSet(entries), FirstLayerShotStep(120, false));

  // 240 shot points, the first repeated (it lies right of x minimum) and the last at the end.
  EXPECT_EQ(outcome.PointCount, 242);
  EXPECT_EQ(outcome.ShotsDroppedBoundaryFull, 0);
  ASSERT_EQ(Points(), 242);
  EXPECT_EQ(model_->ModelType, 10);
  EXPECT_FLOAT_EQ(model_->ZMax, 10);
  EXPECT_FLOAT_EQ(Point(1).X, 110 + 25);
  EXPECT_FLOAT_EQ(Point(2).X, Point(1).X);
  for (int32_t shot = 1; shot <= 120; ++shot) {
    const double source = 100 + 10 * shot;
    const TLayerPoint& forward = Point(2 * shot - 1 + (shot > 1 ? 1 : 0));
    const TLayerPoint& reverse = Point(2 * shot + 1);
    EXPECT_FLOAT_EQ(forward.X, source + 25) << shot;
    EXPECT_NEAR(forward.Par[1], 500, 0.01) << shot;
    EXPECT_FLOAT_EQ(reverse.X, source - 15) << shot;
    EXPECT_NEAR(reverse.Par[1], 800, 0.01) << shot;
    EXPECT_FLOAT_EQ(reverse.Z, 0);
  }
  EXPECT_FLOAT_EQ(Point(242).X, Point(241).X);
  EXPECT_FLOAT_EQ(Point(242).Par[1], Point(241).Par[1]);
}

TEST_F(WavefrontInversionStartTest, VelocityIsTheLineFitOfTheSidesPicks) {
  // Scattered times: the slope of the least-squares line of time over distance, not of two picks.
  const double positions[] = {12, 20, 31, 45, 52};
  const double times[] = {3.1, 4.0, 6.9, 9.0, 11.5};
  std::vector<Entry> entries;
  for (int i = 0; i < 5; ++i) entries.push_back(WavefrontPick(1, 10, positions[i], times[i]));
  Build(WavefrontSet(entries));

  double sx = 0, st = 0, sxx = 0, sxt = 0;
  for (int i = 0; i < 5; ++i) {
    sx += positions[i];
    st += times[i];
    sxx += positions[i] * positions[i];
    sxt += positions[i] * times[i];
  }
  const double slope = (5 * sxt - sx * st) / (5 * sxx - sx * sx);
  ASSERT_EQ(Points(), 3);  // the shot's point, its copy at the start and the copy at the end
  EXPECT_FLOAT_EQ(Point(1).X, 31);
  EXPECT_NEAR(Point(1).Par[1], 1000 / slope, 1000 / slope * 1e-4);
}

TEST_F(WavefrontInversionStartTest, OneVelocityPerShotTakesTheMeanOfBothFits) {
  options_.OneVelocityPerShot = true;
  std::vector<Entry> entries;
  AddWavefrontShot(entries, 1, 200, 0.5, 1.0);
  AddWavefrontShot(entries, 2, 300, 0.4, 0.6);
  Build(WavefrontSet(entries));

  // Shot 1's point, its copy at the start (taken before the reverse fit), shot 2's point and
  // the copy at the end.
  ASSERT_EQ(Points(), 4);
  EXPECT_NEAR(Point(1).Par[1], 750, 0.01);
  EXPECT_NEAR(Point(2).Par[1], 500, 0.01);
  EXPECT_NEAR(Point(3).Par[1], 500, 0.01);
  // x: half way between the mean of the reverse ends and the middle reverse pick.
  EXPECT_FLOAT_EQ(Point(1).X, ((165 + 195) / 2.0 + 185) / 2);
  EXPECT_FLOAT_EQ(Point(3).X, ((265 + 295) / 2.0 + 285) / 2);
  EXPECT_FLOAT_EQ(Point(4).Par[1], Point(3).Par[1]);
}

TEST_F(WavefrontInversionStartTest, RadarVelocitiesBecomePermittivities) {
  options_.Electromagnetic = true;
  options_.VelocityFactor = 1;  // m/ns
  std::vector<Entry> entries;
  AddWavefrontShot(entries, 1, 200, 0.1, 0.15);
  Build(WavefrontSet(entries));

  EXPECT_EQ(model_->ModelType, 0);
  ASSERT_GE(Points(), 3);
  EXPECT_NEAR(Point(1).Par[1], 9, 1e-3);
  EXPECT_NEAR(Point(3).Par[1], 4, 1e-3);
}

TEST_F(WavefrontInversionStartTest, SmoothInversionGivesStartVelocityAndGradient) {
  // t = dx / (g + h dx) on both sides with g = 0.5 m/ms and h = 0.00075 per ms (the fit returns
  // ten times h): start velocity 500 m/s, gradient 7.5.
  std::vector<Entry> entries;
  for (const double offset : {-60.0, -45.0, -30.0, -15.0, 15.0, 30.0, 45.0, 60.0}) {
    const double dx = std::abs(offset);
    entries.push_back(WavefrontPick(1, 200, 200 + offset, dx / (0.5 + 0.00075 * dx)));
  }
  Build(WavefrontSet(entries));
  ASSERT_EQ(Points(), 4);
  EXPECT_GT(Point(1).Par[1], 540) << "the line velocity lies above the start velocity";
  EXPECT_FLOAT_EQ(Point(1).Grad[1], 0) << "without smooth inversion";

  options_.SmoothInversion = true;
  ClearModelLayers(*model_, true);
  Build(WavefrontSet(entries));
  ASSERT_EQ(Points(), 4);
  for (const int32_t i : {1, 3}) {
    EXPECT_NEAR(Point(i).Par[1], 500, 5) << i;
    EXPECT_NEAR(Point(i).Grad[1], 7.5, 0.8) << i;
  }
}

TEST_F(WavefrontInversionStartTest, ASinglePickOnASideGivesNoPointWithoutTopography) {
  // Shot 2 has one forward pick and none reverse, and lies in the middle of the set.
  std::vector<Entry> entries;
  AddWavefrontShot(entries, 1, 200, 0.5, 0.5);
  entries.push_back(WavefrontPick(2, 300, 310, 20));
  AddWavefrontShot(entries, 3, 400, 0.5, 0.5);
  Build(WavefrontSet(entries));
  EXPECT_EQ(Points(), 2 + 1 + 2 + 1);
  for (int32_t i = 1; i <= Points(); ++i) EXPECT_NE(Point(i).X, 310) << i;
}

TEST_F(WavefrontInversionStartTest, PointsBeyondAFullBoundaryAreCounted) {
  std::vector<Entry> entries;
  for (int32_t shot = 1; shot <= 130; ++shot) AddWavefrontShot(entries, shot, 100 + 10 * shot, 0.5, 0.5);
  const FirstLayerOutcome outcome = Build(WavefrontSet(entries), 1);  // two velocities a shot, every shot

  EXPECT_EQ(Points(), MaxLayerPoints);
  // 123 shots fill 247 points with the first copy; shots 124 and 125 still add their forward
  // points but not their reverse ones, the later shots nothing.
  EXPECT_EQ(outcome.ShotsDroppedBoundaryFull, 7);
  EXPECT_FLOAT_EQ(Point(249).X, 100 + 10 * 125 + 25);
}

TEST_F(WavefrontInversionStartTest, TopographyPutsTheBoundaryOnTheReceivers) {
  options_.Topography = true;
  options_.Altitude = true;
  options_.AltitudeReference = 100;
  std::vector<Entry> entries;
  for (int32_t shot = 1; shot <= 2; ++shot) {
    const double source = 100 * shot + 10;
    for (int r = 0; r <= 300; r += 20) {
      entries.push_back(WavefrontPick(shot, source, r, std::abs(r - source) / 0.5, 95 - r / 100.0));
    }
  }
  Build(WavefrontSet(entries));

  // One point a distinct receiver, at its depth below the reference level, in entry order.
  ASSERT_EQ(Points(), 16);
  EXPECT_EQ(model_->Topography, 1);
  EXPECT_EQ(model_->Altitude, 1);
  for (int32_t i = 1; i <= Points(); ++i) {
    const double r = (i - 1) * 20;
    EXPECT_FLOAT_EQ(Point(i).X, r) << i;
    EXPECT_NEAR(Point(i).Z, 5 + r / 100.0, 1e-5) << i;
    EXPECT_NEAR(Point(i).Par[1], 500, 1) << i;  // along a gently dipping surface
  }
  EXPECT_NEAR(model_->ZMax, 5 + 2.6 + 10, 1e-4) << "deepest shot point + 10";
  EXPECT_EQ(ActLayer, 1);
}

TEST(SurfaceDistanceTest, MeasuresAlongTheTopographyFromZero) {
  const SurfaceDistanceOptions topography{true, false, 0};
  // No receiver at 0: the surface starts at 0 with the mean of the elevations next to it (3).
  const std::vector<float> positions{20, -10, 10, -20};
  const std::vector<float> elevations{2, 4, 2, 4};
  const std::vector<float> distances = ConvertToTopographyDistances(positions, elevations, topography);
  ASSERT_EQ(distances.size(), 4U);
  EXPECT_NEAR(distances[2], std::sqrt(100.0 + 1.0), 1e-4);
  EXPECT_NEAR(distances[0], std::sqrt(101.0) + 10, 1e-4);
  EXPECT_NEAR(distances[1], -std::sqrt(101.0), 1e-4);
  EXPECT_NEAR(distances[3], -std::sqrt(101.0) - 10, 1e-4);

  EXPECT_EQ(ConvertToTopographyDistances(positions, elevations, {false, true, 2}), positions) << "no topography";

  // One side only: the surface starts at that side's first elevation, flat here.
  const std::vector<float> right{30, 10};
  EXPECT_EQ(ConvertToTopographyDistances(right, std::vector<float>{7, 7}, topography), right);
}

TEST(SurfaceDistanceTest, AveragingLeavesTheEndsOutOfTheMeans) {
  // Right side after sorting: 0 (z 0), 10 (z 0), 20 (z 6), 30 (z 0), 40 (z 9). Half width 1
  // over entries 2..4 only: z becomes 0, 3, 2, 3, 0 ... entry 5 takes the mean of entry 4.
  const std::vector<float> positions{0, 10, 20, 30, 40};
  const std::vector<float> elevations{0, 0, 6, 0, 9};
  const std::vector<float> d = ConvertToTopographyDistances(positions, elevations, {true, true, 1});
  const double z[] = {0, 3, 2, 3, 0};
  double along = 0;
  for (int k = 1; k < 5; ++k) {
    along += std::sqrt(100 + (z[k] - z[k - 1]) * (z[k] - z[k - 1]));
    EXPECT_NEAR(d[static_cast<std::size_t>(k)], along, 1e-4) << k;
  }
}

TEST_F(WavefrontInversionStartTest, SurfaceThinsManyReceiversAndInterpolatesTheOldBoundary) {
  TLayerRecord& layer = model_->Layers[1];
  layer.NumberOfPoints = 2;
  layer.Points[1].X = 0;
  layer.Points[1].Par[1] = 100;
  layer.Points[1].Grad[1] = 1;
  layer.Points[2].X = 1000;
  layer.Points[2].Par[1] = 300;
  layer.Points[2].Grad[1] = 3;
  model_->ZMax = 10;
  std::vector<Entry> entries;
  for (int r = 1; r <= 499; ++r) entries.push_back(WavefrontPick(1, 0, 2 * r, 1, r == 250 ? 50 : 1));
  entries.push_back(WavefrontPick(1, 0, 2, 1, 99));  // a repeated position counts once
  SetSurfaceFromReceivers(*model_, WavefrontSet(entries), static_cast<int32_t>(entries.size()), view_, false, 0);

  // 499 positions, step 2: positions 1, 3, ..., 497 (249) and the last.
  ASSERT_EQ(Points(), 250);
  EXPECT_FLOAT_EQ(Point(1).X, 2);
  EXPECT_FLOAT_EQ(Point(1).Z, 1);
  EXPECT_FLOAT_EQ(Point(249).X, 2 * 497);
  EXPECT_FLOAT_EQ(Point(250).X, 2 * 499);
  EXPECT_FLOAT_EQ(Point(125).X, 2 * 249);
  EXPECT_FLOAT_EQ(Point(126).X, 2 * 251);
  EXPECT_NEAR(Point(126).Par[1], 100 + 200 * 0.502, 1e-3);
  EXPECT_NEAR(Point(126).Grad[1], 1 + 2 * 0.502, 1e-5);
  EXPECT_FLOAT_EQ(model_->ZMax, 10) << "the high receiver was thinned out";

  entries.resize(5);
  entries[3].ReceiverZ = 20;
  SetSurfaceFromReceivers(*model_, WavefrontSet(entries), 5, view_, false, 0);
  ASSERT_EQ(Points(), 5);
  EXPECT_FLOAT_EQ(model_->ZMax, 22);
  EXPECT_FLOAT_EQ(layer.Points[6].X, 0) << "freed slots are cleared";
}

TEST_F(WavefrontInversionStartTest, ZeroVelocitiesTakeTheirNeighbours) {
  TLayerRecord& layer = model_->Layers[1];
  const float velocities[] = {0, 0, 5, 0, 7};
  layer.NumberOfPoints = 5;
  for (int32_t i = 1; i <= 5; ++i) layer.Points[i].Par[1] = velocities[i - 1];
  FillZeroLayerVelocities(*model_);
  const float expected[] = {5, 5, 5, 5, 7};
  for (int32_t i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(layer.Points[i].Par[1], expected[i - 1]) << i;
}

}  // namespace
}  // namespace modelling
