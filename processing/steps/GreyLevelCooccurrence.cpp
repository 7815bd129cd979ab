/*
 * Computes a texture statistic for every sample of a range of traces from counts of neighbouring
 * grey-level pairs. TextureSetUpOf turns the step's parameters into lookup tables that the band
 * and its window hold by reference, so the set-up must outlive them. ComputeTextureTraces moves a
 * CooccurrenceBand down the section: MoveTo updates the counts of each trace, Window slides a
 * running sum of them across the traces, and Attribute reduces that sum to one value. The updates
 * are incremental, so samples must ascend and, after each move, traces must run from the first
 * without gaps.
 */
#include "processing/steps/GreyLevelCooccurrence.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "processing/control/StepParameters.h"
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
  // Negated so that a NaN is caught too, before the conversion to a byte. With largest 100 and 16
  // levels, v = -100 gives 0, v = 0 gives 8 and v = 100 gives 16.
  if (!(g <= kMaxLevels) || g < 0) return 0;
  return static_cast<uint8_t>(shell::RoundHalfEven(g));
}

TextureSetUp TextureSetUpOf(const shell::ProcessingStep& step) {
  using P = TextureParams;
  TextureSetUp set;
  set.Levels = std::clamp(shell::RoundHalfEven(step.FloatParams[P::GrayLevels]), 0, kMaxLevels);
  // Halving drops the remainder and a window spans 2 * half + 1, so widths of 4 and 5 both reach 2
  // samples each way and cover 5.
  set.HalfSamples = shell::RoundHalfEven(step.FloatParams[P::WindowSamples]) / 2;
  set.HalfTraces = shell::RoundHalfEven(step.FloatParams[P::WindowTraces]) / 2;
  set.Statistic = static_cast<TextureStatistic>(std::clamp(step.IntParams[P::Statistic], 0, 3));
  const std::array<std::pair<size_t, std::array<int32_t, 2>>, 4> directions{
      {{P::Horizontal, {1, 0}}, {P::Vertical, {0, 1}}, {P::Diagonal45, {1, 1}}, {P::Diagonal135, {-1, 1}}}};
  for (const auto& [slot, offset] : directions) {
    if (step.IntParams[slot] == 1) set.Directions.push_back(offset);
  }
  for (int32_t d = 0; d <= set.Levels; ++d) set.HomogeneityWeights.push_back(1.0 / (d * d + 1));
  for (int32_t a = 1; a <= set.Levels; ++a) {
    for (int32_t b = a; b <= set.Levels; ++b) {
      set.CellLevels.push_back({static_cast<uint8_t>(a), static_cast<uint8_t>(b)});
    }
  }
  const auto pairRow = static_cast<size_t>(set.Levels) + 1;
  // Pairs with a level 0 keep this index, one past the visited cells. With 2 levels, (1,1), (1,2)
  // and (2,2) are cells 0, 1 and 2, and the pairs with a 0 share cell 3.
  set.PairCells.assign(pairRow * pairRow, static_cast<int32_t>(set.CellLevels.size()));
  for (size_t c = 0; c < set.CellLevels.size(); ++c) {
    const auto [a, b] = set.CellLevels[c];
    set.PairCells[a * pairRow + b] = set.PairCells[b * pairRow + a] = static_cast<int32_t>(c);
  }
  if (set.Statistic == TextureStatistic::Entropy) {
    // Capping each side first keeps the products below within 64 bits. Half-sizes of 2 with 4
    // directions give 25 elements and a bound of 200, which is also the normaliser of a full
    // window.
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

int32_t CooccurrenceWindow::Count(int32_t a, int32_t b) const {
  const size_t pair = static_cast<size_t>(a) * (static_cast<size_t>(setUp_.Levels) + 1) + static_cast<size_t>(b);
  const int32_t k = cells_[static_cast<size_t>(setUp_.PairCells[pair])];
  return a == b ? 2 * k : k;
}

template <class Visit>
void CooccurrenceWindow::ForFilledCounts(Visit visit) const {
  // Whether the cells of a word are filled, first as bytes side by side (which vector
  // instructions do), then each 8 bytes of 0 or 1 gathered into 8 bits by one product: no
  // branch to guess wrong.
  static_assert(std::endian::native == std::endian::little);
  // The product moves byte i of the word to bit 56 + i, and the shift by 56 brings these bits down
  // to 0..7: flags 1, 0, 1 followed by zeros give binary 101.
  constexpr uint64_t kGatherBytes = 0x0102040810204080;
  const std::vector<std::array<uint8_t, 2>>& levels = setUp_.CellLevels;
  std::array<uint8_t, kCellWord> flags{};
  for (size_t base = 0; base < levels.size(); base += kCellWord) {
    for (size_t j = 0; j < kCellWord; ++j) flags[j] = cells_[base + j] != 0;
    uint64_t filled = 0;
    for (size_t j = 0; j < kCellWord; j += 8) {
      uint64_t bytes = 0;
      std::memcpy(&bytes, &flags[j], sizeof bytes);
      filled |= (bytes * kGatherBytes >> 56) << j;
    }
    const size_t count = levels.size() - base;
    // Clears the bits of the level 0 cell and of the padding behind the last visited cell. The
    // test also keeps the shift below 64, the width of the type.
    if (count < kCellWord) filled &= (uint64_t{1} << count) - 1;
    for (; filled != 0; filled &= filled - 1) {
      const size_t c = base + static_cast<size_t>(std::countr_zero(filled));
      const auto [a, b] = levels[c];
      visit(a == b ? 2 * cells_[c] : cells_[c], int32_t{a}, int32_t{b});
    }
  }
}

// One (1,1) pair and one (1,2) pair with w = 4 give Sm[1][1] = 2 and Sm[1][2] = Sm[2][1] = 1.
// Uniformity is then (4 + 1 + 1) / 16 = 0.375, entropy about 0.452, homogeneity (2 + 2 * 0.5) / 4
// = 0.75 and dissimilarity 2 / 4 = 0.5.
float CooccurrenceWindow::Attribute() const {
  const int64_t w = normaliser_;
  if (w <= 0) return 0;
  const auto norm = static_cast<double>(w);
  // Each sum over all cells: the diagonal once, the cells above it for themselves and their
  // mirror below.
  const auto mirrored = [](int32_t a, int32_t b) { return a == b ? 1 : 2; };
  double value = 0;
  switch (setUp_.Statistic) {
    case TextureStatistic::Uniformity: {
      uint64_t squares = 0;
      ForFilledCounts([&](int32_t k, int32_t a, int32_t b) {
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
      ForFilledCounts([&](int32_t k, int32_t a, int32_t b) {
        const auto count = static_cast<size_t>(k);
        // Pairs with a level 0 are part of w but are not visited, so the total can be below w and
        // has to be summed here.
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
      ForFilledCounts([&](int32_t k, int32_t a, int32_t b) {
        value += k * mirrored(a, b) * setUp_.HomogeneityWeights[static_cast<size_t>(b - a)];
      });
      value /= norm;
      break;
    case TextureStatistic::Dissimilarity: {
      int64_t sum = 0;
      ForFilledCounts([&](int32_t k, int32_t a, int32_t b) { sum += int64_t{k} * 2 * (b - a); });
      value = static_cast<double>(sum) / norm;
      break;
    }
  }
  return static_cast<float>(value);
}

CooccurrenceBand::CooccurrenceBand(const GreyLevels& levels, const TextureSetUp& setUp, int32_t first, int32_t last)
    : levels_(levels),
      setUp_(setUp),
      cells_(setUp.Cells()),
      first_(first),
      c1_(std::max(first - setUp.HalfTraces, 2)),
      c2_(std::min(last + setUp.HalfTraces, levels.Traces - 1)),
      columns_(static_cast<size_t>(std::max(c2_ - c1_ + 1, 0)) * cells_),
      none_(cells_),
      window_(setUp) {
  for (const auto& [dt, ds] : setUp.Directions) neighbours_.push_back(ptrdiff_t{dt} * levels.Samples + ds);
}

void CooccurrenceBand::MoveTo(int32_t s) {
  const int32_t s1 = std::max(s - setUp_.HalfSamples, 2);
  const int32_t s2 = std::min(s + setUp_.HalfSamples, levels_.Samples - 1);
  // Both ends only move down: the rows above the new window leave, those below the old one enter.
  for (int32_t r = s1_; r <= std::min(s2_, s1 - 1); ++r) ChangeRow(r, -1);
  for (int32_t r = std::max(s2_ + 1, s1); r <= s2; ++r) ChangeRow(r, 1);
  s1_ = s1;
  // An empty window is kept as s2_ = s1 - 1, so that its height is 0 and the next move adds rows
  // from the right place. Half-size 0 at sample 1 gives s1 = 2 and s2 = 1.
  s2_ = std::max(s2, s1 - 1);
}

void CooccurrenceBand::ChangeRow(int32_t s, int32_t delta) {
  const auto pairRow = static_cast<size_t>(setUp_.Levels) + 1;
  for (int32_t t = c1_; t <= c2_; ++t) {
    const uint8_t* element = &levels_.Levels[static_cast<size_t>(t - 1) * static_cast<size_t>(levels_.Samples) +
                                             static_cast<size_t>(s - 1)];
    const int32_t* pairCells = &setUp_.PairCells[static_cast<size_t>(*element) * pairRow];
    int32_t* column = Column(t);
    for (const ptrdiff_t neighbour : neighbours_) column[pairCells[element[neighbour]]] += delta;
  }
}

const CooccurrenceWindow& CooccurrenceBand::Window(int32_t n) {
  const int32_t t1 = std::max(n - setUp_.HalfTraces, 2);
  const int32_t t2 = std::min(n + setUp_.HalfTraces, levels_.Traces - 1);
  std::vector<int32_t>& sum = window_.cells_;
  // MoveTo has changed the columns, so the first trace sums them afresh; later traces only adjust
  // this sum.
  if (n == first_) {
    std::fill(sum.begin(), sum.end(), 0);
    for (int32_t t = t1; t <= t2; ++t) {
      const int32_t* column = Column(t);
      for (size_t c = 0; c < cells_; ++c) sum[c] += column[c];
    }
  } else {
    // The window of n - 1 before: each end moves on by one trace at most.
    const int32_t* entering = t2 > t2_ ? Column(t2) : none_.data();
    // t1_ and t2_ still describe the previous trace's window here. The zero column none_ is used
    // near the section's edges, where no trace enters or none leaves.
    const int32_t* leaving = t1 > t1_ ? Column(t1_) : none_.data();
    for (size_t c = 0; c < cells_; ++c) sum[c] += entering[c] - leaving[c];
  }
  t1_ = t1;
  t2_ = t2;
  const int64_t samples = std::max(s2_ - s1_ + 1, 0);
  const int64_t traces = std::max(t2 - t1 + 1, 0);
  // Counts the window as clipped at the edges: half-sizes of 2 at trace 1, sample 1 leave rows
  // 2..3 of traces 2..3, so w is 2 * 2 * 2 = 8 per direction.
  window_.normaliser_ = samples * 2 * traces * static_cast<int64_t>(setUp_.Directions.size());
  return window_;
}

void ComputeTextureTraces(const GreyLevels& levels, const TextureSetUp& setUp, int32_t first, int32_t last,
                          float* out) {
  CooccurrenceBand band(levels, setUp, first, last);
  const auto samples = static_cast<size_t>(levels.Samples);
  // Samples form the outer loop, although out is stored trace after trace, because the band only
  // moves down.
  for (int32_t s = 1; s <= levels.Samples; ++s) {
    band.MoveTo(s);
    for (int32_t n = first; n <= last; ++n) {
      out[static_cast<size_t>(n - first) * samples + static_cast<size_t>(s - 1)] = band.Window(n).Attribute();
    }
  }
}

}  // namespace processing
