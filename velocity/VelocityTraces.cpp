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
  int32_t found = 0;
  for (int32_t i = 1; i <= count; ++i) {
    if (depths[i] <= z) found = i;
  }
  if (found == 0) return 0;
  float velocity = velocities[found];
  if (z > depths[found] && found < count) {
    const float thickness = depths[found + 1] - depths[found];
    if (thickness > 0) {
      velocity += static_cast<float>((z - depths[found]) / thickness * (velocities[found + 1] - velocities[found]));
    }
  }
  return velocity;
}

}  // namespace

void AddLayerToMeanVelocity(float velocity, float thickness, float& totalTime, float& intervalTime, float& mean,
                            float& sum, int32_t averageMode) {
  intervalTime = velocity > 0 ? thickness / velocity : 0;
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
    AddLayerToMeanVelocity(velocity, thickness, totalTime, intervalTime, mean, sum, samples.AverageMode);
    if (j >= 1 && j <= MaxVelocityTraceSamples && static_cast<size_t>(j) < trace.size()) trace[j] = mean;
  }
}

}  // namespace velocity
