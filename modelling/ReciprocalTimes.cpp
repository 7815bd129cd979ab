/*
 * Pairs picks that were measured in both directions between two places and averages how far their
 * times differ. The sources are sorted into grid cells once; each pick then looks up the cells
 * around its receiver, and the candidates found there get the exact distance test. Entry numbers
 * passed between these steps are 1-based, so every access to the pick vector subtracts one. The
 * report reads the picks again through those numbers and therefore needs the same set the pairs
 * were found in.
 */
#include "modelling/ReciprocalTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "shell/text/FieldTexts.h"

namespace modelling {
namespace {

using Entry = picks::LineGraphValueRecord;

// Sources differ when their coordinates do by more than this.
constexpr double kSameSource = 1e-8;

bool WithinBin(double ax, double ay, double bx, double by, double bin) {
  return std::abs(ax - bx) <= bin && std::abs(ay - by) <= bin;
}

bool IsReciprocalPair(const Entry& a, const Entry& b, double bin) {
  // The last test also keeps an entry from pairing with itself: with source x 10, receiver x 10.5
  // and a bin of 1, both distance tests pass for a == b.
  return WithinBin(a.ReceiverX, a.ReceiverY, b.SourceX, b.SourceY, bin) &&
         WithinBin(a.SourceX, a.SourceY, b.ReceiverX, b.ReceiverY, bin) &&
         !WithinBin(a.SourceX, a.SourceY, b.SourceX, b.SourceY, kSameSource);
}

// The entries by the square cell of the grid that holds their source.
class SourceCells {
 public:
  SourceCells(const std::vector<Entry>& entries, int32_t count, double bin) {
    double largest = 0;
    for (int32_t i = 0; i < count; ++i) {
      const Entry& e = entries[static_cast<std::size_t>(i)];
      // A NaN coordinate never compares greater, so it leaves `largest` as it is.
      largest = std::max({largest, std::abs(static_cast<double>(e.SourceX)), std::abs(static_cast<double>(e.SourceY))});
    }
    // Cells at least as wide as the bin, so that a bin reaches the neighbouring cells only, and
    // wide enough that every cell number stays far within 64 bits.
    cell_ = std::max({bin, largest * 1e-9, 1e-9});
    for (int32_t i = 0; i < count; ++i) {
      const Entry& e = entries[static_cast<std::size_t>(i)];
      // A NaN or infinite quotient has no defined conversion to a cell number.
      if (!std::isfinite(static_cast<double>(e.SourceX)) || !std::isfinite(static_cast<double>(e.SourceY))) continue;
      cells_[Key(Cell(e.SourceX), Cell(e.SourceY))].push_back(i + 1);
    }
  }

  // The entries (ascending) whose source may lie within `bin` of (x, y).
  void Near(double x, double y, double bin, std::vector<int32_t>& found) const {
    found.clear();
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    // With a bin and cell width of 5, x = 12 covers cells 1 (from 7) to 3 (from 17), so at most
    // three columns and three rows are visited.
    for (int64_t cx = Cell(x - bin); cx <= Cell(x + bin); ++cx) {
      for (int64_t cy = Cell(y - bin); cy <= Cell(y + bin); ++cy) {
        const auto at = cells_.find(Key(cx, cy));
        if (at != cells_.end()) found.insert(found.end(), at->second.begin(), at->second.end());
      }
    }
    // Each cell's list ascends, but the lists are joined cell after cell. Two cells with equal
    // keys would also deliver the same list twice, and its pairs would be counted twice.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
  }

 private:
  int64_t Cell(double v) const { return static_cast<int64_t>(std::floor(v / cell_)); }
  // Different cells may share a key; that only adds candidates, which IsReciprocalPair rejects.
  static uint64_t Key(int64_t cx, int64_t cy) {
    return static_cast<uint64_t>(cx) * 0x9E3779B97F4A7C15ULL ^ static_cast<uint64_t>(cy);
  }

