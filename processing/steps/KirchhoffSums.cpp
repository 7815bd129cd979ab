#include "processing/steps/KirchhoffSums.h"

#include <algorithm>
#include <cmath>

namespace processing {

int32_t KirchhoffSampleOfTime(const KirchhoffAxis& axis, double t) {
  const double s = std::nearbyint((t - axis.StartTime) / axis.TimeIncrement);
  if (!std::isfinite(s) || s < 0) return 0;
  // Beyond the trace either way: no contribution.
  return s > axis.Samples ? axis.Samples + 1 : static_cast<int32_t>(s);
}

int32_t KirchhoffTravelSample(const KirchhoffAxis& axis, double ti, double d, double v, double elevationRise) {
  double tau = ti / 2;
  if (v > 0) tau -= elevationRise / v;
  if (!(tau >= 0)) return 0;
  const double t = v > 0 ? 2 * std::sqrt(tau * tau + d * d / (v * v)) : 0.5;
  return KirchhoffSampleOfTime(axis, t);
}

float KirchhoffWeight(const KirchhoffAxis& axis, double x, double ti, double v) {
  const double z = ti * v / 2;
  const double theta = z > 0 ? std::atan(x / z) : 0.0;
  if (axis.AdaptWidth && std::abs(theta) > std::abs(axis.MaxAngle)) return 0.0F;
  return axis.Diffraction ? 1.0F : static_cast<float>(std::cos(theta));
}

namespace {

std::vector<double> OffsetDistances(int32_t half, double traceIncrement) {
  std::vector<double> distances;
  for (int32_t k = 0; k <= half; ++k) distances.push_back(std::abs(k * traceIncrement));
  return distances;
}

}  // namespace

KirchhoffOffsetTables::KirchhoffOffsetTables(const KirchhoffAxis& axis, int32_t half, double traceIncrement,
                                             double velocity)
    : KirchhoffOffsetTables(axis, OffsetDistances(half, traceIncrement),
                            std::vector<float>(static_cast<size_t>(axis.Samples) + 1, static_cast<float>(velocity))
                                .data()) {}

KirchhoffOffsetTables::KirchhoffOffsetTables(const KirchhoffAxis& axis, std::span<const double> distances,
                                             const float* velocities)
    : stride_(static_cast<size_t>(axis.Samples) + 1),
      samples_(stride_ * distances.size(), 0),
      weights_(stride_ * distances.size(), 0.0F) {
  for (size_t r = 0; r < distances.size(); ++r) {
    const double x = distances[r];
    int32_t* sampleRow = samples_.data() + r * stride_;
    float* weightRow = weights_.data() + r * stride_;
    for (int32_t i = 1; i <= axis.Samples; ++i) {
      const double ti = axis.StartTime + (i - 1) * axis.TimeIncrement;
      sampleRow[i] = KirchhoffTravelSample(axis, ti, x, velocities[i], 0);
      weightRow[i] = KirchhoffWeight(axis, x, ti, velocities[i]);
    }
  }
}

void AddKirchhoffRow(const KirchhoffAxis& axis, const float* a, const int32_t* sampleOf, const float* weight,
                     float* sum, int32_t* count) {
  const int32_t samples = axis.Samples;
  for (int32_t i = axis.FirstWindow; i <= axis.LastWindow; ++i) {
    const int32_t k = sampleOf[i];
    if (k >= 1 && k <= samples) {
      sum[i] += a[k] * weight[i];
      ++count[i];
    }
  }
}

namespace {

// The contributions of one summed trace, each from the rule.
void AddEach(const KirchhoffAxis& axis, const KirchhoffInput& in, const float* velocities, float* sum,
             int32_t* count) {
  for (int32_t i = axis.FirstWindow; i <= axis.LastWindow; ++i) {
    const double ti = axis.StartTime + (i - 1) * axis.TimeIncrement;
    const double v = velocities[i];
    const int32_t k = KirchhoffTravelSample(axis, ti, in.Distance, v, in.ElevationRise);
    if (k >= 1 && k <= axis.Samples) {
      sum[i] += in.Samples[k] * KirchhoffWeight(axis, in.Offset, ti, v);
      ++count[i];
    }
  }
}

}  // namespace

void MigrateKirchhoffTrace(const KirchhoffAxis& axis, const KirchhoffOutput& trace, std::span<float> out,
                           std::vector<float>& sum, std::vector<int32_t>& count) {
  const auto size = static_cast<size_t>(axis.Samples) + 1;
  sum.assign(size, 0.0F);
  count.assign(size, 0);
  for (const KirchhoffInput& in : trace.Inputs) {
    if (trace.Tables != nullptr) {
      AddKirchhoffRow(axis, in.Samples, trace.Tables->Samples(in.TraceOffset), trace.Tables->Weights(in.TraceOffset),
                      sum.data(), count.data());
    } else {
      AddEach(axis, in, trace.Velocities, sum.data(), count.data());
    }
  }
  for (int32_t i = 1; i <= axis.Samples; ++i) {
    if (i < axis.FirstWindow || i > axis.LastWindow) {
      out[static_cast<size_t>(i)] = trace.Unmigrated[i];
      continue;
    }
    float c = axis.Diffraction ? static_cast<float>(count[i]) : std::sqrt(2.0F * static_cast<float>(count[i]));
    if (c <= 2) c = 2;
    out[static_cast<size_t>(i)] = 2 * sum[i] / c;
  }
}

}  // namespace processing
