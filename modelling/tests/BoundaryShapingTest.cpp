// Shaping whole boundaries: topography added and removed, random densifying, polynomial
// replacement and extrapolation of the boundary ends to the model edges.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "modelling/BoundaryShaping.h"
#include "modelling/LayerPoints.h"
#include "modelling/ModellingState.h"
#include "modelling/tests/ModelProjectFixture.h"

namespace modelling {
namespace {

// Works on a model of x 0 to 100 and z -50 to 100. SetLayer writes a boundary from x, z pairs and
// Layer reads it back in stored order, so a comparison also checks the order and number of points.
class BoundaryShapingTest : public testing::ModelProjectTest {
 protected:
  void SetUp() override {
    ModelProjectTest::SetUp();
    ModelData->XMin = 0;
    ModelData->XMax = 100;
    ModelData->ZMin = -50;
    ModelData->ZMax = 100;
  }
  void SetLayer(int32_t number, const std::vector<std::pair<float, float>>& points) {
    TLayerRecord& layer = ModelData->Layers[number];
    // Layers are refilled within one test, so the points of the previous filling have to go first.
    ClearLayerRecord(layer);
    for (std::size_t i = 0; i < points.size(); ++i) {
      TLayerPoint& p = layer.Points[static_cast<int32_t>(i + 1)];
      p.X = points[i].first;
      p.Z = points[i].second;
      // A tag that tells where parameters were copied from: point 1 carries 1000, point 2 carries
      // 1001 and so on.
      p.Par[1] = 1000 + static_cast<float>(i);
    }
    layer.NumberOfPoints = static_cast<int16_t>(points.size());
  }
  std::vector<std::pair<float, float>> Layer(int32_t number) const {
    std::vector<std::pair<float, float>> points;
    const TLayerRecord& layer = ModelData->Layers[number];
    for (int32_t i = 1; i <= PointCount(layer); ++i) points.emplace_back(layer.Points[i].X, layer.Points[i].Z);
    return points;
  }
  using Points = std::vector<std::pair<float, float>>;
};

TEST_F(BoundaryShapingTest, TopographyIsAddedAtItsPointsAndRemovedAgain) {
  ModelData->Topography = 1;
  SetLayer(1, {{0, 0}, {50, 10}, {100, 0}});
  SetLayer(2, {{0, 20}, {100, 20}});
  AddTopographyToLayers(*ModelData, +1);
  // The surface point at x 50 has no partner in layer 2, so a point is inserted there at 20 and
  // shifted by 10.
  EXPECT_EQ(Layer(2), (Points{{0, 20}, {50, 30}, {100, 20}}));
  // x 50 is equally far from both old points; the tag 1000 shows that the first one wins the tie.
  EXPECT_EQ(ModelData->Layers[2].Points[2].Par[1], 1000.0F) << "the new point takes the nearest point's parameters";
  AddTopographyToLayers(*ModelData, -1);
  // Removal takes the 10 off again but keeps the inserted point, so the layer stays at three
  // points.
  EXPECT_EQ(Layer(2), (Points{{0, 20}, {50, 20}, {100, 20}}));

  ModelData->ZMax = 25;
  AddTopographyToLayers(*ModelData, +1);
  // 20 + 10 would be 30, which the lowered ZMax cuts to 25.
  EXPECT_EQ(Layer(2), (Points{{0, 20}, {50, 25}, {100, 20}})) << "depths are clamped to the model";

  ModelData->Topography = 0;
  AddTopographyToLayers(*ModelData, +1);
  EXPECT_EQ(Layer(2), (Points{{0, 20}, {50, 25}, {100, 20}})) << "without topography nothing changes";
}

TEST_F(BoundaryShapingTest, PointsOutsideTheTopographyKeepTheirDepthButALayersLastPoint) {
  ModelData->Topography = 1;
  SetLayer(1, {{0, 0}, {50, 10}, {100, 0}});
  SetLayer(2, {{-30, 20}, {-10, 20}});
  SetLayer(3, {{0, 20}, {60, 20}, {80, 40}});  // the last point lies on a segment: shifted once
  AddTopographyToLayers(*ModelData, +1);
  // The last point follows the continuation of the last segment: 10 + (0 - 10) (-10 - 50) / 50.
  EXPECT_EQ(Layer(2), (Points{{-30, 20}, {-10, 42}}));
  // The topography falls from 10 at x 50 to 0 at x 100, so it is 8 at x 60 and 4 at x 80: 20 + 8 =
  // 28 and 40 + 4 = 44.
  EXPECT_EQ(Layer(3), (Points{{0, 20}, {50, 30}, {60, 28}, {80, 44}}));
}

TEST_F(BoundaryShapingTest, RandomDensifyingFillsGapsEveryDx) {
  SetLayer(2, {{0, 0}, {10, 10}});
  InsertRandomLayerPoints(ModelData->Layers[2], 0, 2);
  // The new points are appended behind the old ones, so the stored order is not the order in x.
  EXPECT_EQ(Layer(2), (Points{{0, 0}, {10, 10}, {2, 2.5F}, {4, 5}, {6, 7.5F}, {8, 10}}));
  // Point 4 is the second new one; its parameter lies halfway between the tags 1000 and 1001.
  EXPECT_FLOAT_EQ(ModelData->Layers[2].Points[4].Par[1], 1000.5F);

  SetLayer(3, {{0, 0}, {10, 10}, {100, 0}});
  InsertRandomLayerPoints(ModelData->Layers[3], 0, 7);
  // The second pair is 90 wide and would have room for points, so a count of 3 shows that the
  // pairs after the first are not reached.
  EXPECT_EQ(PointCount(ModelData->Layers[3]), 3) << "10 / 7 rounds to 1: the operation ends at the first pair";

  SetLayer(4, {{0, 0}, {10, 0}});
  InsertRandomLayerPoints(ModelData->Layers[4], 1, 2);
  ASSERT_EQ(PointCount(ModelData->Layers[4]), 6);
  // The depths are random, so the test only asks that the first new point has left the flat line
  // at 0.
  EXPECT_NE(ModelData->Layers[4].Points[3].Z, 0.0F) << "the amplitude perturbs the depths";
  EXPECT_TRUE(prompter_.Messages().empty());

  Points full;
  // Each gap of 10 could take points at a spacing of 2, but the layer is already full, so the
  // limit is met at once.
  for (int i = 0; i < MaxLayerPoints; ++i) full.emplace_back(10.0F * i, 0);
  SetLayer(5, full);
  InsertRandomLayerPoints(ModelData->Layers[5], 0, 2);
  EXPECT_EQ(PointCount(ModelData->Layers[5]), MaxLayerPoints);
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.Messages()[0].text, "max.number of 250 layerpoints reached");
}

TEST_F(BoundaryShapingTest, PolynomialReplacesTheBoundary) {
  SetLayer(2, {{0, 1}, {3, 7}, {4, 9}, {10, 21}});
  // The last two arguments are the order and the number of intervals: 4 intervals over x 0 to 10
  // give 5 points, 2.5 apart. The old points lie on z = 1 + 2x, which a first-order fit has to
  // reproduce.
  FitPolynomialLayerBoundary(*ModelData, 2, 1, 4);
  const Points line = Layer(2);
  ASSERT_EQ(line.size(), 5U);
  for (std::size_t i = 0; i < line.size(); ++i) {
    EXPECT_FLOAT_EQ(line[i].first, 2.5F * i);
    EXPECT_NEAR(line[i].second, 1 + 2 * line[i].first, 1e-5);
  }
  EXPECT_EQ(ModelData->Layers[2].Points[5].Par[1], 1003.0F) << "parameters of the nearest old point";

  const auto cubic = [](double x) { return 0.5 + 0.3 * x - 0.04 * x * x + 0.0015 * x * x * x; };
  Points samples;
  for (int i = 0; i < 20; ++i) samples.emplace_back(static_cast<float>(i), static_cast<float>(cubic(i)));
  SetLayer(3, samples);
  // 19 intervals over x 0 to 19 put the fitted points at the sampled positions again.
  FitPolynomialLayerBoundary(*ModelData, 3, 3, 19);
  const Points fitted = Layer(3);
  ASSERT_EQ(fitted.size(), 20U);
  for (const auto& [x, z] : fitted) EXPECT_NEAR(z, cubic(x), 1e-6) << x;

  FitPolynomialLayerBoundary(*ModelData, 3, 3, 1000);
  // 249 intervals need 250 points, which just fills the layer.
  EXPECT_EQ(PointCount(ModelData->Layers[3]), MaxLayerPoints) << "n is limited to 249";

  // Two of the four points share x 5, which leaves three distinct positions, too few to determine
  // a cubic. The layer must then stay as it was.
  const Points few{{0, 1}, {5, 2}, {5, 3}, {10, 4}};
  SetLayer(4, few);
  FitPolynomialLayerBoundary(*ModelData, 4, 3, 10);
  EXPECT_EQ(Layer(4), few);
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.Messages()[0],
            (platform::ShownMessage{platform::MessageKind::Error,
                                    "polynomial could not constructed - maybe the order is too high"}));
}

