/*
 * Computes straight-ray arrival times for a column of receivers from a layered model and compares
 * them with picks, and separately derives smoothed velocities from the picks alone. For the
 * arrivals, a mean velocity trace is sampled from the source depth down at the receiver step and
 * then shifted so that each receiver reads its own depth. The receivers are visited downwards,
 * which lets the layer index only grow while the differences are gathered. The local velocities
 * use 0 as the mark for "no value" until the final curve is filled.
 */
#include "velocity/VspTravelTimes.h"

#include <algorithm>
#include <cmath>

#include "velocity/VelocityTraces.h"

namespace velocity {
namespace {

constexpr int32_t kMaxVspDepthSamples = 65501;

// Differences 1 and -3 close to mean -1, mean absolute 2 and RMS sqrt(5) = 2.24. Without any
// difference the result is all 0, which avoids dividing by a zero Count.
struct VspDifferenceSums {
  double Sum = 0, SumAbsolute = 0, SumSquares = 0;
  int32_t Count = 0;

  void Add(double difference) {
    Sum += difference;
    SumAbsolute += std::fabs(difference);
    SumSquares += difference * difference;
    ++Count;
  }
  VspLayerDifference Closed() const {
    if (Count == 0) return {};
    return {Sum / Count, SumAbsolute / Count, std::sqrt(SumSquares / Count), Count};
  }
};

// The mean velocity from the source down to each receiver, 1-based by receiver.
std::vector<float> VspMeanVelocities(const NmoModelState& model, const VspReceivers& receivers, bool vrms) {
  const double step = receivers.TraceIncrement;
  // The trace starts at the source, so it is lengthened by the steps down to the first receiver:
  // ProfileStart 10 with step 2 adds 5 samples. The step has to be above 0, which
  // ComputeVspDirectArrivals checks first.
  const int32_t extra = receivers.ProfileStart > 0 ? static_cast<int32_t>(std::nearbyint(receivers.ProfileStart / step)) : 0;
  const int32_t samples = std::clamp(receivers.NumberOfTraces + extra, 0, kMaxVspDepthSamples);
  std::vector<float> mean(static_cast<size_t>(samples) + 1, 0.0F);
  VelocityTraceSamples request;
  request.FirstSample = 1;
  request.LastSample = samples;
  request.Start = receivers.ShotOffset;
  request.Increment = step;
  request.TimeAxis = false;
  request.AverageMode = vrms ? RmsVelocityMode : AverageVelocityMode;
  CalcMeanVelocityTraceFrom1DModel(model.ModelVelocities, model.ModelDepths, model.ModelPointCount, request, mean);
  std::vector<float> byReceiver(static_cast<size_t>(std::max(0, receivers.NumberOfTraces)) + 1, 0.0F);
  // With ShotOffset 2, VerticalOffset 8 and step 2 the shift is 4: receiver 1 reads sample 5,
  // which lies at 2 + 4 * 2 = 10, its own depth.
  const int32_t shift = receivers.ProfileStart > 0
                            ? static_cast<int32_t>(std::nearbyint(receivers.VerticalOffset / step))
                            : 0;
  for (int32_t r = 1; r <= receivers.NumberOfTraces; ++r) {
    const int32_t sample = shift + r;
    // A receiver outside the trace keeps velocity 0 and so gets time 0 later.
    if (sample >= 1 && sample <= samples) byReceiver[static_cast<size_t>(r)] = mean[static_cast<size_t>(sample)];
  }
  return byReceiver;
}

}  // namespace

VspDirectArrivals ComputeVspDirectArrivals(const NmoModelState& model, const VspReceivers& receivers,
                                           const VspModelUnits& units, std::span<const VspPick> picks) {
  VspDirectArrivals result;
  // Written as a negation so that a NaN step is refused too; the result then has no entries at
  // all, not even a layer.
  if (!(receivers.TraceIncrement > 0) || receivers.NumberOfTraces < 1) return result;
  const std::vector<float> mean = VspMeanVelocities(model, receivers, units.Vrms);
  const double f = units.DistancePerBase;
  const double step = receivers.TraceIncrement;
  const double verticalOffset = receivers.VerticalOffset;
  const double a = receivers.HorizontalOffset;
  int32_t layer = 1;
  VspDifferenceSums sums;
  for (int32_t r = 1; r <= receivers.NumberOfTraces; ++r) {
    const double depth = receivers.ProfileStart + (r - 1) * step;
    const double baseDepth = depth / f;
    const double v = mean[static_cast<size_t>(r)] / units.VelocityFactor;
    const double vertical = verticalOffset + (r - 1) * step;
    // The ray's length over the mean velocity: 30 down and 40 across make 50, which at f = 1 and v
    // = 0.1 takes 500.
    const double time = v > 0 ? std::sqrt(vertical * vertical + a * a) / f / v : 0;
    // Point 2 * layer is the layer's bottom. One receiver step may pass several thin layers, and
    // each gets its entry, possibly with Count 0, so that entry k - 1 stays layer k. A receiver
    // exactly on a boundary belongs to the layer above, and the last layer takes all deeper
    // receivers.
    while (2 * layer < model.ModelPointCount && 2 * layer <= MaxVelocityPoints &&
           baseDepth > model.ModelDepths[static_cast<size_t>(2 * layer)] / f) {
      result.Layers.push_back(sums.Closed());
      sums = {};
      ++layer;
    }
    for (const VspPick& pick : picks) {
      // A tenth of a step is too narrow for a pick to match two receivers; picks further from a
      // receiver are left out.
      if (std::fabs(pick.Depth - depth) <= 0.1 * step) sums.Add(time - pick.Time);
    }
    result.Depths.push_back(baseDepth);
    result.Times.push_back(time);
  }
  // The layer of the deepest receiver is still open after the loop; layers below it get no entry.
  result.Layers.push_back(sums.Closed());
  return result;
}

std::vector<std::optional<double>> VspLocalVelocities(std::span<const VspPick> picks, double window,
                                                      double receiverStep, float velocityFactor) {
  const auto count = static_cast<int32_t>(picks.size());
  std::vector<std::optional<double>> curve(picks.size());
  if (count < 2) return curve;
  if (!(receiverStep > 0)) receiverStep = picks[1].Depth - picks[0].Depth;
  const double ratio = receiverStep != 0 ? window / receiverStep : 0;
  // The ratio is tested before the cast because converting an infinite or NaN value to an integer
  // is undefined. Window 50 at step 10 gives width 5 and half 2, so pick 10 is measured between
  // picks 8 and 12.
  const int32_t width = std::max<int32_t>(2, std::isfinite(ratio) ? static_cast<int32_t>(std::nearbyint(ratio)) : 2);
  const int32_t half = width / 2;
  const auto at = [&picks](int32_t k) -> const VspPick& { return picks[static_cast<size_t>(k - 1)]; };
  std::vector<double> local(static_cast<size_t>(count) + 2, 0.0);  // 1-based, 0 and count + 1 stay 0
  for (int32_t k = 1; k <= count; ++k) {
    // At the ends the window is cut off to one side: with half 2, pick 1 is measured between picks
    // 1 and 3.
    const VspPick& above = at(std::max(1, k - half));
    const VspPick& below = at(std::min(count, k + half));
    // Times that do not increase leave 0, which the passes below skip like negative values.
    if (below.Time > above.Time) {
      local[static_cast<size_t>(k)] = (below.Depth - above.Depth) / (below.Time - above.Time) * velocityFactor;
    }
  }
  // This pass works in place, so the neighbour above is already smoothed: 1, 4, 1 becomes 2.5,
  // 2.5, 1.75. A positive value is thereby carried down through a run of zeros.
  for (int32_t k = 1; k <= count; ++k) {
    double sum = 0;
    int32_t n = 0;
    for (int32_t j = k - 1; j <= k + 1; ++j) {
      const double v = local[static_cast<size_t>(j)];
      if (v > 0) {
        sum += v;
        ++n;
      }
    }
    if (n > 0) local[static_cast<size_t>(k)] = sum / n;
  }
  // Reads `local` but writes `curve`, so unlike the pass before, no average feeds into the next.
  for (int32_t k = 1; k <= count; ++k) {
    double sum = 0;
    int32_t n = 0;
    for (int32_t j = std::max(1, k - width); j <= std::min(count, k + width); ++j) {
      const double v = local[static_cast<size_t>(j)];
      if (v > 0) {
        sum += v;
        ++n;
      }
    }
    if (n > 0) curve[static_cast<size_t>(k - 1)] = sum / n;
  }
  return curve;
}

}  // namespace velocity
