#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "velocity/VelocityTraces.h"

namespace velocity {
namespace {

// A model from its points (depth, velocity); count := points - 1.
struct Model {
  VelocityPointArray velocities{};
  VelocityPointArray depths{};
  int32_t count = 0;

  Model(std::initializer_list<std::pair<float, float>> points) {
    int i = 0;
    for (const auto& [depth, velocity] : points) {
      ++i;
      depths[i] = depth;
      velocities[i] = velocity;
    }
    count = i - 1;
  }
  std::vector<float> Trace(int32_t first, int32_t last, double start, double increment, bool timeAxis,
                           float unitFactor, int32_t mode = AverageVelocityMode) const {
    std::vector<float> trace(last + 1, -1.0F);
    CalcMeanVelocityTraceFrom1DModel(velocities, depths, count,
                                     {.FirstSample = first,
                                      .LastSample = last,
                                      .Start = start,
                                      .Increment = increment,
                                      .TimeAxis = timeAxis,
                                      .UnitFactor = unitFactor,
                                      .AverageMode = mode},
                                     trace);
    return trace;
  }
};

TEST(AddLayerToMeanVelocityTest, AveragesByTimeOrRootMeanSquare) {
  for (const int32_t mode : {AverageVelocityMode, RmsVelocityMode}) {
    float totalTime = 0, intervalTime = 0, mean = 0, sum = 0;
    // Without time yet, the mean is the velocity of the step.
    AddLayerToMeanVelocity(0.3F, 0, totalTime, intervalTime, mean, sum, mode);
    EXPECT_FLOAT_EQ(mean, 0.3F);
    AddLayerToMeanVelocity(0.1F, 10, totalTime, intervalTime, mean, sum, mode);
    EXPECT_FLOAT_EQ(intervalTime, 100);
    AddLayerToMeanVelocity(0.2F, 10, totalTime, intervalTime, mean, sum, mode);
    EXPECT_FLOAT_EQ(totalTime, 150);
    // 10 m at 0.1 and 10 m at 0.2: 20 m in 150 time units, or the root of 3 / 150.
    EXPECT_NEAR(mean, mode == AverageVelocityMode ? 20.0 / 150 : std::sqrt(3.0 / 150), 1e-6) << mode;
    // A velocity of 0 adds no time and keeps the mean.
    AddLayerToMeanVelocity(0, 5, totalTime, intervalTime, mean, sum, mode);
    EXPECT_EQ(intervalTime, 0);
    EXPECT_NEAR(mean, mode == AverageVelocityMode ? 20.0 / 150 : std::sqrt(3.0 / 150), 1e-6) << mode;
  }
}

TEST(MeanVelocityTraceTest, OneLayerModelGivesItsVelocityEverywhere) {
  const Model halfSpace{{0, 0.1F}, {50, 0.1F}};
  for (const bool timeAxis : {true, false}) {
    for (const int32_t mode : {AverageVelocityMode, RmsVelocityMode}) {
      const std::vector<float> trace = halfSpace.Trace(1, 400, 20, 0.5, timeAxis, 1, mode);
      EXPECT_EQ(trace[0], -1);
      for (int j = 1; j <= 400; ++j) ASSERT_NEAR(trace[j], 0.1, 1e-6) << j << " time axis " << timeAxis;
    }
  }
}

struct TwoLayerCase {
  float velocityScale;  // of 0.125 and 0.25 per time unit
  float unitFactor;
};

class TwoLayerTimeTraceTest : public ::testing::TestWithParam<TwoLayerCase> {};

// 0..10.03 m at v1, below at v2 = 2 v1, samples every time unit from 0: each sample adds half
// a time unit, so the mean of sample j is the average of the j velocities met. The lookup
// depth (time x mean x f / 2) steps by 0.0625 m and passes 10.03 m at sample 162 (time 161).
TEST_P(TwoLayerTimeTraceTest, MeanRisesFromTheSampleThatReachesTheSecondLayer) {
  const float v1 = 0.125F * GetParam().velocityScale;
  const float v2 = 0.25F * GetParam().velocityScale;
  const Model twoLayers{{0, v1}, {10.03F, v1}, {10.03F, v2}, {30, v2}};
  const std::vector<float> trace = twoLayers.Trace(1, 300, 0, 1, true, GetParam().unitFactor);
  for (int j = 1; j <= 161; ++j) ASSERT_NEAR(trace[j], v1, v1 * 1e-5) << j;
  for (int j = 162; j <= 300; ++j) {
    const double expected = (161.0 * v1 + (j - 161.0) * v2) / j;
    ASSERT_NEAR(trace[j], expected, expected * 1e-5) << j;
  }
}

INSTANTIATE_TEST_SUITE_P(Units, TwoLayerTimeTraceTest,
                         ::testing::Values(TwoLayerCase{1, 1},           // m/ns, ns
                                           TwoLayerCase{1000, 0.001F}));  // m/s, ms

TEST(MeanVelocityTraceTest, DepthAxisInterpolatesAGradientLayer) {
  // 1.0 at the surface rising to 2.0 at 10 m, then 2.0; one sample per metre from 0.
  const Model gradient{{0, 1}, {10, 2}, {10, 2}, {20, 2}};
  const std::vector<float> trace = gradient.Trace(1, 15, 0, 1, false, 1);
  // The first sample adds no thickness: its mean is the velocity at the surface.
  EXPECT_FLOAT_EQ(trace[1], 1);
  // Then each metre at the velocity of its lower end: 2 m at 1.1 and 1.2.
  EXPECT_NEAR(trace[3], 2 / (1 / 1.1 + 1 / 1.2), 1e-5);
  // 10 m at 1.1, 1.2, ..., 2.0, then 5 m at 2.0 in the half-space.
  double time = 0;
  for (int m = 1; m <= 10; ++m) time += 1 / (1 + 0.1 * m);
  EXPECT_NEAR(trace[11], 10 / time, 1e-5);
  EXPECT_NEAR(trace[15], 14 / (time + 4 / 2.0), 1e-5);
}

TEST(MeanVelocityTraceTest, StoresOnlySamplesOfTheRequestedRangeUpTo65500) {
  const Model halfSpace{{0, 0.2F}, {50, 0.2F}};
  const std::vector<float> trace = halfSpace.Trace(65499, 65501, 0, 1, true, 1);
  EXPECT_EQ(trace[65498], -1);
  EXPECT_FLOAT_EQ(trace[65499], 0.2F);
  EXPECT_FLOAT_EQ(trace[65500], 0.2F);
  EXPECT_EQ(trace[65501], -1);
}

// The model of `points` (depth, velocity) as a file would give it.
VelocityModel1D ModelOf(std::initializer_list<std::pair<float, float>> points, float position = 0) {
  const Model m(points);
  VelocityModel1D model;
  model.Velocities = m.velocities;
  model.Depths = m.depths;
  model.Count = m.count;
  model.Position = position;
  return model;
}

std::vector<float> BracketTrace(const ModelBracket& bracket, bool intervalTrace, const VelocityTraceSamples& s) {
  std::vector<float> trace(s.LastSample + 1, -1.0F);
  if (intervalTrace) {
    CalcIntervalVelocityTrace(bracket, bracket.Left.Velocities[1], s, trace);
  } else {
    CalcMeanVelocityTrace(bracket, bracket.Left.Velocities[1], s, trace);
  }
  return trace;
}

// 0..10.02 m at 0.1, below at 0.2, samples every time unit from 0: each sample adds half a
// time unit at the velocity met, so the mean of sample j averages (or takes the RMS of) the j
// velocities met; the lookup depth (time x 0.1 / 2) passes 10.02 m at sample 202.
TEST(BracketVelocityTraceTest, TwoLayerModelGivesTheClosedFormsOnATimeAxis) {
  const ModelBracket bracket = SingleModelBracket(ModelOf({{0, 0.1F}, {10.02F, 0.1F}, {10.02F, 0.2F}, {30, 0.2F}}));
  for (const int32_t mode : {AverageVelocityMode, RmsVelocityMode}) {
    const VelocityTraceSamples s{.LastSample = 400, .Start = 0, .Increment = 1, .AverageMode = mode};
    const std::vector<float> mean = BracketTrace(bracket, false, s);
    const std::vector<float> interval = BracketTrace(bracket, true, s);
    EXPECT_EQ(mean[0], -1);
    for (int j = 1; j <= 400; ++j) {
      const double slow = std::min(j, 201);
      const double fast = j - slow;
      const double expected = mode == AverageVelocityMode
                                  ? (0.1 * slow + 0.2 * fast) / j
                                  : std::sqrt((0.01 * slow + 0.04 * fast) / j);
      ASSERT_NEAR(mean[j], expected, 1e-5) << j << " mode " << mode;
      ASSERT_FLOAT_EQ(interval[j], j <= 201 ? 0.1F : 0.2F) << j;
    }
  }
}

TEST(BracketVelocityTraceTest, WeighsTheTwoModelsAndGivesZerosWithoutModels) {
  ModelBracket bracket{.LeftIndex = 1, .RightIndex = 2, .WLeft = 0.75F, .WRight = 0.25F};
  bracket.Left = ModelOf({{0, 0.1F}, {50, 0.1F}});
  bracket.Right = ModelOf({{0, 0.2F}, {5, 0.2F}, {5, 0.4F}, {50, 0.4F}});
  // Depth axis, one sample a metre from 0: the right model doubles below 5 m.
  const VelocityTraceSamples s{.LastSample = 20, .Start = 0, .Increment = 1, .TimeAxis = false};
  const std::vector<float> interval = BracketTrace(bracket, true, s);
  const std::vector<float> mean = BracketTrace(bracket, false, s);
  EXPECT_FLOAT_EQ(interval[5], 0.75F * 0.1F + 0.25F * 0.2F);
  EXPECT_FLOAT_EQ(interval[6], 0.75F * 0.1F + 0.25F * 0.4F);
  // 10 m: the right model's 4 m at 0.2 and 6 m at 0.4.
  EXPECT_NEAR(mean[11], 0.75 * 0.1 + 0.25 * 10 / (4 / 0.2 + 6 / 0.4), 1e-6);

  bracket.LeftIndex = bracket.RightIndex = 0;
  for (const bool intervalTrace : {true, false}) {
    const std::vector<float> zeros = BracketTrace(bracket, intervalTrace, s);
    for (int j = 1; j <= 20; ++j) ASSERT_EQ(zeros[j], 0) << j;
  }
}

TEST(AddTimeStepToMeanVelocityTest, TakesTheIntervalTimeAsGiven) {
  float totalTime = 0, mean = 0, sum = 0;
  AddTimeStepToMeanVelocity(0.1F, totalTime, 0, mean, sum, AverageVelocityMode);
  EXPECT_FLOAT_EQ(mean, 0.1F);
  AddTimeStepToMeanVelocity(0.1F, totalTime, 3, mean, sum, AverageVelocityMode);
  AddTimeStepToMeanVelocity(0.3F, totalTime, 1, mean, sum, AverageVelocityMode);
  EXPECT_FLOAT_EQ(totalTime, 4);
  EXPECT_FLOAT_EQ(mean, 0.15F);
}

}  // namespace
}  // namespace velocity
