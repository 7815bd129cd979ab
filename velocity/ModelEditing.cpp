/*
 * Edits the layered model as a flat list of points in which a boundary is a pair of neighbours at
 * one depth: the bottom of the upper layer, then the top of the lower one. A press finds a point k
 * by depth and may add or drop such a pair, so the point count changes by two. The chosen k goes
 * back to the caller, who hands it to the drag function, where k and k + 1 are treated as the two
 * sides of the boundary.
 */
#include "velocity/ModelEditing.h"

#include <algorithm>
#include <cmath>

namespace velocity {
namespace {

constexpr float kSmallestDepth = 0.0001F;
constexpr float kSmallestVelocity = 0.001F;
// An insert needs room for two more points.
constexpr int32_t kMostPointsBeforeInsert = 1022;

float& PointVelocity(NmoModelState& m, int32_t point) { return m.ModelVelocities[static_cast<size_t>(point)]; }
float& PointDepth(NmoModelState& m, int32_t point) { return m.ModelDepths[static_cast<size_t>(point)]; }

bool InModelArrays(int32_t point) { return point >= 1 && point <= MaxVelocityPoints; }

void SetModelPoint(NmoModelState& m, int32_t point, float depth, float velocity) {
  if (!InModelArrays(point)) return;
  PointDepth(m, point) = depth;
  PointVelocity(m, point) = velocity;
}

// The first point deeper than `depth`; past the model, point N + 1 prepared at that depth with
// the velocity of point N.
int32_t FirstPointBelow(NmoModelState& m, float depth) {
  // Capping n one below the array limit keeps the prepared point n + 1 inside the arrays.
  const int32_t n = std::min(m.ModelPointCount, MaxVelocityPoints - 1);
  for (int32_t k = 1; k <= n; ++k) {
    if (PointDepth(m, k) > depth) return k;
  }
  SetModelPoint(m, n + 1, depth, n >= 1 ? PointVelocity(m, n) : 0);
  return n + 1;
}

// Of points 1..N - 1 below the surface, the one nearest to `depth`; of two at one depth the
// upper one. 0 when there is none.
int32_t NearestBoundaryPoint(NmoModelState& m, float depth) {
  int32_t nearest = 0;
  float distance = 0;
  for (int32_t k = 1; k <= std::min(m.ModelPointCount - 1, MaxVelocityPoints); ++k) {
    if (PointDepth(m, k) <= 0) continue;
    const float d = std::fabs(PointDepth(m, k) - depth);
    // The 0.001 margin keeps rounding differences from moving the choice to the lower point of a
    // pair; callers rely on getting the upper one.
    if (nearest == 0 || d < distance - 0.001F) {
      nearest = k;
      distance = d;
    }
  }
  return nearest;
}

void RemoveBoundary(NmoModelState& m, int32_t k) {
  const int32_t n = m.ModelPointCount;
  // From depths 0, 4, 4, 10, 10, removing k = 2 leaves 0, 10, 10: the velocities of points 3 and 4
  // vanish and the lower points move up by two. For the last boundary nothing needs moving, and
  // lowering the count is enough.
  if (k + 3 <= n) {
    PointDepth(m, k) = PointDepth(m, k + 2);  // the layer above reaches the bottom of the one below
    for (int32_t j = k + 1; j <= n - 2; ++j) SetModelPoint(m, j, PointDepth(m, j + 2), PointVelocity(m, j + 2));
  }
  m.ModelPointCount = n - 2;
}

// Splits the layer that holds `depth` there: the lower part gets `velocity`.
void InsertBoundary(NmoModelState& m, int32_t k, float depth, float velocity) {
  const int32_t n = m.ModelPointCount;
  const float oldDepth = PointDepth(m, k);
  // Copying from the last point down keeps entries from being overwritten before they are moved.
  // With depths 0, 10, 10, a press at 4 gives k = 2 and the result 0, 4, 4, 10, 10, where points 3
  // and 4 carry the pressed velocity.
  for (int32_t j = n; j >= k; --j) SetModelPoint(m, j + 2, PointDepth(m, j), PointVelocity(m, j));
  SetModelPoint(m, k + 1, depth, velocity);
  SetModelPoint(m, k + 2, k <= n ? oldDepth : depth, velocity);
  PointDepth(m, k) = depth;
  m.ModelPointCount = n + 2;
}

void SetFlooredVelocity(NmoModelState& m, int32_t point, float velocity) {
  if (InModelArrays(point)) PointVelocity(m, point) = velocity > 0 ? velocity : kSmallestVelocity;
}

}  // namespace

ModelPress PressModelPoint(NmoModelState& model, float velocity, float depth, const ModelEditMode& mode,
                           int32_t& selected) {
  if (mode.AdaptInsert && model.ModelPointCount > kMostPointsBeforeInsert) return ModelPress::Full;
  const bool byLayer = mode.AdaptInsert || (mode.AdaptChange && mode.BoundaryVelocity == 1 && mode.ModifyInLayer);
  const int32_t k = byLayer ? FirstPointBelow(model, depth) : NearestBoundaryPoint(model, depth);
  ModelPress outcome = ModelPress::Selected;
  if (mode.AdaptRemove && k > 0) {
    RemoveBoundary(model, k);
    outcome = ModelPress::Removed;
  } else if (mode.AdaptInsert && k >= 1) {
    InsertBoundary(model, k, depth, velocity);
    outcome = ModelPress::Inserted;
  }
  // After a removal this is still the old index, which now refers to whatever point moved into
  // that place.
  selected = k;
  return outcome;
}

void DragModelPointTo(NmoModelState& model, int32_t k, float velocity, float depth, const ModelEditMode& mode) {
  if (!InModelArrays(k)) return;
  const bool velocityType = mode.BoundaryVelocity == 1;
  const bool both = mode.BoundaryVelocity == 2;
  float gradient = 0;
  if (mode.ModifyAtBoundary && velocityType) {
    if (InModelArrays(k + 1)) PointVelocity(model, k) = PointVelocity(model, k + 1);
  } else if (((mode.ModifyInLayer && velocityType) || both) && k > 1) {
    // The velocity difference across the layer has to be read before either end is overwritten.
    // With 1200 at the top and 1500 at the bottom, a drag to 1800 moves the top to 1500.
    gradient = PointVelocity(model, k) - PointVelocity(model, k - 1);
  }
  if (mode.BoundaryVelocity == 0 || both) {
    const float z = depth > 0 ? depth : kSmallestDepth;
    PointDepth(model, k) = z;
    // Both points of the pair get the same depth, otherwise a gap or overlap would open between
    // the layers.
    if (InModelArrays(k + 1)) PointDepth(model, k + 1) = z;
    if (both && k > 1) {
      SetFlooredVelocity(model, k, velocity);
      // The two ends are floored separately, so a drag that pushes the top to the floor shrinks
      // the difference, and the next drag starts from the smaller one.
      SetFlooredVelocity(model, k - 1, velocity - gradient);
    }
  }
  if (!velocityType) return;
  if (mode.ModifyUpper) {
    SetFlooredVelocity(model, k, velocity);
  } else if (mode.ModifyLower) {
    SetFlooredVelocity(model, k + 1, velocity);
  } else if (mode.ModifyAtBoundary) {
    SetFlooredVelocity(model, k, velocity);
    SetFlooredVelocity(model, k + 1, velocity);
  } else if (mode.ModifyInLayer && k > 1) {
    SetFlooredVelocity(model, k, velocity);
    SetFlooredVelocity(model, k - 1, velocity - gradient);
  }
}

}  // namespace velocity
