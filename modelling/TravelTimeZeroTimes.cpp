/*
 * Gives each shot a pick of time 0 at its source by appending copies, then relies on the sort and
 * the removal of repeated positions to put them in place and drop the superfluous ones.
 */
#include "modelling/TravelTimeZeroTimes.h"

#include "modelling/TravelTimeSort.h"

namespace modelling {

void InsertZeroTravelTimes(picks::TotalLineGraphRecord& set, int32_t& count, float shotElevationShift, bool byCode) {
  count = picks::ValidPickCount(count, set);
  set.LineGraphValues.resize(static_cast<std::size_t>(count));
  const int32_t initial = count;
  bool inserted = false;
  int32_t insertedShot = 0;
  for (int32_t j = 0; j < initial; ++j) {
    // The push_back below may move the entries, so this reference is taken anew in each pass and
    // not used after the append.
    picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(j)];
    const bool atSource = static_cast<double>(e.ReceiverX) == e.SourceX && static_cast<double>(e.ReceiverY) == e.SourceY;
    if (atSource) {
      e.Time = 0.0;
      continue;
    }
    if ((j == 0 || !inserted || e.ProfileNumber != insertedShot) && count < picks::MaxPicksPerSet) {
      picks::LineGraphValueRecord zero = e;
      zero.ReceiverX = static_cast<double>(e.SourceX);
      zero.ReceiverY = static_cast<double>(e.SourceY);
      zero.ReceiverZ = static_cast<double>(e.SourceZ) + shotElevationShift;
      zero.Distance = static_cast<double>(zero.ReceiverX);
      zero.Time = 0.0;
      zero.Code = 0;
      insertedShot = e.ProfileNumber;
      inserted = true;
      set.LineGraphValues.push_back(zero);
      ++count;
    }
  }
  // Must come before the removal, which compares a pick only with the one kept before it.
  SortTravelTimePoints(set, count, true, byCode, false);
  RemoveRepeatedPositions(count, set);
}

}  // namespace modelling
