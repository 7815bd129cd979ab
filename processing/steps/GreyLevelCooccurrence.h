#pragma once
// The grey-level co-occurrence statistics of "texture attribute": a section quantised to grey
// levels, the symmetric co-occurrence counts of neighbouring levels over a window of samples x
// traces, kept up to date as the windows of neighbouring traces slide down the section together,
// and the statistic ("uniformity", "entropy", "local homogeneity", "local dissimilarity") that
// the counts give.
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
  // The cells of the counts: one for each pair of levels 1 <= a <= b <= Levels, in the order in
  // which the statistics visit them (a after a, b from a on), then one for every pair with a
  // level 0 (counted but never used). PairCells[a * (Levels + 1) + b] is the cell of the pair
  // (a, b) in either order, CellLevels the levels (a, b) of each visited cell.
  std::vector<int32_t> PairCells;
  std::vector<std::array<uint8_t, 2>> CellLevels;
  size_t Cells() const { return CellLevels.size() + 1; }
};
TextureSetUp TextureSetUpOf(const shell::ProcessingStep& step);

// The symmetric co-occurrence counts of one window: Sm[a][b] = C[a][b] + C[b][a], where C[a][b]
// counts the (direction, element) pairs of the window with level a at the element and b at its
// neighbour (a, b in 1..Levels), kept once for each pair of levels in the cells of the set-up.
class CooccurrenceWindow {
 public:
  explicit CooccurrenceWindow(const TextureSetUp& setUp)
      : setUp_(setUp), cells_((setUp.Cells() + kCellWord - 1) / kCellWord * kCellWord) {}
  // Sm[a][b]; the step reads only the statistics, the tests read the counts.
  int32_t Count(int32_t a, int32_t b) const;
  // The normaliser w: window samples x 2 x window traces x directions (0 for an empty window).
  int64_t Normaliser() const { return normaliser_; }
  // The statistic of P = Sm / w over a, b in 1..Levels (0 when w is 0).
  float Attribute() const;

 private:
  friend class CooccurrenceBand;
  // Cells looked at together for those that are filled.
  static constexpr size_t kCellWord = 64;
  // visit(k, a, b) for every Sm[a][b] = k > 0 with 1 <= a <= b <= Levels, in the order of the
  // cells. An empty cell adds nothing to any of the statistics, so that it is passed over.
  template <class Visit>
  void ForFilledCounts(Visit visit) const;

  const TextureSetUp& setUp_;
  std::vector<int32_t> cells_;  // pairs counted in each cell (a pair (a, a) once), whole words
  int64_t normaliser_ = 0;
};

// The windows of traces First..Last moved down the section together: around sample s the window
// of trace n covers samples max(s - hs, 2) .. min(s + hs, S - 1) of traces max(n - ht, 2) ..
// min(n + ht, N - 1), so that every neighbour lies in the section. Each of those traces keeps
// the counts of its elements in the window's samples, changed by the rows that leave and enter
// as the windows move down; the window of a trace sums them, and the window of the next trace
// takes the trace that enters it and gives the one that leaves. No level of `levels` exceeds
// setUp.Levels.
class CooccurrenceBand {
 public:
  CooccurrenceBand(const GreyLevels& levels, const TextureSetUp& setUp, int32_t first, int32_t last);
  // The windows around sample s; s only grows from call to call.
  void MoveTo(int32_t s);
  // The window of trace n around the sample of the last MoveTo; n runs from First to Last after
  // each MoveTo.
  const CooccurrenceWindow& Window(int32_t n);

 private:
  int32_t* Column(int32_t t) { return &columns_[static_cast<size_t>(t - c1_) * cells_]; }
  void ChangeRow(int32_t s, int32_t delta);

  const GreyLevels& levels_;
  const TextureSetUp& setUp_;
  size_t cells_;
  std::vector<ptrdiff_t> neighbours_;  // of each direction, in Levels
  int32_t first_;
  int32_t c1_;  // traces c1_..c2_ keep counts
  int32_t c2_;
  int32_t s1_ = 2;  // rows s1_..s2_ are counted
  int32_t s2_ = 1;
  std::vector<int32_t> columns_;
  std::vector<int32_t> none_;  // the counts of no trace
  CooccurrenceWindow window_;
  int32_t t1_ = 0;  // the traces summed in window_
  int32_t t2_ = -1;
};

// The statistic of every sample of traces first..last into out, trace after trace (Samples
// values each).
void ComputeTextureTraces(const GreyLevels& levels, const TextureSetUp& setUp, int32_t first, int32_t last,
                          float* out);

}  // namespace processing
