#include "modelling/TravelTimeCombination.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "modelling/TravelTimeExtents.h"
#include "modelling/TravelTimeSort.h"
#include "platform/Prompter.h"

namespace modelling {
namespace {

using Entry = picks::LineGraphValueRecord;

// Times collected of one group of repeated picks at most.
constexpr std::size_t kMaxSmoothedGroup = 1000;

int32_t AbsoluteCode(const Entry& e) { return std::abs(static_cast<int32_t>(e.Code)); }

// The velocity with which a neighbouring shot continues a branch: the mean of the branch's
// velocity and the shot's own, or the one of them that is not 0.
float ContinuingVelocity(float branch, float shot) {
  if (branch != 0 && shot != 0) return (branch + shot) / 2;
  return shot == 0 ? branch : shot;
}

// Time change of an extrapolation over `distance` (signed) at velocity v; none when v <= 0.
double ExtrapolatedTimeChange(float distance, float velocity) {
  return velocity > 0 ? static_cast<double>(distance / velocity) : 0.0;
}

// A remembered end of a branch of the combined set: the entry (1-based), its position and the
// velocity to extrapolate it with.
struct CurveEnd {
  int32_t Index = 0;
  float Position = 0;
  float Velocity = 0;
  bool Set = false;
};

// How a scan over neighbouring shots keeps the ends of its branch.
struct EndUpdates {
  bool Nearest = false;
  bool Farthest = false;
};

// One combination run: the combined set grows pick by pick from the travel times.
class CombinedCurveBuilder {
 public:
  CombinedCurveBuilder(bool adjust, const ShotBranchSource& branches, const picks::TotalLineGraphRecord& travelTimes,
                       int32_t count, picks::TotalLineGraphRecord& combined, const TravelTimeWindowState& window,
                       const ShotBranchRanges& own)
      : adjust_(adjust),
        branches_(branches),
        travelTimes_(travelTimes),
        count_(count),
        combined_(combined),
        window_(window),
        own_(own),
        forwardShotPosition_(PointLineDistance(At(own.Forward.First).SourceX, At(own.Forward.First).SourceY, window)),
        reverseShotPosition_(PointLineDistance(At(own.Reverse.First).SourceX, At(own.Reverse.First).SourceY, window)) {}

  // The forward curve: shots below the forward shot, the forward shot, the shots above it and
  // the extrapolation. False when the forward shot has no pick within the two shots.
  bool BuildForwardCurve() {
    const Entry& first = At(own_.Forward.First);
    reference_ = {EntryLineDistance(first, window_), first.Time, own_.Forward.ApparentVelocity};
    ScanNeighbours(window_.ForwardShotNumber, -1, true, own_.Forward.First - 1, {true, false});
    if (!AppendForwardShot()) return false;
    reference_.Velocity = own_.Forward.ApparentVelocity;
    ScanNeighbours(window_.ForwardShotNumber, 1, true, own_.Forward.Last + 1, {true, true});
    if (adjust_) ExtrapolateCurve(true);
    return true;
  }

  // The reverse curve the same way. False when the reverse shot has no pick within the shots.
  bool BuildReverseCurve() {
    nearest_ = farthest_ = {};
    if (!AppendReverseShot()) return false;
    ScanNeighbours(window_.ReverseShotNumber, -1, false, own_.Reverse.First - 1, {true, true});
    const Entry& last = At(own_.Reverse.Last);
    reference_ = {EntryLineDistance(last, window_), last.Time, own_.Reverse.ApparentVelocity};
    ScanNeighbours(window_.ReverseShotNumber, 1, false, own_.Reverse.Last + 1, {false, true});
    if (adjust_) ExtrapolateCurve(false);
    return true;
  }

 private:
  // Where the branch being built ends now: position, time and velocity.
  struct Reference {
    float Position = 0;
    double Time = 0;
    float Velocity = 0;
  };

