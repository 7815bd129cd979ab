/*
 * Maintains the one shared list of fitted curves in Adaptations: resets it, searches it and
 * applies single edits to it. Entries fill the indices 1 to AdaptationCount without gaps, and
 * index 0 serves as the answer for nothing found. A delete or replace first asks
 * FindNearestAdaptation for its target, while an add goes straight to the slot after the last
 * entry.
 */
#include "velocity/AdaptationTable.h"

#include <cmath>
#include <cstring>

#include "velocity/VelocityState.h"

namespace velocity {
namespace {

void FillAdaptationPoint(AdaptationPointRecord& point, const AdaptationEdit& edit) {
  point.Kind = edit.Kind;
  point.Window = edit.Window == 10 ? 1 : edit.Window == 11 ? 2 : edit.Window;
  point.Width = edit.Width;
  point.Velocity = edit.Velocity;
  point.Position = edit.X;
  point.Time = edit.T;
  // These two kinds keep their start point in Radius and Angle: a segment from StartX 12 to X 40
  // stores Radius 12 and Position 40.
  const bool segment = edit.Kind == TwoPointLineKind || edit.Kind == SegmentKind;
  point.Radius = segment ? edit.StartX : edit.Radius;
  point.Angle = segment ? edit.StartT : edit.Angle;
}

}  // namespace

void InitAdaptationPoint(AdaptationPointRecord& point) {
  point = AdaptationPointRecord{};
  point.Kind = DiffractionKind;
  point.Window = 1;
  point.Width = 50;
  point.Angle = 90.0F;
}

void ResetAdaptations() {
  AdaptationState& a = Adaptations;
  a.AdaptationCount = 0;
  a.AdaptationTable.XWeight = 1.0F;
  a.AdaptationTable.SecondFactor = 1.0F;
  for (int32_t i = 1; i <= MaxAdaptationPoints; ++i) InitAdaptationPoint(a.AdaptationTable.Points[i]);
}

// Relies on the numeric order of AdaptationKind, with the two hyperbolas below 2.
bool IsValidAdaptation(const AdaptationPointRecord& point) { return point.Velocity > 0 || point.Kind >= 2; }

int32_t AdaptationKindOf(bool diffraction, bool reflection, bool line, bool twoPointLine, bool core, bool segment) {
  if (diffraction) return DiffractionKind;
  if (reflection) return ReflectionKind;
  if (line) return LineKind;
  if (twoPointLine) return TwoPointLineKind;
  if (core) return CoreLabelKind;
  if (segment) return SegmentKind;
  return DiffractionKind;
}

int32_t FindNearestAdaptation(float xScale, float yScale, float x, float t) {
  const AdaptationState& a = Adaptations;
  int32_t index = 0;
  double best = 1e20;
  for (int32_t k = 1; k <= a.AdaptationCount; ++k) {
    const AdaptationPointRecord& point = a.AdaptationTable.Points[k];
    // Dividing by the units per pixel makes both axes comparable: at scales 0.5 and 2, offsets of
    // 5 and 8 become 10 and 4 pixels.
    const double dx = (point.Position - x) / xScale;
    const double dt = (point.Time - t) / yScale;
    const double distance = std::sqrt(dx * dx + dt * dt);
    if (distance < best) {
      best = distance;
      index = k;
    }
  }
  return index;
}

void EditAdaptationTable(const AdaptationEdit& edit) {
  AdaptationState& a = Adaptations;
  auto& points = a.AdaptationTable.Points;
  if (edit.Add) {
    if (a.AdaptationCount >= MaxAdaptationPoints) return;
    ++a.AdaptationCount;
    FillAdaptationPoint(points[a.AdaptationCount], edit);
    return;
  }
  if (!edit.Delete && !edit.Replace) return;
  const int32_t i = FindNearestAdaptation(edit.XScale, edit.YScale, edit.X, edit.T);
  if (i == 0) return;
  // Tested before the removal, so Replace wins when Delete is set too.
  if (edit.Replace) {
    FillAdaptationPoint(points[i], edit);
    return;
  }
  // Closes the gap and keeps the order: deleting 2 of 4 copies 3 to 2 and 4 to 3, then the count
  // drops to 3.
  for (int32_t k = i; k < a.AdaptationCount; ++k) points[k] = points[k + 1];
  --a.AdaptationCount;
}

}  // namespace velocity
