#pragma once
// Where travel times lie in the travel-time plot: the distance of a receiver along the receiver
// line, the reduced time, and the distance and time ranges of a set.
#include <cstdint>

#include "modelling/ModellingState.h"
#include "pickfiles/PickRecord.h"

namespace modelling {

// Distance of the entry's receiver along the receiver line of `view`: DistanceOrigin + the
// distance from (ReceiverLineStartX, ReceiverLineStartY), in single precision.
float EntryLineDistance(const picks::LineGraphValueRecord& entry, const TravelTimeWindowState& view);
// The same for any point (x, y), such as a source.
float PointLineDistance(double x, double y, const TravelTimeWindowState& view);

// The entry's time, less |horizontal source-receiver distance / reductionVelocity| when
// reduce is on and the velocity is not 0.
float ReducedTravelTime(const picks::LineGraphValueRecord& entry, bool reduce, float reductionVelocity);

// The receiver line and the ranges of entries 1..count into `view`. With reset the extremes
// start from the first entry; without, the current receiver extremes and visible time range
// are extended. The time range always includes 0; the line runs along the receivers' larger
// spread (y when the y spread is larger, with ReceiverLineStartX the x of the receiver of
// smallest y, and the other way round); a range of width 0 counts as 1; 1 % of the width is
// added on both sides of the distance range, and with reset of the time range. The whole ranges
// become the visible ones.
void ComputeTravelTimeRanges(const picks::TotalLineGraphRecord& set, int32_t count, bool reset, bool reduce,
                             TravelTimeWindowState& view);

}  // namespace modelling
