#pragma once
// The branches of every shot of a travel-time set for the combination of forward and reverse
// curves, which walks from shot to shot: the table gathers them in one pass over the set.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "modelling/ModellingState.h"
#include "modelling/TravelTimeBranches.h"
#include "pickfiles/PickRecord.h"

namespace modelling {

// Where the combination finds the branches of the shots of one layer.
class ShotBranchSource {
 public:
  virtual ~ShotBranchSource() = default;
  // The branches as GetShotBranchRanges gives them for the two shot numbers.
  virtual ShotBranchRanges Ranges(int32_t forwardShot, int32_t reverseShot) const = 0;
  // The nearest shot number after `shot` in `direction` (-1 or +1), down to 1 or up to the
  // largest shot number of the set, whose forward branch (forward true) or reverse branch has
  // picks of the layer; none when there is none.
  virtual std::optional<int32_t> NextShotWithBranch(int32_t shot, int32_t direction, bool forward) const = 0;
};

// The branches of all shots of entries 1..count whose |Code| is `layer`, from one pass.
class ShotBranchTable final : public ShotBranchSource {
 public:
  ShotBranchTable(const picks::TotalLineGraphRecord& set, int32_t count, int32_t layer,
                  const TravelTimeWindowState& view);

  ShotBranchRanges Ranges(int32_t forwardShot, int32_t reverseShot) const override;
  std::optional<int32_t> NextShotWithBranch(int32_t shot, int32_t direction, bool forward) const override;

 private:
  ShotBranch BranchOf(const std::unordered_map<int32_t, ShotBranch>& branches, int32_t shot) const;

  int32_t count_ = 0;
  int32_t maxShotNumber_ = 0;
  std::unordered_map<int32_t, ShotBranch> forward_;
  std::unordered_map<int32_t, ShotBranch> reverse_;
  std::vector<int32_t> forwardShots_;  // ascending shot numbers with a branch of that side
  std::vector<int32_t> reverseShots_;
};

}  // namespace modelling
