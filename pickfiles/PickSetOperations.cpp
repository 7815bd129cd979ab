/*
 * Sorts, thins out, recodes and measures one pick set at a time, working on the valid entries that
 * its count selects from the array. The sorts go through one shared stable key sort, and most
 * deletions through one shared filter that shortens the array and the count together. Several
 * results depend on the order of the entries, so trace-neighbour comparisons need a set already
 * sorted by trace number. Beyond the set itself, some operations read shared state: the
 * difference-pick mode, the global use of pick codes and the header of the active profile.
 */
#include "pickfiles/PickSetOperations.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "pickfiles/PickState.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

// Sorts entries 1..count by key, stably (entries of equal keys keep their order, so none is
// exchanged with its equal): the (key, entry number) pairs are sorted, then the entries are
// gathered in that order into a new array, which replaces the old. Moving them in place along
// the cycles of the permutation would save the second array, but each move of a large set then
// waits for a cache miss, and the gather's independent reads run many times faster.
template <class Key>
void SortPicksByKey(int32_t count, TotalLineGraphRecord& picks, Key key) {
  // The count is a local copy here, so the caller's own count is not limited by a sort.
  count = ValidPickCount(count, picks);
  if (count < 1) return;
  auto& values = picks.LineGraphValues;
  std::vector<std::pair<decltype(key(values[0])), int32_t>> order(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) order[static_cast<size_t>(i)] = {key(values[static_cast<size_t>(i)]), i};
  std::sort(order.begin(), order.end());
  std::vector<LineGraphValueRecord> sorted;
  sorted.reserve(values.size());
  for (const auto& entry : order) sorted.push_back(values[static_cast<size_t>(entry.second)]);
  // Entries behind the valid ones are carried over unsorted, so the array keeps its size.
  sorted.insert(sorted.end(), values.begin() + count, values.end());
  values.swap(sorted);
}

// Keeps the entries of 1..count for which keep(entry) holds, in order; the count follows.
template <class Keep>
void KeepPicks(int32_t& count, TotalLineGraphRecord& picks, Keep keep) {
  // Unlike the sort, this drops the entries behind the count first; afterwards the array size and
  // the count agree. The filter callers below keep state between tests and rely on one test per
  // entry, in set order.
  auto& values = picks.LineGraphValues;
  values.resize(static_cast<size_t>(ValidPickCount(count, picks)));
  values.erase(std::remove_if(values.begin(), values.end(), [&](const LineGraphValueRecord& v) { return !keep(v); }),
               values.end());
  count = static_cast<int32_t>(values.size());
}

}  // namespace

// The destination must be another set than the source, because it is emptied before the source is
// read. With n = 3 and k = 1 the picks of traces 2, 5, 8 and so on are copied, in source order.
void ExtractPicksForComponent(TotalLineGraphRecord& source, TotalLineGraphRecord& dest, int32_t& sourceCount,
                              int32_t& destCount, int32_t first, int32_t last, int32_t n, int32_t k) {
  destCount = 0;
  dest.LineGraphValues.clear();
  if (n < 1) return;
  const int32_t end = std::min({sourceCount, last, static_cast<int32_t>(source.LineGraphValues.size())});
  for (int32_t i = std::max(first, 1); i <= end; ++i) {
    const LineGraphValueRecord& pick = source.LineGraphValues[static_cast<size_t>(i - 1)];
    // The remainder keeps the sign of the dividend: traces below 1 match no k >= 0.
    if ((static_cast<int64_t>(pick.TraceNumber) - 1) % n != k) continue;
    dest.LineGraphValues.push_back(pick);
    ++destCount;
  }
}

// The count stays as it is, so a cleared entry within it remains a member of the set, with trace
// number 0.
void ClearPickValue(TotalLineGraphRecord& picks, int32_t i) {
  if (i < 1 || static_cast<size_t>(i) > picks.LineGraphValues.size()) return;
  picks.LineGraphValues[static_cast<size_t>(i - 1)] = LineGraphValueRecord{};
}

void SortPicksByTraceNumber(int32_t force, int32_t& count, TotalLineGraphRecord& picks) {
  if (force == 0 && PickSets.DifferencePick) return;
  SortPicksByKey(count, picks, [](const LineGraphValueRecord& v) { return static_cast<int32_t>(v.TraceNumber); });
}

