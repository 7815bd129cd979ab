#pragma once
// The operations of the 3D window's pick mode on the actual pick set that depend on the cut
// shown and on the pick code: the reset of a cut or of all cuts, the removal of double picks,
// the test whether a cut holds picks and the take-over of the picks of one cut onto the next.
// Free of widgets: the window hands in the cut shown and the code choice.
#include <cstdint>
#include <functional>

#include "pickfiles/PickRecord.h"
#include "threed/CutGeometry.h"
#include "threed/PickCutGeometry.h"

namespace threed {

// Which picks the code-dependent operations concern: with the restriction ("only act code"
// together with "use code") only the picks of the actual code, else all picks.
struct PickCodeChoice {
  bool OnlyActCode = false;
  int32_t ActualCode = 0;
  bool Concerns(int32_t code) const { return !OnlyActCode || code == ActualCode; }
};

// The cut a pick must lie in: the direction of the cuts, the grid, the smoothing (cuts drawn
// together) and the position across the cut.
struct PickCut {
  CutDirection Direction = CutDirection::XCuts;
  PickGrid Grid;
  int32_t Smoothing = 1;
  double Position = 0;
};

// The pick lies in the cut: its coordinate across the cut is within half the cut's thickness
// (the spacing across times the smoothing) of the cut's position.
bool PickLiesInCut(const PickCut& cut, const picks::LineGraphValueRecord& pick);

// What a reset or a double-pick control looks at: every cut or the actual one, and the view
// shown (a view of cuts: scroll or windows; the cube).
struct PickCutScope {
  bool AllCuts = false;
  bool CutViews = false;
  bool CubeView = false;
};

// Deletes the concerned picks: in a view of cuts those of the actual cut (every cut with
// AllCuts), in the cube only with AllCuts, in any other view none. Later entries move down and
// the array ends with `count` entries. Returns the number deleted.
int32_t ResetPicksOfCut(picks::TotalLineGraphRecord& set, int32_t& count, const PickCodeChoice& codes,
                        const PickCutScope& scope, const PickCut& cut);

// For every concerned pick i of the actual cut (of every cut with AllCuts, and of every cut
// outside a view of cuts), deletes each later pick of the same trace whose time lies within
// `tolerance` of pick i's; with the restriction every later pick of that trace and code,
// whatever its time. The first of each group stays. Returns the number deleted.
int32_t RemoveDoublePicksOfCut(picks::TotalLineGraphRecord& set, int32_t& count, const PickCodeChoice& codes,
                               const PickCutScope& scope, const PickCut& cut, double tolerance);

// A concerned pick lies in the cut.
bool CutHoldsPicks(const picks::TotalLineGraphRecord& set, int32_t count, const PickCodeChoice& codes,
                   const PickCut& cut);

// The take-over onto `target` (the cut now shown) of the concerned picks of the cut one scroll
// step of `cutStep` cuts back: each is appended as a copy with amplitude 0, moved across onto
// the target (its time in slices, its x in x-cuts, else its y); `placeOnTrace` then gives the
// copy its trace number and distance. Returns the count before the take-over: the copies are
// the entries from it on.
int32_t TakeOverPicksOfPreviousCut(picks::TotalLineGraphRecord& set, int32_t& count, const PickCodeChoice& codes,
                                   const PickCut& target, int32_t cutStep,
                                   const std::function<void(picks::LineGraphValueRecord& copy)>& placeOnTrace);

}  // namespace threed