  double cell_ = 1;
  std::unordered_map<uint64_t, std::vector<int32_t>> cells_;
};

}  // namespace

float ProposedReciprocalBin(const picks::TotalLineGraphRecord& set, int32_t count) {
  const int32_t n = picks::ValidPickCount(count, set);
  double sum = 0;
  int64_t steps = 0;
  for (int32_t i = 1; i < n; ++i) {
    const Entry& a = set.LineGraphValues[static_cast<std::size_t>(i - 1)];
    const Entry& b = set.LineGraphValues[static_cast<std::size_t>(i)];
    // The jump between two shots is no receiver spacing. Receivers at x 0, 10 and 20 of one shot
    // sum to 20 over 2 steps, which gives a bin of 5.
    if (a.ProfileNumber != b.ProfileNumber) continue;
    sum += std::abs(static_cast<double>(a.ReceiverX) - b.ReceiverX) + std::abs(static_cast<double>(a.ReceiverY) - b.ReceiverY);
    ++steps;
  }
  return steps > 0 ? static_cast<float>(sum / static_cast<double>(steps) / 2) : 0.0F;
}

ReciprocalCheck FindReciprocalPairs(const picks::TotalLineGraphRecord& set, int32_t count, ReciprocalChoice choice,
                                    float bin) {
  ReciprocalCheck check;
  // Written as a negation so that a NaN bin is refused as well; a bin of 0 is accepted and asks
  // for exact coincidence.
  if (!(bin >= 0)) return check;
  const int32_t n = picks::ValidPickCount(count, set);
  const std::vector<Entry>& entries = set.LineGraphValues;
  const double width = bin;
  const SourceCells sources(entries, n, width);
  std::vector<int32_t> candidates;
  double errorSum = 0;
  for (int32_t i = 1; i <= n; ++i) {
    const Entry& first = entries[static_cast<std::size_t>(i - 1)];
    if (choice.Shot != 0 && first.ProfileNumber != choice.Shot) continue;
    sources.Near(first.ReceiverX, first.ReceiverY, width, candidates);
    for (const int32_t j : candidates) {
      // Without a shot choice each pair turns up from both sides, as (3, 7) and (7, 3), and only
      // the first is kept. With one, a lower j must stay, since the shot test may skip that
      // entry's own turn.
      if (choice.Shot == 0 && j < i) continue;
      const Entry& partner = entries[static_cast<std::size_t>(j - 1)];
      if (choice.Layer != 0 && std::abs(static_cast<int32_t>(partner.Code)) != choice.Layer) continue;
      if (!IsReciprocalPair(first, partner, width)) continue;
      check.Pairs.push_back({i, j});
      errorSum += std::abs(static_cast<double>(first.Time) - partner.Time);
    }
  }
  if (!check.Pairs.empty()) check.MeanError = errorSum / static_cast<double>(check.Pairs.size());
  return check;
}

std::string ReciprocalReportText(const picks::TotalLineGraphRecord& set, const ReciprocalCheck& check, int places,
                                 int decimals) {
  std::string text = std::string(ReciprocalReportTitle) + "\r\n";
  const auto pickLine = [&](int32_t index) {
    const Entry& e = set.LineGraphValues[static_cast<std::size_t>(index - 1)];
    for (const double value : {static_cast<double>(e.SourceX), static_cast<double>(e.SourceY),
                               static_cast<double>(e.ReceiverX), static_cast<double>(e.ReceiverY),
                               static_cast<double>(e.Time)}) {
      shell::AppendFixedField(text, value, places, decimals);
    }
    text += "\r\n";
  };
  for (const ReciprocalPair& pair : check.Pairs) {
    pickLine(pair.First);
    pickLine(pair.Partner);
    text += std::string(68, '-') + "\r\n";
  }
  text += "\r\nmean reciprocal time error: " + shell::FixedField(check.MeanError, 10, 4) + "\r\n";
  return text;
}

}  // namespace modelling
