// Velocity picks and the layered model: Dix's interval velocities from vrms picks, depths from
// mean picks, refused picks, the picks read back from a model, the nearest pick, the moveout
// curve with its back-shifted twin and the model of intercept-time lines.
#include <gtest/gtest.h>

#include <cmath>

#include "velocity/VelocityPicks.h"

namespace velocity {
namespace {

// Takes the picks by value because PicksToModel sorts the vector it is given and drops refused
// picks from it. The result with Built and Refused is discarded, so tests that check those call
// PicksToModel directly.
NmoModelState ModelOf(std::vector<VelocityPick> picks, bool vrms, float f2 = 1, float u = 1) {
  NmoModelState model;
  PicksToModel(picks, vrms, f2, u, model);
  return model;
}

TEST(VelocityPicksTest, OnePickGivesALayerAndAHalfSpaceInDisplayUnits) {
  // 1000 display units are 1 internal unit; the distance unit is twice the base unit.
  const NmoModelState m = ModelOf({{20, 1000}}, true, 1000, 2);
  ASSERT_EQ(m.ModelPointCount, 3);
  EXPECT_FLOAT_EQ(m.ModelDepths[1], 0);
  // The velocity is 1000 / 1000 = 1 internally; half the time of 20 gives 10, and the distance
  // factor 2 makes that a depth of 20.
  EXPECT_FLOAT_EQ(m.ModelDepths[2], 0.5F * 20 * 1 * 2);
  // The layer's bottom is also the top of the half-space, which repeats the layer's velocity.
  EXPECT_FLOAT_EQ(m.ModelDepths[3], m.ModelDepths[2]);
  for (size_t i = 1; i <= 3; ++i) EXPECT_FLOAT_EQ(m.ModelVelocities[i], 1000);
}

TEST(VelocityPicksTest, TwoPicksGiveDixAndMeanLayersWhatEverTheirOrder) {
  // Given out of time order: the conversion sorts them.
  const NmoModelState vrms = ModelOf({{40, 2}, {20, 1}}, true);
  // In numbers: (4 * 40 - 1 * 20) / 20 = 7, so the second layer runs at about 2.646 and ends near
  // 10 + 26.46 = 36.46.
  const double dix = std::sqrt((2.0 * 2 * 40 - 1.0 * 1 * 20) / (40 - 20));
  ASSERT_EQ(vrms.ModelPointCount, 5);
  EXPECT_FLOAT_EQ(vrms.ModelDepths[2], 10);
  EXPECT_FLOAT_EQ(vrms.ModelDepths[3], 10);
  EXPECT_NEAR(vrms.ModelVelocities[3], dix, 1e-5);
  EXPECT_NEAR(vrms.ModelDepths[4], 10 + dix * (40 - 20) / 2, 1e-4);
  EXPECT_NEAR(vrms.ModelVelocities[5], dix, 1e-5);

  const NmoModelState mean = ModelOf({{40, 2}, {20, 1}}, false);
  // A mean pick fixes its depth directly, here 40. The 30 between the two picks then take 20 units
  // of two-way time, so the layer velocity is 3 where Dix gave 2.646.
  EXPECT_FLOAT_EQ(mean.ModelDepths[4], 0.5F * 40 * 2);
  EXPECT_FLOAT_EQ(mean.ModelVelocities[3], 2 * (40 - 10) / 20.0F);
}

TEST(VelocityPicksTest, PicksWithoutAPositiveLayerVelocityAreRemoved) {
  struct Case {
    const char* name;
    bool vrms;
    std::vector<VelocityPick> picks;
  };
  // In each list the second pick is the bad one. The mean depth would shrink in no time; 700² * 30
  // = 14.7 million lies below 1000² * 20 = 20 million, leaving Dix a negative square; and the
  // faster pick at time 20 would divide by a time step of 0.
  const Case cases[] = {
      {"mean pick at the same time, slower", false, {{20, 1000}, {20, 900}, {40, 1200}}},
      {"vrms pick too slow", true, {{20, 1000}, {30, 700}, {40, 1200}}},
      {"vrms pick at the same time, faster", true, {{20, 1000}, {20, 1100}, {40, 1200}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases are const, and the refused pick is erased from the vector passed in.
    std::vector<VelocityPick> picks = c.picks;
    NmoModelState model;
    const PicksToModelResult result = PicksToModel(picks, c.vrms, 1, 1, model);
    EXPECT_TRUE(result.Built);
    EXPECT_EQ(result.Refused, 1);
    ASSERT_EQ(picks.size(), 2U);
    EXPECT_FLOAT_EQ(picks[1].Time, 40);  // the pick after the refused one builds on the first
    EXPECT_EQ(model.ModelPointCount, 5);
    for (int32_t i = 1; i <= 5; ++i) EXPECT_GT(model.ModelVelocities[static_cast<size_t>(i)], 0) << i;
  }
}

TEST(VelocityPicksTest, WithoutPicksTheModelStays) {
  NmoModelState model;
  model.ModelPointCount = 3;
  model.ModelDepths[2] = 7;
  std::vector<VelocityPick> none;
  EXPECT_FALSE(PicksToModel(none, true, 1, 1, model).Built);
  EXPECT_EQ(model.ModelPointCount, 3);
  EXPECT_FLOAT_EQ(model.ModelDepths[2], 7);
}

TEST(VelocityPicksTest, TheModelGivesBackItsPicks) {
  const std::vector<VelocityPick> picks{{20, 1000}, {35, 1300}, {50, 1500}};
  for (const bool vrms : {true, false}) {
    SCOPED_TRACE(vrms ? "vrms" : "mean");
    // Both directions need the same unit factors, or the picks would come back scaled. Each layer
    // velocity is positive in both readings (for the pick at 35 about 1.616 by Dix and 1.7 by
    // mean), so no pick is lost.
    const NmoModelState model = ModelOf(picks, vrms, 1000, 3);
    const std::vector<VelocityPick> back = ModelToPicks(model, vrms, 1000, 3);
    ASSERT_EQ(back.size(), picks.size());
    for (size_t i = 0; i < picks.size(); ++i) {
      EXPECT_NEAR(back[i].Time, picks[i].Time, 1e-3);
      EXPECT_NEAR(back[i].Velocity, picks[i].Velocity, 0.05);
    }
  }
}

TEST(VelocityPicksTest, NearestPickPrefersTheFirstOfEquallyNearOnes) {
  const std::vector<VelocityPick> picks{{10, 1}, {30, 2}, {50, 3}};
  // 20 lies 10 away from both 10 and 30. The index counts from 0, unlike the points of a model.
  EXPECT_EQ(NearestPickIndex(picks, 20), 0);
  EXPECT_EQ(NearestPickIndex(picks, 41), 2);
  EXPECT_EQ(NearestPickIndex({}, 5), -1);
}

TEST(VelocityPicksTest, MoveoutCurveAndItsBackShiftedVelocity) {
  PickCurveRequest request{.XStart = 0, .XEnd = 30, .ShotPosition = 0, .SRDistance = 0, .DistanceFactor = 1,
                           .VelocityFactor = 1000, .Points = 4, .BackShiftTime = 5};
  const PickCurve curve = PickHyperbola(20, 1000, request);
  ASSERT_EQ(curve.T.size(), 4U);
  EXPECT_DOUBLE_EQ(curve.X[1], 10);
  EXPECT_NEAR(curve.T[3], std::sqrt(400.0 + 900), 1e-9);
  EXPECT_NEAR(curve.ShiftedT[3], std::sqrt(400.0 + 900) - 5, 1e-9);
  EXPECT_FLOAT_EQ(curve.BackShiftedTime, 15);
  // Fits a hyperbola through the shifted apex (15² = 225) and the shifted last point: (964.44 -
  // 225) / 900 is about 0.8216, which gives a velocity near 1103.
  const double q = (curve.ShiftedT[3] * curve.ShiftedT[3] - 225) / 900;
  EXPECT_NEAR(curve.BackShiftedVelocity, 1000 / std::sqrt(q), 1e-2);

  // A far point left of the shot: no straight-ray velocity, the picked one stays.
  request.ShotPosition = 40;
  EXPECT_FLOAT_EQ(PickHyperbola(20, 1000, request).BackShiftedVelocity, 1000);
  EXPECT_TRUE(PickHyperbola(20, 0, request).T.empty());
}

TEST(VelocityPicksTest, InterceptLinesGiveLayersOverAHalfSpace) {
  AdaptationState a;
  a.AdaptationCount = 2;
  a.AdaptationTable.Points[1].Velocity = 500;
  a.AdaptationTable.Points[1].Depth = 8;
  a.AdaptationTable.Points[2].Velocity = 1500;
  NmoModelState m;
  ASSERT_TRUE(InterceptLinesToModel(a, m));
  ASSERT_EQ(m.ModelPointCount, 3);
  // Four points are filled although the count is 3. The last line has no depth set, so the
  // half-space's lower point goes to 1.2 times the last interface, 9.6.
  const float depths[] = {0, 8, 8, 8 * 1.2F};
  const float velocities[] = {500, 500, 1500, 1500};
  for (size_t i = 1; i <= 4; ++i) {
    EXPECT_FLOAT_EQ(m.ModelDepths[i], depths[i - 1]) << i;
    EXPECT_FLOAT_EQ(m.ModelVelocities[i], velocities[i - 1]) << i;
  }
  a.AdaptationCount = 0;
  EXPECT_FALSE(InterceptLinesToModel(a, m));
}

}  // namespace
}  // namespace velocity
