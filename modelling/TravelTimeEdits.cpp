/*
 * Edits a pick set in place, either by entry range, by shot number or as a whole. The code and
 * time edits and the lateral correction go through a bounded view of the valid entries, so a count
 * larger than the set cannot run past its end. The two deletions work on the vector itself,
 * because they change its size, and hand the new count back to the caller.
 */
#include "modelling/TravelTimeEdits.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace modelling {
namespace {

// The entries 1..count that are there.
std::span<picks::LineGraphValueRecord> TravelTimeEntries(picks::TotalLineGraphRecord& set, int32_t count) {
  // The span points into the vector, so it must not be used after entries are added or erased.
  return {set.LineGraphValues.data(), static_cast<std::size_t>(picks::ValidPickCount(count, set))};
}

}  // namespace

void AssignCodeRange(picks::TotalLineGraphRecord& set, int32_t count, int32_t first, int32_t last, int32_t value,
                     bool keepAssigned) {
  const auto entries = TravelTimeEntries(set, count);
  // Swapped ends are put in order before clamping: first 7, last 3 in a set of 5 covers entries 3
  // to 5. A range wholly outside gives a > b and changes nothing.
  const int32_t a = std::max(1, std::min(first, last));
  const int32_t b = std::min(static_cast<int32_t>(entries.size()), std::max(first, last));
  for (int32_t i = a; i <= b; ++i) {
    picks::LineGraphValueRecord& e = entries[static_cast<std::size_t>(i - 1)];
    if (!(keepAssigned && e.Code != 0)) e.Code = value;
  }
}

void SetShotCodes(picks::TotalLineGraphRecord& set, int32_t count, int32_t shot, int32_t value) {
  for (picks::LineGraphValueRecord& e : TravelTimeEntries(set, count)) {
    if (e.ProfileNumber == shot) e.Code = value;
  }
}

void ReplaceCode(picks::TotalLineGraphRecord& set, int32_t count, int32_t from, int32_t to) {
  for (picks::LineGraphValueRecord& e : TravelTimeEntries(set, count)) {
    if (e.Code == from) e.Code = to;
  }
}

void ResetCodes(picks::TotalLineGraphRecord& set, int32_t count) {
  for (picks::LineGraphValueRecord& e : TravelTimeEntries(set, count)) e.Code = 0;
}

void ShiftTimes(picks::TotalLineGraphRecord& set, int32_t count, int32_t first, int32_t last, double shift) {
  const auto entries = TravelTimeEntries(set, count);
  // Unlike AssignCodeRange the ends are not swapped, so first > last shifts nothing.
  const int32_t a = std::max(1, first);
  const int32_t b = std::min(static_cast<int32_t>(entries.size()), last);
  for (int32_t i = a; i <= b; ++i) {
    picks::LineGraphValueRecord& e = entries[static_cast<std::size_t>(i - 1)];
    e.Time = e.Time + shift;
  }
}

void ShiftShotTimes(picks::TotalLineGraphRecord& set, int32_t count, int32_t firstShot, int32_t lastShot,
                    double shift) {
  for (picks::LineGraphValueRecord& e : TravelTimeEntries(set, count)) {
    const int32_t shot = e.ProfileNumber;
    if (shot >= firstShot && shot <= lastShot) e.Time = e.Time + shift;
  }
}

void DeleteTravelTime(picks::TotalLineGraphRecord& set, int32_t& count, int32_t index) {
  // The count is brought to its valid value even when the index is then rejected.
  count = picks::ValidPickCount(count, set);
  if (index < 1 || index > count) return;
  set.LineGraphValues.erase(set.LineGraphValues.begin() + (index - 1));
  --count;
}

void DeleteTravelTimeShot(picks::TotalLineGraphRecord& set, int32_t& count, int32_t shot) {
  count = picks::ValidPickCount(count, set);
  // Only the first count entries are searched; entries stored behind them survive and move up with
  // the erase.
  const auto end = set.LineGraphValues.begin() + count;
  const auto kept = std::remove_if(set.LineGraphValues.begin(), end,
                                   [shot](const picks::LineGraphValueRecord& e) { return e.ProfileNumber == shot; });
  // Taken before the erase, which invalidates both iterators.
  const auto removed = static_cast<int32_t>(end - kept);
  set.LineGraphValues.erase(kept, end);
  count -= removed;
}

void CorrectLateralOffset(picks::TotalLineGraphRecord& set, int32_t count) {
  for (picks::LineGraphValueRecord& e : TravelTimeEntries(set, count)) {
    const double dx = e.ReceiverX - e.SourceX;
    const double dy = e.ReceiverY - e.SourceY;
    const double d = std::sqrt(dx * dx + dy * dy);
    // With source (10, 4) and receiver (7, 8), dx is -3 and d is 5, so the receiver goes to x = 5.
    // A dx of 0 counts as positive.
    e.ReceiverX = dx >= 0 ? e.SourceX + d : e.SourceX - d;
    e.ReceiverY = 0.0;
    e.SourceY = 0.0;
  }
}

}  // namespace modelling