void SortPicksByDistance(int32_t /*mode*/, int32_t& count, TotalLineGraphRecord& picks) {
  // A distance that is no number sorts last.
  SortPicksByKey(count, picks, [](const LineGraphValueRecord& v) {
    // NaN compares false with everything, which breaks the strict ordering std::sort requires; the
    // replacement key keeps the comparison valid.
    const double distance = v.Distance;
    return std::isnan(distance) ? HUGE_VAL : distance;
  });
}

// Collects the distinct codes in ascending order and makes one pass over the set for each, so the
// cost grows with the number of codes. Codes 2, 1, 2, 1 on traces 5, 9, 3, 4 become code 1 on
// traces 4, 9 and then code 2 on traces 3, 5. With force 0 in difference picking the grouping
// still happens, but each group keeps its picking order.
void SortPicksByCodeAndTrace(int32_t force, int32_t& count, TotalLineGraphRecord& picks) {
  const int32_t n = ValidPickCount(count, picks);
  if (n < 1) return;
  std::vector<int32_t> codes;
  for (int32_t i = 0; i < n; ++i) codes.push_back(picks.LineGraphValues[static_cast<size_t>(i)].Code);
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  std::vector<LineGraphValueRecord> sorted;
  sorted.reserve(static_cast<size_t>(n));
  TotalLineGraphRecord group;
  for (int32_t code : codes) {
    group.LineGraphValues.clear();
    for (int32_t i = 0; i < n; ++i) {
      if (picks.LineGraphValues[static_cast<size_t>(i)].Code == code) {
        group.LineGraphValues.push_back(picks.LineGraphValues[static_cast<size_t>(i)]);
      }
    }
    int32_t groupCount = static_cast<int32_t>(group.LineGraphValues.size());
    SortPicksByTraceNumber(force, groupCount, group);
    sorted.insert(sorted.end(), group.LineGraphValues.begin(), group.LineGraphValues.end());
  }
  std::copy(sorted.begin(), sorted.end(), picks.LineGraphValues.begin());
}

void RemoveDoublePicks(int32_t& count, TotalLineGraphRecord& picks, bool useTolerance, float tolerance,
                       bool /*useCode*/, int32_t actCode) {
  if (count < 1) return;
  // Without the tolerance the same trace is enough for a match. With it the limit is inclusive: a
  // tolerance of 5 matches times 10 and 15, but not 10 and 16.
  auto matches = [&](const LineGraphValueRecord& a, const LineGraphValueRecord& b) {
    return a.TraceNumber == b.TraceNumber && (!useTolerance || std::fabs(a.Time - b.Time) <= tolerance);
  };
  if (shell::GlobalSettings.PickUseCode) {
    // A pick of actCode goes when an earlier kept pick of actCode on its trace matches it: the
    // picks of actCode by trace, each trace's in set order.
    const int32_t n = ValidPickCount(count, picks);
    const auto& values = picks.LineGraphValues;
    std::vector<std::pair<int32_t, int32_t>> byTrace;  // trace, index
    for (int32_t i = 0; i < n; ++i) {
      if (values[static_cast<size_t>(i)].Code == actCode) byTrace.emplace_back(values[static_cast<size_t>(i)].TraceNumber, i);
    }
    // Sorting by trace and then by index brings each trace's picks together while the earliest in
    // the set still comes first and is the one kept.
    std::sort(byTrace.begin(), byTrace.end());
    std::vector<bool> removed(static_cast<size_t>(n), false);
    // These pointers refer to the set's own array, so entries are only marked in this loop and
    // deleted after it.
    std::vector<const LineGraphValueRecord*> kept;
    for (size_t g = 0; g < byTrace.size();) {
      kept.clear();
      size_t h = g;
      for (; h < byTrace.size() && byTrace[h].first == byTrace[g].first; ++h) {
        const LineGraphValueRecord& pick = values[static_cast<size_t>(byTrace[h].second)];
        // Comparison is with kept picks only, so a removed pick removes no other. Times 10, 14, 18
        // with tolerance 5 lose only 14, since 18 is 8 away from 10.
        if (std::any_of(kept.begin(), kept.end(), [&](const auto* other) { return matches(*other, pick); })) {
          removed[static_cast<size_t>(byTrace[h].second)] = true;
        } else {
          kept.push_back(&pick);
        }
      }
      g = h;
    }
    // Runs in step with the filter, whose entry number i must meet removed[i]; picks of other
    // codes were never marked and stay.
    size_t index = 0;
    KeepPicks(count, picks, [&](const LineGraphValueRecord&) { return !removed[index++]; });
    return;
  }
  bool first = true;
  LineGraphValueRecord previous;  // the last pick kept
  KeepPicks(count, picks, [&](const LineGraphValueRecord& pick) {
    if (!first && matches(previous, pick)) return false;
    first = false;
    previous = pick;
    return true;
  });
}

