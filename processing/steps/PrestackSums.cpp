#include "processing/steps/PrestackSums.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "shell/numeric/GeometryRoutines.h"

namespace processing {
namespace {

// The loops of the sums are built for the baseline and again for 256-bit vectors; the version
// the processor supports is chosen when the program loads. Both do the same operations on every
// value (no fused multiply-add), so the sums do not depend on the choice.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define PRESTACK_SUM_VERSIONS [[gnu::target_clones("default", "avx2")]]
#endif
#endif
#ifndef PRESTACK_SUM_VERSIONS
#define PRESTACK_SUM_VERSIONS
#endif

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
PRESTACK_SUM_VERSIONS void FillOneWaySamples(const PrestackAxis& axis, const PrestackRules& rules,
                                             const PrestackColumn& column, int32_t p, KirchhoffSpan span, float* row) {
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
    // A 32-bit count: its conversions to double have vector instructions.
    const auto count = static_cast<int32_t>(length);
    for (int32_t i = 0; i < count; ++i) {
      const double v = velocities[i];
      const double f = span.First + i;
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

// The Kirchhoff weights g of output samples first.. (`z` their vertical terms 2 z_F, `z2` the
// squares) for every input trace: row weightRow[j] of `weights` ([row][sample]) for input j.
// Inputs of one horizontal term (H^2 to the bit) share a row; pairs of shot and receiver columns
// at the same distances from the column share one, so there are far fewer rows than inputs.
// Without Kirchhoff weights every input has row 0, all 1.
PRESTACK_SUM_VERSIONS void FillKirchhoffWeights(const PrestackRules& rules, const PrestackColumn& column,
                                                std::span<const PrestackInput> inputs, std::span<const float> z,
                                                std::span<const float> z2, std::vector<int32_t>& weightRow,
                                                std::vector<float>& weights) {
  const size_t length = z.size();
  weightRow.assign(inputs.size(), 0);
  if (!rules.Kirchhoff) {
    weights.assign(length, 1.0F);
    return;
  }
  weights.clear();
  // Open addressing on the bits of H^2: (bits << 32) | (row + 1), 0 where free.
  thread_local std::vector<uint64_t> slots;
  size_t size = 64;
  while (size < 2 * inputs.size()) size *= 2;
  slots.assign(size, 0);
  uint32_t rows = 0;
  for (size_t j = 0; j < inputs.size(); ++j) {
    const double hx = std::abs(column.X - inputs[j].ShotX) + std::abs(column.X - inputs[j].ReceiverX);
    const auto h2 = static_cast<float>(hx * hx);
    const auto bits = std::bit_cast<uint32_t>(h2);
    size_t slot = (bits * uint64_t{0x9E3779B97F4A7C15} >> 32) & (size - 1);
    while (slots[slot] != 0 && slots[slot] >> 32 != bits) slot = (slot + 1) & (size - 1);
    if (slots[slot] == 0) {
      slots[slot] = uint64_t{bits} << 32 | ++rows;
      weights.resize(rows * length);
      float* g = weights.data() + (rows - 1) * length;
      for (size_t i = 0; i < length; ++i) {
        const float d = std::sqrt(h2 + z2[i]);
        const float cosine = z[i] / (d > 0 ? d : 1.0F);
        g[i] = z[i] > 0 ? cosine : 1.0F;
      }
    }
    weightRow[j] = static_cast<int32_t>(static_cast<uint32_t>(slots[slot]) - 1);
  }
}

// out[i] += weight[i] * samples[index[i]] for i < count.
void AddWeightedSamplesPlain(float* out, const float* weight, const float* samples, const int32_t* index,
                             size_t count) {
  for (size_t i = 0; i < count; ++i) out[i] += weight[i] * samples[index[i]];
}

#if defined(__x86_64__)
// AddWeightedSamplesPlain on 8 lanes. The indexes of 8 neighbouring output samples mostly rise
// by at most 7 from the first: those 8 input samples are read as one vector and permuted into
// place (index 0, no contribution, takes samples[0] as in the plain loop); other groups go one by
// one. Each lane multiplies and adds as the plain loop does, so the sums are the same bits.
// `samples` holds indexes 0..highest.
__attribute__((target("avx2"))) void AddWeightedSamplesAvx2(float* out, const float* weight, const float* samples,
                                                           const int32_t* index, size_t count, int32_t highest) {
  size_t i = 0;
  if (highest >= 7) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i seven = _mm256_set1_epi32(7);
    const __m256 first = _mm256_set1_ps(samples[0]);
    for (; i + 8 <= count; i += 8) {
      const __m256i k = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(index + i));
      const __m256i off = _mm256_cmpeq_epi32(k, zero);
      const int32_t base = std::min(index[i], highest - 7);
      const __m256i lane = _mm256_sub_epi32(k, _mm256_set1_epi32(base));
      const __m256i inside = _mm256_cmpeq_epi32(_mm256_max_epu32(lane, seven), seven);
      if (_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_or_si256(inside, off))) != 0xFF) {
        AddWeightedSamplesPlain(out + i, weight + i, samples, index + i, 8);
        continue;
      }
      const __m256 picked = _mm256_permutevar8x32_ps(_mm256_loadu_ps(samples + base), lane);
      const __m256 values = _mm256_blendv_ps(picked, first, _mm256_castsi256_ps(off));
      const __m256 sums = _mm256_add_ps(_mm256_loadu_ps(out + i), _mm256_mul_ps(_mm256_loadu_ps(weight + i), values));
      _mm256_storeu_ps(out + i, sums);
    }
  }
  AddWeightedSamplesPlain(out + i, weight + i, samples, index + i, count - i);
}
#endif

