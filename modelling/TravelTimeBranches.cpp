/*
 * Reduces the picks of one layer to a forward and a reverse branch in a single pass over the set.
 * The loop decides the side of each pick of the requested shots, and one gathering per side keeps
 * just its two ends, so the velocity is that of the straight line between them.
 */
#include "modelling/TravelTimeBranches.h"

#include <cmath>
#include <cstdlib>

#include "modelling/TravelTimeExtents.h"

namespace modelling {

void ShotBranchGathering::Take(const picks::LineGraphValueRecord& entry, int32_t index, float position) {
  branch_.SourceX = entry.SourceX;
  branch_.SourceY = entry.SourceY;
  if (!branch_.Found) {
    branch_.First = index;
    firstPosition_ = position;
    firstTime_ = entry.Time;
  }
  // Overwritten by every pick, so the range can enclose entries of other shots or layers, and a
  // loop over it has to test them again.
  branch_.Last = index;
  lastPosition_ = position;
  lastTime_ = entry.Time;
  branch_.Found = true;
}

ShotBranch ShotBranchGathering::Finished(int32_t count) const {
  ShotBranch branch = branch_;
  if (!branch.Found) {
    branch.First = count + 1;
    branch.Last = 0;
    return branch;
  }
  // Equal times, as with a single pick, keep the velocity 0 and avoid a division by zero.
  // Positions 10 and 50 with times 5 and 25 give 40 / 20 = 2.
  if (lastTime_ != firstTime_) {
    branch.ApparentVelocity = std::abs((lastPosition_ - firstPosition_) / static_cast<float>(lastTime_ - firstTime_));
  }
  return branch;
}

double BranchSideValue(const picks::LineGraphValueRecord& entry) {
  return (static_cast<double>(entry.ReceiverX) + entry.ReceiverY) - (static_cast<double>(entry.SourceX) + entry.SourceY);
}

ShotBranchRanges GetShotBranchRanges(const picks::TotalLineGraphRecord& set, int32_t count, int32_t forwardShot,
                                     int32_t reverseShot, int32_t layer, const TravelTimeWindowState& view) {
  const int32_t n = picks::ValidPickCount(count, set);
  ShotBranchRanges r;
  ShotBranchGathering forward;
  ShotBranchGathering reverse;
  for (int32_t i = 1; i <= n; ++i) {
    const picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i - 1)];
    const int32_t shot = e.ProfileNumber;
    // Stands before the filters, because the maximum covers the other layers and shots too.
    if (shot > r.MaxShotNumber) r.MaxShotNumber = shot;
    if (std::abs(static_cast<int32_t>(e.Code)) != layer) continue;
    if (shot != forwardShot && shot != reverseShot) continue;
    const double side = BranchSideValue(e);
    const float position = EntryLineDistance(e, view);
    // Two separate tests, not an else: when both shot numbers are equal, a pick with side value 0
    // enters both branches.
    if (shot == forwardShot && side >= 0) forward.Take(e, i, position);
    if (shot == reverseShot && side <= 0) reverse.Take(e, i, position);
  }
  r.Forward = forward.Finished(n);
  r.Reverse = reverse.Finished(n);
  return r;
}

}  // namespace modelling