// Pairs are taken from left to right without overlap: traces 5, 5, 5, 7 give one pair of trace 5,
// and the third 5 and the 7 are dropped. An unsorted set loses pairs whose picks are not
// neighbours.
void RemoveNonDoublePicks(int32_t& count, TotalLineGraphRecord& picks) {
  const int32_t n = ValidPickCount(count, picks);
  if (n < 1) return;
  auto& values = picks.LineGraphValues;
  std::vector<LineGraphValueRecord> pairs;
  for (int32_t r = 0; r < n;) {
    if (r + 1 < n && values[static_cast<size_t>(r)].TraceNumber == values[static_cast<size_t>(r + 1)].TraceNumber) {
      LineGraphValueRecord first = values[static_cast<size_t>(r)];
      LineGraphValueRecord second = values[static_cast<size_t>(r + 1)];
      if (first.Time > second.Time) std::swap(first, second);
      pairs.push_back(first);
      pairs.push_back(second);
      r += 2;
    } else {
      ++r;
    }
  }
  values = std::move(pairs);
  count = static_cast<int32_t>(values.size());
}

void RemoveOutlierPickTimes(int32_t force, int32_t& count, TotalLineGraphRecord& picks) {
  if ((force == 0 && PickSets.DifferencePick) || ValidPickCount(count, picks) < 1) return;
  // Only the sample for the limit is capped; the filter below tests every valid pick.
  const int32_t n = std::min(ValidPickCount(count, picks), 65500);
  std::vector<float> times(65537, 0.0F);
  for (int32_t i = 1; i <= n; ++i) times[static_cast<size_t>(i)] = static_cast<float>(picks.LineGraphValues[static_cast<size_t>(i - 1)].Time);
  const double limit = 100.0 * shell::WindowMedianOrMean(times, 1, n, 1);
  // Only times above the limit go: with a median of 20 a pick at exactly 2000 stays. The negated
  // comparison also keeps a time that is NaN.
  KeepPicks(count, picks, [limit](const LineGraphValueRecord& pick) { return !(pick.Time > limit); });
}

void ReplacePickCode(int32_t& count, TotalLineGraphRecord& picks, bool /*useCode*/, int32_t oldCode, int32_t newCode) {
  if (!shell::GlobalSettings.PickUseCode) return;
  for (int32_t i = 0; i < ValidPickCount(count, picks); ++i) {
    LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i)];
    if (pick.Code == oldCode) pick.Code = newCode;
  }
}

// The entries keep their places, so a set sorted by ascending trace or distance is in descending
// order afterwards. With 100 traces, trace 1 becomes 100 and trace 30 becomes 71. The header
// globals must describe the profile the picks belong to.
void XFlipPicks(int32_t& count, TotalLineGraphRecord& picks) {
  for (int32_t i = 0; i < ValidPickCount(count, picks); ++i) {
    LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i)];
    pick.Distance = shell::FileHeader.ProfileStart + (shell::FileHeader.ProfileEnd - pick.Distance);
    // Computed in 64 bits because an extreme trace number would overflow 32 bits; the result is
    // then limited to the range the field can hold.
    pick.TraceNumber = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{shell::FileHeader.NumberOfTraces} - pick.TraceNumber + 1, INT32_MIN, INT32_MAX));
  }
}

// Distance, trace number and the other fields are not adapted to the new geometry.
void ExchangeSourceAndReceiver(int32_t& count, TotalLineGraphRecord& picks) {
  for (int32_t i = 0; i < ValidPickCount(count, picks); ++i) {
    LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i)];
    std::swap(pick.SourceX, pick.ReceiverX);
    std::swap(pick.SourceY, pick.ReceiverY);
    std::swap(pick.SourceZ, pick.ReceiverZ);
  }
}