// AddWeightedSamplesPlain, on 8 lanes where the cores have them; `samples` holds indexes
// 0..highest.
void AddWeightedSamples(float* out, const float* weight, const float* samples, const int32_t* index, size_t count,
                        int32_t highest) {
#if defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return AddWeightedSamplesAvx2(out, weight, samples, index, count, highest);
#endif
  AddWeightedSamplesPlain(out, weight, samples, index, count);
}

}  // namespace

void PrestackColumn::Clear(int32_t samples, bool semblance) {
  const auto size = static_cast<size_t>(samples) + 1;
  Out.assign(size, 0.0F);
  Fold.assign(size, 0);
  S1.assign(semblance ? size : 0, 0.0F);
  S2.assign(semblance ? size : 0, 0.0F);
}

PRESTACK_SUM_VERSIONS void AddToPrestackColumn(const PrestackAxis& axis, const PrestackRules& rules,
                                               std::span<const int32_t> surfaceColumns,
                                               std::span<const PrestackInput> inputs, KirchhoffSpan part,
                                               PrestackColumn& column) {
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
  thread_local std::vector<int32_t> weightRow;
  thread_local std::vector<float> weights;
  const bool curved = !column.ShotTimes.empty();
  vertical.resize(length);
  vertical2.resize(length);
  sampleOf.resize(length);
  if (!curved) {
    times.resize(surfaceColumns.size() * length);
    for (size_t s = 0; s < surfaceColumns.size(); ++s) {
      FillOneWaySamples(axis, rules, column, surfaceColumns[s], {.First = first, .Last = last},
                        times.data() + s * length);
    }
  }
  const auto curvedStride = static_cast<size_t>(axis.Samples) + 1;
  for (int32_t f = first; f <= last; ++f) {
    const auto z = static_cast<float>(2 * AxisValue(axis, f));
    vertical[static_cast<size_t>(f - first)] = z;
    vertical2[static_cast<size_t>(f - first)] = z * z;
  }
  FillKirchhoffWeights(rules, column, inputs, vertical, vertical2, weightRow, weights);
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

  for (size_t j = 0; j < inputs.size(); ++j) {
    const PrestackInput& in = inputs[j];
    if (!in.OffsetAccepted) continue;
    const float* shot = curved ? column.ShotTimes.data() + static_cast<size_t>(in.ShotSlot) * curvedStride + first
                               : times.data() + static_cast<size_t>(in.ShotSlot) * length;
    const float* receiver = curved
                                ? column.ReceiverTimes.data() + static_cast<size_t>(in.ReceiverSlot) * curvedStride + first
                                : times.data() + static_cast<size_t>(in.ReceiverSlot) * length;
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
    const float* weight = weights.data() + static_cast<size_t>(weightRow[j]) * length;
    const float* a = in.Samples;
    if (window == 0) {
      // Every contribution is one sample; sample 0 of a trace reads as 0 and counts no fold.
      float* o = out + partBegin;
      int32_t* n = fold + partBegin;
      const int32_t* k = sampleOf.data() + partBegin;
      const float* g = weight + partBegin;
      const size_t count = length - partBegin;
      AddWeightedSamples(o, g, a, k, count, inputSamples);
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
