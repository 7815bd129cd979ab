/*
 * Treats one travel-time set as two curves, forward and reverse, told apart by the sign of
 * BranchSideValue, and places their picks on a common line measured from the receiver line's
 * start. Resampling first collects the shot numbers, the start and the range of positions, then
 * asks InterpolateBranchTime for both branches at each step. The check uses the same start and
 * positions to find repeated picks, then scales the times in place. Callers of
 * InterpolateBranchTime must pass a start and shot numbers that belong to the same set.
 */
#include "modelling/TravelTimeForwardReverse.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "modelling/TravelTimeBranches.h"
#include "platform/Prompter.h"

namespace modelling {
namespace {

using Entry = picks::LineGraphValueRecord;

// Starting value of both nearest-pick searches, far above real distances, so that the first pick
// found on either side of the target replaces it.
constexpr double kNoDistance = 1e20;

bool OnBranch(const Entry& e, bool forward, int32_t forwardShot, int32_t reverseShot) {
  const double side = BranchSideValue(e);
  // A side value of 0 has no sign to go by, so the shot number decides. If both branches have the
  // same shot number, such a pick belongs to both.
  if (side == 0) return e.ProfileNumber == (forward ? forwardShot : reverseShot);
  return forward ? side > 0 : side < 0;
}

// Repeated positions and changes of shot number along the entries of one side, in index order.
struct SideFindings {
  int32_t DoublePicks = 0;
  int32_t ShotChanges = 0;
};

// Compares an entry only with the previous one on its side, so the result depends on index order:
// positions 10, 10, 10 count as two double picks, 10, 20, 10 as none. Shot numbers 3, 3, 5, 3
// count as two changes.
void CountSideFindings(const std::vector<Entry>& entries, int32_t count, bool forward, const ReceiverLineStart& start,
                       SideFindings& findings) {
  bool first = true;
  float previousPosition = 0;
  int32_t previousShot = 0;
  for (int32_t i = 0; i < count; ++i) {
    const Entry& e = entries[static_cast<std::size_t>(i)];
    const double side = BranchSideValue(e);
    // Entries of the other side and those with side value 0 are passed over without becoming the
    // previous entry, so they do not break up a run.
    if (forward ? !(side > 0) : !(side < 0)) continue;
    const float position = ForwardReversePosition(e, start);
    if (!first && position == previousPosition) ++findings.DoublePicks;
    if (!first && e.ProfileNumber != previousShot) ++findings.ShotChanges;
    first = false;
    previousPosition = position;
    previousShot = e.ProfileNumber;
  }
}

}  // namespace

// The maxima start at 0 and are replaced only by a larger time, so the first of equal largest
// times keeps its index, and a side whose times are all 0 or negative reports index 0. An entry
// with side value 0 competes on both sides but never supplies a shot number.
ForwardReverseMaxima GetMaxTravelTimesPerSide(const picks::TotalLineGraphRecord& set, int32_t count) {
  ForwardReverseMaxima m;
  const int32_t n = picks::ValidPickCount(count, set);
  for (int32_t i = 1; i <= n; ++i) {
    const Entry& e = set.LineGraphValues[static_cast<std::size_t>(i - 1)];
    const double side = BranchSideValue(e);
    const double time = e.Time;
    if (side >= 0 && time > m.MaxForwardTime) {
      m.MaxForwardTime = time;
      m.MaxForwardIndex = i;
    }
    if (side <= 0 && time > m.MaxReverseTime) {
      m.MaxReverseTime = time;
      m.MaxReverseIndex = i;
    }
    if (side > 0) m.ForwardShotNumber = e.ProfileNumber;
    if (side < 0) m.ReverseShotNumber = e.ProfileNumber;
  }
  return m;
}

ReceiverLineStart GetReceiverLineStart(const picks::TotalLineGraphRecord& set, int32_t count) {
  const int32_t n = picks::ValidPickCount(count, set);
  if (n == 0) return {};
  const std::vector<Entry>& entries = set.LineGraphValues;
  double minX = entries[0].ReceiverX;
  double maxX = minX;
  double minY = entries[0].ReceiverY;
  double maxY = minY;
  std::size_t minXIndex = 0;
  std::size_t minYIndex = 0;
  for (std::size_t i = 1; i < static_cast<std::size_t>(n); ++i) {
    const double x = entries[i].ReceiverX;
    const double y = entries[i].ReceiverY;
    // The strict comparison keeps the first of several receivers at the same smallest coordinate,
    // and its other coordinate becomes part of the start.
    if (x < minX) {
      minX = x;
      minXIndex = i;
    }
    if (y < minY) {
      minY = y;
      minYIndex = i;
    }
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }
  // Equal spreads fall to the x axis. Receivers over x 100..200 and y 0..50 start at the one with
  // x = 100, and Distance is 100.
  if (maxY - minY > maxX - minX) {
    const auto y = static_cast<float>(minY);
    return {static_cast<float>(entries[minYIndex].ReceiverX), y, y};
  }
  const auto x = static_cast<float>(minX);
  return {x, static_cast<float>(entries[minXIndex].ReceiverY), x};
}

// Adds the straight-line distance from the start, not a projection on the axis: with start (100,
// 0) and Distance 100, a receiver at (103, 4) lies at 105. The root is never negative, so no
// position is smaller than start.Distance.
float ForwardReversePosition(const Entry& entry, const ReceiverLineStart& start) {
  const float dx = static_cast<float>(entry.ReceiverX) - start.X;
  const float dy = static_cast<float>(entry.ReceiverY) - start.Y;
  return start.Distance + std::sqrt(dx * dx + dy * dy);
}

void InterpolateBranchTime(const picks::TotalLineGraphRecord& set, int32_t count, float target, double& time,
                           const ReceiverLineStart& start, bool forward, int32_t forwardShot, int32_t reverseShot) {
  const int32_t n = picks::ValidPickCount(count, set);
  const Entry* before = nullptr;  // nearest at or before the target
  const Entry* after = nullptr;   // nearest at or after it
  float beforePosition = 0;
  float afterPosition = 0;
  double beforeDistance = kNoDistance;
  double afterDistance = kNoDistance;
  for (int32_t i = 0; i < n; ++i) {
    const Entry& e = set.LineGraphValues[static_cast<std::size_t>(i)];
    if (!OnBranch(e, forward, forwardShot, reverseShot)) continue;
    const float position = ForwardReversePosition(e, start);
    const double behind = static_cast<double>(target) - position;
    // Accepting equal distances lets the last of several picks at one position win, here and in
    // the test for the other side.
    if (behind >= 0 && behind <= beforeDistance) {
      beforeDistance = behind;
      before = &e;
      beforePosition = position;
    }
    // A pick exactly at the target has distance 0 and passes both tests, so before and after
    // become the same entry and its time is taken without interpolation.
    if (-behind >= 0 && -behind <= afterDistance) {
      afterDistance = -behind;
      after = &e;
      afterPosition = position;
    }
  }
  if (before != nullptr && (after == nullptr || after == before)) {
    time = before->Time;
  } else if (before == nullptr && after != nullptr) {
    time = after->Time;
  } else if (before != nullptr && beforePosition != afterPosition) {
    // Picks at 10 and 20 with times 20 and 30 give, at target 12.5, the fraction 0.25 and the time
    // 22.5. The condition above keeps the divisor from being 0.
    const double fraction = (target - beforePosition) / std::abs(beforePosition - afterPosition);
    time = static_cast<double>(before->Time) + fraction * (static_cast<double>(after->Time) - before->Time);
  }
}

void ResampleTravelTimesEquidistant(picks::TotalLineGraphRecord& set, picks::TotalLineGraphRecord& work,
                                    int32_t& count, float step) {
  const int32_t n = picks::ValidPickCount(count, set);
  if (n == 0 || !(step > 0)) return;
  const ForwardReverseMaxima maxima = GetMaxTravelTimesPerSide(set, n);
  const ReceiverLineStart start = GetReceiverLineStart(set, n);
  float p0 = ForwardReversePosition(set.LineGraphValues[0], start);
  float p1 = p0;
  for (int32_t i = 1; i < n; ++i) {
    const float position = ForwardReversePosition(set.LineGraphValues[static_cast<std::size_t>(i)], start);
    p0 = std::min(p0, position);
    p1 = std::max(p1, position);
  }
  // Rounding to the nearest step means that the last sample need not fall on p1. With step 10, a
  // range of 92 gives 9 steps and ends 2 short of it; a range of 98 gives 10 and ends 2 beyond,
  // where each branch repeats the time of its last pick.
  const double steps = std::nearbyint(static_cast<double>((p1 - p0) / step));
  // Two entries are stored per position, hence half the limit. The negated form also returns when
  // steps is not a number.
  if (!(steps < picks::MaxPicksPerSet / 2)) return;
  const auto positions = static_cast<int32_t>(steps) + 1;
  // The samples go into the scratch set because every interpolation still reads the original
  // picks; set is replaced only after the last one.
  work.LineGraphValues.assign(2 * static_cast<std::size_t>(positions), Entry{});
  for (int32_t j = 0; j < positions; ++j) {
    // Computed from j rather than by adding step repeatedly, so rounding errors do not build up
    // along the line.
    const float position = p0 + static_cast<float>(j) * step;
    for (const bool forward : {true, false}) {
      Entry& e = work.LineGraphValues[static_cast<std::size_t>(forward ? j : positions + j)];
      e.ReceiverX = position;
      e.SourceX = forward ? 1.0 : -1.0;
      // Stays 0 for a branch without picks, since InterpolateBranchTime then leaves it alone.
      double time = 0;
      InterpolateBranchTime(set, n, position, time, start, forward, maxima.ForwardShotNumber, maxima.ReverseShotNumber);
      e.Time = time;
    }
  }
  set.LineGraphValues = std::move(work.LineGraphValues);
  count = 2 * positions;
  work.LineGraphValues = {};
}

void CheckForwardReverseTravelTimes(picks::TotalLineGraphRecord& set, int32_t count, const std::string& distanceUnit,
                                    float subTimeUnitFactor) {
  const int32_t n = picks::ValidPickCount(count, set);
  const ForwardReverseMaxima maxima = GetMaxTravelTimesPerSide(set, n);
  // A side without any picks also reports 0, so this warns of a missing branch as well as of a
  // shot numbered 0. The warnings stop nothing: the times are still scaled below.
  if (maxima.ForwardShotNumber == 0 || maxima.ReverseShotNumber == 0) {
    platform::ShowWarning("forward or reverse shot number = 0");
  }
  if (distanceUnit != "METER" && distanceUnit != "FOOT") {
    platform::ShowWarning("distance dimension must be either METER or FOOT");
  }
  const ReceiverLineStart start = GetReceiverLineStart(set, n);
  std::vector<Entry>& entries = set.LineGraphValues;
  SideFindings findings;
  CountSideFindings(entries, n, true, start, findings);
  CountSideFindings(entries, n, false, start, findings);
  for (int32_t i = 0; i < n; ++i) {
    Entry& e = entries[static_cast<std::size_t>(i)];
    // Applied on every call, so a set must be passed only once per conversion: with 0.001, a time
    // of 25000 becomes 25, and a second call would make it 0.025.
    e.Time = static_cast<double>(e.Time) * subTimeUnitFactor;
  }
  if (findings.DoublePicks > 0) platform::ShowWarning(std::to_string(findings.DoublePicks) + " double picks found");
  if (findings.ShotChanges > 0) {
    platform::ShowWarning(std::to_string(findings.ShotChanges) + " different forward and reverse shotnumbers found");
  }
}

}  // namespace modelling
