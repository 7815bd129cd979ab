/*
 * Works out new pick times from existing ones, either for the empty traces between two picks or as
 * a shift taken from a second set. Filling runs along displayed trace numbers, which
 * PickSets.CMPTraceOrder maps to file traces when it is not empty; the file trace supplies the
 * samples. Distances come from shell::FileHeader, a shared global, so InterpolatePicks reads the
 * header before it places any pick. Both public routines correct the caller's count first and
 * report changed picks through DrawPicks.
 */
#include "pickfiles/PickInterpolation.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "pickfiles/PickState.h"
#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace picks {
namespace {

// Trace number and distance of a pick in the display the window shows.
struct DisplayPlace {
  int32_t trace;
  double distance;
  double time;
};

// With a CMP order the trace and distance become those of the display. A trace the order does not
// contain keeps the pick's own values, because the search leaves its outputs alone.
DisplayPlace DisplayPlaceOf(const LineGraphValueRecord& pick) {
  DisplayPlace place{pick.TraceNumber, pick.Distance, pick.Time};
  if (!PickSets.CMPTraceOrder.empty()) {
    int32_t trace = pick.TraceNumber;
    FindCMPDisplayPosition(trace, place.trace, place.distance);
  }
  return place;
}

// File trace shown at displayed trace `trace`: itself in file order.
int32_t FileTraceOf(int32_t trace) {
  const std::vector<int32_t>& order = PickSets.CMPTraceOrder;
  if (order.empty()) return trace;
  // Entry 0 of the order is not a displayed trace. The result 0 means there is no file trace,
  // which makes InterpolatePicks stop filling.
  return trace >= 1 && static_cast<size_t>(trace) < order.size() ? order[static_cast<size_t>(trace)] : 0;
}

// The time of the secondary picks (distance, time; sorted by distance) at `distance`: linear
// between the nearest on either side, the nearest one's beyond the ends; of several at one
// distance the first stored counts.
double SecondaryTimeAt(const std::vector<std::pair<double, float>>& secondary, double distance) {
  auto firstAt = [&](auto end, double d) {
    return std::lower_bound(secondary.begin(), end, d, [](const auto& s, double x) { return s.first < x; });
  };
  // Needs a non-empty, sorted list, since the code dereferences an entry in every case. With (100,
  // 20) and (200, 40), distance 150 gives 20 + 20 * 50 / 100 = 30, distance 50 gives 20 and
  // distance 250 gives 40.
  const auto right = firstAt(secondary.end(), distance);
  if (right != secondary.end() && right->first == distance) return right->second;
  if (right == secondary.begin()) return right->second;
  // The entry before right may be the last of several at one distance, so a second search steps
  // back to the first of them. With (100, 20), (100, 25), (200, 40) the left time is 20.
  const auto left = firstAt(right, std::prev(right)->first);
  if (right == secondary.end()) return left->second;
  const double dA = distance - left->first;
  const double dB = right->first - distance;
  return left->second + (static_cast<double>(right->second) - left->second) * dA / (dA + dB);
}

}  // namespace

void FindCMPDisplayPosition(int32_t& trace, int32_t& displayTrace, double& distance) {
  const std::vector<int32_t>& order = PickSets.CMPTraceOrder;
  for (size_t j = 1; j < order.size(); ++j) {
    if (order[j] != trace) continue;
    displayTrace = static_cast<int32_t>(j);
    distance = shell::FileHeader.ProfileStart + (displayTrace - 1.0) * shell::FileHeader.TraceIncrement;
    return;
  }
}

