#pragma once
// From amplitude to point-mode colour. A colour index lies in ColorIndexOffset ..
// ColorIndexOffset + 127 with the zero level at index 64. The display windows' palette surfaces
// show index c in ColorTable entry c; point rectangles, coloured wiggle lobes, dummy bitmaps and
// prints use entry c + 1.
//
// Raw amplitudes map through PlotScale: 32 scaled amplitude units per colour, so that
// (v - AmplitudeZeroLevel) * PlotScale = +-2048 spans the 128 colours. Normalised traces map
// through PlotScaleNormalized: 64 colours per unit. With a minimum and maximum the colours
// span min..max.
#include <cstdint>
#include <span>
#include <vector>

namespace plot {

inline constexpr uint8_t ColorIndexOffset = 0;

// The trace being coloured, as the display processing leaves it.
struct ColorMappingTrace {
  std::span<const float> DisplayTrace;    // samples from index 1
  std::span<const float> ThirdComponent;  // three-component data: the third component, from 1
  float TraceNormalizationMax = 0;        // divisor by which the trace was normalised
};

// Colour index of sample i + k - 1 of the trace (of its third component while the main form is
// not one of the 2D, modelling or 3D main forms and the three-component colour assignment is
// on). With useMinMax and max > min the colours span min..max. When the plot options keep
// index 0 for the background, index 0 becomes 1, and a sample of exactly 0 gets index 0 when
// "background for 0 values" is checked. A position outside the trace reads 0.
int32_t SampleToColorIndex(const ColorMappingTrace& trace, int32_t i, int32_t k, float min, float max,
                           bool useMinMax);

// The colour indices of samples first .. first + indices.size() - 1 of the trace, each as
// SampleToColorIndex(trace, sample, 1, min, max, useMinMax) gives it; the options are read once.
// The program maps whole traces through TraceColorMapping; this is the point-column batch's test
// oracle (the tests compare the batch's cells with it), not called by the program.
void SamplesToColorIndices(const ColorMappingTrace& trace, int32_t first, std::span<int32_t> indices, float min,
                           float max, bool useMinMax);

// What the colour mapping of a trace reads of the options and the file header.
struct ColorMappingRules {
  float zero = 0;  // zero level, divided like a normalised trace
  float min = 0;
  float max = 0;
  bool useMinMax = false;
  bool normalized = false;
  bool keepIndexZero = false;   // index 0 is kept for the background
  bool backgroundFor0 = false;  // "background for 0 values"
  float plotScale = 0;
  float plotScaleNormalized = 0;
  bool operator==(const ColorMappingRules&) const = default;
};

// What the colour indices of a trace depend on besides its samples, as the options are now:
// under equal settings equal traces map to equal indices.
struct ColorMappingSettings {
  ColorMappingRules rules;      // those of a trace that is not normalised
  bool thirdComponent = false;  // the third component is mapped
  bool operator==(const ColorMappingSettings&) const = default;
};
ColorMappingSettings CurrentColorMappingSettings(float min, float max, bool useMinMax);

// SamplesToColorIndices in two steps: Take keeps the options and the trace's samples up to
// `last`, and Map gives the indices that SamplesToColorIndices gave at that moment (for
// samples up to `last`), later and on any thread.
class TraceColorMapping {
 public:
  void Take(const ColorMappingTrace& trace, int32_t last, float min, float max, bool useMinMax);
  // Take with the options that `model` took, for a trace that maps as the model's did, of
  // samples 0 .. last that are 0 but from `firstRow` on, where they are `rows`: the indices are
  // worked out at once, on the calling thread, and kept a byte each in place of the samples.
  // Reads no options, so any thread may call it.
  void TakeLike(const TraceColorMapping& model, int32_t last, int64_t firstRow, std::span<const float> rows);
  void Map(int32_t first, std::span<int32_t> indices) const;
  // The indices that TakeLike kept of samples first .. first + count - 1, as Map gives them, when
  // TakeLike took this mapping and they all lie among its samples; empty otherwise.
  std::span<const uint8_t> KeptIndices(int32_t first, size_t count) const;

 private:
  // Samples 0 .. last of `samples` (as many as it has).
  void KeepSamples(std::span<const float> samples, int32_t last);

  ColorMappingRules rules_;
  std::vector<float> samples_;
  // TakeLike's indices of its samples 0 .. size - 1 and the index of a sample 0 (that of a
  // position outside them), which Map gives in place of mapping samples_ while `premapped_`.
  std::vector<uint8_t> indices_;
  int32_t outside_ = 0;
  bool premapped_ = false;
};

// The colour indices of whole-number samples looked up in a table in place of mapped one by one:
// IndexOf(v) is what TraceColorMapping gives a sample v of a trace taken without a normalisation
// divisor (one shown as it is), under the options as Take found them. The table holds the values
// first..last of Take within -32768..32767; other values are mapped when asked.
class WholeValueColorIndices {
 public:
  void Take(float min, float max, bool useMinMax, int32_t first, int32_t last);
  uint8_t IndexOf(int32_t v) const {
    const auto at = static_cast<uint32_t>(v) - static_cast<uint32_t>(first_);
    return at < table_.size() ? table_[at] : IndexBeyondTable(v);
  }

 private:
  uint8_t IndexBeyondTable(int32_t v) const;

  ColorMappingRules rules_;
  bool thirdComponent_ = false;  // every sample maps as a position outside the trace
  int32_t first_ = 0;
  std::vector<uint8_t> table_;
};

// Colour index of any value, by the same scales (no three-component or background rules).
// Called by the KML export and by the 3D window's cube and the web map's time slices (not built
// yet); the tests reach it directly.
int32_t ValueToColorIndex(float value, float min, float max, bool useMinMax, float traceNormalizationMax);

// Point-mode scale of a newly imported format (the import format chosen in the import
// settings): zero level 0 and PlotScale 1, or 0.0625 for "RAMAC", "PULSEEKKO", "DECOD", "NWF",
// "ASCII-PULSEEKKO", "SEGY" and "PS3-Sonne" (compared case-sensitively).
void SetPointScaleForFormat();

}  // namespace plot
