/*
 * Empties, saves and restores the travel times in the shared TravelTimeData. The undo copy is
 * itself one of the sets there, so clearing the sets also discards the snapshot.
 */
#include "modelling/TravelTimeSets.h"

#include "modelling/ModellingState.h"

namespace modelling {

void ClearTravelTimeSets() {
  TravelTimeSetState& d = TravelTimeData;
  for (int32_t i = 0; i < static_cast<int32_t>(d.TravelTimeSets.size()); ++i) {
    d.TravelTimeSetCounts[static_cast<std::size_t>(i)] = 0;
    d.TravelTimeSets[static_cast<std::size_t>(i)].LineGraphValues = {};
  }
  d.CombinedTravelTimeCount = 0;
  d.CombinedTravelTimes.LineGraphValues = {};
}

void TakeTravelTimeSnapshot() {
  TravelTimeSetState& d = TravelTimeData;
  // The copy below ends at begin() + count, so a count above the entries held would read past the
  // vector.
  const int32_t count = picks::ValidPickCount(d.TravelTimeCount(), d.TravelTimes());
  picks::TotalLineGraphRecord& undo = d.TravelTimeSets[UndoTravelTimesSet];
  undo.LineGraphValues.assign(d.TravelTimes().LineGraphValues.begin(), d.TravelTimes().LineGraphValues.begin() + count);
  d.TravelTimeSetCounts[UndoTravelTimesSet] = count;
}

void RestoreTravelTimeSnapshot() {
  TravelTimeSetState& d = TravelTimeData;
  const picks::TotalLineGraphRecord& undo = d.TravelTimeSets[UndoTravelTimesSet];
  const int32_t count = picks::ValidPickCount(d.TravelTimeSetCounts[UndoTravelTimesSet], undo);
  // Only entries and count come back; the LineGraphHeader of the travel times stays as it is.
  d.TravelTimes().LineGraphValues.assign(undo.LineGraphValues.begin(), undo.LineGraphValues.begin() + count);
  d.TravelTimeCount() = count;
}

}  // namespace modelling
