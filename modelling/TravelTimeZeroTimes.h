#pragma once
// Zero travel times at the shots: each shot gets a pick of time 0 at its source, so that its
// curves start at the shot.
#include <cstdint>

#include "pickfiles/PickRecord.h"

namespace modelling {

// For each entry 1..count (as the set stood at the call): a pick at its own source gets time 0;
// otherwise, for the first entry and for each entry whose shot number differs from the shot of
// the last inserted pick, a copy is appended at its source (receiver := source, ReceiverZ raised
// by shotElevationShift, Distance := the new ReceiverX, time 0, code 0) while the set holds
// fewer than MaxPicksPerSet picks. Then the set is sorted with new shot numbers (by code with
// byCode) and repeated positions are removed, so a copy of a pick that already stood at its
// shot goes again.
void InsertZeroTravelTimes(picks::TotalLineGraphRecord& set, int32_t& count, float shotElevationShift, bool byCode);

}  // namespace modelling