  const Entry& At(int32_t index) const { return travelTimes_.LineGraphValues[static_cast<std::size_t>(index - 1)]; }

  bool WithinShots(float position) const {
    return position >= forwardShotPosition_ && position <= reverseShotPosition_;
  }

  int32_t Append(const Entry& e) {
    combined_.LineGraphValues.push_back(e);
    return static_cast<int32_t>(combined_.LineGraphValues.size());
  }

  void Remember(CurveEnd& end, int32_t index, float position, float velocity) { end = {index, position, velocity, true}; }

  // The picks of the layer of the forward shot itself up to the reverse shot, unchanged.
  bool AppendForwardShot() {
    bool appended = false;
    for (int32_t j = own_.Forward.First; j <= own_.Forward.Last; ++j) {
      const Entry& e = At(j);
      const float position = EntryLineDistance(e, window_);
      if (AbsoluteCode(e) != window_.ActLayerNumber || position > reverseShotPosition_) continue;
      const int32_t index = Append(e);
      reference_.Position = position;
      reference_.Time = e.Time;
      Remember(farthest_, index, position, own_.Forward.ApparentVelocity);
      if (!appended && !nearest_.Set) Remember(nearest_, index, position, own_.Forward.ApparentVelocity);
      appended = true;
    }
    if (!appended) platform::ShowError("no traveltimes for forward shotnumber within given range");
    return appended;
  }

  // The picks of the layer of the reverse shot itself from the forward shot on, unchanged.
  bool AppendReverseShot() {
    bool appended = false;
    for (int32_t j = own_.Reverse.First; j <= own_.Reverse.Last; ++j) {
      const Entry& e = At(j);
      const float position = EntryLineDistance(e, window_);
      if (AbsoluteCode(e) != window_.ActLayerNumber || position < forwardShotPosition_) continue;
      const int32_t index = Append(e);
      if (!appended) {
        reference_ = {position, e.Time, own_.Reverse.ApparentVelocity};
        Remember(nearest_, index, position, own_.Reverse.ApparentVelocity);
      }
      if (!farthest_.Set || position > farthest_.Position) {
        Remember(farthest_, index, position, own_.Reverse.ApparentVelocity);
      }
      appended = true;
    }
    if (!appended) platform::ShowError("no traveltimes for reverse shotnumber within given range");
    return appended;
  }

  // The shots after `ownShot` in `direction` with a branch on the curve's side, each visited
  // towards the far end of the curve: from the first pick at or beyond the branch's end on the
  // times continue the branch (with adjust; without, every pick is gathered unchanged).
  void ScanNeighbours(int32_t ownShot, int32_t direction, bool forwardCurve, int32_t scanIndex, EndUpdates updates) {
    const ShotBranch& ownBranch = forwardCurve ? own_.Forward : own_.Reverse;
    // Times grow along the forward curve and against the reverse one.
    const float slope = forwardCurve ? 1.0F : -1.0F;
    int32_t shot = ownShot;
    while (direction < 0 ? scanIndex > 0 : scanIndex <= count_) {
      const std::optional<int32_t> next = branches_.NextShotWithBranch(shot, direction, forwardCurve);
      if (!next) break;
      shot = *next;
      const ShotBranchRanges ranges = branches_.Ranges(shot, shot);
      const ShotBranch& branch = forwardCurve ? ranges.Forward : ranges.Reverse;
      const float velocity = ContinuingVelocity(reference_.Velocity, branch.ApparentVelocity);
      bool fixed = !adjust_;
      double shift = 0;
      const int32_t from = direction < 0 ? branch.Last : branch.First;
      const int32_t to = direction < 0 ? branch.First : branch.Last;
      for (int32_t j = from; direction < 0 ? j >= to : j <= to; j += direction) {
        const Entry& e = At(j);
        const float position = EntryLineDistance(e, window_);
        if (!fixed && (direction < 0 ? position <= reference_.Position : position >= reference_.Position)) {
          const double expected = velocity > 0
                                      ? reference_.Time + static_cast<double>(slope * (position - reference_.Position) / velocity)
                                      : reference_.Time;
          shift = expected - static_cast<double>(e.Time);
          if (velocity > 0) reference_.Velocity = velocity;
          fixed = true;
        }
        if (!fixed || !WithinShots(position) || AbsoluteCode(e) != window_.ActLayerNumber) continue;
        Entry pick = e;
        if (adjust_) {
          pick.SourceX = ownBranch.SourceX;
          pick.SourceY = ownBranch.SourceY;
          pick.ProfileNumber = ownShot;
          pick.Time = static_cast<double>(e.Time) + shift;
        }
        const int32_t index = Append(pick);
        reference_.Position = position;
        reference_.Time = pick.Time;
        if (updates.Nearest && (!nearest_.Set || position < nearest_.Position)) Remember(nearest_, index, position, velocity);
        if (updates.Farthest && (!farthest_.Set || position > farthest_.Position)) {
          Remember(farthest_, index, position, velocity);
        }
      }
      scanIndex = direction < 0 ? branch.First - 1 : branch.Last + 1;
    }
  }

