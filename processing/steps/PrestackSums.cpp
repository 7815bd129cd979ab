#include "processing/steps/PrestackSums.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shell/numeric/GeometryRoutines.h"

namespace processing {
namespace {

// Adding and taking away 1.5 x 2^23 rounds a float of magnitude below 2^22 to the nearest
// integer, halves to even, without a library call and in loops that the compiler vectorises.
constexpr float kRoundingShift = 12582912.0F;

// The value of output sample f on the output axis and the depth of its image point at v.
double AxisValue(const PrestackAxis& axis, int32_t f) { return axis.Start + (f - 1) * axis.Increment; }

double ImageDepth(const PrestackAxis& axis, int32_t f, double v) {
  if (!axis.TimeMigration) return AxisValue(axis, f);
  return (axis.InputStart + (f - 1) * axis.InputIncrement) * 0.5 * v;
}

// The input sample offsets of the smoothing window: Round(q x stretch) for q = 0..W.
std::vector<int32_t> WindowOffsets(const PrestackRules& rules) {
  std::vector<int32_t> d(static_cast<size_t>(std::max(rules.Window, 0)) + 1);
  for (size_t q = 0; q < d.size(); ++q) {
    d[q] = static_cast<int32_t>(std::nearbyint(static_cast<double>(q) * rules.Stretch));
  }
  return d;
}

// row[0..] := the one-way times, in input samples, from surface column p to the image points of
// output samples span.First..span.Last of the column (0 where the pair does not contribute).
void FillOneWaySamples(const PrestackAxis& axis, const PrestackRules& rules, const PrestackColumn& column, int32_t p,
                       KirchhoffSpan span, float* row) {
  const double xp = rules.X0 + (p - 1) * rules.Dx;
  const double dx = column.X - xp;
  const size_t length = static_cast<size_t>(span.Last - span.First + 1);
  if (rules.OffsetRestriction != 0 && (std::abs(dx) < rules.MinOffset || std::abs(dx) > rules.MaxOffset)) {
    std::fill(row, row + length, 0.0F);
    return;
  }
  const float* velocities = column.Velocities + span.First;
  const double dt = axis.InputIncrement;
  const double dx2 = dx * dx;
  if (rules.Heights.empty() && !rules.AdaptWidth) {
    // Plain arithmetic for the cores' vector units: the image depths first.
    // Time migration: the depth at v of the sample's input time; depth migration: the sample's.
    const double start = axis.TimeMigration ? axis.InputStart : axis.Start;
    const double increment = axis.TimeMigration ? axis.InputIncrement : axis.Increment;
    const double scale = axis.TimeMigration ? 0.5 : 0.0;
    const double fixed = axis.TimeMigration ? 0.0 : 1.0;
    for (size_t i = 0; i < length; ++i) {
      const double v = velocities[i];
      const double f = span.First + static_cast<double>(i);
      const double value = start + (f - 1) * increment;
      const double z = value * (scale * v + fixed);
      const double tau = std::sqrt(z * z + dx2) / (v > 0 ? v : 1) / dt;
      row[i] = v > 0 ? static_cast<float>(tau) : 0.0F;
    }
    return;
  }
  double rise = 0;
  double normal = std::numbers::pi / 2;
  if (!rules.Heights.empty()) {
    rise = rules.Heights[static_cast<size_t>(column.Number)] - rules.Heights[static_cast<size_t>(p)];
    normal = rules.Dips[static_cast<size_t>(p)] + std::numbers::pi / 2;
    if (normal > 2 * std::numbers::pi) normal -= 2 * std::numbers::pi;
  }
  for (size_t i = 0; i < length; ++i) {
    const double v = velocities[i];
    row[i] = 0;
    if (!(v > 0)) continue;
    const double vertical = ImageDepth(axis, span.First + static_cast<int32_t>(i), v) - rise;
    if (rules.AdaptWidth && std::abs(normal - shell::ArcTanFullCircle(vertical, -dx)) > rules.MaxAngle) continue;
    row[i] = static_cast<float>(std::sqrt(vertical * vertical + dx2) / v / dt);
  }
}

}  // namespace

void PrestackColumn::Clear(int32_t samples, bool semblance) {
  const auto size = static_cast<size_t>(samples) + 1;
  Out.assign(size, 0.0F);
  Fold.assign(size, 0);
  S1.assign(semblance ? size : 0, 0.0F);
  S2.assign(semblance ? size : 0, 0.0F);
}

float PrestackOneWaySamples(const PrestackAxis& axis, const PrestackRules& rules, const PrestackColumn& column,
                            int32_t p, int32_t f) {
  float tau = 0;
  FillOneWaySamples(axis, rules, column, p, {.First = f, .Last = f}, &tau);
  return tau;
}

void AddToPrestackColumn(const PrestackAxis& axis, const PrestackRules& rules, std::span<const int32_t> surfaceColumns,
                         std::span<const PrestackInput> inputs, KirchhoffSpan part, PrestackColumn& column) {
  // Samples before the part reach into it through the smoothing window.
  const int32_t window = std::max(rules.Window, 0);
  const int32_t first = std::max(part.First - window, 1);
  const int32_t last = part.Last;
  if (first > last) return;
  const auto length = static_cast<size_t>(last - first + 1);
  thread_local std::vector<float> times;  // [slot][sample - first], input samples
  thread_local std::vector<float> vertical;
  thread_local std::vector<float> vertical2;
  thread_local std::vector<int32_t> sampleOf;
  thread_local std::vector<float> weight;
  times.resize(surfaceColumns.size() * length);
  vertical.resize(length);
  vertical2.resize(length);
  sampleOf.resize(length);
  weight.assign(length, 1.0F);
  for (size_t s = 0; s < surfaceColumns.size(); ++s) {
    FillOneWaySamples(axis, rules, column, surfaceColumns[s], {.First = first, .Last = last}, times.data() + s * length);
  }
  for (int32_t f = first; f <= last; ++f) {
    const auto z = static_cast<float>(2 * AxisValue(axis, f));
    vertical[static_cast<size_t>(f - first)] = z;
    vertical2[static_cast<size_t>(f - first)] = z * z;
  }
  const std::vector<int32_t> offsets = WindowOffsets(rules);
  const int32_t inputSamples = axis.InputSamples;
  const auto startSamples = static_cast<float>(axis.InputStart / axis.InputIncrement);
  const auto highest = static_cast<float>(inputSamples + 2);
  const size_t partBegin = static_cast<size_t>(part.First - first);
  // The part's sums in work space of its own (index f - first): neighbouring parts summed on
  // other cores never write to the same cache lines.
  thread_local std::vector<float> sums;
  thread_local std::vector<int32_t> folds;
  thread_local std::vector<float> s1Sums;
  thread_local std::vector<float> s2Sums;
  const auto take = [&](auto& local, const auto& whole) {
    local.assign(length, 0);
    if (!whole.empty()) std::copy(whole.begin() + part.First, whole.begin() + last + 1, local.begin() + partBegin);
  };
  take(sums, column.Out);
  take(folds, column.Fold);
  take(s1Sums, column.S1);
  take(s2Sums, column.S2);
  float* out = sums.data();
  int32_t* fold = folds.data();

  for (const PrestackInput& in : inputs) {
    if (!in.OffsetAccepted) continue;
    const float* shot = times.data() + static_cast<size_t>(in.ShotSlot) * length;
    const float* receiver = times.data() + static_cast<size_t>(in.ReceiverSlot) * length;
    // The input sample of every output sample (0 for none), in a loop of plain arithmetic.
    int32_t* sampleOfI = sampleOf.data();
    for (size_t i = 0; i < length; ++i) {
      const float ts = shot[i];
      const float tr = receiver[i];
      const float x = std::min(std::max(ts + tr - startSamples, -2.0F), highest);
      const int32_t k = static_cast<int32_t>((x + kRoundingShift) - kRoundingShift) + 1;
      const bool on = (ts > 0) & (tr > 0) & (k >= 1) & (k <= inputSamples);
      sampleOfI[i] = on ? k : 0;
    }
    if (rules.Kirchhoff) {
      const double hx = std::abs(column.X - in.ShotX) + std::abs(column.X - in.ReceiverX);
      const auto h2 = static_cast<float>(hx * hx);
      const float* z = vertical.data();
      const float* z2 = vertical2.data();
      float* g = weight.data();
      for (size_t i = 0; i < length; ++i) {
        const float d = std::sqrt(h2 + z2[i]);
        const float cosine = z[i] / (d > 0 ? d : 1.0F);
        g[i] = z[i] > 0 ? cosine : 1.0F;
      }
    }
    const float* a = in.Samples;
    if (window == 0) {
      // Every contribution is one sample; sample 0 of a trace reads as 0 and counts no fold.
      float* o = out + partBegin;
      int32_t* n = fold + partBegin;
      const int32_t* k = sampleOf.data() + partBegin;
      const float* g = weight.data() + partBegin;
      const size_t count = length - partBegin;
      for (size_t i = 0; i < count; ++i) o[i] += g[i] * a[k[i]];
      for (size_t i = 0; i < count; ++i) n[i] += k[i] != 0 ? 1 : 0;
      if (rules.Semblance) {
        float* s1 = s1Sums.data() + partBegin;
        float* s2 = s2Sums.data() + partBegin;
        for (size_t i = 0; i < count; ++i) {
          const float value = a[k[i]];
          s1[i] += value;
          s2[i] += value * value;
        }
      }
      continue;
    }
    for (int32_t f = first; f <= last; ++f) {
      const int32_t k = sampleOf[static_cast<size_t>(f - first)];
      if (k == 0) continue;
      const float g = weight[static_cast<size_t>(f - first)];
      const auto local = static_cast<size_t>(f - first);
      if (f >= part.First) {
        ++fold[local];
        if (rules.Semblance) {
          s1Sums[local] += a[k];
          s2Sums[local] += a[k] * a[k];
        }
      }
      for (int32_t q = std::max(part.First - f, 0); q <= window && f + q <= last; ++q) {
        const int32_t kd = k + offsets[static_cast<size_t>(q)];
        if (kd > inputSamples) break;
        out[local + static_cast<size_t>(q)] += g * a[kd];
      }
    }
  }
  const auto give = [&](const auto& local, auto& whole) {
    if (!whole.empty()) std::copy(local.begin() + partBegin, local.end(), whole.begin() + part.First);
  };
  give(sums, column.Out);
  give(folds, column.Fold);
  give(s1Sums, column.S1);
  give(s2Sums, column.S2);
}

void FinishPrestackColumn(const PrestackAxis& axis, const PrestackRules& rules, PrestackColumn& column) {
  const int32_t n = axis.Samples;
  const int32_t window = std::max(rules.Window, 0);
  for (int32_t f = 1; f <= n; ++f) {
    const int32_t fold = column.Fold[static_cast<size_t>(f)];
    if (fold > 1) column.Out[static_cast<size_t>(f)] /= static_cast<float>(fold);
  }
  if (!rules.Semblance) return;
  std::vector<float> semblance(static_cast<size_t>(n) + 1, 0.0F);
  float largest = 0;
  for (int32_t f = 1; f <= n; ++f) {
    float numerator = 0;
    float denominator = 0;
    for (int32_t q = 0; q <= window && f + q <= n; ++q) {
      numerator += column.S1[static_cast<size_t>(f + q)] * column.S1[static_cast<size_t>(f + q)];
      denominator += column.S2[static_cast<size_t>(f + q)];
    }
    const int32_t fold = column.Fold[static_cast<size_t>(f)];
    float& sem = semblance[static_cast<size_t>(f)];
    sem = denominator > 0 && fold > 1 ? std::abs(numerator / (denominator * static_cast<float>(fold))) : 0.0F;
    largest = std::max(largest, sem);
  }
  if (!(largest > 0)) return;
  for (int32_t f = 1; f <= n; ++f) {
    column.Out[static_cast<size_t>(f)] *= std::abs(semblance[static_cast<size_t>(f)] / largest);
  }
}

}  // namespace processing
