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

// Fills trace[firstSample..lastSample] with the running mean velocity of one model, its
// velocities interpolated linearly inside a layer whose top and bottom velocities differ.
// Sample j lies at start + (j - 1) * increment. On a time axis (timeAxis) the sample's depth
// is its time times the mean so far times unitFactor / 2, and every sample adds a layer of
// velocity * increment * unitFactor / 2; on a depth axis the samples are the depths. unitFactor
// turns velocity unit times time unit into distance units (the first factor of the plot
// engine's GetVelocityUnitAndFactors, 1 without unit conversion). Samples above 65500 and
// beyond the end of `trace` are computed but not stored.
void CalcMeanVelocityTraceFrom1DModel(const VelocityPointArray& velocities, const VelocityPointArray& depths,
                                      int32_t count, int32_t firstSample, int32_t lastSample, double start,
                                      double increment, bool timeAxis, float unitFactor, std::span<float> trace,
                                      int32_t averageMode);

}  // namespace velocity