  // Copies of the branch's ends carried to the shot positions it does not reach: the forward
  // curve's far end to the reverse shot and its near end to the forward shot, the reverse
  // curve's near end first.
  void ExtrapolateCurve(bool forwardCurve) {
    const float slope = forwardCurve ? 1.0F : -1.0F;
    const auto carry = [&](const CurveEnd& end, float shotPosition, const ShotBranch& shot) {
      Entry copy = combined_.LineGraphValues[static_cast<std::size_t>(end.Index - 1)];
      copy.Time = static_cast<double>(copy.Time) + ExtrapolatedTimeChange(slope * (shotPosition - end.Position), end.Velocity);
      copy.ReceiverX = shot.SourceX;
      copy.ReceiverY = shot.SourceY;
      Append(copy);
    };
    const bool farShort = farthest_.Set && reverseShotPosition_ > farthest_.Position;
    const bool nearShort = nearest_.Set && forwardShotPosition_ < nearest_.Position;
    if (forwardCurve && farShort) carry(farthest_, reverseShotPosition_, own_.Reverse);
    if (nearShort) carry(nearest_, forwardShotPosition_, own_.Forward);
    if (!forwardCurve && farShort) carry(farthest_, reverseShotPosition_, own_.Reverse);
  }

  const bool adjust_;
  const ShotBranchSource& branches_;
  const picks::TotalLineGraphRecord& travelTimes_;
  const int32_t count_;
  picks::TotalLineGraphRecord& combined_;
  const TravelTimeWindowState& window_;
  const ShotBranchRanges own_;
  const float forwardShotPosition_;
  const float reverseShotPosition_;
  Reference reference_;
  CurveEnd nearest_;
  CurveEnd farthest_;
};

// The shot numbers replaced when a shot has no picks of the layer on its side.
CombinationOutcome CorrectCombineShotNumbers(const picks::TotalLineGraphRecord& travelTimes, int32_t count,
                                             const ShotBranchRanges& own, TravelTimeWindowState& window) {
  const CombineShotNumberLimits limits = GetCombineShotNumberLimits(travelTimes, count, window.ActLayerNumber);
  window.MinShotNumber = limits.Min;
  window.MaxShotNumber = limits.Max;
  if (own.Forward.Found) {
    if (!limits.ReverseFound) {
      platform::ShowError("no Reverse traveltimes assigned");
      return CombinationOutcome::NothingFound;
    }
    platform::ShowError("Reverse shotnumber wrong - automatically set to max.number");
    window.ReverseShotNumber = limits.Max;
    return CombinationOutcome::ShotNumberCorrected;
  }
  if (!limits.ForwardFound) {
    platform::ShowError("no forward traveltimes assigned");
    return CombinationOutcome::NothingFound;
  }
  platform::ShowError("forward shotnumber wrong - automatically set to min.number");
  window.ForwardShotNumber = limits.Min;
  return CombinationOutcome::ShotNumberCorrected;
}

void EmptyCombinedSet(picks::TotalLineGraphRecord& combined, int32_t& combinedCount) {
  combined.LineGraphValues.clear();
  combinedCount = 0;
}

// One time for a group of repeated picks: the middle one of the sorted times, or their mean.
double SmoothedGroupTime(std::vector<double>& times, bool medianFit) {
  if (medianFit) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
  }
  double sum = 0;
  for (const double t : times) sum += t;
  return sum / static_cast<double>(times.size());
}

bool SamePlace(const Entry& a, const Entry& b) {
  return static_cast<double>(a.ReceiverX) == b.ReceiverX && static_cast<double>(a.ReceiverY) == b.ReceiverY &&
         static_cast<double>(a.SourceX) == b.SourceX && static_cast<double>(a.SourceY) == b.SourceY;
}

void SmoothRepeatedPicks(std::vector<Entry>& entries, bool medianFit) {
  std::vector<double> times;
  for (std::size_t start = 0; start < entries.size();) {
    std::size_t end = start + 1;
    while (end < entries.size() && SamePlace(entries[end], entries[start])) ++end;
    times.clear();
    for (std::size_t i = start; i < end && times.size() < kMaxSmoothedGroup; ++i) times.push_back(entries[i].Time);
    const double time = SmoothedGroupTime(times, medianFit);
    for (std::size_t i = start; i < end; ++i) entries[i].Time = time;
    start = end;
  }
}

// Every pick relabelled by its side to the forward or the reverse shot, with that shot's source
// where the set holds its branch (else the pick keeps its own).
void RelabelBySide(std::vector<Entry>& entries, const ShotBranchRanges& own, const TravelTimeWindowState& window) {
  for (Entry& e : entries) {
    const bool forward = BranchSideValue(e) >= 0;
    const ShotBranch& shot = forward ? own.Forward : own.Reverse;
    e.ProfileNumber = forward ? window.ForwardShotNumber : window.ReverseShotNumber;
    if (shot.Found) {
      e.SourceX = shot.SourceX;
      e.SourceY = shot.SourceY;
    }
  }
}

// The picks (1-based, 0 none) of smallest and largest position among the forward picks (side
// value >= 0) and among the reverse ones of a set gathered by hand; on equal positions the later.
struct ManualBranchEnds {
  int32_t ForwardNearest = 0;
  int32_t ForwardFarthest = 0;
  int32_t ReverseNearest = 0;
  int32_t ReverseFarthest = 0;
  float ForwardNearestPosition = 0;
  float ForwardFarthestPosition = 0;
  float ReverseNearestPosition = 0;
  float ReverseFarthestPosition = 0;
};

ManualBranchEnds FindManualBranchEnds(const std::vector<Entry>& entries, const TravelTimeWindowState& window) {
  ManualBranchEnds ends;
  const auto take = [](int32_t index, float position, bool smallest, int32_t& end, float& endPosition) {
    if (end == 0 || (smallest ? position <= endPosition : position >= endPosition)) {
      end = index;
      endPosition = position;
    }
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const float position = EntryLineDistance(entries[i], window);
    const auto index = static_cast<int32_t>(i + 1);
    if (BranchSideValue(entries[i]) >= 0) {
      take(index, position, false, ends.ForwardFarthest, ends.ForwardFarthestPosition);
      take(index, position, true, ends.ForwardNearest, ends.ForwardNearestPosition);
    } else {
      take(index, position, true, ends.ReverseNearest, ends.ReverseNearestPosition);
      take(index, position, false, ends.ReverseFarthest, ends.ReverseFarthestPosition);
    }
  }
  return ends;
}

}  // namespace

