#pragma once
// Velocities per sample of a trace from a 1D velocity model: the running average or RMS
// velocity from the top of the trace down to each sample.
#include <cstdint>
#include <span>

#include "velocity/VelocityModelFiles.h"

namespace velocity {

// Averaging of the running mean velocity.
inline constexpr int32_t RmsVelocityMode = 0;
inline constexpr int32_t AverageVelocityMode = 1;

// One step of a running mean velocity: a layer of `thickness` at `velocity` takes
// intervalTime := thickness / velocity (0 unless velocity > 0), added to totalTime. `sum` adds
// velocity * intervalTime (average mode) or velocity^2 * intervalTime (RMS mode); mean :=
// sum / totalTime, its square root in RMS mode (while the quotient is positive), or the
// velocity itself while totalTime is still 0.
void AddLayerToMeanVelocity(float velocity, float thickness, float& totalTime, float& intervalTime, float& mean,
                            float& sum, int32_t averageMode);

// The samples of a velocity trace: sample j lies at Start + (j - 1) * Increment.
struct VelocityTraceSamples {
  int32_t FirstSample = 1;
  int32_t LastSample = 0;
  double Start = 0;
  double Increment = 0;
  // On a time axis the sample's depth is its time times the mean so far times UnitFactor / 2,
  // and every sample adds a layer of velocity * Increment * UnitFactor / 2; on a depth axis the
  // samples are the depths.
  bool TimeAxis = true;
  // Turns velocity unit times time unit into distance units (the first factor of the plot
  // engine's GetVelocityUnitAndFactors, 1 without unit conversion).
  float UnitFactor = 1;
  int32_t AverageMode = AverageVelocityMode;
};

// Fills trace[FirstSample..LastSample] with the running mean velocity of one model (count + 1
// points), its velocities interpolated linearly inside a layer whose top and bottom velocities
// differ. Samples above 65500 and beyond the end of `trace` are computed but not stored.
void CalcMeanVelocityTraceFrom1DModel(const VelocityPointArray& velocities, const VelocityPointArray& depths,
                                      int32_t count, const VelocityTraceSamples& samples, std::span<float> trace);

}  // namespace velocity
