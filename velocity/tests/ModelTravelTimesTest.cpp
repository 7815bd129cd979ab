// The travel times of the velocity analysis window's layered model: the view ranges a model load
// sets, the layer table, reflection hyperbolas, multiples, reflected rays, diving rays of
// gradient models and the direct arrivals and local velocities of a VSP.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "velocity/GradientLayerRays.h"
#include "velocity/ModelTravelTimes.h"
#include "velocity/ModelViewRanges.h"
#include "velocity/VspTravelTimes.h"

namespace velocity {
namespace {

// A model of constant layers: (thickness, velocity) each, then the half-space velocity.
NmoModelState LayeredModel(const std::vector<std::pair<float, float>>& layers, float halfSpace) {
  NmoModelState m;
  float depth = 0;
  size_t point = 1;
  for (const auto& [thickness, velocity] : layers) {
    m.ModelDepths[point] = depth;
    m.ModelVelocities[point++] = velocity;
    depth += thickness;
    m.ModelDepths[point] = depth;
    m.ModelVelocities[point++] = velocity;
  }
  m.ModelDepths[point] = depth;
  m.ModelVelocities[point] = halfSpace;
  m.ModelPointCount = static_cast<int32_t>(point);
  m.ModelDepths[point + 1] = 2 * depth + 1;
  m.ModelVelocities[point + 1] = halfSpace;
  return m;
}

// --- View ranges ------------------------------------------------------------------------------

TEST(ModelViewRanges, ALoadedModelSpansItsVelocitiesAndTheDepthBelowTheHalfSpaceTop) {
  const ModelViewUnits ms{.TimeDimension = "ms", .DistanceDimension = "METER", .DistanceUnitPerMeter = 1};
  struct Case {
    std::vector<std::pair<float, float>> layers;
    float halfSpace;
    float minVelocity, maxVelocity, maxDepth;
  };
  for (const Case& c : std::vector<Case>{
           {{{5, 2500}}, 2500, 2000, 3000, 6},          // equal velocities: rounded down and up, not 0 wide
           {{{9.5F, 1500}}, 3000, 1000, 4000, 11},      // 1350..3150; Trunc(10.45) + 1
           {{{2, 1800}, {4, 2400}}, 2600, 1000, 3000, 7}}) {
    NmoModelState m = LayeredModel(c.layers, c.halfSpace);
    ModelViewRange range;
    FitModelViewToModel(m, true, false, ms, range);
    EXPECT_FLOAT_EQ(range.MinVelocity, c.minVelocity) << c.halfSpace;
    EXPECT_FLOAT_EQ(range.MaxVelocity, c.maxVelocity) << c.halfSpace;
    EXPECT_FLOAT_EQ(range.MinDepth, 0);
    EXPECT_FLOAT_EQ(range.MaxDepth, c.maxDepth) << c.halfSpace;
    EXPECT_FLOAT_EQ(range.VelocityAxisStep, range.MaxVelocity - range.MinVelocity > 1000 ? 1000 : 100);
    EXPECT_FLOAT_EQ(range.DepthAxisStep, 1);
  }
}

TEST(ModelViewRanges, AnEmptyLoadGivesAHalfSpaceFromTheUnitDefaultsFirstAndFromTheViewLater) {
  // The first reset of a run on radar data in ns with a time range of 100, in centimetres.
  NmoModelState m;
  ModelViewRange range{.MinVelocity = 7, .MaxVelocity = 9, .MaxDepth = 3};
  FitModelViewToModel(m, false, true,
                      {.TimeDimension = "ns", .DistanceDimension = "CM", .DistanceUnitPerMeter = 100,
                       .DataTimeRange = 100},
                      range);
  EXPECT_EQ(m.ModelPointCount, 1);
  EXPECT_FLOAT_EQ(m.ModelVelocities[1], 0.1F);
  EXPECT_FLOAT_EQ(m.ModelVelocities[2], 0.1F);
  EXPECT_FLOAT_EQ(range.MinVelocity, 0);
  EXPECT_FLOAT_EQ(range.MaxVelocity, 0.2F);
  EXPECT_FLOAT_EQ(range.MaxDepth, 500);
  EXPECT_FLOAT_EQ(m.ModelDepths[2], 500);
  // Seismic defaults in feet.
  NmoModelState feet;
  FitModelViewToModel(feet, false, true,
                      {.TimeDimension = "ms", .DistanceDimension = "FOOT", .DistanceUnitPerMeter = 3.28084F,
                       .DataTimeRange = 100},
                      range);
  EXPECT_FLOAT_EQ(feet.ModelVelocities[1], 8000);
  EXPECT_FLOAT_EQ(range.MaxVelocity, 20000);
  EXPECT_FLOAT_EQ(range.MaxDepth, 150 * 3.28084F);

  // A later reset keeps the view and puts half the maximum velocity down to the maximum depth.
  NmoModelState loaded = LayeredModel({{4, 1000}}, 2000);
  range = {.MinVelocity = 500, .MaxVelocity = 3000, .MaxDepth = 40};
  loaded.ModelPointCount = 0;
  FitModelViewToModel(loaded, false, false, {.TimeDimension = "ms", .DistanceDimension = "METER"}, range);
  EXPECT_EQ(loaded.ModelPointCount, 1);
  EXPECT_FLOAT_EQ(loaded.ModelVelocities[1], 1500);
  EXPECT_FLOAT_EQ(loaded.ModelVelocities[2], 1500);
  EXPECT_FLOAT_EQ(loaded.ModelDepths[2], 40);
  EXPECT_FLOAT_EQ(range.MinVelocity, 500);
  EXPECT_FLOAT_EQ(range.MaxVelocity, 3000);
  EXPECT_FLOAT_EQ(range.MaxDepth, 40);
}

// --- Layer table and hyperbolas -------------------------------------------------------------------

TEST(ModelTravelTimes, ASecondLineHalfAsWideGetsHalfThePoints) {
  EXPECT_EQ(CurvePointCount(100, true, 50, 100), 50);
  EXPECT_EQ(CurvePointCount(100, false, 50, 100), 100);
  EXPECT_EQ(CurvePointCount(100, true, 50, 0), 100);   // no primary range: the curve size
  EXPECT_EQ(CurvePointCount(800, true, 300, 100), 1024);
}

TEST(ModelTravelTimes, AHalfSpaceAloneHasNoLayerAndANonPositiveVelocityKeepsTheTable) {
  NmoModelState half = LayeredModel({}, 2000);
  EXPECT_EQ(ModelLayerCount(half), 0);
  EXPECT_TRUE(FillLayerVelocitiesAndThicknesses(half, 1, 1));
  const std::vector<float> offsets{0, 10, 20};
  EXPECT_TRUE(ReflectionHyperbolaTimes(half, offsets, {}).empty());

  NmoModelState m = LayeredModel({{10, 2}, {5, 4}}, 6);
  ASSERT_TRUE(FillLayerVelocitiesAndThicknesses(m, 1000, 1));  // m/s into m/ms
  EXPECT_FLOAT_EQ(m.LayerVelocity[2], 0.004F);
  EXPECT_FLOAT_EQ(m.LayerThickness[2], 5);
  m.ModelVelocities[3] = -4;
  m.ModelVelocities[4] = 0;
  EXPECT_FALSE(FillLayerVelocitiesAndThicknesses(m, 1, 1));
  EXPECT_FLOAT_EQ(m.LayerVelocity[2], 0.004F);
}

TEST(ModelTravelTimes, HyperbolasFollowTheVelocityChoiceTheLongOffsetTermAndTheDip) {
  NmoModelState m = LayeredModel({{100, 1}, {200, 3}}, 4);
  ASSERT_TRUE(FillLayerVelocitiesAndThicknesses(m, 1, 1));
  const std::vector<float> offsets{0, 150, 600};
  const double t1 = 200, t2 = 200 + 400.0 / 3;
  const double vmean2 = std::pow((100 * 2 + 200 * 2.0) / t2, 2);           // (sum v dt / T0)^2
  const double vrms2 = (1 * 200 + 9 * 400.0 / 3) / t2;                      // sum v^2 dt / T0

  // "mean" with the long-offset term: the plain hyperbola of the mean velocity.
  auto mean = ReflectionHyperbolaTimes(m, offsets, {.Vrms = false, .LongOffset = true});
  ASSERT_EQ(mean.size(), 2U);
  EXPECT_NEAR(mean[1][2], std::sqrt(t2 * t2 + 600.0 * 600 / vmean2), 1e-3);
  EXPECT_NEAR(mean[0][0], t1, 1e-4);
  EXPECT_FLOAT_EQ(m.LayerHeterogeneity[2], 0);
  EXPECT_NEAR(m.LayerMeanVelocity[2], std::sqrt(vmean2), 1e-6);

  // vrms with the long-offset term.
  auto longOffset = ReflectionHyperbolaTimes(m, offsets, {.Vrms = true, .LongOffset = true});
  const double c = vrms2 / vmean2 - 1;
  const double r2 = 600.0 * 600;
  const double expected = std::sqrt((t2 * t2 + r2 / vmean2) / (1 + c * r2 / (t2 * t2 * vmean2 * (1 + c))));
  EXPECT_NEAR(longOffset[1][2], expected, 1e-3);
  EXPECT_NEAR(m.LayerHeterogeneity[2], c, 1e-5);
  EXPECT_NEAR(m.LayerMeanVelocity[2], std::sqrt(vrms2), 1e-6);
  // Without the term the vrms hyperbola.
  auto plain = ReflectionHyperbolaTimes(m, offsets, {.Vrms = true});
  EXPECT_NEAR(plain[1][2], std::sqrt(t2 * t2 + r2 / vrms2), 1e-3);
  EXPECT_FLOAT_EQ(m.LayerHeterogeneity[2], 0);

  // A dip of 30 degrees at the second bottom: the hyperbola of V / cos(30), only while corrected.
  m.LayerDipAngle[2] = 30;
  auto dipped = ReflectionHyperbolaTimes(m, offsets, {.Vrms = true, .DipCorrect = true});
  const double v2 = vrms2 / std::pow(std::cos(M_PI / 6), 2);
  EXPECT_NEAR(dipped[1][2], std::sqrt(t2 * t2 + r2 / v2), 1e-3);
  EXPECT_NEAR(dipped[0][2], plain[0][2], 1e-4);  // the first bottom has no dip
  EXPECT_NEAR(ReflectionHyperbolaTimes(m, offsets, {.Vrms = true})[1][2], plain[1][2], 1e-4);

  // First multiples: twice the zero-offset time.
  auto multiples = FirstMultipleTimes(m, offsets, true);
  EXPECT_NEAR(multiples[1][0], 2 * t2, 1e-3);
  EXPECT_NEAR(multiples[1][2], std::sqrt(4 * t2 * t2 + r2 / vrms2), 1e-3);
}

TEST(ModelTravelTimes, ReflectedRaysAddUpTheLayersAndStopAtTheCriticalAngle) {
  NmoModelState m = LayeredModel({{50, 2}, {80, 3}, {40, 1.5F}}, 5);
  ASSERT_TRUE(FillLayerVelocitiesAndThicknesses(m, 1, 1));
  const auto rays = ReflectedRayPaths(m);
  ASSERT_EQ(rays.size(), 3U);
  for (const auto& layer : rays) ASSERT_EQ(layer.size(), static_cast<size_t>(ReflectionRayCount));
  // Every ray of the third bottom summed afresh through the layers above.
  for (int i = 0; i < ReflectionRayCount; ++i) {
    const double takeOff = i * 0.015707964;
    double x = 0, t = 0;
    bool valid = true;
    for (int layer = 1; layer <= 3; ++layer) {
      const double v = m.LayerVelocity[static_cast<size_t>(layer)];
      const double sine = std::sin(takeOff) * v / 2;
      if (sine > 1) valid = false;
      const double angle = layer == 1 ? takeOff : std::asin(std::min(sine, 1.0));
      x += 2 * m.LayerThickness[static_cast<size_t>(layer)] * std::tan(angle);
      t += 2 * m.LayerThickness[static_cast<size_t>(layer)] / (std::cos(angle) * v);
    }
    const ReflectedRay& ray = rays[2][static_cast<size_t>(i)];
    ASSERT_EQ(ray.Valid, valid) << i;
    if (!valid) continue;
    EXPECT_NEAR(ray.Offset, x, 1e-9 * std::max(1.0, x)) << i;
    EXPECT_NEAR(ray.Time, t, 1e-9 * t) << i;
  }
  // Beyond the critical angle of the faster second layer (arcsin(2/3)) no ray reaches deeper.
  const double critical = std::asin(2.0 / 3);
  for (int i = 0; i < ReflectionRayCount; ++i) {
    EXPECT_EQ(rays[1][static_cast<size_t>(i)].Valid, i * 0.015707964 <= critical) << i;
    EXPECT_TRUE(rays[0][static_cast<size_t>(i)].Valid);
  }
}

// --- Diving rays -----------------------------------------------------------------------------------

TEST(GradientLayerRays, AGradientBranchFollowsTheClosedFormAndConstantLayersTheirSlowness) {
  // One gradient zone v = v0 + g z.
  const double v0 = 1.0, g = 0.05, h = 100;
  const std::vector<double> depths{0, h};
  const std::vector<double> velocities{v0, v0 + g * h};
  int32_t count = 0;
  const auto rays = TraceGradientLayerRays(depths, velocities, 1, 20, false, count);
  ASSERT_EQ(count, 20);
  ASSERT_EQ(rays.size(), 20U);
  for (int k = 1; k <= 20; ++k) {
    const double u = v0 + (k - 1) * (g * h) / 19;
    const double x = 2 * std::sqrt(u * u - v0 * v0) / g;
    const double t = (2 / g) * std::acosh(u / v0);
    EXPECT_NEAR(rays[static_cast<size_t>(k - 1)].Distance, x, 0.01 * x + 1e-9) << k;
    EXPECT_NEAR(rays[static_cast<size_t>(k - 1)].Time, t, 0.01 * t + 1e-9) << k;
  }

  // Two constant layers over a faster half-space: the direct wave and the head waves are nearly
  // straight with the slowness of their layer.
  const std::vector<double> layered{0, 20, 20, 50, 50, 100};
  const std::vector<double> speeds{2, 2, 3, 3, 4, 4};
  const auto branches = TraceGradientLayerRays(layered, speeds, 5, 10, false, count);
  ASSERT_GE(count, 30);
  const auto slowness = [&](size_t last) {
    const GradientRay& a = branches[last - 1];
    const GradientRay& b = branches[last];
    return (b.Time - a.Time) / (b.Distance - a.Distance);
  };
  // The groups of 10: the top layer, the jump to 3, the second layer, the jump to 4, the half-space.
  ASSERT_EQ(count % 10, 0);
  EXPECT_NEAR(slowness(9), 1.0 / 2, 0.001 / 2);
  EXPECT_NEAR(slowness(29), 1.0 / 3, 0.001 / 3);
  // The given model is not changed.
  EXPECT_DOUBLE_EQ(speeds[1], 2);
  EXPECT_DOUBLE_EQ(layered[5], 100);
}

TEST(GradientLayerRays, InverseGradientsMakeJumpsThinZonesAndEqualVelocitiesGrowStepByStep) {
  std::vector<double> depths{0, 10, 10, 20};
  std::vector<double> velocities{2, 2, 3, 3};
  const auto b = ComputeInverseGradients(depths, velocities);
  EXPECT_DOUBLE_EQ(velocities[1], 2 * 1.0001);
  EXPECT_DOUBLE_EQ(velocities[3], 3 * 1.0001);
  EXPECT_DOUBLE_EQ(b[2], 10 * 0.0001 / (3 - 2 * 1.0001));
  std::vector<double> stack{0, 1, 2};
  std::vector<double> equal{5, 5, 5};
  ComputeInverseGradients(stack, equal);
  EXPECT_DOUBLE_EQ(equal[2], 5 * 1.0001 * 1.0001);
  // A slower layer below a faster one turns no rays.
  int32_t count = 0;
  EXPECT_TRUE(TraceGradientLayerRays(std::vector<double>{0, 10}, std::vector<double>{0, 3}, 1, 5, false, count).empty());
  const auto slower = TraceGradientLayerRays(std::vector<double>{0, 10, 20}, std::vector<double>{3, 4, 2}, 2, 5, false,
                                             count);
  EXPECT_EQ(count, 5);
}

// --- VSP ----------------------------------------------------------------------------------------------

TEST(VspTravelTimes, PicksOfTheModelsStraightRaysDifferByNothingInEveryLayer) {
  // Layers of 20 and 30 m at 1.5 and 3 m/ms, half-space 4; the source 10 m beside the hole. The
  // depth samples of the mean velocity take the velocity at their foot: the boundaries lie just
  // below a receiver.
  constexpr double kTop = 20.0001, kBottom = 50.0002;
  NmoModelState m = LayeredModel({{static_cast<float>(kTop), 1500}, {static_cast<float>(kBottom - kTop), 3000}}, 4000);
  const VspReceivers receivers{.ProfileStart = 2, .TraceIncrement = 2, .NumberOfTraces = 35, .HorizontalOffset = 10,
                                 .VerticalOffset = 2};
  std::vector<VspPick> picks;
  const auto timeAt = [&](double z) {
    const double slow = z <= kTop      ? z / 1.5
                        : z <= kBottom ? kTop / 1.5 + (z - kTop) / 3
                                       : kTop / 1.5 + (kBottom - kTop) / 3 + (z - kBottom) / 4;
    return std::sqrt(z * z + 100) / (z / slow);
  };
  for (int r = 1; r <= 35; r += 2) picks.push_back({2.0 + (r - 1) * 2, timeAt(2.0 + (r - 1) * 2)});
  const auto arrivals =
      ComputeVspDirectArrivals(m, receivers, {.Vrms = false, .VelocityFactor = 1000, .DistancePerBase = 1}, picks);
  ASSERT_EQ(arrivals.Times.size(), 35U);
  EXPECT_NEAR(arrivals.Times[9], timeAt(20), 1e-3);
  ASSERT_EQ(arrivals.Layers.size(), 3U);
  int32_t matched = 0;
  for (const VspLayerDifference& layer : arrivals.Layers) {
    EXPECT_GT(layer.Count, 0);
    EXPECT_NEAR(layer.Mean, 0, 5e-4);
    EXPECT_NEAR(layer.Rms, 0, 5e-4);
    matched += layer.Count;
  }
  EXPECT_EQ(matched, static_cast<int32_t>(picks.size()));
  // A pick 1 ms late shows in its layer.
  picks.front().Time += 1;
  const auto late =
      ComputeVspDirectArrivals(m, receivers, {.Vrms = false, .VelocityFactor = 1000, .DistancePerBase = 1}, picks);
  EXPECT_LT(late.Layers[0].Mean, -0.05);
  EXPECT_NEAR(late.Layers[0].MeanAbsolute, -late.Layers[0].Mean, 1e-3);
}

TEST(VspTravelTimes, LocalVelocitiesNeedTwoPicksAndStepAtABoundary) {
  EXPECT_FALSE(VspLocalVelocities(std::vector<VspPick>{{10, 5}}, 4, 1, 1)[0].has_value());
  std::vector<VspPick> picks;
  double t = 0;
  for (int k = 1; k <= 60; ++k) {
    const double z = k;
    t += z <= 30 ? 1 / 2.0 : 1 / 4.0;
    picks.push_back({z, t});
  }
  const auto local = VspLocalVelocities(picks, 2, 1, 1);
  ASSERT_EQ(local.size(), 60U);
  EXPECT_NEAR(*local[10], 2, 1e-9);
  EXPECT_NEAR(*local[50], 4, 1e-9);
}

}  // namespace
}  // namespace velocity
