#include "processing/steps/SpeckleSection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/ParallelParts.h"
#include "platform/PlatformState.h"
#include "platform/Progress.h"
#include "processing/control/StepParameters.h"
#include "shell/numeric/NumericRoutines.h"

namespace processing {
namespace {

enum SpeckleType : int32_t { Lee = 1, EnhancedLee, Kuan, GammaMap, Epos, BoxLowpass, CosFilter };

// Traces between two looks at the cancel flag.
constexpr int32_t kTracesPerCheck = 10;
// Samples of a block of traces worked on at once, so that small sections (time slices) do not
// spend their time handing out parts.
constexpr int64_t kSamplesPerBlock = 65536;
// Width of the border around the data.
constexpr int32_t kBorder = 2;

struct SpeckleSetUp {
  int32_t type = Lee;
  int32_t halfWidth = 0;  // W: the largest half-width of the window
  float strength = 3;     // s
};

SpeckleSetUp SetUpOf(const shell::ProcessingStep& step) {
  SpeckleSetUp set;
  set.type = step.IntParams[SpeckleParams::FilterType] + 1;
  // Far beyond any section; keeps the window arithmetic within range.
  constexpr float kLargestCell = 1e6F;
  const float cell = std::clamp(step.FloatParams[SpeckleParams::CellSize], -kLargestCell, kLargestCell);
  set.halfWidth = std::max((shell::RoundHalfEven(cell) - 1) / 2, 0);
  const float strength = step.FloatParams[SpeckleParams::Strength];
  set.strength = strength > 0 ? strength : 0.01F;
  return set;
}

// The input section with a border of two elements on every side: traces -1..N+2, samples
// -1..S+2, the data at 1..N x 1..S.
class BorderedSection {
 public:
  explicit BorderedSection(const SpeckleSection& section)
      : traces_(section.Traces),
        samples_(section.Samples),
        stride_(static_cast<size_t>(section.Samples) + 2 * kBorder),
        values_((static_cast<size_t>(section.Traces) + 2 * kBorder) * stride_) {
    for (int32_t i = 1; i <= traces_; ++i) {
      const float* trace = section.Values.data() + static_cast<size_t>(i - 1) * static_cast<size_t>(samples_);
      std::copy(trace, trace + samples_, Row(i) + 1);
    }
    ExtendBorders();
  }
  // Row(i)[j] is the element of trace i and sample j (i, j from -1).
  float* Row(int32_t i) { return values_.data() + static_cast<size_t>(i + 1) * stride_ + 1; }
  const float* Row(int32_t i) const { return values_.data() + static_cast<size_t>(i + 1) * stride_ + 1; }
  float At(int32_t i, int32_t j) const { return Row(i)[j]; }
  int32_t Traces() const { return traces_; }
  int32_t Samples() const { return samples_; }

 private:
  // The first and last sample and trace repeated twice outward; each corner element the mean of
  // its neighbours toward the data along both axes, from the inner corner outward.
  void ExtendBorders() {
    const int32_t n = traces_;
    const int32_t s = samples_;
    for (int32_t i = 1; i <= n; ++i) {
      float* row = Row(i);
      row[-1] = row[0] = row[1];
      row[s + 1] = row[s + 2] = row[s];
    }
    for (int32_t j = 1; j <= s; ++j) {
      Row(-1)[j] = Row(0)[j] = Row(1)[j];
      Row(n + 1)[j] = Row(n + 2)[j] = Row(n)[j];
    }
    // Corner (a, b) with the step (da, db) toward the data.
    const auto corner = [this](int32_t a, int32_t b, int32_t da, int32_t db) {
      Row(a)[b] = 0.5F * (Row(a + da)[b] + Row(a)[b + db]);
    };
    for (const auto& [inner, outer, da] : {std::array{0, -1, 1}, std::array{n + 1, n + 2, -1}}) {
      for (const auto& [innerS, outerS, db] : {std::array{0, -1, 1}, std::array{s + 1, s + 2, -1}}) {
        corner(inner, innerS, da, db);
        corner(outer, innerS, da, db);
        corner(inner, outerS, da, db);
        corner(outer, outerS, da, db);
      }
    }
  }

