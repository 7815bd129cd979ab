#pragma once
// Edits of the travel-time window on its picks: layer codes written over a range, a shot or the
// whole set, times moved, picks and shots deleted. Indices are 1-based as in the window.
#include <cstdint>

#include "pickfiles/PickRecord.h"

namespace modelling {

// Code := value for entries first..last (in either order, first at least 1, last at most
// count); with keepAssigned an entry that already has a Code other than 0 keeps it.
void AssignCodeRange(picks::TotalLineGraphRecord& set, int32_t count, int32_t first, int32_t last, int32_t value,
                     bool keepAssigned);

// Code := value for every entry of the shot.
void SetShotCodes(picks::TotalLineGraphRecord& set, int32_t count, int32_t shot, int32_t value);

// Code := to for every entry whose Code is from (from 0: the unassigned ones).
void ReplaceCode(picks::TotalLineGraphRecord& set, int32_t count, int32_t from, int32_t to);

// Code := 0 for every entry.
void ResetCodes(picks::TotalLineGraphRecord& set, int32_t count);

// Time += shift for entries first..last (first <= last, clamped to 1..count).
void ShiftTimes(picks::TotalLineGraphRecord& set, int32_t count, int32_t first, int32_t last, double shift);

// Time += shift for every entry whose shot number lies in firstShot..lastShot.
void ShiftShotTimes(picks::TotalLineGraphRecord& set, int32_t count, int32_t firstShot, int32_t lastShot,
                    double shift);

// Deletes entry `index`; the following entries move up and count drops by one.
void DeleteTravelTime(picks::TotalLineGraphRecord& set, int32_t& count, int32_t index);

// Deletes every entry of the shot in one pass, keeping the order of the others.
void DeleteTravelTimeShot(picks::TotalLineGraphRecord& set, int32_t& count, int32_t shot);

// The lateral-offset correction: every receiver moved onto the x axis through its source at its
// true offset (ReceiverX := SourceX +- the horizontal offset, the sign of ReceiverX - SourceX),
// ReceiverY and SourceY := 0.
void CorrectLateralOffset(picks::TotalLineGraphRecord& set, int32_t count);

}  // namespace modelling
