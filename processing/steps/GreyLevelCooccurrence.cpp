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
  if (set.Statistic == TextureStatistic::Entropy) {
    const auto side = [](int32_t half) { return std::min(2 * int64_t{std::max(half, 0)} + 1, kMaxTabledCount); };
    const int64_t elements = side(set.HalfSamples) * side(set.HalfTraces);
    const int64_t largest = std::min(2 * elements * static_cast<int64_t>(set.Directions.size()), kMaxTabledCount);
    set.CountLogs.resize(static_cast<size_t>(largest) + 1);
    for (int64_t k = 0; k <= largest; ++k) set.CountLogs[static_cast<size_t>(k)] = CountLog(k);
  }
  return set;
}

CooccurrenceWindow::CooccurrenceWindow(const GreyLevels& levels, const TextureSetUp& setUp, int32_t trace)
    : levels_(levels),
      setUp_(setUp),
      side_(static_cast<size_t>(setUp.Levels) + 1),
      t1_(std::max(trace - setUp.HalfTraces, 2)),
      t2_(std::min(trace + setUp.HalfTraces, levels.Traces - 1)),
      counts_(side_ * side_),
      byDistance_(side_) {}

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
    const int32_t a = levels_.At(t, s);
    if (a == 0 || a > setUp_.Levels) continue;
    for (const auto& [dt, ds] : setUp_.Directions) {
      const int32_t b = levels_.At(t + dt, s + ds);
      if (b != 0 && b <= setUp_.Levels) ChangeCell(a, b, delta);
    }
  }
}

void CooccurrenceWindow::ChangeCell(int32_t a, int32_t b, int32_t delta) {
  // One pair adds to C[a][b], so Sm[a][b] and Sm[b][a] both change (the diagonal cell twice).
  const int32_t step = a == b ? 2 * delta : delta;
  int32_t& k = counts_[Cell(a, b)];
  const int64_t change = 2 * int64_t{k} * step + int64_t{step} * step;
  squares_ += static_cast<uint64_t>(a == b ? change : 2 * change);
  k += step;
  if (a != b) counts_[Cell(b, a)] += step;
  byDistance_[static_cast<size_t>(std::abs(a - b))] += 2 * delta;
  total_ += 2 * delta;
}

int64_t CooccurrenceWindow::Normaliser() const {
  const int64_t samples = std::max(s2_ - s1_ + 1, 0);
  const int64_t traces = std::max(t2_ - t1_ + 1, 0);
  return samples * 2 * traces * static_cast<int64_t>(setUp_.Directions.size());
}

double CooccurrenceWindow::EntropySum() const {
  // Four sums side by side, in a fixed order.
  std::array<double, 4> sums{};
  const std::vector<double>& table = setUp_.CountLogs;
  for (size_t i = 0; i < counts_.size(); ++i) {
    const auto k = static_cast<size_t>(counts_[i]);
    sums[i % 4] += k < table.size() ? table[k] : CountLog(static_cast<int64_t>(k));
  }
  return (sums[0] + sums[1]) + (sums[2] + sums[3]);
}

float CooccurrenceWindow::Attribute() const {
  const int64_t w = Normaliser();
  if (w <= 0 || total_ == 0) return 0;
  const auto norm = static_cast<double>(w);
  double value = 0;
  switch (setUp_.Statistic) {
    case TextureStatistic::Uniformity: value = static_cast<double>(squares_) / (norm * norm); break;
    case TextureStatistic::Entropy:
      // -sum (k / w) log10(k / w) = (sum k log10 w - sum k log10 k) / w
      value = (static_cast<double>(total_) * std::log10(norm) - EntropySum()) / norm;
      break;
    case TextureStatistic::Homogeneity:
      for (size_t d = 0; d < byDistance_.size(); ++d) value += static_cast<double>(byDistance_[d]) / static_cast<double>(d * d + 1);
      value /= norm;
      break;
    case TextureStatistic::Dissimilarity: {
      int64_t sum = 0;
      for (size_t d = 1; d < byDistance_.size(); ++d) sum += static_cast<int64_t>(d) * byDistance_[d];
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
