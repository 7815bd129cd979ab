#pragma once
// Diving rays through a 1D model of linear velocity gradients, for the refraction curves of the
// velocity analysis window: every segment between two model points is a gradient zone (a
// velocity jump becomes a thin zone), and every segment whose bottom velocity exceeds all
// velocities above it turns a fan of rays back to the surface. A ray's distance and time follow
// in closed form from the inverse gradients of the segments it crosses.
#include <cstdint>
#include <span>
#include <vector>

namespace velocity {

// Rays stored of one tracing.
inline constexpr int32_t MaxGradientRays = 1024;

// Distance and time of one ray back at the surface.
struct GradientRay {
  double Distance = 0;
  double Time = 0;
};

// Replaces each point (z, v) by its earth-flattened equivalent (6370 ln(6370 / (6370 - z)),
// v 6370 / (6370 - z)), depths in kilometres; the first point keeps its depth 0 and velocity.
void FlattenEarthModel(std::vector<double>& depths, std::vector<double>& velocities);

// Inverse gradients b_i = dz / dv of the segments i = 1..n - 1 of points 0-based 0..n - 1
// (b[0] = 0 stands for the segment above the surface): a zero thickness becomes 0.0001 of its
// depth, and a velocity equal to the one above is raised by the factor 1.0001 over it.
std::vector<double> ComputeInverseGradients(std::vector<double>& depths, std::vector<double>& velocities);

// The rays of the segments 1..segments, raysPerSegment per segment that turns rays, by
// increasing turning velocity; the first MaxGradientRays are stored, rayCount counts them all.
std::vector<GradientRay> SumGradientRayPaths(std::span<const double> velocities, std::span<const double> inverseGradients,
                                             int32_t segments, int32_t raysPerSegment, int32_t& rayCount);

// The rays of a model of depths and velocities (points 1..n + 1 at entries 0..n; copies are
// worked on): n segments, raysPerSegment rays each, optionally earth-flattened. One ray per
// segment takes the segment's start velocity.
std::vector<GradientRay> TraceGradientLayerRays(std::span<const double> depths, std::span<const double> velocities,
                                                int32_t segments, int32_t raysPerSegment, bool flatten,
                                                int32_t& rayCount);

}  // namespace velocity
