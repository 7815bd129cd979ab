/*
 * Turns layered velocity models into one value per trace sample by walking down the samples with a
 * running travel time and velocity sum. For each sample the depth is found, the model velocity is
 * looked up there, and the step is added through AddLayerToMeanVelocity. On a time axis the mean
 * just computed gives the depth of the next sample, so the samples have to be taken in ascending
 * order. The mean and interval traces of a bracket share one loop and differ only in the value
 * stored.
 */
#include "velocity/VelocityTraces.h"

#include <algorithm>
#include <cmath>

namespace velocity {
namespace {

// Highest sample number a velocity trace holds.
constexpr int32_t MaxVelocityTraceSamples = 65500;

// Velocity of the model at depth z: that of the last point at or above z (0 when there is
// none), interpolated towards the next point while the two lie at different depths. Below
// point `count` (the half-space) the velocity stays.
float GradientVelocityAt(const VelocityPointArray& velocities, const VelocityPointArray& depths, int32_t count,
                         double z) {
  // The search runs through to `count` without stopping early: where a layer's bottom and the next
  // layer's top share a depth, the higher index wins and the lower layer's velocity applies.
  int32_t found = 0;
  for (int32_t i = 1; i <= count; ++i) {
    if (depths[i] <= z) found = i;
  }
  if (found == 0) return 0;
  float velocity = velocities[found];
  if (z > depths[found] && found < count) {
    const float thickness = depths[found + 1] - depths[found];
    if (thickness > 0) {
      // With velocity 2 at depth 0 and 3 at depth 10, z = 4 gives 2 + 0.4 * 1 = 2.4.
      velocity += static_cast<float>((z - depths[found]) / thickness * (velocities[found + 1] - velocities[found]));
    }
  }
  return velocity;
}

// Running mean velocity of one model down to the current sample.
struct RunningMean {
  float TotalTime = 0;
  float IntervalTime = 0;
  float Sum = 0;
  float Mean = 0;
};

// Index 0 is never written. A sample that does not fit is dropped here, so the callers' running
// sums go on unaffected.
void StoreSample(std::span<float> trace, int32_t j, float value) {
  if (j >= 1 && j <= MaxVelocityTraceSamples && static_cast<size_t>(j) < trace.size()) trace[j] = value;
}

// The weights are used as given, not normalised: a side with Count 0 yields velocity and mean 0,
// so the other side needs the weight 1 to keep its full value.
void CalcBracketTrace(const ModelBracket& bracket, float initialMean, const VelocityTraceSamples& samples,
                      std::span<float> trace, bool intervalTrace) {
  if (bracket.LeftIndex <= 0 && bracket.RightIndex <= 0) {
    for (int32_t j = samples.FirstSample; j <= samples.LastSample; ++j) StoreSample(trace, j, 0);
    return;
  }
  const float wLeft = bracket.WLeft;
  const float wRight = bracket.WRight;
  RunningMean left{.Mean = bracket.Left.Velocities[1]};
  RunningMean right{.Mean = bracket.Right.Velocities[1]};
  float mean = initialMean;
  double previousDepth = samples.Start;
  for (int32_t j = samples.FirstSample; j <= samples.LastSample; ++j) {
    const double sample = samples.Start + (j - 1) * samples.Increment;
    // The mean is still that of the previous sample, or initialMean at the first one. Time 100
    // with mean 0.1 and UnitFactor 1 gives depth 5.
    const double z = samples.TimeAxis ? sample * mean * samples.UnitFactor / 2 : sample;
    const float vLeft = StepVelocityAt(bracket.Left, z);
    const float vRight = StepVelocityAt(bracket.Right, z);
    const float interval = wLeft * vLeft + wRight * vRight;
    float thickness = 0;
    if (samples.TimeAxis) {
      // Both models get the same thickness but spend their own time in it: velocities 2 and 4 at
      // equal weights with increment 2 and factor 1 give thickness 3 and times 1.5 and 0.75.
      thickness = static_cast<float>(interval * samples.Increment * samples.UnitFactor / 2);
    } else {
      // The first step reaches from Start to the first sample, so it is 0 thick when FirstSample
      // is 1.
      thickness = static_cast<float>(z - previousDepth);
      previousDepth = z;
    }
    AddLayerToMeanVelocity(vLeft, thickness, left.TotalTime, left.IntervalTime, left.Mean, left.Sum,
                           samples.AverageMode);
    AddLayerToMeanVelocity(vRight, thickness, right.TotalTime, right.IntervalTime, right.Mean, right.Sum,
                           samples.AverageMode);
    mean = wLeft * left.Mean + wRight * right.Mean;
    // The interval trace needs the means too, because on a time axis they place the next sample.
    StoreSample(trace, j, intervalTrace ? interval : mean);
  }
}

}  // namespace

// The caller keeps totalTime and sum from step to step, both starting at 0, and stays with one
// averageMode, as sum holds a different quantity in each. Thickness 2 at velocity 1, then 2 at
// velocity 2, take times 2 and 1: the average is 4 / 3 = 1.33, the RMS sqrt(6 / 3) = 1.41.
void AddLayerToMeanVelocity(float velocity, float thickness, float& totalTime, float& intervalTime, float& mean,
                            float& sum, int32_t averageMode) {
  intervalTime = velocity > 0 ? thickness / velocity : 0;
  AddTimeStepToMeanVelocity(velocity, totalTime, intervalTime, mean, sum, averageMode);
}

void AddTimeStepToMeanVelocity(float velocity, float& totalTime, float intervalTime, float& mean, float& sum,
                               int32_t averageMode) {
  totalTime += intervalTime;
  if (averageMode == AverageVelocityMode) {
    sum += velocity * intervalTime;
    mean = totalTime > 0 ? sum / totalTime : velocity;
    return;
  }
  sum += velocity * velocity * intervalTime;
  if (totalTime > 0) {
    const float quotient = sum / totalTime;
    mean = quotient > 0 ? std::sqrt(quotient) : quotient;
  } else {
    // No time has passed yet, as at a first sample of thickness 0; the velocity stands in for 0 /
    // 0.
    mean = velocity;
  }
}

void CalcMeanVelocityTraceFrom1DModel(const VelocityPointArray& velocities, const VelocityPointArray& depths,
                                      int32_t count, const VelocityTraceSamples& samples, std::span<float> trace) {
  const double start = samples.Start;
  const double increment = samples.Increment;
  const bool timeAxis = samples.TimeAxis;
  const float unitFactor = samples.UnitFactor;
  count = std::min(count, MaxVelocityPoints);
  float totalTime = 0;
  float intervalTime = 0;
  float sum = 0;
  // Serves only to place the first sample on a time axis; the running mean replaces it after that.
  float mean = velocities[1];
  double previousDepth = start;
  for (int32_t j = samples.FirstSample; j <= samples.LastSample; ++j) {
    const double sample = start + (j - 1) * increment;
    const double z = timeAxis ? sample * mean * unitFactor / 2 : sample;
    const float velocity = GradientVelocityAt(velocities, depths, count, z);
    float thickness = 0;
    if (timeAxis) {
      thickness = static_cast<float>(velocity * increment * unitFactor / 2);
    } else {
      thickness = static_cast<float>(z - previousDepth);
      previousDepth = z;
    }
    // The velocity at the sample counts for the whole step above it, even if a layer boundary lies
    // inside that step.
    AddLayerToMeanVelocity(velocity, thickness, totalTime, intervalTime, mean, sum, samples.AverageMode);
    StoreSample(trace, j, mean);
  }
}

// Searching upwards from the last point makes the lower layer win at a shared boundary depth, as
// in GradientVelocityAt, but without interpolation.
float StepVelocityAt(const VelocityModel1D& model, double z) {
  for (int32_t i = std::min(model.Count, MaxVelocityPoints); i >= 1; --i) {
    if (model.Depths[i] <= z) return model.Velocities[i];
  }
  return 0;
}

// Both indices are 1 so that the bracket is not taken for an empty one. The bounds keep their
// start values, between which no position lies.
ModelBracket SingleModelBracket(const VelocityModel1D& model) {
  return {.LeftIndex = 1, .RightIndex = 1, .Left = model, .Right = model, .WLeft = 1, .WRight = 0};
}

void CalcMeanVelocityTrace(const ModelBracket& bracket, float initialMean, const VelocityTraceSamples& samples,
                           std::span<float> trace) {
  CalcBracketTrace(bracket, initialMean, samples, trace, false);
}

void CalcIntervalVelocityTrace(const ModelBracket& bracket, float initialMean, const VelocityTraceSamples& samples,
                               std::span<float> trace) {
  CalcBracketTrace(bracket, initialMean, samples, trace, true);
}

}  // namespace velocity
