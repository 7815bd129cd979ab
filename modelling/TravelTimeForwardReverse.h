#pragma once
// Operations on a travel-time set of one forward and one reverse branch, such as a combined
// curve saved by the travel-time window: the largest time of each side, the start of the
// receiver line, the time of a branch at any position, the resampling of both branches at equal
// steps and the check of the set with its conversion to whole time units. The modelling
// window's wavefront inversion calls them after loading such a set; they keep no state.
#include <cstdint>
#include <string>

#include "pickfiles/PickRecord.h"

namespace modelling {

// The largest time of the forward picks (side value >= 0) and of the reverse picks (<= 0), the
// entries (1-based) that hold them, and the shot numbers of the last entry with side value > 0
// and of the last with side value < 0; all 0 when there is none.
struct ForwardReverseMaxima {
  double MaxForwardTime = 0;
  double MaxReverseTime = 0;
  int32_t MaxForwardIndex = 0;
  int32_t MaxReverseIndex = 0;
  int32_t ForwardShotNumber = 0;
  int32_t ReverseShotNumber = 0;
};
ForwardReverseMaxima GetMaxTravelTimesPerSide(const picks::TotalLineGraphRecord& set, int32_t count);

// The receiver with the smallest coordinate along the set's dominant axis (x unless the
// receivers spread farther in y): its x and y, and that coordinate as the start distance; all 0
// for an empty set.
struct ReceiverLineStart {
  float X = 0;
  float Y = 0;
  float Distance = 0;
};
ReceiverLineStart GetReceiverLineStart(const picks::TotalLineGraphRecord& set, int32_t count);

// Position of an entry's receiver along the line from `start`, in single precision.
float ForwardReversePosition(const picks::LineGraphValueRecord& entry, const ReceiverLineStart& start);

// The time of the forward branch (side value > 0, or 0 with forwardShot) or of the reverse
// branch (< 0, or 0 with reverseShot) at `target`: interpolated between the nearest picks at or
// before and at or after it, the time of the only one of them there is, no extrapolation. A
// branch without picks, or two nearest picks at one position, leave `time` unchanged.
void InterpolateBranchTime(const picks::TotalLineGraphRecord& set, int32_t count, float target, double& time,
                           const ReceiverLineStart& start, bool forward, int32_t forwardShot, int32_t reverseShot);

// Replaces the entries by both branches sampled every `step` from the smallest to the largest
// position: n positions, entries 1..n the forward times (ReceiverX = position, SourceX = 1),
// n + 1..2n the reverse times (SourceX = -1), every other field 0; count := 2n. `work` is the
// scratch set, emptied afterwards. A set without entries, a step that is not above 0 or more
// positions than a set holds leave the set as it is.
void ResampleTravelTimesEquidistant(picks::TotalLineGraphRecord& set, picks::TotalLineGraphRecord& work,
                                    int32_t& count, float step);

// Warns of a shot number 0 on either side, of a distance unit other than "METER" or "FOOT", of
// repeated positions and of changes of shot number within each side, and multiplies every time
// by subTimeUnitFactor (GetSubTimeUnitFactor of the plot's units: 0.001 for µs and ps).
void CheckForwardReverseTravelTimes(picks::TotalLineGraphRecord& set, int32_t count, const std::string& distanceUnit,
                                    float subTimeUnitFactor);

}  // namespace modelling
