/*
 * Replaces a list of picks by picks on a regular grid, estimated from support points chosen out of
 * that list. InterpolatePickSetOntoGrid copies the valid picks and then calls
 * InterpolatePicksToGrid once for the whole list or once per code. The runs share `count`: the
 * first run sets it to 0 and the later ones go on from it, so the codes stand one after another.
 */
#include "threed/forms/PickGridInterpolation.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace threed {

void GetPickCodeRange(std::span<const picks::LineGraphValueRecord> picks, int32_t& lowest, int32_t& highest) {
  lowest = 10000;
  highest = 0;
  for (const picks::LineGraphValueRecord& p : picks) {
    lowest = std::min<int32_t>(lowest, p.Code);
    highest = std::max<int32_t>(highest, p.Code);
  }
}

int32_t CountSourcePicksWithCode(std::span<const picks::LineGraphValueRecord> picks, int32_t code) {
  return static_cast<int32_t>(
      std::count_if(picks.begin(), picks.end(), [code](const auto& p) { return static_cast<int32_t>(p.Code) == code; }));
}

void InterpolatePicksToGrid(std::span<const picks::LineGraphValueRecord> source, bool first, int32_t code,
                            int32_t codeCount, const PickInterpolationChoice& choice,
                            const PickInterpolationGrid& grid, picks::TotalLineGraphRecord& picks, int32_t& count,
                            const PickInterpolationProgress& progress) {
  // A step of 0 would make the modulo below divide by zero.
  const int32_t step = std::max(choice.NthPick, 1);
  PickGridSpan span{grid.OriginX, grid.OriginY, grid.IncrementX, grid.IncrementY, 1, grid.CountX, 1, grid.CountY};
  // minmax_element on an empty list returns the end, which must not be dereferenced. The area
  // comes from the whole list, so it is the same for each code.
  if (choice.RestrictToPickArea && !source.empty()) {
    const auto [xmin, xmax] = std::minmax_element(source.begin(), source.end(), [](const auto& a, const auto& b) {
      return static_cast<double>(a.ReceiverX) < static_cast<double>(b.ReceiverX);
    });
    const auto [ymin, ymax] = std::minmax_element(source.begin(), source.end(), [](const auto& a, const auto& b) {
      return static_cast<double>(a.ReceiverY) < static_cast<double>(b.ReceiverY);
    });
    span = PickAreaSpan(span, xmin->ReceiverX, xmax->ReceiverX, ymin->ReceiverY, ymax->ReceiverY);
  }
  std::vector<PickSupportPoint> support;
  for (size_t i = 1; i <= source.size(); ++i) {
    const picks::LineGraphValueRecord& p = source[i - 1];
    // The position counts before the code filter: with NthPick 3, picks 3, 6 and 9 are candidates,
    // and those with another code then drop out.
    if (i % static_cast<size_t>(step) != 0 || (choice.UsePickCode && p.Code != code)) continue;
    support.push_back({p.ReceiverX, p.ReceiverY, p.Time});
  }
  if (first) count = 0;
  const std::vector<GridPickEstimate> estimates =
      InterpolateSupportPointsOnGrid(support, span, choice.Kernel, PickSmoothingFactor(choice.Smoothing));
  // Widened before multiplying, as 50000 x 50000 columns exceed 32 bits. A restricted area does
  // not lower this total.
  const int64_t total = static_cast<int64_t>(grid.CountX) * grid.CountY * codeCount;
  picks.LineGraphValues.resize(static_cast<size_t>(count) + estimates.size());
  for (const GridPickEstimate& e : estimates) {
    picks::LineGraphValueRecord& p = picks.LineGraphValues[static_cast<size_t>(count)];
    p = {};
    p.Time = e.Time;
    p.SourceX = p.ReceiverX = e.X;
    p.SourceY = p.ReceiverY = e.Y;
    p.Code = code;
    // The index is the old count and the trace number the new one: entry 0 gets trace number 1.
    p.TraceNumber = ++count;
    if (progress && count % 10 == 0) progress(count, total);
  }
}

void InterpolatePickSetOntoGrid(picks::TotalLineGraphRecord& picks, int32_t& count, int32_t actualCode,
                                const PickInterpolationChoice& choice, const PickInterpolationGrid& grid,
                                const PickInterpolationProgress& progress) {
  // The run reads a copy of the picks it replaces.
  const auto valid = static_cast<size_t>(picks::ValidPickCount(count, picks));
  const std::vector<picks::LineGraphValueRecord> source(picks.LineGraphValues.begin(),
                                                        picks.LineGraphValues.begin() + static_cast<std::ptrdiff_t>(valid));
  if (!choice.UsePickCode) {
    InterpolatePicksToGrid(source, true, actualCode, 1, choice, grid, picks, count, progress);
    return;
  }
  int32_t lowest = 0, highest = 0;
  GetPickCodeRange(source, lowest, highest);
  // Codes 1 and 3 give three runs, code 2 without support points. An empty source gives 10000 and
  // 0, so nothing runs and count stays.
  for (int32_t code = lowest; code <= highest; ++code) {
    InterpolatePicksToGrid(source, code == lowest, code, highest - lowest + 1, choice, grid, picks, count, progress);
  }
}

}  // namespace threed
