#pragma once
// Velocity picks of the CMP velocity analysis window: pairs of two-way time and RMS or mean
// velocity chosen in the analysis image. The layered model is built from them (Dix's interval
// velocities for vrms picks, the depths 0.5 t v for mean picks) and read back as picks, one per
// layer bottom; the moveout curve of a pick is drawn over the gather while picking. Times in the
// time unit, velocities in the display velocity unit unless stated otherwise.
#include <cstdint>
#include <vector>

#include "velocity/VelocityState.h"

namespace velocity {

struct VelocityPick {
  float Time = 0;
  float Velocity = 0;
};

// Layers a model of MaxVelocityPoints points can hold above its half-space; one pick per layer.
inline constexpr int32_t MaxPickLayers = (MaxVelocityPoints - 1) / 2;

// Sorts `picks` by time and makes them the layers of `model` (N = 2 layers + 1, the last point
// the top of the half-space). `velocityFactor` is the display velocity per internal velocity,
// `distanceFactor` the distance unit per base unit. A pick whose layer velocity comes out 0 or
// less, or a vrms pick at the time of the one before, is removed from `picks` and counted in the
// result; the next pick takes its place. Without a pick the model stays as it is (false). Picks
// beyond MaxPickLayers layers are dropped.
struct PicksToModelResult {
  bool Built = false;
  int32_t Refused = 0;
};
PicksToModelResult PicksToModel(std::vector<VelocityPick>& picks, bool vrms, float velocityFactor,
                                float distanceFactor, NmoModelState& model);

// One pick per layer bottom of `model` (layers 1 .. N div 2): the two-way time down to it and the
// RMS (`vrms`) or average velocity above it.
std::vector<VelocityPick> ModelToPicks(const NmoModelState& model, bool vrms, float velocityFactor,
                                       float distanceFactor);

// Index of the pick nearest in time to `time`; of equally near picks the first; -1 without picks.
int32_t NearestPickIndex(const std::vector<VelocityPick>& picks, float time);

// The moveout curve of the zero-offset time `time` and display velocity `velocity` over the
// distance range XStart..XEnd of a display window: Points points evenly spread, each at the
// radial offset from the shot (with the source-receiver distance SRDistance). With BackShiftTime
// > 0 the curve shifted up by it, and the zero-offset time and display velocity of the
// straight-ray hyperbola through its far point; without a finite one the velocity stays
// `velocity`.
struct PickCurveRequest {
  double XStart = 0, XEnd = 0;
  double ShotPosition = 0;
  double SRDistance = 0;
  double DistanceFactor = 1;  // distance unit per base unit
  float VelocityFactor = 1;   // display velocity per internal velocity
  int32_t Points = 0;
  double BackShiftTime = 0;   // 0: no back-shifted curve
};
struct PickCurve {
  std::vector<double> X, T;  // distance and time of each point; empty when nothing is drawn
  std::vector<double> ShiftedT;
  float BackShiftedTime = 0;
  float BackShiftedVelocity = 0;
};
PickCurve PickHyperbola(float time, float velocity, const PickCurveRequest& request);

// The model of the intercept-time lines 1..n of the adaptation table (UpdateInterceptTimes has
// stored each line's refractor depth): layer i from the depth of line i - 1 (0 for the first) to
// that of line i with line i's velocity; the last line is the half-space, drawn down to 1.2 times
// its top. N = 2n - 1; false and the model unchanged without a line.
bool InterceptLinesToModel(const AdaptationState& adaptations, NmoModelState& model);

}  // namespace velocity
