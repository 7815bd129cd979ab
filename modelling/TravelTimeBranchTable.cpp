/*
 * Sorts the picks of one layer by shot and direction once, so that later queries need no pass over
 * the picks. The constructor gathers entries into two maps, finishes each gathering into a
 * ShotBranch and derives the sorted shot lists; the other methods only read these. Positions are
 * computed with the view given at construction, so a changed view or pick set needs a new table.
 */
#include "modelling/TravelTimeBranchTable.h"

#include <algorithm>
#include <cstdlib>

#include "modelling/TravelTimeExtents.h"

namespace modelling {
namespace {

std::vector<int32_t> SortedShotNumbers(const std::unordered_map<int32_t, ShotBranch>& branches) {
  std::vector<int32_t> shots;
  shots.reserve(branches.size());
  for (const auto& [shot, branch] : branches) shots.push_back(shot);
  // The map has no order, and the binary searches of NextShotWithBranch need ascending numbers.
  std::sort(shots.begin(), shots.end());
  return shots;
}

}  // namespace

ShotBranchTable::ShotBranchTable(const picks::TotalLineGraphRecord& set, int32_t count, int32_t layer,
                                 const TravelTimeWindowState& view)
    : count_(picks::ValidPickCount(count, set)) {
  std::unordered_map<int32_t, ShotBranchGathering> forward;
  std::unordered_map<int32_t, ShotBranchGathering> reverse;
  for (int32_t i = 1; i <= count_; ++i) {
    const picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i - 1)];
    const int32_t shot = e.ProfileNumber;
    // Stands before the layer test, so picks of other layers count towards the highest shot number
    // too.
    maxShotNumber_ = std::max(maxShotNumber_, shot);
    // The sign of the code is ignored: layer 2 takes codes 2 and -2.
    if (std::abs(static_cast<int32_t>(e.Code)) != layer) continue;
    const double side = BranchSideValue(e);
    const float position = EntryLineDistance(e, view);
    // A side value of 0 enters both directions. The entry number passed on is 1-based.
    if (side >= 0) forward[shot].Take(e, i, position);
    if (side <= 0) reverse[shot].Take(e, i, position);
  }
  for (const auto& [shot, gathering] : forward) forward_.emplace(shot, gathering.Finished(count_));
  for (const auto& [shot, gathering] : reverse) reverse_.emplace(shot, gathering.Finished(count_));
  forwardShots_ = SortedShotNumbers(forward_);
  reverseShots_ = SortedShotNumbers(reverse_);
}

ShotBranch ShotBranchTable::BranchOf(const std::unordered_map<int32_t, ShotBranch>& branches, int32_t shot) const {
  const auto found = branches.find(shot);
  if (found != branches.end()) return found->second;
  // A shot without picks yields a finished empty gathering, so callers get a branch in either
  // case.
  return ShotBranchGathering().Finished(count_);
}

ShotBranchRanges ShotBranchTable::Ranges(int32_t forwardShot, int32_t reverseShot) const {
  ShotBranchRanges r;
  r.Forward = BranchOf(forward_, forwardShot);
  r.Reverse = BranchOf(reverse_, reverseShot);
  r.MaxShotNumber = maxShotNumber_;
  return r;
}

std::optional<int32_t> ShotBranchTable::NextShotWithBranch(int32_t shot, int32_t direction, bool forward) const {
  const std::vector<int32_t>& shots = forward ? forwardShots_ : reverseShots_;
  if (direction < 0) {
    // The starting shot need not be in the list: with shots 2, 5, 9 going down from 5 gives 2 and
    // from 6 gives 5.
    const auto below = std::lower_bound(shots.begin(), shots.end(), shot);
    // The begin test must come first, as there is no element before it to read. Shot numbers below
    // 1 end the search.
    if (below == shots.begin() || *std::prev(below) < 1) return std::nullopt;
    return *std::prev(below);
  }
  // Any direction of 0 or more searches upwards; with 2, 5, 9 shot 5 leads to 9, and 9 to no
  // result.
  const auto above = std::upper_bound(shots.begin(), shots.end(), shot);
  if (above == shots.end()) return std::nullopt;
  return *above;
}

}  // namespace modelling
