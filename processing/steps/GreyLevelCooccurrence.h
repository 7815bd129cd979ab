#pragma once
// The grey-level co-occurrence statistics of "texture attribute": a section quantised to grey
// levels, the symmetric co-occurrence counts of neighbouring levels over a window of samples x
// traces, kept up to date as the window slides down a trace, and the statistic ("uniformity",
// "entropy", "local homogeneity", "local dissimilarity") that the counts give.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/profile/ProcessingStepRecord.h"

namespace processing {

// Grey levels of a section: At(t, s) for trace t 1..Traces and sample s 1..Samples.
struct GreyLevels {
  std::vector<uint8_t> Levels;  // trace after trace
  int32_t Traces = 0;
  int32_t Samples = 0;
  uint8_t At(int32_t t, int32_t s) const {
    return Levels[static_cast<size_t>(t - 1) * static_cast<size_t>(Samples) + static_cast<size_t>(s - 1)];
  }
};

// The grey level of sample v of a section whose largest magnitude is `largest`, with `levels`
// ("nr. gray levels") levels: Round((v + largest) / (2 largest) * levels), 0 where that exceeds
// 255 or is negative, and 0 for every sample of a section of zeros.
uint8_t GreyLevelOf(float v, float largest, float levels);

enum class TextureStatistic : int32_t { Uniformity = 0, Entropy = 1, Homogeneity = 2, Dissimilarity = 3 };

// What the step counts: the levels counted (1..Levels), the window's half-sizes, the statistic
// and the ticked neighbour directions as (trace, sample) offsets.
struct TextureSetUp {
  int32_t Levels = 0;
  int32_t HalfSamples = 0;
  int32_t HalfTraces = 0;
  TextureStatistic Statistic = TextureStatistic::Uniformity;
  std::vector<std::array<int32_t, 2>> Directions;
  // k log10 k for the counts k of a window up to a bound (larger ones are computed).
  std::vector<double> CountLogs;
  // log10 w for the normalisers w up to the same bound.
  std::vector<double> NormaliserLogs;
  // 1 / (d^2 + 1) for the level differences d = 0..Levels.
  std::vector<double> HomogeneityWeights;
};
TextureSetUp TextureSetUpOf(const shell::ProcessingStep& step);

// The window around the samples of trace n, moved down the trace: samples max(s - hs, 2) ..
// min(s + hs, S - 1) of traces max(n - ht, 2) .. min(n + ht, N - 1), so that every neighbour lies
// in the section. The counts change by the rows that leave and enter it. No level of `levels`
// exceeds setUp.Levels.
class CooccurrenceWindow {
 public:
  CooccurrenceWindow(const GreyLevels& levels, const TextureSetUp& setUp, int32_t trace);
  // The window around sample s; s only grows from call to call.
  void MoveTo(int32_t s);
  // Sm[a][b] = C[a][b] + C[b][a], where C[a][b] counts the (direction, element) pairs of the
  // window with level a at the element and b at its neighbour (a, b in 1..Levels).
  int32_t Count(int32_t a, int32_t b) const { return counts_[Cell(a, b)] + counts_[Cell(b, a)]; }
  // The normaliser w: window samples x 2 x window traces x directions (0 for an empty window).
  int64_t Normaliser() const;
  // The statistic of P = Sm / w over a, b in 1..Levels (0 when w is 0).
  float Attribute() const;

 private:
  size_t Cell(int32_t a, int32_t b) const { return static_cast<size_t>(a) * side_ + static_cast<size_t>(b); }
  void ChangeRow(int32_t s, int32_t delta);
  // visit(k, a, b) for every Sm[a][b] = k with 1 <= a <= b <= Levels.
  template <class Visit>
  void ForUpperCounts(Visit visit) const;

  const GreyLevels& levels_;
  const TextureSetUp& setUp_;
  size_t side_;
  std::vector<ptrdiff_t> neighbours_;  // of each direction, in Levels
  int32_t t1_;
  int32_t t2_;
  int32_t s1_ = 2;  // rows s1_..s2_ are counted
  int32_t s2_ = 1;
  // C over all levels 0..Levels; the pairs with level 0 are counted too but never used.
  std::vector<int32_t> counts_;
};

// The statistic of every sample of trace n into out[0 .. Samples - 1].
void TextureTrace(const GreyLevels& levels, const TextureSetUp& setUp, int32_t trace, float* out);

}  // namespace processing
