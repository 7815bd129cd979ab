#pragma once
// The canonical order of a travel-time set: picks ordered by source (shots), within a shot by
// code (optionally) and receiver, shots numbered 1, 2, ... in that order and repeated picks
// removed. The travel-time window sorts after every change; the modelling window's ray start
// relies on the same order and numbering.
#include <cstdint>

#include "pickfiles/PickRecord.h"

namespace modelling {

// Two sources belong to one shot when |dx| + |dy| is at most this tolerance, which grows with
// the mean distance m of the sources from the origin: 0.1 from 10000 on, 0.01 from 1000, 0.001
// from 100, else 0.000001.
double ShotTolerance(double meanSourceDistance);

// Sorts entries 1..count of `set` in place: by source (second coordinate y, or z with useZ,
// then x); with byCode each shot by Code; each shot (and code) by ReceiverX + receiver second
// coordinate. Then a pick whose receiver and time agree within 1e-10 with the previous kept
// pick of its shot is deleted (count drops), and with renumber the shots get ProfileNumber
// 1, 2, ... . The order of equal keys is that of plain exchange passes over the whole set
// (for b < l, entry l exchanged with entry b when its key is smaller), which the result equals
// exactly in time n log n for shots of usual size, without making the exchanges. A count below 1
// leaves the set alone.
void SortTravelTimePoints(picks::TotalLineGraphRecord& set, int32_t& count, bool renumber, bool byCode, bool useZ);

// Deletes every entry whose SourceX, SourceY, ReceiverX and ReceiverY equal exactly those of the
// entry kept before it.
void RemoveRepeatedPositions(int32_t& count, picks::TotalLineGraphRecord& set);

}  // namespace modelling
