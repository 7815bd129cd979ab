/*
 * Rewrites a travel-time set as midpoint entries and measures how far two sets differ at matching
 * positions. The rewriting builds the new entries in the work set and then exchanges them with the
 * originals. The comparison changes neither set and returns a summary, which a separate function
 * draws as text.
 */
#include "modelling/TravelTimeCmpSort.h"

#include <cmath>

#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

double RoundedToCmpBin(double value, float bin) {
  return bin > 0 ? std::nearbyint(value / bin) * bin : value;
}

// The limit is inclusive, so a bin of 0 still matches exactly equal coordinates.
bool WithinPositionBin(double a, double b, float bin) { return std::abs(a - b) <= bin; }

}  // namespace

void CmpSortTravelTimes(picks::TotalLineGraphRecord& set, int32_t& count, picks::TotalLineGraphRecord& work,
                        int32_t& workCount, float bin) {
  count = picks::ValidPickCount(count, set);
  const std::vector<picks::LineGraphValueRecord>& entries = set.LineGraphValues;
  double sx = 0;
  double sy = 0;
  // Sums the steps in input order, so receivers running back and forth count each time. With fewer
  // than two entries both sums stay 0, and the x coordinate is used below.
  for (int32_t i = 1; i < count; ++i) {
    sx += std::abs(entries[static_cast<std::size_t>(i)].ReceiverX - entries[static_cast<std::size_t>(i - 1)].ReceiverX);
    sy += std::abs(entries[static_cast<std::size_t>(i)].ReceiverY - entries[static_cast<std::size_t>(i - 1)].ReceiverY);
  }
  work.LineGraphValues.clear();
  work.LineGraphValues.reserve(static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const picks::LineGraphValueRecord& e = entries[static_cast<std::size_t>(i)];
    const double cx = RoundedToCmpBin((e.SourceX + e.ReceiverX) / 2, bin);
    const double cy = RoundedToCmpBin((e.SourceY + e.ReceiverY) / 2, bin);
    picks::LineGraphValueRecord cmp{};
    cmp.SourceX = cx;
    cmp.SourceY = cy;
    // Just the midpoint is rounded; the signed offset source - receiver is added in full. Source
    // 10 and receiver 30 with bin 0 give midpoint 20 and new receiver 0.
    cmp.ReceiverX = cx + e.SourceX - e.ReceiverX;
    cmp.ReceiverY = cy + e.SourceY - e.ReceiverY;
    cmp.Distance = sx < sy ? static_cast<double>(cmp.ReceiverY) : static_cast<double>(cmp.ReceiverX);
    cmp.Time = static_cast<double>(e.Time);
    work.LineGraphValues.push_back(cmp);
  }
  workCount = count;
  // Swapping hands over the new entries without copying them and leaves the header of the set as
  // it was; the old entries land in the work set and are dropped next.
  set.LineGraphValues.swap(work.LineGraphValues);
  work.LineGraphValues.clear();
  workCount = 0;
}

TravelTimeDifferenceSummary CompareWithSecondTravelTimes(const picks::TotalLineGraphRecord& set, int32_t count,
                                                          const picks::TotalLineGraphRecord& second,
                                                          int32_t secondCount, float bin) {
  const int32_t n = picks::ValidPickCount(count, set);
  const int32_t m = picks::ValidPickCount(secondCount, second);
  TravelTimeDifferenceSummary r;
  double sum = 0;
  double absolute = 0;
  double squares = 0;
  for (int32_t i = 0; i < n; ++i) {
    const picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i)];
    // Picks exactly at their shot are left out of the comparison.
    if (std::abs(e.SourceX - e.ReceiverX) + std::abs(e.SourceY - e.ReceiverY) == 0) continue;
    for (int32_t j = 0; j < m; ++j) {
      const picks::LineGraphValueRecord& s = second.LineGraphValues[static_cast<std::size_t>(j)];
      if (WithinPositionBin(e.SourceX, s.SourceX, bin) && WithinPositionBin(e.SourceY, s.SourceY, bin) &&
          WithinPositionBin(e.ReceiverX, s.ReceiverX, bin) && WithinPositionBin(e.ReceiverY, s.ReceiverY, bin)) {
        const double d = e.Time - s.Time;
        ++r.Matched;
        sum += d;
        absolute += std::abs(d);
        squares += d * d;
        // Stops at the first match, so an entry counts once at most, while one second entry can
        // serve several entries.
        break;
      }
    }
  }
  // Without a match all values stay 0 and nothing is divided by zero. Differences 3 and -1 give
  // mean 1, mean absolute 2 and RMS sqrt(5), about 2.24.
  if (r.Matched > 0) {
    r.Mean = sum / r.Matched;
    r.MeanAbsolute = absolute / r.Matched;
    r.Rms = std::sqrt(squares / r.Matched);
  }
  return r;
}

void WriteTravelTimeDifferences(platform::Canvas& canvas, const TravelTimeDifferenceSummary& summary, int32_t count) {
  const int h = canvas.TextHeight("H");
  canvas.TextOut(0, h, "total absolute timedifference: " + shell::FormatGeneral(summary.MeanAbsolute, 7) + " ");
  canvas.TextOut(0, 2 * h, "total timedifference: " + shell::FormatGeneral(summary.Mean, 7) + " ");
  canvas.TextOut(0, 3 * h, "RMS deviation: " + shell::FormatGeneral(summary.Rms, 7) + " ");
  canvas.TextOut(0, 4 * h, "nr. of identical positions: " + std::to_string(summary.Matched) + " of max. " +
                               std::to_string(count) + " ");
}

}  // namespace modelling
