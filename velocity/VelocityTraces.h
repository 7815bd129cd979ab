#pragma once
// Velocities per sample of a trace from a 1D velocity model or from the two models of a 2D
// velocity model that bracket the trace: the running average or RMS velocity from the top of
// the trace down to each sample, or the interval velocity at each sample.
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
// The same step with its intervalTime given.
void AddTimeStepToMeanVelocity(float velocity, float& totalTime, float intervalTime, float& mean, float& sum,
                               int32_t averageMode);

// Velocity of the last point (1..Count, in point order) at or above depth z, 0 when there is
// none: a model's velocities taken as steps.
float StepVelocityAt(const VelocityModel1D& model, double z);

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

// The two models of a 2D velocity model around a position and their weights, kept by the caller
// from one trace to the next: the models stay loaded while the position lies strictly between
// LeftBound and RightBound. An index is the model's number in the list (1..n), 0 when that side
// has no model; a missing side has Count 0. Starts empty (LeftBound >= RightBound).
struct ModelBracket {
  double LeftBound = 1e20;
  double RightBound = -1e20;
  int32_t LeftIndex = 0;
  int32_t RightIndex = 0;
  VelocityModel1D Left{};
  VelocityModel1D Right{};
  float WLeft = 0;
  float WRight = 0;
};

// A bracket of one model: the model on both sides with the weights 1 and 0.
ModelBracket SingleModelBracket(const VelocityModel1D& model);

// Fills trace[FirstSample..LastSample] from the bracket's models, their velocities taken as
// steps (the velocity of the last point at or above the depth): the weighted running mean
// velocities of both models (the mean trace) or the weighted velocities at each sample (the
// interval trace). On a time axis the depth of the first sample is estimated with initialMean.
// All 0 when the bracket holds no model. Samples above 65500 and beyond the end of `trace` are
// computed but not stored.
void CalcMeanVelocityTrace(const ModelBracket& bracket, float initialMean, const VelocityTraceSamples& samples,
                           std::span<float> trace);
void CalcIntervalVelocityTrace(const ModelBracket& bracket, float initialMean, const VelocityTraceSamples& samples,
                               std::span<float> trace);

}  // namespace velocity
