// The changes of the layered model by a press and a drag in the model image.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "velocity/ModelEditing.h"

namespace velocity {
namespace {

using Points = std::vector<std::pair<float, float>>;  // (depth, velocity) of points 1..N + 1

// The last listed point lies one past ModelPointCount: the six of kTwoLayers give a count of 5,
// and point 5 is the top of the half-space.
NmoModelState Model(const Points& points) {
  NmoModelState m;
  for (size_t i = 0; i < points.size(); ++i) {
    m.ModelDepths[i + 1] = points[i].first;
    m.ModelVelocities[i + 1] = points[i].second;
  }
  m.ModelPointCount = static_cast<int32_t>(points.size()) - 1;
  return m;
}

// Takes its own upper index and not the count, so a test can also look at the point behind the
// last counted one.
Points PointsOf(const NmoModelState& m, int32_t upTo) {
  Points points;
  for (int32_t k = 1; k <= upTo; ++k) {
    points.emplace_back(m.ModelDepths[static_cast<size_t>(k)], m.ModelVelocities[static_cast<size_t>(k)]);
  }
  return points;
}

// Two layers (1000 over 2000) and a half-space of 3000, bottom at 50.
const Points kTwoLayers = {{0, 1000}, {10, 1000}, {10, 2000}, {25, 2000}, {25, 3000}, {50, 3000}};

constexpr ModelEditMode kChange{.AdaptChange = true, .AdaptInsert = false, .BoundaryVelocity = 0};
constexpr ModelEditMode kInsert{.AdaptChange = false, .AdaptInsert = true};
constexpr ModelEditMode kRemove{.AdaptChange = false, .AdaptInsert = false, .AdaptRemove = true};

TEST(ModelEditingTest, APressChoosesTheNearestBoundaryButNeverTheSurfaceOrTheHalfSpaceTop) {
  struct Case {
    float depth;
    int32_t selected;
  };
  // Of a boundary's two points the bottom of the upper layer; below the deepest boundary N - 1.
  for (const Case c : {Case{0, 2}, Case{9, 2}, Case{17.4F, 2}, Case{18, 4}, Case{40, 4}}) {
    // The middle between the boundaries at 10 and 25 is 17.5, so 17.4 chooses point 2 and 18
    // chooses point 4. A press at 0 gives 2 and not the surface point 1.
    NmoModelState m = Model(kTwoLayers);
    int32_t selected = -1;
    EXPECT_EQ(PressModelPoint(m, 1500, c.depth, kChange, selected), ModelPress::Selected);
    EXPECT_EQ(selected, c.selected) << c.depth;
    EXPECT_EQ(PointsOf(m, 6), kTwoLayers);
  }
  // "velocity" with "in layer" takes the first point below the press.
  NmoModelState m = Model(kTwoLayers);
  int32_t selected = 0;
  ModelEditMode inLayer = kChange;
  // At 12 the nearest boundary would be the one at 10; the first point below the press is point 4
  // at 25.
  inLayer.BoundaryVelocity = 1;
  PressModelPoint(m, 1500, 12, inLayer, selected);
  EXPECT_EQ(selected, 4);
}

TEST(ModelEditingTest, InsertSplitsTheLayerAtThePressOrAppendsALayerBelowTheModel) {
  NmoModelState m = Model(kTwoLayers);
  int32_t selected = 0;
  // The upper part, 0 to 5, keeps 1000 and the lower part, 5 to 10, takes the pressed 1500. Two
  // points are added, and the upper one at the new boundary is selected.
  EXPECT_EQ(PressModelPoint(m, 1500, 5, kInsert, selected), ModelPress::Inserted);
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(m.ModelPointCount, 7);
  EXPECT_EQ(PointsOf(m, 7), (Points{{0, 1000}, {5, 1000}, {5, 1500}, {10, 1500}, {10, 2000}, {25, 2000}, {25, 3000}}));

  // Below the model: a layer from the old last depth with its velocity, a half-space from z.
  m = Model(kTwoLayers);
  EXPECT_EQ(PressModelPoint(m, 4000, 40, kInsert, selected), ModelPress::Inserted);
  EXPECT_EQ(selected, 6);
  EXPECT_EQ(m.ModelPointCount, 7);
  EXPECT_EQ(PointsOf(m, 8),
            (Points{{0, 1000}, {10, 1000}, {10, 2000}, {25, 2000}, {25, 3000}, {40, 3000}, {40, 4000}, {40, 4000}}));
}

TEST(ModelEditingTest, InsertIntoAFullModelChangesNothing) {
  NmoModelState m = Model(kTwoLayers);
  // Only the count is raised, which is enough to make the model full. The 7 in `selected` shows
  // that a refused insert leaves the choice alone.
  m.ModelPointCount = 1023;
  const NmoModelState before = m;
  int32_t selected = 7;
  EXPECT_EQ(PressModelPoint(m, 1500, 5, kInsert, selected), ModelPress::Full);
  EXPECT_EQ(selected, 7);
  EXPECT_EQ(m.ModelDepths, before.ModelDepths);
  EXPECT_EQ(m.ModelPointCount, 1023);
}

TEST(ModelEditingTest, RemoveJoinsTheLayersOfTheBoundaryOrDropsTheDeepestTwoPoints) {
  NmoModelState m = Model(kTwoLayers);
  int32_t selected = 0;
  // A press at 9 removes points 2 and 3 at depth 10; the joined layer reaches down to 25 with the
  // upper velocity 1000.
  EXPECT_EQ(PressModelPoint(m, 1500, 9, kRemove, selected), ModelPress::Removed);
  EXPECT_EQ(m.ModelPointCount, 3);
  EXPECT_EQ(PointsOf(m, 3), (Points{{0, 1000}, {25, 1000}, {25, 3000}}));

  m = Model(kTwoLayers);
  PressModelPoint(m, 1500, 30, kRemove, selected);  // the last boundary, k + 3 > N
  EXPECT_EQ(selected, 4);
  EXPECT_EQ(m.ModelPointCount, 3);
  // Point 4 keeps its old values but now lies one past the count of 3.
  EXPECT_EQ(PointsOf(m, 4), (Points{{0, 1000}, {10, 1000}, {10, 2000}, {25, 2000}}));
}

TEST(ModelEditingTest, ADragMovesTheBoundaryOrTheVelocitiesByTheMode) {
  struct Case {
    const char* what;
    // 0 moves the boundary and ignores the velocity (9999), 1 changes velocities and ignores the
    // depth (99), 2 does both.
    int32_t boundaryVelocity;
    int32_t modification;  // 0 upper, 1 lower, 2 at boundary, 3 in layer
    float velocity, depth;
    Points points;  // points 1..5 afterwards, with point 4 dragged
  };
  const std::vector<Case> cases = {
      {"boundary", 0, 0, 9999, 12, {{0, 1000}, {10, 1000}, {10, 2000}, {12, 2000}, {12, 3000}}},
      {"boundary above the surface",
       0,
       0,
       9999,
       -3,
       {{0, 1000}, {10, 1000}, {10, 2000}, {0.0001F, 2000}, {0.0001F, 3000}}},
      {"bou./vel. keeps the gradient", 2, 0, 2500, 12, {{0, 1000}, {10, 1000}, {10, 2500}, {12, 2500}, {12, 3000}}},
      {"upper", 1, 0, 2500, 99, {{0, 1000}, {10, 1000}, {10, 2000}, {25, 2500}, {25, 3000}}},
      {"lower", 1, 1, 2500, 99, {{0, 1000}, {10, 1000}, {10, 2000}, {25, 2000}, {25, 2500}}},
      {"at boundary", 1, 2, 2500, 99, {{0, 1000}, {10, 1000}, {10, 2000}, {25, 2500}, {25, 2500}}},
      {"at boundary below zero", 1, 2, -5, 99, {{0, 1000}, {10, 1000}, {10, 2000}, {25, 0.001F}, {25, 0.001F}}},
      {"in layer", 1, 3, 2500, 99, {{0, 1000}, {10, 1000}, {10, 2500}, {25, 2500}, {25, 3000}}},
  };
  // Point 4 is the bottom of layer 2 and point 5 the half-space top at the same depth, so a
  // boundary drag moves both. A depth of -3 is held at 0.0001 and a velocity of -5 at 0.001, which
  // keeps both above zero.
  for (const Case& c : cases) {
    NmoModelState m = Model(kTwoLayers);
    ModelEditMode mode = kChange;
    mode.BoundaryVelocity = c.boundaryVelocity;
    mode.ModifyUpper = c.modification == 0;
    mode.ModifyLower = c.modification == 1;
    mode.ModifyAtBoundary = c.modification == 2;
    mode.ModifyInLayer = c.modification == 3;
    DragModelPointTo(m, 4, c.velocity, c.depth, mode);
    EXPECT_EQ(PointsOf(m, 5), c.points) << c.what;
  }
}

}  // namespace
}  // namespace velocity
