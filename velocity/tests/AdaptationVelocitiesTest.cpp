// Velocities interpolated from the adaptation table, the table filled from cores and the
// apparent velocity of a line.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"
#include "velocity/AdaptationTable.h"
#include "velocity/AdaptationVelocities.h"
#include "velocity/VelocityState.h"

namespace velocity {
namespace {

// Starts each test with an empty adaptation table and both increments at 1, so distances count in
// plain position and time units. Tests add points or convert cores, then query the shared table.
// The last one calls CalcApparentVelocity directly and needs no table.
class AdaptationVelocitiesTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    ResetAdaptations();
    shell::FileHeader.TraceIncrement = 1;
    shell::FileHeader.TimeIncrement = 1;
  }
  static void Add(float position, float time, float velocity) {
    EditAdaptationTable({.Add = true, .X = position, .T = time, .Velocity = velocity});
  }
};

TEST_F(AdaptationVelocitiesTest, QuadrantAndAllWeightTheNeighboursByDistance) {
  Add(9, 50, 100);   // left, 1 trace away
  Add(13, 50, 200);  // right, 3 traces away
  // Weights are inverse distances: (100/1 + 200/3) / (1 + 1/3) = 125. ALLE squares the distances:
  // (100 + 200/9) / (1 + 1/9) = 110.
  EXPECT_FLOAT_EQ(GetVelocityFromAdaptations(1, 1, 10, 50, "QUADRANT"), 125);
  EXPECT_FLOAT_EQ(GetVelocityFromAdaptations(1, 1, 10, 50, "ALLE"), 110);
  EXPECT_FLOAT_EQ(GetVelocityFromAdaptations(1, 1, 13, 50, "QUADRANT"), 200) << "a point at the query";
  EXPECT_FLOAT_EQ(GetVelocityFromAdaptations(1, 1, 13, 50, "ALLE"), 200);
  EXPECT_FLOAT_EQ(GetVelocityFromAdaptations(1, 1, 10, 50, "OTHER"), 0);
  EXPECT_FLOAT_EQ(GetVelocityFromAdaptations(0, 1, 10, 50, "ALLE"), 0);
  // The last argument selects a side, not a radius: 4 finds the left point, 2 the farther right
  // one, 1 none, given as Index 0.
  EXPECT_EQ(FindNearestAdaptationPoint(10, 50, 4).Index, 1);
  EXPECT_EQ(FindNearestAdaptationPoint(10, 50, 2).Index, 2);
  EXPECT_EQ(FindNearestAdaptationPoint(10, 50, 1).Index, 0);
}

TEST_F(AdaptationVelocitiesTest, CoresFillTheTableUpToItsLastSlot) {
  HyperbolaParameters.HyperbolaXWeight = 3;
  HyperbolaParameters.HyperbolaRadius = 0.25F;
  std::vector<CoreLayerColumn> cores(300);
  for (size_t i = 0; i < cores.size(); ++i) {
    cores[i] = {static_cast<float>(i), {1, 2}, {0.1F, 0.12F}, {20, 35}};
  }
  ConvertCoreDataToAdaptations(cores);
  // 300 cores of two layers offer 600 points, but the table ends at 500, so the last slot holds
  // layer 2 of core 249.
  ASSERT_EQ(Adaptations.AdaptationCount, 500);
  const AdaptationPointRecord& last = Adaptations.AdaptationTable.Points[500];
  EXPECT_EQ(last.Kind, CoreLabelKind);
  EXPECT_FLOAT_EQ(last.Position, 249);
  EXPECT_FLOAT_EQ(last.Time, 35);
  EXPECT_FLOAT_EQ(last.Angle, 2);
  EXPECT_FLOAT_EQ(last.Radius, 0.25F);
  EXPECT_FLOAT_EQ(Adaptations.AdaptationTable.XWeight, 3);
}

TEST_F(AdaptationVelocitiesTest, TheApparentVelocityKeepsTheLengthOfAVerticalLine) {
  float length = 7;
  float velocity = 1;
  CalcApparentVelocity(2, 10, 2, 30, 1, length, velocity);
  EXPECT_FLOAT_EQ(velocity, 0);
  EXPECT_FLOAT_EQ(length, 7);
  // dx is 2 and dt 20: the velocity is 2 / 20 * 1000 = 100.
  CalcApparentVelocity(4, 30, 2, 10, 1000, length, velocity);
  EXPECT_FLOAT_EQ(velocity, 100);
  EXPECT_NEAR(length, std::sqrt(404.0F), 1e-4);
}

}  // namespace
}  // namespace velocity
