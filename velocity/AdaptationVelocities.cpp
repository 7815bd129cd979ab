/*
 * Estimates velocities from the table's entries by inverse-distance weighting, refills that table
 * from core layers and computes the velocity of a sloping line. Two distances are in use: the
 * sector search counts whole traces and samples by the increments of the global header, while the
 * weights use the scales the caller passes. GetVelocityFromAdaptations either runs the search once
 * per sector or goes over the whole table itself. Since the core conversion overwrites the shared
 * table, later queries answer from the cores.
 */
#include "velocity/AdaptationVelocities.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "shell/profile/ProfileState.h"
#include "velocity/AdaptationTable.h"
#include "velocity/VelocityState.h"

namespace velocity {
namespace {

int64_t Nearest(double value) { return static_cast<int64_t>(std::nearbyint(value)); }

// Sector 1..4 of an entry offset by g traces and h samples from the query.
int32_t SectorOf(int64_t g, int64_t h) {
  // Turns the offset by 45 degrees so that the signs of the two results tell the sectors apart.
  // With g 0 and h 10 both are 7, sector 1; with g 10 and h 0 they are 7 and -7, sector 2. An
  // offset of zero falls in sector 1.
  const int64_t r1 = Nearest(0.707106781 * static_cast<double>(g + h));
  const int64_t r2 = Nearest(0.707106781 * static_cast<double>(h - g));
  if (r1 >= 0) return r2 >= 0 ? 1 : 2;
  return r2 < 0 ? 3 : 4;
}

}  // namespace

NearestAdaptationPoint FindNearestAdaptationPoint(float position, float time, int32_t sector) {
  NearestAdaptationPoint result;
  const float traceIncrement = shell::FileHeader.TraceIncrement;
  const float timeIncrement = shell::FileHeader.TimeIncrement;
  if (timeIncrement <= 0 || traceIncrement <= 0) return result;
  const AdaptationState& a = Adaptations;
  // Also the search limit: an entry further away than this many traces plus samples is not found.
  int64_t best = 500000;
  for (int32_t i = 1; i <= a.AdaptationCount; ++i) {
    const AdaptationPointRecord& p = a.AdaptationTable.Points[static_cast<size_t>(i)];
    // Each position is rounded to its trace before subtracting: at an increment of 0.5, 10.2 and
    // 10.3 are traces 20 and 21, so one apart.
    const int64_t g = Nearest(p.Position / traceIncrement) - Nearest(position / traceIncrement);
    const int64_t h = Nearest(p.Time / timeIncrement) - Nearest(time / timeIncrement);
    const int64_t d = std::abs(g) + std::abs(h);
    if (d > best || (sector != 0 && SectorOf(g, h) != sector)) continue;
    best = d;
    result = {p.Position, p.Time, p.Velocity, i};
  }
  return result;
}

float GetVelocityFromAdaptations(float timeScale, float distanceScale, float position, float time,
                                 const std::string& mode) {
  const AdaptationState& a = Adaptations;
  if (timeScale <= 0 || distanceScale <= 0 || a.AdaptationCount == 0) return 0;
  double weighted = 0;
  double weights = 0;
  if (mode == "QUADRANT") {
    for (int32_t sector = 1; sector <= 4; ++sector) {
      const NearestAdaptationPoint p = FindNearestAdaptationPoint(position, time, sector);
      // A sector without an entry adds no weight, so the remaining ones share the result.
      if (p.Index == 0) continue;
      const double dx = std::abs(position - p.Position) / distanceScale;
      const double dt = std::abs(time - p.Time) / timeScale;
      const double d = std::sqrt(dx * dx + dt * dt);
      // Returning here also keeps the divisions below from dividing by zero.
      if (d == 0) return p.Velocity;
      // Velocities 0.08 at distance 1 and 0.12 at distance 3 sum to 0.12 over weights of 1.333,
      // which gives 0.09.
      weighted += p.Velocity / d;
      weights += 1 / d;
    }
  } else if (mode == "ALLE") {
    const float xWeight = a.AdaptationTable.XWeight;
    for (int32_t i = 1; i <= a.AdaptationCount; ++i) {
      const AdaptationPointRecord& p = a.AdaptationTable.Points[static_cast<size_t>(i)];
      const double dx = std::abs(position - p.Position) / distanceScale;
      const double dt = xWeight * std::abs(time - p.Time) / timeScale;
      // Left as the squared distance, so dividing by it gives the 1/d² weight without a root.
      const double q = dx * dx + dt * dt;
      if (q == 0) return p.Velocity;
      weighted += p.Velocity / q;
      weights += 1 / q;
    }
  }
  return weights > 0 ? static_cast<float>(weighted / weights) : 0;
}

void CalcApparentVelocity(double x1, double t1, double x2, double t2, float unitFactor, float& length,
                          float& velocity) {
  // Subtracting in double before narrowing keeps small differences between large coordinates.
  const auto dx = static_cast<float>(x1 - x2);
  const auto dt = static_cast<float>(t1 - t2);
  velocity = 0;
  if (dx == 0 || dt == 0) return;
  length = std::sqrt(dx * dx + dt * dt);
  // The sign is kept: dx 5 and dt -50 with factor 1 give -0.1.
  velocity = dx / dt * unitFactor;
}

void ConvertCoreDataToAdaptations(std::span<const CoreLayerColumn> cores) {
  AdaptationState& a = Adaptations;
  a.AdaptationCount = 0;
  a.AdaptationTable.XWeight = HyperbolaParameters.HyperbolaXWeight;
  for (const CoreLayerColumn& core : cores) {
    // The shortest column decides: 5 depths, 4 velocities and 5 times give 4 layers.
    const size_t layers = std::min({core.Depth.size(), core.MeanVelocity.size(), core.TwoWayTime.size()});
    for (size_t j = 0; j < layers && a.AdaptationCount < MaxAdaptationPoints; ++j) {
      AdaptationPointRecord& p = a.AdaptationTable.Points[static_cast<size_t>(++a.AdaptationCount)];
      p.Kind = CoreLabelKind;
      p.Window = 1;
      p.Width = 50;
      p.Velocity = core.MeanVelocity[j];
      p.Position = core.X;
      p.Time = core.TwoWayTime[j];
      // In core labels these fields hold other things than their names say: Intercept repeats the
      // position, Depth repeats the two-way time, and the layer's depth is in Angle.
      p.Intercept = core.X;
      p.Depth = core.TwoWayTime[j];
      p.Radius = HyperbolaParameters.HyperbolaRadius;
      p.Angle = core.Depth[j];
    }
  }
}

}  // namespace velocity