void GetPickRanges(int32_t& count, TotalLineGraphRecord& picks, float& minDistance, float& maxDistance, float& minTime,
                   float& maxTime, float& minAmplitude, float& maxAmplitude, float& firstSourceX) {
  const int32_t n = ValidPickCount(count, picks);
  if (n < 1) return;
  const LineGraphValueRecord& first = picks.LineGraphValues[0];
  // Starting from the first pick instead of fixed bounds makes a single pick give equal minimum
  // and maximum.
  minDistance = maxDistance = static_cast<float>(first.Distance);
  minTime = maxTime = static_cast<float>(first.Time);
  minAmplitude = maxAmplitude = first.Amplitude;
  firstSourceX = static_cast<float>(first.SourceX);
  for (int32_t i = 1; i < n; ++i) {
    const LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i)];
    const float distance = static_cast<float>(pick.Distance);
    const float time = static_cast<float>(pick.Time);
    const float amplitude = pick.Amplitude;
    minDistance = std::min(minDistance, distance);
    maxDistance = std::max(maxDistance, distance);
    minTime = std::min(minTime, time);
    maxTime = std::max(maxTime, time);
    minAmplitude = std::min(minAmplitude, amplitude);
    maxAmplitude = std::max(maxAmplitude, amplitude);
  }
}

// A linear search, so the set need not be sorted; an empty set gives false.
bool IsTraceNumberPicked(int32_t& trace, int32_t& count, TotalLineGraphRecord& picks) {
  const auto end = picks.LineGraphValues.begin() + ValidPickCount(count, picks);
  return std::any_of(picks.LineGraphValues.begin(), end,
                     [trace](const LineGraphValueRecord& pick) { return pick.TraceNumber == trace; });
}

// Both ends belong to the range, and first > last changes nothing. Unlike ReplacePickCode this
// works whatever PickUseCode says.
void SetPickCodeInTraceRange(int32_t& count, TotalLineGraphRecord& picks, int32_t& code, int32_t first, int32_t last) {
  for (int32_t i = 0; i < ValidPickCount(count, picks); ++i) {
    LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i)];
    if (first <= pick.TraceNumber && pick.TraceNumber <= last) pick.Code = code;
  }
}

void RemovePicksByRayAngle(int32_t& count, TotalLineGraphRecord& picks, float maxAngle) {
  // The arcsine of offset over length is 0 degrees across an axis and 90 along it; folding at 45
  // makes both count as 0. For offsets 3, 0, 4 the length is 5 and the angles 36.9, 0 and 53.1
  // fold to 36.9, 0 and 36.9, so a maxAngle of 30 deletes the pick and 40 keeps it.
  const auto axisAngle = [](double offset, float length) {
    // Rounding to single precision can lift the ratio slightly above 1, where the arcsine is
    // undefined.
    const auto sine = std::min(1.0F, static_cast<float>(std::fabs(offset) / length));
    const double degrees = shell::ArcSinSingle(sine) * 180.0 / M_PI;
    return degrees > 45 ? 90 - degrees : degrees;
  };
  count = ValidPickCount(count, picks);
  int32_t kept = 0;
  for (int32_t i = 0; i < count; ++i) {
    const LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i)];
    const double dx = pick.SourceX - pick.ReceiverX;
    const double dy = pick.SourceY - pick.ReceiverY;
    const double dz = pick.SourceZ - pick.ReceiverZ;
    const auto length = static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
    // Coinciding source and receiver have no direction; the length test comes first to avoid
    // dividing by zero, and such picks are kept.
    const bool tooSteep = length > 0 && (axisAngle(dx, length) >= maxAngle || axisAngle(dy, length) >= maxAngle ||
                                         axisAngle(dz, length) >= maxAngle);
    // Compacts in place: kept never passes i, so no unread entry is overwritten. The array is not
    // shortened, and only the new count marks where the valid picks end.
    if (!tooSteep) picks.LineGraphValues[static_cast<size_t>(kept++)] = pick;
  }
  count = kept;
}

}  // namespace picks
