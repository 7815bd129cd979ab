// Bodies placed into the layer model: the boundary points of each body, the parameters the two
// boundaries carry, the layer limit and the refused sizes.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "modelling/LayerPoints.h"
#include "modelling/ModelObjects.h"
#include "modelling/ModellingState.h"
#include "modelling/tests/ModelProjectFixture.h"

namespace modelling {
namespace {

using ModelObjectsTest = testing::ModelProjectTest;

// The tests place circles, rectangles, triangles and lenses into the layer model and check the
// points, parameters and messages that result. ObjectBoundaryPoints is called directly where only
// the shape matters. PlaceObjectIntoModel is used where the boundaries must land in the two layers
// behind the given one, the upper carrying the inside values and the lower those below the body.
// It also changes the layer number passed in and the shared defaults for new points, so both are
// checked along with ModelData.
TLayerPoint Parameters(float p1, float p2, float p3) {
  TLayerPoint point;
  point.Par[1] = p1;
  point.Par[2] = p2;
  point.Par[3] = p3;
  point.Grad[1] = 0.5F;
  return point;
}

TEST_F(ModelObjectsTest, CircleGivesTwoHalfCirclesThatCarryTheInsideAndBelowParameters) {
  int32_t layer = 2;
  // Length is the radius of a circle and Slope its number of steps, so 10 steps give 11 points on
  // each half.
  ASSERT_TRUE(PlaceObjectIntoModel(*ModelData, CircleObject, {.Length = 10, .Slope = 10}, 50, 20, layer,
                                   Parameters(4, 1, 0.01F), Parameters(9, 1, 0.1F)));
  EXPECT_EQ(layer, 4) << "the layer number names the lower boundary";
  const TLayerRecord& upper = ModelData->Layers[3];
  const TLayerRecord& lower = ModelData->Layers[4];
  ASSERT_EQ(PointCount(upper), 11);
  ASSERT_EQ(PointCount(lower), 11);
  // The upper half runs from right to left, over the top at z 20 - 10 = 10, and the lower half
  // from left to right. Together they go once round the body, so the order of the points is part
  // of the check.
  const std::vector<std::pair<int32_t, std::pair<float, float>>> upperChecks{{1, {60, 20}}, {6, {50, 10}}, {11, {40, 20}}};
  for (const auto& [i, xz] : upperChecks) {
    EXPECT_NEAR(upper.Points[i].X, xz.first, 1e-4);
    EXPECT_NEAR(upper.Points[i].Z, xz.second, 1e-4);
  }
  const std::vector<std::pair<int32_t, std::pair<float, float>>> lowerChecks{{1, {40, 20}}, {6, {50, 30}}, {11, {60, 20}}};
  for (const auto& [i, xz] : lowerChecks) {
    EXPECT_NEAR(lower.Points[i].X, xz.first, 1e-4);
    EXPECT_NEAR(lower.Points[i].Z, xz.second, 1e-4);
  }
  EXPECT_EQ(upper.Points[7].Par[1], 4.0F);
  EXPECT_EQ(upper.Points[7].Grad[1], 0.5F);
  EXPECT_EQ(lower.Points[7].Par[1], 9.0F);
  EXPECT_EQ(ObjectInsideValues.Par[1], 4.0F);
  EXPECT_EQ(ObjectBelowValues.Par[3], 0.1F);
  EXPECT_EQ(PointDefaults.Par[1], 9.0F) << "the defaults end holding the below values";
}

TEST_F(ModelObjectsTest, StepCountsAreKeptWithinTenAnd250) {
  // The steps are brought into the range before points are made, and there is one point more than
  // steps: 3 becomes 10 and gives 11 points, 400 becomes 250 and gives 251. The fraction of 20.5
  // is dropped, giving 21.
  for (const auto& [steps, points] : std::vector<std::pair<float, std::size_t>>{{3, 11}, {400, 251}, {20.5F, 21}}) {
    ObjectBoundaries boundaries;
    ASSERT_TRUE(ObjectBoundaryPoints(CircleObject, {.Length = 1, .Slope = steps}, 0, 0, boundaries));
    EXPECT_EQ(boundaries.Upper.size(), points) << steps;
    ASSERT_TRUE(ObjectBoundaryPoints(LensObject, {.Length = 1, .Width = 1, .Slope = steps}, 0, 0, boundaries));
    EXPECT_EQ(boundaries.Lower.size(), points) << steps;
  }
}

TEST_F(ModelObjectsTest, RectangleTriangleAndLensPoints) {
  struct Case {
    int32_t type;
    ModelObjectSize size;
    float cx, cz;
    BoundaryPoints upper, lower;
  };
  // Length and width are full sizes here: 20 by 4 round (50, 10) spans x 40 to 60 and z 8 to 12.
  // Both boundaries start and end at the middle depth, with the corners 0.2 further in, so x never
  // runs backwards. The triangle repeats its tip at (50, 8) and so has four points like its lower
  // side.
  const Case cases[] = {
      {RectangleObject, {20, 4, 0}, 50, 10,
       {{40, 10}, {40.2F, 8}, {59.8F, 8}, {60, 10}}, {{40, 10}, {40.2F, 12}, {59.8F, 12}, {60, 10}}},
      {TriangleObject, {20, 4, 0}, 50, 10,
       {{40, 10}, {50, 8}, {50, 8}, {60, 10}}, {{40, 10}, {40.2F, 12}, {59.8F, 12}, {60, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ObjectBoundaries boundaries;
    ASSERT_TRUE(ObjectBoundaryPoints(c.type, c.size, c.cx, c.cz, boundaries));
    ASSERT_EQ(boundaries.Upper.size(), c.upper.size());
    for (std::size_t i = 0; i < c.upper.size(); ++i) {
      EXPECT_NEAR(boundaries.Upper[i].first, c.upper[i].first, 1e-4);
      EXPECT_NEAR(boundaries.Upper[i].second, c.upper[i].second, 1e-4);
      EXPECT_NEAR(boundaries.Lower[i].first, c.lower[i].first, 1e-4);
      EXPECT_NEAR(boundaries.Lower[i].second, c.lower[i].second, 1e-4);
    }
  }
  ObjectBoundaries lens;
  // For a lens the length counts to each side, so 10 spans x -10 to 10 in ten steps of 2. The
  // width is the full thickness: 4 round z 5 gives 3 and 7 in the middle, and both boundaries meet
  // at 5 at the ends.
  ASSERT_TRUE(ObjectBoundaryPoints(LensObject, {10, 4, 10}, 0, 5, lens));
  ASSERT_EQ(lens.Upper.size(), 11U);
  for (std::size_t b = 0; b <= 10; ++b) {
    EXPECT_NEAR(lens.Upper[b].first, -10.0 + 2.0 * b, 1e-5);
    EXPECT_NEAR(lens.Lower[b].first, -10.0 + 2.0 * b, 1e-5);
  }
  EXPECT_FLOAT_EQ(lens.Upper[5].second, 3);
  EXPECT_FLOAT_EQ(lens.Lower[5].second, 7);
  for (const std::size_t end : {std::size_t{0}, std::size_t{10}}) {
    EXPECT_FLOAT_EQ(lens.Upper[end].second, 5);
    EXPECT_FLOAT_EQ(lens.Lower[end].second, 5);
  }
}

TEST_F(ModelObjectsTest, LastTwoLayersCanTakeABodyAndRefusalsChangeNothing) {
  // A body needs the two layers behind the given one. From 498 these are 499 and 500, the last
  // there are; from 499 the second would be 501, which the first refusal below covers.
  int32_t layer = 498;
  ASSERT_TRUE(PlaceObjectIntoModel(*ModelData, TriangleObject, {20, 4, 0}, 50, 10, layer, {}, {}));
  EXPECT_EQ(layer, 500);
  EXPECT_EQ(PointCount(ModelData->Layers[499]), 4);
  EXPECT_EQ(PointCount(ModelData->Layers[500]), 4);

  struct Refusal {
    int32_t layer;
    int32_t type;
    ModelObjectSize size;
    const char* message;
  };
  const Refusal refusals[] = {
      {499, CircleObject, {10, 0, 10}, "max. number of layeres reached"},
      {2, CircleObject, {0, 0, 10}, "radius <= 0 - please change"},
      {2, RectangleObject, {10, 0, 0}, "length and/or width <= 0 - please change"},
      {2, TriangleObject, {-1, 4, 0}, "length and/or width <= 0 - please change"},
      {2, LensObject, {10, 0, 10}, "length/width <= 0 - please change"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.message);
    prompter_.Clear();
    // The number is passed as a copy that the call could change, so comparing it with the case
    // shows that a refusal leaves it alone.
    int32_t number = r.layer;
    EXPECT_FALSE(PlaceObjectIntoModel(*ModelData, r.type, r.size, 50, 10, number, {}, {}));
    EXPECT_EQ(number, r.layer);
    // For the cases that start at layer 2, layer 3 would take the upper boundary; it must still be
    // empty, so the size is checked before anything is written.
    EXPECT_EQ(PointCount(ModelData->Layers[3]), 0);
    ASSERT_EQ(prompter_.Messages().size(), 1U);
    EXPECT_EQ(prompter_.Messages()[0], (platform::ShownMessage{platform::MessageKind::Error, r.message}));
  }
}

}  // namespace
}  // namespace modelling