void InterpolatePicks(const std::string& dataFileName, int32_t window, int32_t fromIndex, int32_t toIndex,
                      int32_t& count, TotalLineGraphRecord& picks, bool moveLast, int32_t step,
                      const PickDrawer& draw) {
  count = ValidPickCount(count, picks);
  if (toIndex < 1 || toIndex > count || fromIndex > count) return;
  step = std::max(step, 1);
  // Must come before DisplayPlaceOf, which computes CMP distances from ProfileStart and
  // TraceIncrement of this header.
  if (!shell::ReadDataFileHeader(dataFileName)) return;
  const shell::FileHeaderGlobals& header = shell::FileHeader;

  const DisplayPlace to = DisplayPlaceOf(picks.LineGraphValues[static_cast<size_t>(toIndex - 1)]);
  DisplayPlace from{};
  DisplayPlace last = to;
  // The number of traces left out at both ends, because they already carry the two picks. Picks on
  // traces 10 and 14 fill 11..13; picks on 10 and 11 leave nothing to fill, and so does a
  // from-pick on a higher trace than the to-pick.
  int32_t inner = 1;
  if (toIndex == 1 || fromIndex < 1) {
    // One pick: its time over the whole profile, end traces included.
    from = {1, header.ProfileStart, to.time};
    last = {header.NumberOfTraces, header.ProfileStart + (header.NumberOfTraces - 1.0) * header.TraceIncrement,
            to.time};
    inner = 0;
  } else {
    from = DisplayPlaceOf(picks.LineGraphValues[static_cast<size_t>(fromIndex - 1)]);
  }
  const int64_t firstTrace = int64_t{from.trace} + inner;
  const int64_t lastTrace = int64_t{last.trace} - inner;
  if (lastTrace < firstTrace) return;

  platform::RecordFile file;
  if (!shell::OpenTraceFileQuietly(file, dataFileName)) return;
  // Copied before DeletePick takes the entry out of the set; the copy is what gets appended again
  // after the loop.
  const LineGraphValueRecord toPick = picks.LineGraphValues[static_cast<size_t>(toIndex - 1)];
  const bool keepToPickLast = moveLast && inner == 1;
  if (keepToPickLast) DeletePick(count, picks, toIndex);

  // The kept to-pick needs its place in a full set.
  const int32_t limit = keepToPickLast ? MaxPicksPerSet - 1 : MaxPicksPerSet;
  for (int64_t i = firstTrace; i <= lastTrace && count < limit; ++i) {
    // Steps count from trace 0, not from the first pick: step 5 between traces 11 and 19 fills
    // only trace 15.
    if (i % step != 0) continue;
    const int32_t fileTrace = FileTraceOf(static_cast<int32_t>(i));
    if (fileTrace < 1 || fileTrace > header.NumberOfTraces) break;
    // Records are counted from 0, so file trace 1 is record 0.
    shell::SeekRecord64(file, fileTrace - 1);
    if (!shell::ReadTrace(file, shell::Traces.TraceBuffer, header.NumberOfSamples)) break;
    LineGraphValueRecord pick;
    // From trace 10 at time 100 to trace 14 at time 180, trace 12 gets 100 + 2 * 80 / 4 = 140. The
    // divisor 1 covers a profile with a single trace, where both ends are trace 1.
    pick.Time = from.time + static_cast<double>(i - from.trace) * (last.time - from.time) /
                                static_cast<double>(last.trace - from.trace == 0 ? 1 : last.trace - from.trace);
    PlacePickOnTrace(pick, static_cast<int32_t>(i));
    // The distance follows the displayed position i, while TraceNumber below stores the file
    // trace. DisplayPlaceOf relies on that to find the position again.
    pick.Distance = header.ProfileStart + static_cast<double>(i - 1) * header.TraceIncrement;
    pick.Amplitude = shell::Traces.TraceBuffer[static_cast<size_t>(SampleOfTime(pick.Time))];
    pick.Velocity = PickSets.ActPickVelocity;
    pick.Code = PickSets.ActPickCode;
    pick.TraceNumber = fileTrace;
    pick.ProfileNumber = ProfileNumberOfWindow(window);
    AppendPick(count, picks, pick);
    DrawPicks(draw, count, picks, count, count, false);
  }
  // Also reached when the loop broke off early, so the to-pick returns to the set even if a trace
  // could not be read.
  if (keepToPickLast) AppendPick(count, picks, toPick);
  file.Close();
  file.ClearIoResult();
}

void CorrectPicksForSecondaryPicks(int32_t first, int32_t last, int32_t& count, int32_t& secCount,
                                   TotalLineGraphRecord& picks, TotalLineGraphRecord& secPicks, bool redrawAll,
                                   const PickDrawer& draw) {
  count = ValidPickCount(count, picks);
  if (count < 1) return;
  first = std::max(first, 1);
  last = std::min(last, count);
  // A range beyond the end shrinks to the last pick: with 8 picks, 10..12 becomes 8..8.
  if (first > last) first = last;
  if (last < 1) return;

  // The secondary picks by distance; the first stored of equal distances comes first.
  std::vector<std::pair<double, float>> secondary;
  for (int32_t j = 0; j < ValidPickCount(secCount, secPicks); ++j) {
    const LineGraphValueRecord& pick = secPicks.LineGraphValues[static_cast<size_t>(j)];
    secondary.emplace_back(pick.Distance, static_cast<float>(pick.Time));
  }
  std::stable_sort(secondary.begin(), secondary.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  if (!secondary.empty()) {
    for (int32_t i = first; i <= last; ++i) {
      LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i - 1)];
      // The shift is added to the stored time, so a second call with the same secondary picks
      // shifts the picks again.
      pick.Time = pick.Time + static_cast<double>(static_cast<float>(SecondaryTimeAt(secondary, pick.Distance)));
    }
  }
  DrawPicks(draw, count, picks, first, last, redrawAll);
}

}  // namespace picks