CombineShotNumberLimits GetCombineShotNumberLimits(const picks::TotalLineGraphRecord& set, int32_t count, int32_t layer) {
  CombineShotNumberLimits limits;
  const int32_t n = picks::ValidPickCount(count, set);
  for (int32_t i = 0; i < n; ++i) {
    const Entry& e = set.LineGraphValues[static_cast<std::size_t>(i)];
    if (AbsoluteCode(e) != layer) continue;
    const int32_t shot = e.ProfileNumber;
    const double side = BranchSideValue(e);
    if (side >= 0) {
      limits.ForwardFound = true;
      if (shot != 0 && (limits.Min == 0 || shot < limits.Min)) limits.Min = shot;
    }
    if (side <= 0) {
      limits.ReverseFound = true;
      if (shot > limits.Max) limits.Max = shot;
    }
  }
  return limits;
}

CombinationOutcome GenerateCombinedCurve(bool adjust, const ShotBranchSource& branches,
                                         const picks::TotalLineGraphRecord& travelTimes, int32_t count,
                                         picks::TotalLineGraphRecord& combined, int32_t& combinedCount,
                                         TravelTimeWindowState& window, bool byCode) {
  const int32_t n = picks::ValidPickCount(count, travelTimes);
  const ShotBranchRanges own = branches.Ranges(window.ForwardShotNumber, window.ReverseShotNumber);
  if (!own.Forward.Found || !own.Reverse.Found) return CorrectCombineShotNumbers(travelTimes, n, own, window);
  combined.LineGraphHeader = travelTimes.LineGraphHeader;
  EmptyCombinedSet(combined, combinedCount);
  CombinedCurveBuilder builder(adjust, branches, travelTimes, n, combined, window, own);
  if (!builder.BuildForwardCurve() || !builder.BuildReverseCurve()) {
    EmptyCombinedSet(combined, combinedCount);
    return CombinationOutcome::NothingFound;
  }
  combinedCount = static_cast<int32_t>(combined.LineGraphValues.size());
  SortTravelTimePoints(combined, combinedCount, false, byCode, false);
  combined.LineGraphValues.resize(static_cast<std::size_t>(picks::ValidPickCount(combinedCount, combined)));
  return CombinationOutcome::Combined;
}

