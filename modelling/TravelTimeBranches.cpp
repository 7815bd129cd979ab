#include "modelling/TravelTimeBranches.h"

#include <cmath>
#include <cstdlib>

#include "modelling/TravelTimeExtents.h"

namespace modelling {
namespace {

// Position and time of the first and last pick of a branch while the set is walked.
struct ShotBranchEnds {
  float FirstPosition = 0;
  float LastPosition = 0;
  double FirstTime = 0;
  double LastTime = 0;
};

void TakeIntoShotBranch(const picks::LineGraphValueRecord& e, int32_t index, float position, ShotBranch& branch,
                    ShotBranchEnds& ends) {
  branch.SourceX = e.SourceX;
  branch.SourceY = e.SourceY;
  if (!branch.Found) {
    branch.First = index;
    ends.FirstPosition = position;
    ends.FirstTime = e.Time;
  }
  branch.Last = index;
  ends.LastPosition = position;
  ends.LastTime = e.Time;
  branch.Found = true;
}

float ShotBranchVelocity(const ShotBranch& branch, const ShotBranchEnds& ends) {
  if (!branch.Found || ends.LastTime == ends.FirstTime) return 0;
  return std::abs((ends.LastPosition - ends.FirstPosition) / static_cast<float>(ends.LastTime - ends.FirstTime));
}

}  // namespace

double BranchSideValue(const picks::LineGraphValueRecord& entry) {
  return (static_cast<double>(entry.ReceiverX) + entry.ReceiverY) - (static_cast<double>(entry.SourceX) + entry.SourceY);
}

ShotBranchRanges GetShotBranchRanges(const picks::TotalLineGraphRecord& set, int32_t count, int32_t forwardShot,
                                     int32_t reverseShot, int32_t layer, const TravelTimeWindowState& view) {
  const int32_t n = picks::ValidPickCount(count, set);
  ShotBranchRanges r;
  r.Forward.First = r.Reverse.First = n + 1;
  ShotBranchEnds forward;
  ShotBranchEnds reverse;
  for (int32_t i = 1; i <= n; ++i) {
    const picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i - 1)];
    const int32_t shot = e.ProfileNumber;
    if (shot > r.MaxShotNumber) r.MaxShotNumber = shot;
    if (std::abs(static_cast<int32_t>(e.Code)) != layer) continue;
    const double side = BranchSideValue(e);
    if (shot != forwardShot && shot != reverseShot) continue;
    const float position = EntryLineDistance(e, view);
    if (shot == forwardShot && side >= 0) TakeIntoShotBranch(e, i, position, r.Forward, forward);
    if (shot == reverseShot && side <= 0) TakeIntoShotBranch(e, i, position, r.Reverse, reverse);
  }
  r.Forward.ApparentVelocity = ShotBranchVelocity(r.Forward, forward);
  r.Reverse.ApparentVelocity = ShotBranchVelocity(r.Reverse, reverse);
  return r;
}

}  // namespace modelling