TEST_F(BoundaryShapingTest, ExtrapolationReachesTheModelEdges) {
  const ExtrapolationFrame frame{1, 1, 1, 1, 0, 0, 100, 100};
  struct Case {
    bool horizontal, linear;
    Points expected;
  };
  // Layer 2 rises by 10 over 30. Horizontal ends keep the depths 20 and 30; linear ones give 20 -
  // 10 = 10 at x 0 and 30 + 40 / 3 at x 100.
  const Case cases[] = {
      {true, false, {{0, 20}, {30, 20}, {60, 30}, {100, 30}}},
      {false, true, {{0, 10}, {30, 20}, {60, 30}, {100, 40.0F / 3 + 30}}},
  };
  for (const Case& c : cases) {
    SetLayer(1, {{0, 0}, {100, 0}});
    SetLayer(2, {{30, 20}, {60, 30}});
    // Starts on the left edge, so only its right end is extended; being flat, it gets the same
    // depth in both modes.
    SetLayer(3, {{0, 50}, {60, 50}});
    ExtrapolateLayerBoundaries(*ModelData, true, c.horizontal, c.linear, frame);
    const Points got = Layer(2);
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_FLOAT_EQ(got[i].first, c.expected[i].first);
      EXPECT_NEAR(got[i].second, c.expected[i].second, 1e-4);
    }
    EXPECT_EQ(Layer(1), (Points{{0, 0}, {100, 0}})) << "layer 1's doubled ends are removed again";
    EXPECT_EQ(Layer(3), (Points{{0, 50}, {60, 50}, {100, 50}})) << "an end on the left edge adds nothing";
  }

  // Both points lie at x 30, so the end segment has no finite slope to continue.
  SetLayer(2, {{30, 10}, {30, 20}});
  ExtrapolateLayerBoundaries(*ModelData, true, false, true, frame);
  EXPECT_EQ(Layer(2).front(), (std::pair<float, float>{0, 10})) << "a vertical end continues horizontally";

  SetLayer(2, {{30, 10}, {60, 20}});
  ExtrapolateLayerBoundaries(*ModelData, true, true, false, {0, 1, 1, 1, 0, 0, 100, 100});
  EXPECT_EQ(Layer(2), (Points{{30, 10}, {60, 20}})) << "a scale of 0 extends nothing";
}

}  // namespace
}  // namespace modelling
