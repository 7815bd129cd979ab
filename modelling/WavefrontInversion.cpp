/*
 * Builds a refractor from travel-time fields and assigns velocities to its points.
 * AddWavefrontPointFields runs the ray tracer once per surface point and merges the results into
 * the forward and reverse fields, which must already have their size. FindRefractorPoints then
 * searches the sum of both fields column by column. For the velocities, SetRegressionRanges,
 * FitRegressionRanges and TakeOverRangeVelocities work in that order on one shared range table,
 * each reading what the step before left there.
 */
#include "modelling/WavefrontInversion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "modelling/ModelInterpolation.h"
#include "platform/ParallelParts.h"
#include "signal/RegressionFits.h"

namespace modelling {
namespace {

constexpr int32_t kRefractorLayerCapacity = MaxLayerPoints;
constexpr int32_t kFirstMillisecondModelType = 10;
constexpr int32_t kFirstNonElectromagneticModelType = 5;
// Radar velocities up to this (m/ns) are stored as relative permittivities.
constexpr float kPermittivityVelocityLimit = 0.3F;

// A node keeps the least time of those that reached it; 0 means none reached it.
void MergeLeastWavefrontTimes(const WavefrontTimeTable& from, WavefrontTimeTable& into) {
  const std::size_t n = std::min(from.Times.size(), into.Times.size());
  for (std::size_t i = 0; i < n; ++i) {
    const float v = from.Times[i];
    float& kept = into.Times[i];
    if (v != 0 && (kept == 0 || v < kept)) kept = v;
  }
}

}  // namespace

// Copies the grid record and changes only the fields that tie the run to one surface point, so all
// points of a branch are computed on the same nodes.
TRayTracingRecord WavefrontPointRecord(const TRayTracingRecord& grid, float position) {
  TRayTracingRecord r = grid;
  r.SourceX = r.RecXStart = r.RecXEnd = position;
  r.SourceZ = r.RecZStart = r.RecZEnd = 0;
  r.CalcRays = false;
  r.ExactRays = true;
  r.SmoothRays = false;
  r.TracingType = WavefrontInversionTracing;
  return r;
}

bool AddWavefrontPointFields(std::span<const TRayTracingRecord> records, std::span<const WavefrontPoint> points,
                             float maxForwardTime, float maxReverseTime, const FDRayTracingCall& base,
                             WavefrontFields& fields, int threads) {
  const std::size_t n = std::min(records.size(), points.size());
  // At least 1, since the batch loop advances by this width and would otherwise never end.
  const std::size_t width = static_cast<std::size_t>(std::max(threads, 1));
  std::vector<WavefrontTimeTable> tables(std::min(width, n));
  // One char per part rather than vector<bool>, whose packed bits could not be written from
  // several threads at once.
  std::vector<char> errors(tables.size(), 0);
  for (std::size_t start = 0; start < n; start += width) {
    const std::size_t batch = std::min(width, n - start);
    const auto run = [&](int part) {
      const std::size_t k = start + static_cast<std::size_t>(part);
      TRayTracingRecord record = records[k];
      WavefrontTimeTable& table = tables[static_cast<std::size_t>(part)];
      // Takes the size of the fields, so that equal indices mean the same node when the tables are
      // merged.
      table.Assign(fields.Forward.NXn, fields.Forward.NZn);
      FDRayTracingCall call = base;
      call.FirstWavefrontTable = true;
      call.WavefrontTimes1 = &table;
      call.WavefrontTimes2 = nullptr;
      const WavefrontPoint& p = points[k];
      // Points with earlier observed times get a larger shift: with a maximum of 50, a time of 30
      // starts at 20 and a time of 50 at 0.
      call.WavefrontTimeShift = (p.Forward ? maxForwardTime : maxReverseTime) - p.Time;
      bool error = false;
      CalcFDRayTracing(record, call, error);
      errors[static_cast<std::size_t>(part)] = error ? 1 : 0;
    };
    if (batch == 1) {
      run(0);
    } else {
      platform::RunParallelParts(static_cast<int>(batch), run);
    }
    // Merging waits until the whole batch has run and goes in point order on the calling thread,
    // so the fields need no lock. On an error, the points merged before it stay in the fields.
    for (std::size_t part = 0; part < batch; ++part) {
      if (errors[part] != 0) return false;
      MergeLeastWavefrontTimes(tables[part], points[start + part].Forward ? fields.Forward : fields.Reverse);
    }
  }
  return true;
}

int32_t RefractorOutputScale(int32_t pointCount, int32_t outputScale) {
  // The scale is tested first to avoid dividing by zero. With 2000 points and a scale of 2, 2000 /
  // 4 = 500 exceeds 250, so the scale becomes 2000 / 500 + 1 = 5, and 2000 / 10 = 200 fits.
  if (outputScale > 0 && pointCount / (2 * outputScale) > kRefractorLayerCapacity) outputScale = pointCount / 500 + 1;
  return std::max(outputScale, 1);
}

std::vector<RefractorPoint> FindRefractorPoints(const WavefrontFields& fields, const TRayTracingRecord& grid,
                                                std::span<const float> forwardPositions, float reciprocalTime,
                                                int32_t outputScale) {
  std::vector<RefractorPoint> found;
  const int32_t nx = std::min(grid.NX, fields.Forward.NXn);
  const int32_t nz = std::min(grid.NZ, fields.Forward.NZn);
  const auto h = static_cast<float>(grid.DeltaX);
  if (!(h > 0) || outputScale < 1) return found;
  const WavefrontTimeTable& forward = fields.Forward;
  const WavefrontTimeTable& reverse = fields.Reverse;
  for (const float s : forwardPositions) {
    if (static_cast<int32_t>(found.size()) >= MaxRegressionPoints) break;
    const double columnPosition = std::trunc((static_cast<double>(s) - grid.XMin) / grid.DeltaX) + 1;
    // Checked while still a double, because converting a value outside the int32_t range is
    // undefined.
    if (columnPosition < 1 || columnPosition > nx) continue;
    const auto c = static_cast<int32_t>(columnPosition);
    if (c % outputScale != 0) continue;
    float previous = 0;
    for (int32_t r = 1; r <= nz; ++r) {
      const float sum = forward.At(c, r) + reverse.At(c, r);
      // A previous sum of 0 means no time in the row above, so a crossing needs a timed row there,
      // and the first row can't give a point.
      if (sum >= reciprocalTime && previous > 0 && previous <= reciprocalTime) {
        // Goes back up from row r by the share of the step that overshot. With h = 1 and sums of
        // 90 and 110 around a reciprocal time of 105, dz = 5 / 20 = 0.25. Equal sums would divide
        // by zero and give 0 instead. The stored times are those of row r, not interpolated.
        const float dz = sum - previous > 0 ? h * (sum - reciprocalTime) / (sum - previous) : 0;
        const auto depth = static_cast<float>(grid.ZMin + (r - 1) * grid.DeltaX - dz);
        found.push_back({s, depth, forward.At(c, r), reverse.At(c, r)});
        break;
      }
      previous = sum;
    }
  }
  return found;
}

float RegressionVelocityScale(int32_t modelType) { return modelType < kFirstMillisecondModelType ? 1.0F : 1000.0F; }

float LayerValueOfVelocity(float velocity, int32_t modelType) {
  // Model types 5 to 9 are neither scaled by 1000 nor converted here. For the types below 5, a
  // velocity of 0.1 becomes (0.3 / 0.1)^2 = 9, while one above 0.3 is kept as a velocity.
  if (modelType < kFirstNonElectromagneticModelType && velocity > 0 && velocity <= kPermittivityVelocityLimit) {
    VelocityToPermittivity(velocity);
  }
  return velocity;
}

void SetRegressionRanges(int32_t n, int32_t segments, shell::EditPointTable& ranges) {
  segments = std::clamp(segments, 1, shell::EditPointCapacity / 2);
  // Neighbouring ranges share their end point, and the last one takes the remainder: 11 points in
  // 3 segments give m = 3 and the ranges 1-4, 4-7 and 7-11. With too few points the later ranges
  // shrink to the single point n.
  const int32_t m = std::max(n / segments, 2);
  ranges.Count = 0;
  for (int32_t j = 1; j <= segments; ++j) {
    const int32_t first = std::min((j - 1) * m + 1, n);
    const int32_t last = j == segments ? n : std::min(j * m + 1, n);
    ranges.TraceNumbers[static_cast<std::size_t>(2 * j - 1)] = first;
    ranges.TraceNumbers[static_cast<std::size_t>(2 * j)] = last;
    ranges.Count = 2 * j;
  }
}

void FitRegressionRanges(const RegressionPoints& points, float x0, shell::EditPointTable& ranges) {
  for (int32_t r = 1; r <= ranges.Count / 2; ++r) {
    const auto a = static_cast<std::size_t>(2 * r - 1);
    const auto b = static_cast<std::size_t>(2 * r);
    const int32_t first = ranges.TraceNumbers[a];
    const int32_t last = ranges.TraceNumbers[b];
    // Required by the regression call but not used afterwards.
    float r2 = 0;
    processing::CalcLinearRegression(points.Positions, points.ForwardTimes, x0, first, last, ranges.Values[a],
                                     ranges.Values[b], r2);
    processing::CalcLinearRegression(points.Positions, points.ReverseTimes, x0, first, last, ranges.Values2[a],
                                     ranges.Values2[b], r2);
  }
}

float RangeVelocity(const shell::EditPointTable& ranges, int32_t r, float scale) {
  const auto b = static_cast<std::size_t>(2 * r);
  // Magnitudes are averaged because a branch whose times fall with increasing position has a
  // negative slope. Fitted velocities of 2 and -3 with a scale of 1000 give 2500.
  return scale * (std::abs(ranges.Values[b]) + std::abs(ranges.Values2[b])) / 2;
}

void TakeOverRangeVelocities(TModelRecord& model, int32_t layer, const shell::EditPointTable& ranges,
                             bool zeroGradient) {
  if (layer < 1 || layer > MaxLayers) return;
  TLayerRecord& l = model.Layers[layer];
  const int32_t modelType = model.ModelType;
  const float scale = RegressionVelocityScale(modelType);
  const int32_t points = std::min<int32_t>(l.NumberOfPoints, MaxLayerPoints);
  for (int32_t r = 1; r <= ranges.Count / 2; ++r) {
    // The mean velocity is scaled first and converted last, so a permittivity belongs to the mean
    // velocity and is not itself a mean of two permittivities.
    const float value = LayerValueOfVelocity(RangeVelocity(ranges, r, scale), modelType);
    // Both ends are held within the layer's own points, as the table may name points the layer
    // does not have.
    const int32_t first = std::max(ranges.TraceNumbers[static_cast<std::size_t>(2 * r - 1)], 1);
    const int32_t last = std::min(ranges.TraceNumbers[static_cast<std::size_t>(2 * r)], points);
    for (int32_t i = first; i <= last; ++i) {
      l.Points[i].Par[1] = value;
      if (zeroGradient) l.Points[i].Grad[1] = 0;
    }
  }
}

}  // namespace modelling