CombinationOutcome GenerateCombinedCurve(bool adjust, const picks::TotalLineGraphRecord& travelTimes, int32_t count,
                                         picks::TotalLineGraphRecord& combined, int32_t& combinedCount,
                                         TravelTimeWindowState& window, bool byCode) {
  const ShotBranchTable branches(travelTimes, count, window.ActLayerNumber, window);
  return GenerateCombinedCurve(adjust, branches, travelTimes, count, combined, combinedCount, window, byCode);
}

bool CompleteManualCombination(picks::TotalLineGraphRecord& combined, int32_t& combinedCount,
                               const TravelTimeWindowState& window, bool medianFit, bool byCode) {
  const int32_t layer = window.ActLayerNumber;
  const int32_t forwardShot = window.ForwardShotNumber;
  const int32_t reverseShot = window.ReverseShotNumber;
  picks::TotalLineGraphRecord set = combined;
  int32_t n = picks::ValidPickCount(combinedCount, set);
  std::vector<Entry>& entries = set.LineGraphValues;
  entries.resize(static_cast<std::size_t>(n));
  const auto sort = [&] {
    SortTravelTimePoints(set, n, false, byCode, false);
    entries.resize(static_cast<std::size_t>(picks::ValidPickCount(n, set)));
  };
  sort();
  ShotBranchRanges own = GetShotBranchRanges(set, n, forwardShot, reverseShot, layer, window);
  const bool otherShots = std::any_of(entries.begin(), entries.end(), [&](const Entry& e) {
    return e.ProfileNumber != forwardShot && e.ProfileNumber != reverseShot;
  });
  if (otherShots) {
    RelabelBySide(entries, own, window);
    sort();
    own = GetShotBranchRanges(set, n, forwardShot, reverseShot, layer, window);
  }
  const ManualBranchEnds ends = FindManualBranchEnds(entries, window);
  // The relabelling and the extrapolations need the sources of both shots.
  if (ends.ForwardNearest == 0 || ends.ReverseNearest == 0 || !own.Forward.Found || !own.Reverse.Found) {
    platform::ShowError("no forward and/or reverse traveltimes found");
    return false;
  }
  const float forwardShotPosition = PointLineDistance(own.Forward.SourceX, own.Forward.SourceY, window);
  const float reverseShotPosition = PointLineDistance(own.Reverse.SourceX, own.Reverse.SourceY, window);
  SmoothRepeatedPicks(entries, medianFit);
  const ShotBranchRanges smoothed = GetShotBranchRanges(set, n, forwardShot, reverseShot, layer, window);
  const float forwardVelocity = smoothed.Forward.ApparentVelocity;
  const float reverseVelocity = smoothed.Reverse.ApparentVelocity;
  const auto carry = [&](int32_t index, double timeChange, const ShotBranch& shot) {
    Entry copy = entries[static_cast<std::size_t>(index - 1)];
    copy.Time = static_cast<double>(copy.Time) + timeChange;
    copy.ReceiverX = shot.SourceX;
    copy.ReceiverY = shot.SourceY;
    entries.push_back(copy);
  };
  const float qMin = ends.ReverseNearestPosition;
  const float qMax = ends.ReverseFarthestPosition;
  const float pMin = ends.ForwardNearestPosition;
  const float pMax = ends.ForwardFarthestPosition;
  if (forwardShotPosition < qMin) {
    carry(ends.ReverseNearest, ExtrapolatedTimeChange(qMin - forwardShotPosition, reverseVelocity), own.Forward);
  }
  if (reverseShotPosition > qMax) {
    carry(ends.ReverseFarthest, ExtrapolatedTimeChange(qMax - reverseShotPosition, reverseVelocity), own.Reverse);
  }
  if (reverseShotPosition > pMax) {
    carry(ends.ForwardFarthest, ExtrapolatedTimeChange(reverseShotPosition - pMax, forwardVelocity), own.Reverse);
  }
  if (forwardShotPosition < pMin) {
    carry(ends.ForwardNearest, ExtrapolatedTimeChange(forwardShotPosition - pMin, forwardVelocity), own.Forward);
  }
  n = static_cast<int32_t>(entries.size());
  sort();
  combined = std::move(set);
  combinedCount = n;
  return true;
}

