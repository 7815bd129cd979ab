#include "plot/ColorMapping.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <string>

#include "plot/PlotState.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionSetup.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/FileHeaderServices.h"

namespace plot {
namespace {

constexpr int32_t kZeroLevelIndex = ColorIndexOffset + 64;
constexpr int32_t kLastColorIndex = ColorIndexOffset + 127;
// Scaled amplitudes beyond this cannot change the clamped index; the limit keeps every value
// within the range of an integer (a value that is not a number counts as 0).
constexpr double kScaledLimit = 10000;

// Written without branches, so that the compiler maps a run of samples with vector
// instructions: the samples of a section are too irregular for branches to be predicted.
float LimitScaled(double t) {
  t = t == t ? t : 0.0;  // not a number
  t = t < -kScaledLimit ? -kScaledLimit : t;
  return static_cast<float>(t > kScaledLimit ? kScaledLimit : t);
}

// LimitScaled of a Single that is already the scaled amplitude.
float LimitScaledSingle(float t) {
  constexpr auto kLimit = static_cast<float>(kScaledLimit);
  t = t == t ? t : 0.0F;  // not a number
  t = t < -kLimit ? -kLimit : t;
  return t > kLimit ? kLimit : t;
}

// Whether a Single v times `scale` gives in Singles what LimitScaled makes of v * scale in
// doubles: for a power of two, whose product is exact in doubles, so that both round the exact
// product once.
bool ScalesExactlyInSingles(double scale) {
  int exponent = 0;
  return std::frexp(scale, &exponent) == 0.5 && exponent >= -60 && exponent <= 60;
}

// Nearest integer, halves to even, of a value within +-kScaledLimit: adding and removing
// 1.5 * 2^23, whose Singles lie one apart, leaves the Single rounded in the default rounding
// mode, as nearbyint does, without a library call (this runs once per point-mode cell).
int32_t RoundScaled(float t) {
  constexpr float kRoundingShift = 12582912.0F;
  static_assert(kScaledLimit < kRoundingShift / 3);
  return static_cast<int32_t>((t + kRoundingShift) - kRoundingShift);
}

// The colour index of v over min..max (max > min) before clamping.
int32_t UnclampedMinMaxColorIndex(float v, const ColorMappingRules& r) {
  return RoundScaled(LimitScaled((static_cast<double>(v) - r.min) / (static_cast<double>(r.max) - r.min) * 128.0));
}

// Written as choices without branches, like LimitScaled.
int32_t ClampColorIndex(int32_t index) {
  index = index < ColorIndexOffset ? ColorIndexOffset : index;
  return index > kLastColorIndex ? kLastColorIndex : index;
}

// The main forms whose section plots colour the display trace even in three-component mode.
bool MainFormColorsDisplayTrace() {
  const std::string& name = PlotHost.MainFormName;
  return name == "DataShow" || name == "ModellingForm" || name == "Snv3DAnalysis" || name == "Snv3DScanForm";
}

float MappedSampleAt(std::span<const float> samples, int32_t position) {
  return position >= 0 && static_cast<size_t>(position) < samples.size() ? samples[position] : 0.0F;
}

ColorMappingRules CurrentRules(const ColorMappingTrace& trace, float min, float max, bool useMinMax) {
  ColorMappingRules rules;
  const bool threeCompColors = PlotHost.ThreeCompColors();
  rules.zero = shell::FileHeader.AmplitudeZeroLevel;
  if (PlotGlobals.TraceNormalize && trace.TraceNormalizationMax > 0 && !threeCompColors) {
    rules.zero /= trace.TraceNormalizationMax;
  }
  rules.min = min;
  rules.max = max;
  rules.useMinMax = useMinMax;
  rules.normalized = PlotGlobals.TraceNormalize && !threeCompColors;
  rules.backgroundFor0 = IsChecked(PlotOptionControls.UseBackgroundColorFor0Value);
  rules.keepIndexZero = rules.backgroundFor0 || PlotHost.WhiteBackgroundForFreeDatarange;
  rules.plotScale = shell::FileHeader.PlotScale;
  rules.plotScaleNormalized = PlotGlobals.PlotScaleNormalized;
  return rules;
}

bool MapsThirdComponent() { return PlotHost.ThreeCompColors() && !MainFormColorsDisplayTrace(); }

// The display trace, or the third component.
std::span<const float> MappedSamples(const ColorMappingTrace& trace) {
  return MapsThirdComponent() ? trace.ThirdComponent : trace.DisplayTrace;
}

// The clamped colour index of an amplitude scaled through PlotScale or PlotScaleNormalized, with
// 2^unitsPerColorShift rounded units per colour (a division rounding toward minus infinity).
int32_t ClampedScaledIndex(double scaled, int32_t unitsPerColorShift) {
  return ClampColorIndex((RoundScaled(LimitScaled(scaled)) >> unitsPerColorShift) + kZeroLevelIndex);
}

// The run of samples is mapped in vectors of 256 bits where the processor has them (chosen
// when the program loads), with the same operations on every value (no fused multiply-add),
// so that the indices do not depend on the choice.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define SV_COLOR_RUN_VERSIONS [[gnu::target_clones("default", "avx2")]]
#endif
#endif
#ifndef SV_COLOR_RUN_VERSIONS
#define SV_COLOR_RUN_VERSIONS
#endif

// indices[j] := MappedSampleIndex(v[j]) for j < n, the colour rule chosen once for the run.
SV_COLOR_RUN_VERSIONS void MapSampleRun(const float* v, int32_t* indices, size_t n, const ColorMappingRules& rules) {
  if (rules.useMinMax && rules.max > rules.min) {
    for (size_t j = 0; j < n; ++j) indices[j] = ClampColorIndex(UnclampedMinMaxColorIndex(v[j], rules));
  } else {
    const double zero = rules.zero;
    const double scale = rules.normalized ? static_cast<double>(rules.plotScaleNormalized) * 64.0 : rules.plotScale;
    const int32_t shift = rules.normalized ? 0 : 5;  // raw amplitudes: 32 rounded units per colour
    if (zero == 0 && ScalesExactlyInSingles(scale)) {
      // The same indices in vectors of twice as many Singles.
      const auto single = static_cast<float>(scale);
      for (size_t j = 0; j < n; ++j) {
        indices[j] = ClampColorIndex((RoundScaled(LimitScaledSingle(v[j] * single)) >> shift) + kZeroLevelIndex);
      }
    } else {
      for (size_t j = 0; j < n; ++j) indices[j] = ClampedScaledIndex((static_cast<double>(v[j]) - zero) * scale, shift);
    }
  }
  if (!rules.keepIndexZero) return;
  for (size_t j = 0; j < n; ++j) {
    // Index 0 is kept for the background.
    if (indices[j] == ColorIndexOffset) indices[j] = ColorIndexOffset + 1;
    if (v[j] == 0.0F && rules.backgroundFor0) indices[j] = ColorIndexOffset;
  }
}

int32_t MappedSampleIndex(float v, const ColorMappingRules& rules) {
  int32_t index = 0;
  MapSampleRun(&v, &index, 1, rules);
  return index;
}

void MapSamples(std::span<const float> samples, int32_t first, std::span<int32_t> indices,
                const ColorMappingRules& rules) {
  // Positions first + j inside the samples map in one run; those outside read 0.
  const auto n = static_cast<int64_t>(indices.size());
  const int64_t inFirst = std::clamp<int64_t>(-int64_t{first}, 0, n);
  const int64_t inEnd = std::clamp<int64_t>(static_cast<int64_t>(samples.size()) - first, inFirst, n);
  const int32_t outside = MappedSampleIndex(0.0F, rules);
  std::fill(indices.begin(), indices.begin() + inFirst, outside);
  if (inEnd > inFirst) {
    MapSampleRun(samples.data() + (first + inFirst), indices.data() + inFirst, static_cast<size_t>(inEnd - inFirst), rules);
  }
  std::fill(indices.begin() + inEnd, indices.end(), outside);
}

}  // namespace

int32_t SampleToColorIndex(const ColorMappingTrace& trace, int32_t i, int32_t k, float min, float max,
                           bool useMinMax) {
  return MappedSampleIndex(MappedSampleAt(MappedSamples(trace), i + k - 1), CurrentRules(trace, min, max, useMinMax));
}

void SamplesToColorIndices(const ColorMappingTrace& trace, int32_t first, std::span<int32_t> indices, float min,
                           float max, bool useMinMax) {
  MapSamples(MappedSamples(trace), first, indices, CurrentRules(trace, min, max, useMinMax));
}

ColorMappingSettings CurrentColorMappingSettings(float min, float max, bool useMinMax) {
  return {CurrentRules(ColorMappingTrace{}, min, max, useMinMax), MapsThirdComponent()};
}

void TraceColorMapping::Take(const ColorMappingTrace& trace, int32_t last, float min, float max, bool useMinMax) {
  rules_ = CurrentRules(trace, min, max, useMinMax);
  KeepSamples(MappedSamples(trace), last);
  premapped_ = false;
}

void TraceColorMapping::TakeLike(const TraceColorMapping& model, int32_t last, int64_t firstRow,
                                 std::span<const float> rows) {
  static_assert(kLastColorIndex <= UINT8_MAX, "an index is kept in a byte");
  rules_ = model.rules_;
  outside_ = MappedSampleIndex(0.0F, rules_);
  indices_.assign(static_cast<size_t>(std::max(last, -1) + 1), static_cast<uint8_t>(outside_));
  // The rows map in runs through a buffer that stays in the cache.
  std::array<int32_t, 256> run;
  for (size_t done = 0; done < rows.size(); done += run.size()) {
    const size_t n = std::min(run.size(), rows.size() - done);
    MapSampleRun(rows.data() + done, run.data(), n, rules_);
    std::copy_n(run.begin(), n, indices_.begin() + static_cast<std::ptrdiff_t>(firstRow + static_cast<int64_t>(done)));
  }
  premapped_ = true;
}

void TraceColorMapping::KeepSamples(std::span<const float> samples, int32_t last) {
  const size_t kept = std::min(samples.size(), static_cast<size_t>(std::max(last, -1) + 1));
  samples_.assign(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(kept));
}

void TraceColorMapping::Map(int32_t first, std::span<int32_t> indices) const {
  if (!premapped_) {
    MapSamples(samples_, first, indices, rules_);
    return;
  }
  // Positions first + j inside the indices kept are copied, those outside read outside_.
  const auto n = static_cast<int64_t>(indices.size());
  const int64_t inFirst = std::clamp<int64_t>(-int64_t{first}, 0, n);
  const int64_t inEnd = std::clamp<int64_t>(std::ssize(indices_) - first, inFirst, n);
  std::fill(indices.begin(), indices.begin() + inFirst, outside_);
  std::copy(indices_.begin() + (first + inFirst), indices_.begin() + (first + inEnd), indices.begin() + inFirst);
  std::fill(indices.begin() + inEnd, indices.end(), outside_);
}

std::span<const uint8_t> TraceColorMapping::KeptIndices(int32_t first, size_t count) const {
  if (!premapped_ || first < 0 || static_cast<size_t>(first) + count > indices_.size()) return {};
  return std::span<const uint8_t>(indices_).subspan(static_cast<size_t>(first), count);
}

void WholeValueColorIndices::Take(float min, float max, bool useMinMax, int32_t first, int32_t last) {
  const ColorMappingSettings settings = CurrentColorMappingSettings(min, max, useMinMax);
  rules_ = settings.rules;
  thirdComponent_ = settings.thirdComponent;
  first_ = std::max(first, int32_t{INT16_MIN});
  last = std::min(last, int32_t{INT16_MAX});
  table_.resize(last >= first_ ? static_cast<size_t>(last - first_) + 1 : 0);
  if (thirdComponent_) {
    std::fill(table_.begin(), table_.end(), static_cast<uint8_t>(MappedSampleIndex(0.0F, rules_)));
    return;
  }
  // The values map in runs through buffers that stay in the cache.
  std::array<float, 1024> values;
  std::array<int32_t, 1024> indices;
  for (size_t done = 0; done < table_.size(); done += values.size()) {
    const size_t n = std::min(values.size(), table_.size() - done);
    for (size_t j = 0; j < n; ++j) values[j] = static_cast<float>(first_ + static_cast<int32_t>(done + j));
    MapSampleRun(values.data(), indices.data(), n, rules_);
    std::copy_n(indices.begin(), n, table_.begin() + static_cast<std::ptrdiff_t>(done));
  }
}

uint8_t WholeValueColorIndices::IndexBeyondTable(int32_t v) const {
  return static_cast<uint8_t>(MappedSampleIndex(thirdComponent_ ? 0.0F : static_cast<float>(v), rules_));
}

int32_t ValueToColorIndex(float value, float min, float max, bool useMinMax, float traceNormalizationMax) {
  ColorMappingRules rules;
  rules.zero = shell::FileHeader.AmplitudeZeroLevel;
  if (PlotGlobals.TraceNormalize && traceNormalizationMax > 0) rules.zero /= traceNormalizationMax;
  rules.min = min;
  rules.max = max;
  rules.useMinMax = useMinMax;
  rules.normalized = PlotGlobals.TraceNormalize;
  rules.plotScale = shell::FileHeader.PlotScale;
  rules.plotScaleNormalized = PlotGlobals.PlotScaleNormalized;
  return MappedSampleIndex(value, rules);
}

void SetPointScaleForFormat() {
  shell::FileHeader.PlotScale = 1.0F;
  shell::FileHeader.AmplitudeZeroLevel = 0.0F;
  const std::string format = shell::CurrentFileHeaderServices().InputFormatName();
  for (const char* scaled : {"RAMAC", "PULSEEKKO", "DECOD", "NWF", "ASCII-PULSEEKKO", "SEGY", "PS3-Sonne"}) {
    if (format == scaled) shell::FileHeader.PlotScale = 0.0625F;
  }
}

}  // namespace plot