  int32_t traces_;
  int32_t samples_;
  size_t stride_;
  std::vector<float> values_;
};

// The sector of every window offset within the largest half-width W, [dTrace + W][dSample + W].
class SectorTable {
 public:
  explicit SectorTable(int32_t halfWidth) : width_(halfWidth) {
    const int32_t size = 2 * halfWidth + 1;
    sectors_.resize(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int32_t dt = -halfWidth; dt <= halfWidth; ++dt) {
      for (int32_t ds = -halfWidth; ds <= halfWidth; ++ds) sectors_[Index(dt, ds)] = SpeckleSector(dt, ds);
    }
  }
  int32_t operator()(int32_t dt, int32_t ds) const { return sectors_[Index(dt, ds)]; }

 private:
  size_t Index(int32_t dt, int32_t ds) const {
    return static_cast<size_t>(dt + width_) * static_cast<size_t>(2 * width_ + 1) + static_cast<size_t>(ds + width_);
  }
  int32_t width_;
  std::vector<int32_t> sectors_;
};

// Scratch rows of one trace's work, each for samples -1..S+2.
struct TraceScratch {
  std::vector<float> columnSums;
  std::vector<float> means;
  std::vector<float> variances;
  explicit TraceScratch(int32_t samples)
      : columnSums(static_cast<size_t>(samples) + 2 * kBorder),
        means(columnSums.size()),
        variances(columnSums.size()) {}
};

// Where a trace's filtered samples go and the energies of its input and output samples.
struct TraceResult {
  float* out = nullptr;  // out[j - 1] for sample j
  float inEnergy = 0;
  float outEnergy = 0;
};

// The value of a non-EPOS filter for input x, window mean mu and coefficient C.
float FilteredValue(int32_t type, float x, float mu, float c) {
  const auto blend = [x, mu](float k) { return x * k + mu * (1 - k); };
  if (type == BoxLowpass) return mu;
  if (c == 0) return x;
  const float lee = std::clamp(1 - 1 / (c * c), 0.0F, 1.0F);
  switch (type) {
    case Lee: return blend(lee);
    case EnhancedLee:
      if (c <= 1) return mu;
      return c < 1.732F ? blend(lee) : x;
    case Kuan: return blend(std::clamp((1 - 1 / (c * c)) * 0.5F, 0.0F, 1.0F));
    case GammaMap: {
      if (c <= 1) return mu;
      if (c > 1.414F) return x;
      const float alpha = 2 / (c * c - 1);
      const float d = (alpha - 2) * (alpha - 2) * mu * mu + 4 * alpha * mu;
      return d >= 0 ? ((alpha - 2) * mu + std::sqrt(d)) / (2 * alpha) : x;
    }
    case CosFilter:
      if (c <= 1) return mu;
      if (c >= 2) return x;
      return blend(static_cast<float>((std::cos(3.14159 * c) + 1) * 0.5));
    default: return x;
  }
}

// The windows of half-width w around the samples j0..j1 of trace i: their means (from the column
// sums when those were formed for w) and, where the filter needs them, the sums of squared
// deviations; then the filtered samples.
void FilterRun(const BorderedSection& in, const SpeckleSetUp& set, int32_t i, int32_t w, int32_t c, int32_t j0,
               int32_t j1, TraceScratch& scratch, TraceResult& result) {
  const int32_t m = (2 * w + 1) * (2 * w + 1);
  const auto cells = static_cast<float>(m);
  float* mu = scratch.means.data() + 1;
  float* v = scratch.variances.data() + 1;
  if (w == c) {
    const float* sums = scratch.columnSums.data() + 1;
    for (int32_t j = j0; j <= j1; ++j) mu[j] = 0;
    for (int32_t dk = -w; dk <= w; ++dk) {
      for (int32_t j = j0; j <= j1; ++j) mu[j] += sums[j + dk];
    }
  } else {
    for (int32_t j = j0; j <= j1; ++j) {
      float sum = 0;
      for (int32_t t = i - w; t <= i + w; ++t) {
        for (int32_t k = j - w; k <= j + w; ++k) sum += in.At(t, k);
      }
      mu[j] = sum;
    }
  }
  for (int32_t j = j0; j <= j1; ++j) mu[j] /= cells;
  const float* own = in.Row(i);
  if (set.type == BoxLowpass) {
    for (int32_t j = j0; j <= j1; ++j) result.out[j - 1] = mu[j];
    return;
  }
  for (int32_t j = j0; j <= j1; ++j) v[j] = 0;
  for (int32_t t = i - w; t <= i + w; ++t) {
    const float* row = in.Row(t);
    for (int32_t dk = -w; dk <= w; ++dk) {
      for (int32_t j = j0; j <= j1; ++j) {
        const float d = row[j + dk] - mu[j];
        v[j] += d * d;
      }
    }
  }
  const float s2 = set.strength * set.strength;
  for (int32_t j = j0; j <= j1; ++j) {
    float variance = v[j];
    if (m > 1) variance /= static_cast<float>(m - 1);
    const float sigma = std::sqrt(variance);
    float coefficient = 0;
    if (mu[j] != 0) coefficient = std::fabs(sigma * 25 / (mu[j] * s2));
    result.out[j - 1] = FilteredValue(set.type, own[j], mu[j], coefficient);
  }
}

// The "EPOS-filter" at (i, j) with half-width w: the mean of the means of the homogeneous
// sectors of the largest window (down to half-width 2) that has any; else the sample itself.
float EposValue(const BorderedSection& in, const SpeckleSetUp& set, const SectorTable& sectors, int32_t i, int32_t j,
                int32_t w) {
  const float x = in.At(i, j);
  const float limit = 0.04F * set.strength * set.strength;
  for (int32_t r = w; r > 1; --r) {
    const int32_t n = ((2 * r + 1) * (2 * r + 1) - 1) / 8 + 1;  // points of a sector with the centre
    // The sector sums start at 0, so that a sector of equal values has that value as its mean.
    std::array<float, 9> mean{};
    std::array<float, 9> deviation{};
    for (int32_t dt = -r; dt <= r; ++dt) {
      const float* row = in.Row(i + dt);
      for (int32_t ds = -r; ds <= r; ++ds) {
        if (dt != 0 || ds != 0) mean[static_cast<size_t>(sectors(dt, ds))] += row[j + ds];
      }
    }
    for (size_t k = 1; k <= 8; ++k) mean[k] = (mean[k] + x) / static_cast<float>(n);
    for (int32_t dt = -r; dt <= r; ++dt) {
      const float* row = in.Row(i + dt);
      for (int32_t ds = -r; ds <= r; ++ds) {
        if (dt == 0 && ds == 0) continue;
        const auto k = static_cast<size_t>(sectors(dt, ds));
        const float d = row[j + ds] - mean[k];
        deviation[k] += d * d;
      }
    }
    float sum = 0;
    int32_t homogeneous = 0;
    for (size_t k = 1; k <= 8; ++k) {
      float dev = deviation[k] + (x - mean[k]) * (x - mean[k]);
      if (n - 1 > 0) dev /= static_cast<float>(n - 1);
      dev = std::sqrt(dev);
      const float variation = mean[k] == 0 ? 0.0F : std::fabs(dev / mean[k]);
      if (variation > 0 && variation < limit) {
        sum += mean[k];
        ++homogeneous;
      }
    }
    if (homogeneous > 0) return sum / static_cast<float>(homogeneous);
  }
  return x;
}

// Trace i of the section filtered into result.out, with the energies of its input and output.
void FilterTrace(const BorderedSection& in, const SpeckleSetUp& set, const SectorTable* sectors, int32_t i,
                 TraceScratch& scratch, TraceResult& result) {
  const int32_t n = in.Traces();
  const int32_t samples = in.Samples();
  const float* own = in.Row(i);
  std::copy(own + 1, own + 1 + samples, result.out);
  const int32_t halfWidth = set.halfWidth;
  if (halfWidth > 0) {
    // The window's half-width near the section's edges reaches at most two elements into the
    // border: traceWidth across the traces, then less toward the first and last samples.
    const int32_t traceWidth = std::min(std::min(i - 1, n - i) + kBorder, halfWidth);
    const auto widthAt = [&](int32_t j) { return std::min({traceWidth, j + 1, samples - j + kBorder}); };
    int32_t c = 0;
    if (set.type != Epos) {
      c = std::min({i + 1, n - i + kBorder, halfWidth});
      float* sums = scratch.columnSums.data() + 1;
      std::fill(scratch.columnSums.begin(), scratch.columnSums.end(), 0.0F);
      for (int32_t t = i - c; t <= i + c; ++t) {
        const float* row = in.Row(t);
        for (int32_t k = -1; k <= samples + kBorder; ++k) sums[k] += row[k];
      }
    }
    for (int32_t j0 = 1; j0 <= samples;) {
      const int32_t w = widthAt(j0);
      int32_t j1 = j0;
      while (j1 < samples && widthAt(j1 + 1) == w) ++j1;
      if (set.type == Epos) {
        for (int32_t j = j0; j <= j1; ++j) result.out[j - 1] = EposValue(in, set, *sectors, i, j, w);
      } else {
        FilterRun(in, set, i, w, c, j0, j1, scratch, result);
      }
      j0 = j1 + 1;
    }
  }
  float inEnergy = 0;
  float outEnergy = 0;
  for (int32_t j = 1; j <= samples; ++j) {
    inEnergy += own[j] * own[j];
    outEnergy += result.out[j - 1] * result.out[j - 1];
  }
  result.inEnergy = inEnergy;
  result.outEnergy = outEnergy;
}

// Traces of a block worked on at once: whole tens, enough for the threads and for the overhead
// of handing out parts.
int32_t BlockTraces(int32_t samples) {
  const int64_t wanted = std::max<int64_t>(4 * int64_t{platform::ParallelWidth()}, kSamplesPerBlock / samples);
  return static_cast<int32_t>((wanted + kTracesPerCheck - 1) / kTracesPerCheck * kTracesPerCheck);
}

}  // namespace

int32_t SpeckleSector(int32_t dTrace, int32_t dSample) {
  const int32_t t = dTrace;
  const int32_t s = dSample;
  if (s > 0) {
    if (t >= s) return 1;
    if (t >= 0) return 2;
    return -t <= s ? 3 : 4;
  }
  if (s == 0) return t > 0 ? 8 : (t < 0 ? 4 : 0);
  if (t < 0) return -t >= -s ? 5 : 6;
  if (t == 0) return 6;
  return t <= -s ? 7 : 8;
}

int32_t FilterSpeckleSection(const SpeckleSection& section, const shell::ProcessingStep& step,
                             const bool& stop, bool quiet) {
  const int32_t traces = section.Traces;
  const int32_t samples = section.Samples;
  if (traces <= 0 || samples <= 0) return std::max(traces, 0);
  const SpeckleSetUp set = SetUpOf(step);
  const BorderedSection in(section);
  std::vector<SectorTable> sectors;
  if (set.type == Epos) sectors.emplace_back(set.halfWidth);
  const SectorTable* sectorTable = sectors.empty() ? nullptr : &sectors.front();

  const int32_t block = BlockTraces(samples);
  std::vector<TraceScratch> scratch(static_cast<size_t>(std::min(block, traces)), TraceScratch(samples));
  std::vector<TraceResult> results(static_cast<size_t>(traces));
  platform::Progress& progress = platform::CurrentProgress();
  int32_t filtered = traces;
  for (int32_t first = 1; first <= traces && filtered == traces; first += block) {
    const int32_t last = std::min(traces, first + block - 1);
    platform::RunParallelParts(last - first + 1, [&](int part) {
      const int32_t i = first + part;
      TraceResult& result = results[static_cast<size_t>(i - 1)];
      result.out = section.Values.data() + static_cast<size_t>(i - 1) * static_cast<size_t>(samples);
      FilterTrace(in, set, sectorTable, i, scratch[static_cast<size_t>(part)], result);
    });
    for (int32_t i = first; i <= last; ++i) {
      if (i % kTracesPerCheck != 0 && !stop) continue;
      if (!quiet) {
        progress.SetText("processing trace no: " + std::to_string(i) + " of " + std::to_string(traces) + " traces");
        progress.SetPosition(i);
        progress.ProcessPendingEvents();
      }
      if (stop) {
        filtered = i;
        break;
      }
    }
  }

  // The filtered traces scaled to the energy of their input.
  double inEnergy = 0;
  double outEnergy = 0;
  for (int32_t i = 1; i <= filtered; ++i) {
    inEnergy += results[static_cast<size_t>(i - 1)].inEnergy;
    outEnergy += results[static_cast<size_t>(i - 1)].outEnergy;
  }
  if (outEnergy > 0) {
    const auto factor = static_cast<float>(std::sqrt(inEnergy / outEnergy));
    const std::span<float> kept = section.Values.first(static_cast<size_t>(filtered) * static_cast<size_t>(samples));
    for (float& x : kept) x *= factor;
  }
  // Traces after a stop are the input's again.
  for (int32_t i = filtered + 1; i <= traces; ++i) {
    const float* own = in.Row(i);
    std::copy(own + 1, own + 1 + samples, section.Values.data() + static_cast<size_t>(i - 1) * static_cast<size_t>(samples));
  }
  return filtered;
}

}  // namespace processing