void BalanceCombinedCurve(picks::TotalLineGraphRecord& combined, int32_t& combinedCount,
                          const TravelTimeWindowState& window, bool byCode) {
  SortTravelTimePoints(combined, combinedCount, false, byCode, false);
  combined.LineGraphValues.resize(static_cast<std::size_t>(picks::ValidPickCount(combinedCount, combined)));
  const int32_t n = static_cast<int32_t>(combined.LineGraphValues.size());
  const ShotBranchRanges own = GetShotBranchRanges(combined, n, window.ForwardShotNumber, window.ReverseShotNumber,
                                                   window.ActLayerNumber, window);
  if (!own.Forward.Found || !own.Reverse.Found) return;
  std::vector<Entry>& entries = combined.LineGraphValues;
  const double lastForward = entries[static_cast<std::size_t>(own.Forward.Last - 1)].Time;
  const double firstReverse = entries[static_cast<std::size_t>(own.Reverse.First - 1)].Time;
  const float half = static_cast<float>((firstReverse - lastForward) / 2);
  for (Entry& e : entries) {
    const double side = BranchSideValue(e);
    if (side >= 0 && e.ProfileNumber == window.ForwardShotNumber) {
      e.Time = static_cast<double>(e.Time) + half;
    } else if (side <= 0) {
      e.Time = static_cast<double>(e.Time) - half;
    }
  }
}

}  // namespace modelling
