#pragma once
// The combination of forward and reverse travel-time curves of one refractor: from the picks of
// the layer the total forward curve of the forward shot and the total reverse curve of the
// reverse shot between the two shot positions, picks of other shots shifted in time to continue
// them (phantoming) and both curves extrapolated to the opposite shot; the finishing of a curve
// gathered by hand and the balancing of the two curves' maximum times. The travel-time window's
// combine panel calls them; they never change the travel times they read.
#include <cstdint>

#include "modelling/ModellingState.h"
#include "modelling/TravelTimeBranchTable.h"
#include "pickfiles/PickRecord.h"

namespace modelling {

// The smallest non-zero shot number among the forward picks (side value >= 0) of the layer and
// the largest shot number among its reverse picks (side value <= 0); 0 when there is none.
struct CombineShotNumberLimits {
  int32_t Min = 0;
  int32_t Max = 0;
  bool ForwardFound = false;  // the layer has forward picks
  bool ReverseFound = false;  // and reverse picks
};
CombineShotNumberLimits GetCombineShotNumberLimits(const picks::TotalLineGraphRecord& set, int32_t count, int32_t layer);

enum class CombinationOutcome {
  Combined,             // the combined set was rebuilt
  ShotNumberCorrected,  // a shot number had no picks on its side: corrected, combined set unchanged
  NothingFound,         // a message said why; the combined set is empty or unchanged
};

// Rebuilds `combined` from the picks of window.ActLayerNumber in entries 1..count of
// `travelTimes` between the sources of window.ForwardShotNumber and window.ReverseShotNumber,
// positions along the receiver line of `window`. With adjust (the automatic combination) the
// picks of neighbouring shots are shifted to continue the branches of the two shots and take
// their source and number, and both curves are extrapolated to the opposite shot; without
// ("get all") the picks are gathered unchanged. The result is sorted (shots not renumbered,
// byCode as the travel times' sort). When a shot has no picks of the layer on its side the
// shot-number limits go to MinShotNumber and MaxShotNumber and the shot number is replaced by
// the smallest forward or the largest reverse one, with its message. `branches` says where the
// shots' branches lie in `travelTimes`.
CombinationOutcome GenerateCombinedCurve(bool adjust, const ShotBranchSource& branches,
                                         const picks::TotalLineGraphRecord& travelTimes, int32_t count,
                                         picks::TotalLineGraphRecord& combined, int32_t& combinedCount,
                                         TravelTimeWindowState& window, bool byCode);
// The same with the branches of all shots gathered in one pass over `travelTimes`.
CombinationOutcome GenerateCombinedCurve(bool adjust, const picks::TotalLineGraphRecord& travelTimes, int32_t count,
                                         picks::TotalLineGraphRecord& combined, int32_t& combinedCount,
                                         TravelTimeWindowState& window, bool byCode);

// Finishes a combined set gathered or moved by hand: picks of other shots relabelled by side to
// the forward or reverse shot, repeated picks at one receiver and source smoothed to one time
// (the middle time of the group with medianFit, else their mean), both branches extrapolated to
// the two shot positions and the set sorted. Without forward or without reverse picks "no
// forward and/or reverse traveltimes found" and the set stays as it was (false).
bool CompleteManualCombination(picks::TotalLineGraphRecord& combined, int32_t& combinedCount,
                               const TravelTimeWindowState& window, bool medianFit, bool byCode);

// Shifts the combined curve so that the largest forward and reverse times meet half way: half
// their difference is added to the forward picks of the forward shot and taken from every other
// reverse pick. The set is sorted first; without a forward or a reverse branch only that.
void BalanceCombinedCurve(picks::TotalLineGraphRecord& combined, int32_t& combinedCount,
                          const TravelTimeWindowState& window, bool byCode);

}  // namespace modelling
