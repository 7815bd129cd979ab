#pragma once
// Travel times that the velocity analysis window's layered model predicts, for fitting the model
// to a gather by eye: the layer table, the reflection hyperbolas of every layer bottom (vrms or
// mean velocity, with the dip or the long-offset term), the reflections traced as rays through
// the layers and the first surface multiples. Offsets and thicknesses are in base distance
// units, velocities in the internal unit (base distance per time unit), times in time units.
#include <cstdint>
#include <span>
#include <vector>

#include "velocity/VelocityState.h"

namespace velocity {

// Points of a travel-time curve: the curve size of the settings (at most 1024); a second line
// gets as many as its distance range takes of the primary window's range (when that is positive).
int32_t CurvePointCount(int32_t curveSize, bool secondLine, double distanceRange, double primaryDistanceRange);

// Layers of the model above its half-space: (ModelPointCount - 1) div 2.
int32_t ModelLayerCount(const NmoModelState& model);

// LayerVelocity (mean of the top and bottom velocity divided by velocityFactor) and
// LayerThickness (divided by distancePerBase, never negative) of every layer. False, with the
// table left as it was, when a layer velocity is 0 or less: the model then draws no curve.
bool FillLayerVelocitiesAndThicknesses(NmoModelState& model, float velocityFactor, float distancePerBase);

// How the reflection hyperbolas are computed.
struct ReflectionCurveOptions {
  bool Vrms = true;        // "vrms"; false: "mean"
  bool LongOffset = false; // "long offset approx." (with vrms only)
  bool DipCorrect = false; // "correct dip" is down: layers with a dip angle take V / cos(dip)
};

// The two-way times of the reflection of each layer bottom at the radial offsets: entry k - 1
// for layer k, one time per offset. Fills LayerMeanVelocity and LayerHeterogeneity of the layers.
std::vector<std::vector<float>> ReflectionHyperbolaTimes(NmoModelState& model, std::span<const float> radialOffsets,
                                                         const ReflectionCurveOptions& options);

// The first surface multiple of each layer bottom (every layer travelled twice down and up),
// plain hyperbolas with the vrms or the mean velocity.
std::vector<std::vector<float>> FirstMultipleTimes(const NmoModelState& model, std::span<const float> radialOffsets,
                                                   bool vrms);

// Rays of the ray-based reflections: 98 take-off angles in steps of 0.9 degrees.
inline constexpr int32_t ReflectionRayCount = 98;

// One ray reflected at a layer bottom: offset and two-way time; not Valid when it is totally
// reflected above (the sine of its angle in a layer leaves 0..1).
struct ReflectedRay {
  double Offset = 0;
  double Time = 0;
  bool Valid = false;
};

// The rays of every layer bottom (entry k - 1 for layer k, ReflectionRayCount rays in order of
// angle). The sums over the layers run on from one layer to the next, so the work grows with
// the number of layers, not with its square.
std::vector<std::vector<ReflectedRay>> ReflectedRayPaths(const NmoModelState& model);

}  // namespace velocity
