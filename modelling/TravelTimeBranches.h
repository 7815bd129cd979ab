#pragma once
// The branches of a shot in a travel-time set: where the forward picks (receivers at larger
// x + y than the source) and the reverse picks of one layer lie in the set, the shot's source
// and the apparent velocity along each branch. The combination of forward and reverse curves
// and the moving of combined picks with the mouse work on them.
#include <cstdint>

#include "modelling/ModellingState.h"
#include "pickfiles/PickRecord.h"

namespace modelling {

// One branch: the 1-based index range of its picks (First = count + 1 and Last = 0 when it has
// none), the source of its last pick and the apparent velocity |(position(Last) -
// position(First)) / (Time(Last) - Time(First))| in distance units per time unit (0 without
// picks or when the two times are equal).
struct ShotBranch {
  double SourceX = 0;
  double SourceY = 0;
  int32_t First = 0;
  int32_t Last = 0;
  float ApparentVelocity = 0;
  bool Found = false;
};

struct ShotBranchRanges {
  ShotBranch Forward;         // forward picks of the forward shot
  ShotBranch Reverse;         // reverse picks of the reverse shot
  int32_t MaxShotNumber = 0;  // largest shot number of all entries (any side, any layer)
};

// A branch gathered pick by pick in index order.
class ShotBranchGathering {
 public:
  void Take(const picks::LineGraphValueRecord& entry, int32_t index, float position);
  // The branch of a set of `count` entries.
  ShotBranch Finished(int32_t count) const;

 private:
  ShotBranch branch_;
  float firstPosition_ = 0;
  float lastPosition_ = 0;
  double firstTime_ = 0;
  double lastTime_ = 0;
};

// Side value of an entry: (ReceiverX + ReceiverY) - (SourceX + SourceY); a forward pick has a
// value >= 0, a reverse pick <= 0 (0 is both).
double BranchSideValue(const picks::LineGraphValueRecord& entry);

// The branches of entries 1..count whose |Code| is `layer`: the forward picks of `forwardShot`
// and the reverse picks of `reverseShot`. Positions are the receivers' distances along the
// receiver line of `view`.
ShotBranchRanges GetShotBranchRanges(const picks::TotalLineGraphRecord& set, int32_t count, int32_t forwardShot,
                                     int32_t reverseShot, int32_t layer, const TravelTimeWindowState& view);

}  // namespace modelling
