#pragma once
// The pick a mouse click in the travel-time plot means: the selectable entry nearest to the
// cursor, measured in plot pixels.
#include <cstdint>

#include "modelling/ModellingState.h"
#include "pickfiles/PickRecord.h"

namespace modelling {

// Which entries a search may find; the boxes of the assign panel and the mode of the window.
struct TravelTimeSelection {
  bool AllPicks = false;           // every entry; the side, assigned and shot rules are off
  bool ForwardTimes = true;        // "forward": picks with the receiver at larger x + y than the shot
  bool ReverseTimes = true;        // "reverse"
  bool KeepAssignedPicks = false;  // "keep assigned picks": with Set, picks of other layers are refused
  bool Set = true;                 // the set/remove group is on "set"
  bool KeepLastShot = false;       // "keep last shot": only picks of LastAssignedShot
  int32_t LastAssignedShot = 0;
  int32_t ActLayerNumber = 0;
  int32_t HighlightedShot = 0;     // > 0: only picks of this shot, also with AllPicks
  // An entry as near as the best so far wins when its shot number differs from ActLayerNumber.
  bool TieBreak = false;
  bool ReduceTimes = false;        // the plot shows reduced times
};

// Side of an entry relative to its shot, in single precision: -1 forward, +1 reverse, 0 at the
// shot.
int32_t ShotSide(const picks::LineGraphValueRecord& entry);

// Index (1-based, 0 for none) of the selectable entry of entries 1..count nearest to
// (distance, time) in pixels of `view`: the entry's line distance and its (reduced) time
// against the cursor, over DistancePerPixel and TimePerPixel.
int32_t FindNearestTravelTimeEntry(const picks::TotalLineGraphRecord& set, int32_t count, float distance, float time,
                                   const TravelTimeWindowState& view, const TravelTimeSelection& selection);

}  // namespace modelling
