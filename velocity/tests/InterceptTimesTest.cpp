/*
 * Checks the intercept times and depths that UpdateInterceptTimes derives from segments of
 * velocity, position and time. SetSegments puts the segments into the shared Adaptations table,
 * the update works on that table in place, and Entry reads the results back, so the segments are
 * set anew before each update. The refraction cases compare with the textbook formulas, the VSP
 * case with sums of velocity times time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "platform/testing/SharedStateTest.h"
#include "velocity/InterceptTimes.h"
#include "velocity/VelocityState.h"

namespace velocity {
namespace {

struct Segment {
  float velocity;
  float position;
  float time;
};

class InterceptTimesTest : public platform::testsupport::SharedStateTest {
 protected:
  static void SetSegments(std::initializer_list<Segment> segments) {
    AdaptationState& a = Adaptations;
    a.AdaptationCount = 0;
    for (const Segment& s : segments) {
      AdaptationPointRecord& e = a.AdaptationTable.Points[++a.AdaptationCount];
      InitAdaptationPoint(e);
      e.Kind = SegmentKind;
      e.Velocity = s.velocity;
      e.Position = s.position;
      e.Time = s.time;
    }
  }
  static const AdaptationPointRecord& Entry(int32_t i) { return Adaptations.AdaptationTable.Points[i]; }
};

TEST_F(InterceptTimesTest, RefractionGivesTheDepthOfEachRefractor) {
  // The intercept of layer 2 is 30 - 10 / 0.6 = 13.333; the sign of -0.6 is dropped. The first
  // refractor then lies at 13.333 * 0.3 * 0.6 / (2 * sqrt(0.36 - 0.09)) = 2.309.
  SetSegments({{0.3F, 3, 10}, {-0.6F, 10, 30}});
  UpdateInterceptTimes({});
  EXPECT_FLOAT_EQ(Entry(2).Velocity, 0.6F);
  EXPECT_FLOAT_EQ(Entry(1).Intercept, 0);
  EXPECT_NEAR(Entry(2).Intercept, 13.333F, 1e-3);
  EXPECT_NEAR(Entry(1).Depth, 2.309F, 1e-3);
  EXPECT_FLOAT_EQ(Entry(2).Depth, 0);

  // A third layer: its refractor lies below the first by the thickness of layer 2 that the
  // intercept time of layer 3 gives by the textbook formula.
  const double v1 = 0.3, v2 = 0.6, v3 = 1.2, z1 = Entry(1).Depth;
  SetSegments({{0.3F, 3, 10}, {0.6F, 10, 30}, {1.2F, 40, 50}});
  UpdateInterceptTimes({});
  const double t3 = 50 - 40 / v3;
  const double cos13 = std::sqrt(1 - v1 * v1 / (v3 * v3));
  const double cos23 = std::sqrt(1 - v2 * v2 / (v3 * v3));
  const double thickness2 = (t3 - 2 * z1 * cos13 / v1) * v2 / (2 * cos23);
  EXPECT_NEAR(Entry(1).Depth, z1, 1e-4);
  EXPECT_NEAR(Entry(2).Depth, z1 + thickness2, 1e-3);
  EXPECT_FLOAT_EQ(Entry(3).Depth, 0);
}

TEST_F(InterceptTimesTest, LayersNotFasterThanTheOneAboveHaveNoRefractor) {
  for (const float second : {0.3F, 0.2F}) {
    SCOPED_TRACE(second);
    SetSegments({{0.3F, 3, 10}, {second, 10, 30}});
    UpdateInterceptTimes({});
    EXPECT_FLOAT_EQ(Entry(1).Depth, 0);
    EXPECT_TRUE(std::isfinite(Entry(2).Intercept));
  }
  SetSegments({{0.3F, 3, 10}, {0, 10, 30}});  // no velocity: no intercept time
  UpdateInterceptTimes({});
  EXPECT_FLOAT_EQ(Entry(2).Intercept, 0);
}

TEST_F(InterceptTimesTest, ShotPositionAndVelocityFactorScaleTheInterceptTime) {
  // Less the shot position and times the factor, these are the first test's values: 13 - 10 = 3
  // and 300 * 0.001 = 0.3.
  SetSegments({{300, 13, 10}, {600, 20, 30}});
  UpdateInterceptTimes({.ShotPosition = 10, .VelocityFactor = 0.001F});
  EXPECT_NEAR(Entry(2).Intercept, 13.333F, 1e-3);
  EXPECT_NEAR(Entry(1).Depth, 2.309F, 1e-3);
}

TEST_F(InterceptTimesTest, VspGivesThicknessesAndDepthsBelowTheSource) {
  // The thicknesses are 0.2 * 10 = 2 and 0.5 * (30 - 10) = 10; with the shot offset of 1 the
  // depths are 3 and 3 + 10 = 13.
  SetSegments({{0.2F, 0, 10}, {0.5F, 0, 30}});
  UpdateInterceptTimes({.Vsp = true, .ShotOffset = 1});
  EXPECT_FLOAT_EQ(Entry(1).Intercept, 2);
  EXPECT_FLOAT_EQ(Entry(2).Intercept, 10);
  EXPECT_FLOAT_EQ(Entry(1).Depth, 3);
  EXPECT_FLOAT_EQ(Entry(2).Depth, 13);
}

}  // namespace
}  // namespace velocity
