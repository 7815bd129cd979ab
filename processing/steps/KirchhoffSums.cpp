/*
 * Builds migrated traces by summing neighbouring traces' samples along a point diffractor's
 * two-way travel times and normalising by the number of contributions. Sample number and weight
 * come from KirchhoffTravelSample and KirchhoffWeight, either computed on the spot or stored
 * beforehand in KirchhoffOffsetTables. MigrateKirchhoffTrace takes the table route when the output
 * trace brings tables, then scales the sums. Sample arrays are 1-based, and a sample number of 0
 * or Samples + 1 means no contribution.
 */
#include "processing/steps/KirchhoffSums.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/ParallelParts.h"

namespace processing {

// Rounds to the nearest sample: start 0, increment 0.5 and t = 10 give 20.
int32_t KirchhoffSampleOfTime(const KirchhoffAxis& axis, double t) {
  const double s = std::nearbyint((t - axis.StartTime) / axis.TimeIncrement);
  // NaN passes neither comparison and would reach the cast, so finiteness is tested first.
  if (!std::isfinite(s) || s < 0) return 0;
  // Beyond the trace either way: no contribution.
  return s > axis.Samples ? axis.Samples + 1 : static_cast<int32_t>(s);
}

// Halves the two-way time, corrects it for the surface difference and adds the distance by
// Pythagoras: ti = 8, v = 1, d = 3 without rise give tau = 4 and t = 2 * sqrt(16 + 9) = 10.
int32_t KirchhoffTravelSample(const KirchhoffAxis& axis, double ti, double d, double v, double elevationRise) {
  double tau = ti / 2;
  if (v > 0) tau -= elevationRise / v;
  // The negated test turns away a NaN time too.
  if (!(tau >= 0)) return 0;
  const double t = v > 0 ? 2 * std::sqrt(tau * tau + d * d / (v * v)) : 0.5;
  return KirchhoffSampleOfTime(axis, t);
}

// The angle is taken at depth ti * v / 2: ti = 6, v = 1 and x = 3 give 45 degrees and a cosine
// weight of about 0.707. At depth 0 it counts as 0, which avoids the division. A contribution of
// weight 0 still enters the count, since the callers count by sample number alone.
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

// The temporary velocity array lives until the delegated constructor has returned.
KirchhoffOffsetTables::KirchhoffOffsetTables(const KirchhoffAxis& axis, int32_t half, double traceIncrement,
                                             double velocity)
    : KirchhoffOffsetTables(axis, OffsetDistances(half, traceIncrement),
                            std::vector<float>(static_cast<size_t>(axis.Samples) + 1, static_cast<float>(velocity))
                                .data()) {}

// Rows have Samples + 1 slots so that the 1-based sample number indexes them directly: with 1000
// samples, sample 5 of row 2 is at 2 * 1001 + 5 = 2007.
KirchhoffOffsetTables::KirchhoffOffsetTables(const KirchhoffAxis& axis, std::span<const double> distances,
                                             const float* velocities)
    : traceSamples_(axis.Samples),
      stride_(static_cast<size_t>(axis.Samples) + 1),
      samples_(stride_ * distances.size(), 0),
      weights_(stride_ * distances.size(), 0.0F),
      valid_(distances.size()),
      gapless_(distances.size(), 0) {
  // The rows on all cores, each on its own.
  platform::RunParallelParts(static_cast<int>(distances.size()), [&](int part) {
    const auto r = static_cast<size_t>(part);
    const double x = distances[r];
    int32_t* sampleRow = samples_.data() + r * stride_;
    float* weightRow = weights_.data() + r * stride_;
    // Starts as an empty span, so a row with nothing on the trace makes the adding loops run zero
    // times.
    KirchhoffSpan valid{.First = axis.Samples + 1, .Last = 0};
    int32_t onTrace = 0;
    for (int32_t i = 1; i <= axis.Samples; ++i) {
      const double ti = axis.StartTime + (i - 1) * axis.TimeIncrement;
      sampleRow[i] = KirchhoffTravelSample(axis, ti, x, velocities[i], 0);
      weightRow[i] = KirchhoffWeight(axis, x, ti, velocities[i]);
      if (sampleRow[i] >= 1 && sampleRow[i] <= axis.Samples) {
        valid.First = std::min(valid.First, i);
        valid.Last = i;
        ++onTrace;
      }
    }
    valid_[r] = valid;
    // Samples 3, 4 and 6 on the trace count 3 against a span of 4, so that row has a gap. The
    // flags are char because parts write neighbouring elements at the same time, which
    // vector<bool> would pack into shared bytes.
    gapless_[r] = onTrace == valid.Last - valid.First + 1 ? 1 : 0;
  });
}

// The size of the offset must be below the number of distances the tables were built with. The row
// points into the tables, which must outlive it.
KirchhoffTableRow KirchhoffOffsetTables::Row(int32_t offset) const {
  const auto r = static_cast<size_t>(offset < 0 ? -offset : offset);
  return {.Samples = samples_.data() + r * stride_,
          .Weights = weights_.data() + r * stride_,
          .TraceSamples = traceSamples_,
          .Valid = valid_[r],
          .Gapless = gapless_[r] != 0};
}

void AddKirchhoffRow(const float* a, const KirchhoffTableRow& row, KirchhoffSpan span, float* sum, int32_t* count) {
  const int32_t first = std::max(span.First, row.Valid.First);
  const int32_t last = std::min(span.Last, row.Valid.Last);
  const int32_t* sampleOf = row.Samples;
  const float* weight = row.Weights;
  if (row.Gapless) {
    // Every sample of the range contributes: no test per sample, and the counts in a loop of their own.
    for (int32_t i = first; i <= last; ++i) sum[i] += a[sampleOf[i]] * weight[i];
    for (int32_t i = first; i <= last; ++i) ++count[i];
    return;
  }
  for (int32_t i = first; i <= last; ++i) {
    const int32_t k = sampleOf[i];
    if (k >= 1 && k <= row.TraceSamples) {
      sum[i] += a[k] * weight[i];
      ++count[i];
    }
  }
}

namespace {

// Summed traces whose rows are added together.
constexpr size_t kRowsAddedTogether = 4;

// The contributions of kRowsAddedTogether summed traces in their order. Each sample's sum takes
// them in the order of one AddKirchhoffRow per trace, but where all rows lie on the trace it is
// loaded and stored once for all of them.
void AddKirchhoffRowsTogether(std::span<const KirchhoffInput> in, const KirchhoffOffsetTables& tables,
                              KirchhoffSpan span, float* sum, int32_t* count) {
  std::array<KirchhoffTableRow, kRowsAddedTogether> rows;
  KirchhoffSpan common = span;
  bool gapless = true;
  for (size_t r = 0; r < kRowsAddedTogether; ++r) {
    rows[r] = tables.Row(in[r].TraceOffset);
    common.First = std::max(common.First, rows[r].Valid.First);
    common.Last = std::min(common.Last, rows[r].Valid.Last);
    gapless = gapless && rows[r].Gapless;
  }
  // Without common samples the split below would overlap: with common 8..5 the lower part ends at
  // 7 and the upper one starts at 6, so 6 and 7 would be added twice.
  if (!gapless || common.First > common.Last) {
    for (size_t r = 0; r < kRowsAddedTogether; ++r) AddKirchhoffRow(in[r].Samples, rows[r], span, sum, count);
    return;
  }
  // Below and above the common samples each sample takes the rows one by one, in their order.
  for (size_t r = 0; r < kRowsAddedTogether; ++r) {
    AddKirchhoffRow(in[r].Samples, rows[r], {.First = span.First, .Last = common.First - 1}, sum, count);
    AddKirchhoffRow(in[r].Samples, rows[r], {.First = common.Last + 1, .Last = span.Last}, sum, count);
  }
  const float* a0 = in[0].Samples;
  const float* a1 = in[1].Samples;
  const float* a2 = in[2].Samples;
  const float* a3 = in[3].Samples;
  // These samples are valid in all four gapless rows, so no number needs a test. The additions
  // keep the order of the traces because float sums depend on it.
  for (int32_t i = common.First; i <= common.Last; ++i) {
    float s = sum[i];
    s += a0[rows[0].Samples[i]] * rows[0].Weights[i];
    s += a1[rows[1].Samples[i]] * rows[1].Weights[i];
    s += a2[rows[2].Samples[i]] * rows[2].Weights[i];
    s += a3[rows[3].Samples[i]] * rows[3].Weights[i];
    sum[i] = s;
  }
  for (int32_t i = common.First; i <= common.Last; ++i) count[i] += static_cast<int32_t>(kRowsAddedTogether);
}

// The contributions of one summed trace, each from the rule.
void AddEach(const KirchhoffAxis& axis, const KirchhoffInput& in, const float* velocities, KirchhoffSpan span,
             float* sum, int32_t* count) {
  // The travel time takes the distance along the profile and the surface difference, the weight
  // the offset by trace number.
  for (int32_t i = span.First; i <= span.Last; ++i) {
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

void MigrateKirchhoffTrace(const KirchhoffAxis& axis, const KirchhoffOutput& trace, KirchhoffSpan part,
                           std::span<float> out, std::vector<float>& sum, std::vector<int32_t>& count) {
  const KirchhoffSpan window{.First = std::max(part.First, axis.FirstWindow),
                             .Last = std::min(part.Last, axis.LastWindow)};
  const auto size = static_cast<size_t>(axis.Samples) + 1;
  sum.resize(size);
  count.resize(size);
  if (window.First <= window.Last) {
    // The work space may hold an earlier call's values; only the window is cleared because nothing
    // outside it is summed or read.
    std::fill(sum.begin() + window.First, sum.begin() + window.Last + 1, 0.0F);
    std::fill(count.begin() + window.First, count.begin() + window.Last + 1, 0);
  }
  if (trace.Tables != nullptr) {
    std::span<const KirchhoffInput> inputs = trace.Inputs;
    for (; inputs.size() >= kRowsAddedTogether; inputs = inputs.subspan(kRowsAddedTogether)) {
      AddKirchhoffRowsTogether(inputs.first(kRowsAddedTogether), *trace.Tables, window, sum.data(), count.data());
    }
    for (const KirchhoffInput& in : inputs) {
      AddKirchhoffRow(in.Samples, trace.Tables->Row(in.TraceOffset), window, sum.data(), count.data());
    }
  } else {
    for (const KirchhoffInput& in : trace.Inputs) AddEach(axis, in, trace.Velocities, window, sum.data(), count.data());
  }
  for (int32_t i = part.First; i <= part.Last; ++i) {
    if (i < window.First || i > window.Last) {
      out[static_cast<size_t>(i)] = trace.Unmigrated[i];
      continue;
    }
    // Fifty contributions give c = sqrt(100) = 10 and an output of sum / 5, or sum / 25 with
    // Diffraction. The floor of 2 passes the sum of up to two contributions through unscaled and
    // keeps a sample without any at 0.
    float c = axis.Diffraction ? static_cast<float>(count[i]) : std::sqrt(2.0F * static_cast<float>(count[i]));
    if (c <= 2) c = 2;
    out[static_cast<size_t>(i)] = 2 * sum[i] / c;
  }
}

}  // namespace processing
