#include "processing/steps/GreyLevelCooccurrence.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "processing/StepParameters.h"
#include "shell/numeric/NumericRoutines.h"

namespace processing {
namespace {

// The most levels a byte holds.
constexpr int32_t kMaxLevels = 255;
// Counts whose k log10 k is kept in a table.
constexpr int64_t kMaxTabledCount = 1 << 16;

double CountLog(int64_t k) { return k > 0 ? static_cast<double>(k) * std::log10(static_cast<double>(k)) : 0.0; }

}  // namespace

uint8_t GreyLevelOf(float v, float largest, float levels) {
  if (!(largest > 0)) return 0;
  const double g = (static_cast<double>(v) + largest) / (2.0 * largest) * levels;
  if (!(g <= kMaxLevels) || g < 0) return 0;
  return static_cast<uint8_t>(shell::RoundHalfEven(g));
}

TextureSetUp TextureSetUpOf(const shell::ProcessingStep& step) {
  using P = TextureParams;
  TextureSetUp set;
  set.Levels = std::clamp(shell::RoundHalfEven(step.FloatParams[P::GrayLevels]), 0, kMaxLevels);
  set.HalfSamples = shell::RoundHalfEven(step.FloatParams[P::WindowSamples]) / 2;
  set.HalfTraces = shell::RoundHalfEven(step.FloatParams[P::WindowTraces]) / 2;
  set.Statistic = static_cast<TextureStatistic>(std::clamp(step.IntParams[P::Statistic], 0, 3));
  const std::array<std::pair<size_t, std::array<int32_t, 2>>, 4> directions{
      {{P::Horizontal, {1, 0}}, {P::Vertical, {0, 1}}, {P::Diagonal45, {1, 1}}, {P::Diagonal135, {-1, 1}}}};
  for (const auto& [slot, offset] : directions) {
    if (step.IntParams[slot] == 1) set.Directions.push_back(offset);
  }
  for (int32_t d = 0; d <= set.Levels; ++d) set.HomogeneityWeights.push_back(1.0 / (d * d + 1));
  if (set.Statistic == TextureStatistic::Entropy) {
    const auto side = [](int32_t half) { return std::min(2 * int64_t{std::max(half, 0)} + 1, kMaxTabledCount); };
    const int64_t elements = side(set.HalfSamples) * side(set.HalfTraces);
    const int64_t largest = std::min(2 * elements * static_cast<int64_t>(set.Directions.size()), kMaxTabledCount);
    set.CountLogs.resize(static_cast<size_t>(largest) + 1);
    set.NormaliserLogs.resize(static_cast<size_t>(largest) + 1);
    for (int64_t k = 0; k <= largest; ++k) {
      set.CountLogs[static_cast<size_t>(k)] = CountLog(k);
      set.NormaliserLogs[static_cast<size_t>(k)] = std::log10(static_cast<double>(k));
    }
  }
  return set;
}

CooccurrenceWindow::CooccurrenceWindow(const GreyLevels& levels, const TextureSetUp& setUp, int32_t trace)
    : levels_(levels),
      setUp_(setUp),
      side_(static_cast<size_t>(setUp.Levels) + 1),
      t1_(std::max(trace - setUp.HalfTraces, 2)),
      t2_(std::min(trace + setUp.HalfTraces, levels.Traces - 1)),
      counts_(side_ * side_) {
  for (const auto& [dt, ds] : setUp.Directions) neighbours_.push_back(ptrdiff_t{dt} * levels.Samples + ds);
}

void CooccurrenceWindow::MoveTo(int32_t s) {
  const int32_t s1 = std::max(s - setUp_.HalfSamples, 2);
  const int32_t s2 = std::min(s + setUp_.HalfSamples, levels_.Samples - 1);
  // Both ends only move down: the rows above the new window leave, those below the old one enter.
  for (int32_t r = s1_; r <= std::min(s2_, s1 - 1); ++r) ChangeRow(r, -1);
  for (int32_t r = std::max(s2_ + 1, s1); r <= s2; ++r) ChangeRow(r, 1);
  s1_ = s1;
  s2_ = std::max(s2, s1 - 1);
}

void CooccurrenceWindow::ChangeRow(int32_t s, int32_t delta) {
  for (int32_t t = t1_; t <= t2_; ++t) {
    const uint8_t* element = &levels_.Levels[static_cast<size_t>(t - 1) * static_cast<size_t>(levels_.Samples) +
                                             static_cast<size_t>(s - 1)];
    int32_t* row = &counts_[static_cast<size_t>(*element) * side_];
    for (const ptrdiff_t neighbour : neighbours_) row[element[neighbour]] += delta;
  }
}

int64_t CooccurrenceWindow::Normaliser() const {
  const int64_t samples = std::max(s2_ - s1_ + 1, 0);
  const int64_t traces = std::max(t2_ - t1_ + 1, 0);
  return samples * 2 * traces * static_cast<int64_t>(setUp_.Directions.size());
}

template <class Visit>
void CooccurrenceWindow::ForUpperCounts(Visit visit) const {
  const auto levels = static_cast<int32_t>(side_) - 1;
  for (int32_t a = 1; a <= levels; ++a) {
    const int32_t* row = &counts_[Cell(a, 0)];
    visit(2 * row[a], a, a);
    for (int32_t b = a + 1; b <= levels; ++b) visit(row[b] + counts_[Cell(b, a)], a, b);
  }
}

float CooccurrenceWindow::Attribute() const {
  const int64_t w = Normaliser();
  if (w <= 0) return 0;
  const auto norm = static_cast<double>(w);
  // Each sum over all cells: the diagonal once, the cells above it for themselves and their
  // mirror below.
  const auto mirrored = [](int32_t a, int32_t b) { return a == b ? 1 : 2; };
  double value = 0;
  switch (setUp_.Statistic) {
    case TextureStatistic::Uniformity: {
      uint64_t squares = 0;
      ForUpperCounts([&](int32_t k, int32_t a, int32_t b) {
        squares += static_cast<uint64_t>(int64_t{k} * k * mirrored(a, b));
      });
      value = static_cast<double>(squares) / (norm * norm);
      break;
    }
    case TextureStatistic::Entropy: {
      // -sum (k / w) log10(k / w) = (sum k log10 w - sum k log10 k) / w
      const std::vector<double>& table = setUp_.CountLogs;
      double logs = 0;
      int64_t total = 0;
      // An empty cell adds 0 (its tabled k log10 k) to both sums, which leaves them as they are:
      // no branch to guess wrong.
      ForUpperCounts([&](int32_t k, int32_t a, int32_t b) {
        const auto count = static_cast<size_t>(k);
        total += int64_t{k} * mirrored(a, b);
        logs += (count < table.size() ? table[count] : CountLog(k)) * mirrored(a, b);
      });
      const std::vector<double>& normLogs = setUp_.NormaliserLogs;
      const auto tabled = static_cast<size_t>(w);
      const double logNorm = tabled < normLogs.size() ? normLogs[tabled] : std::log10(norm);
      if (total > 0) value = (static_cast<double>(total) * logNorm - logs) / norm;
      break;
    }
    case TextureStatistic::Homogeneity:
      ForUpperCounts([&](int32_t k, int32_t a, int32_t b) {
        value += k * mirrored(a, b) * setUp_.HomogeneityWeights[static_cast<size_t>(b - a)];
      });
      value /= norm;
      break;
    case TextureStatistic::Dissimilarity: {
      int64_t sum = 0;
      ForUpperCounts([&](int32_t k, int32_t a, int32_t b) { sum += int64_t{k} * 2 * (b - a); });
      value = static_cast<double>(sum) / norm;
      break;
    }
  }
  return static_cast<float>(value);
}

void TextureTrace(const GreyLevels& levels, const TextureSetUp& setUp, int32_t trace, float* out) {
  CooccurrenceWindow window(levels, setUp, trace);
  for (int32_t s = 1; s <= levels.Samples; ++s) {
    window.MoveTo(s);
    out[s - 1] = window.Attribute();
  }
}

}  // namespace processing
