/*
 * Deletes, tests and copies picks according to the cut they lie in and the code choice.
 * PickLiesInCut alone decides whether a pick belongs to a cut, from its coordinate across the cut.
 * The operations that change the set first replace count with the number of valid entries and then
 * walk the array by index, so count and array have to change together.
 */
#include "threed/forms/PickCutOperations.h"

#include <cmath>
#include <cstddef>

namespace threed {

namespace {

double AcrossCutOf(const PickCut& cut, const picks::LineGraphValueRecord& pick, double& thickness) {
  return PickToCutCoordinates(cut.Direction, pick.SourceX, pick.SourceY, pick.Time, cut.Grid, cut.Smoothing, thickness)
      .Across;
}

// The spacing of the grid across the cuts of `direction`.
double SpacingAcrossCuts(CutDirection direction, const PickGrid& grid) {
  switch (direction) {
    case CutDirection::Slices: return grid.IncrementTime;
    case CutDirection::XCuts: return grid.IncrementX;
    case CutDirection::YCuts: break;
  }
  return grid.IncrementY;
}

picks::LineGraphValueRecord& PickEntry(picks::TotalLineGraphRecord& set, int32_t i) {
  return set.LineGraphValues[static_cast<size_t>(i)];
}

// Erasing moves later entries down and invalidates references from entry i on, so a caller must
// not use its reference to the deleted pick afterwards.
void DeletePickEntry(picks::TotalLineGraphRecord& set, int32_t& count, int32_t i) {
  set.LineGraphValues.erase(set.LineGraphValues.begin() + i);
  --count;
}

}  // namespace

bool PickLiesInCut(const PickCut& cut, const picks::LineGraphValueRecord& pick) {
  double thickness = 0;
  const double across = AcrossCutOf(cut, pick, thickness);
  // Both edges belong to the cut: position 10 with thickness 2 takes 9 to 11, and a pick at 11
  // also lies in the neighbour at 12.
  return std::abs(cut.Position - across) <= 0.5 * thickness;
}

int32_t ResetPicksOfCut(picks::TotalLineGraphRecord& set, int32_t& count, const PickCodeChoice& codes,
                        const PickCutScope& scope, const PickCut& cut) {
  count = picks::ValidPickCount(count, set);
  int32_t deleted = 0;
  // The index advances only when a pick stays, because after a deletion the next pick already
  // stands at i.
  for (int32_t i = 0; i < count;) {
    const picks::LineGraphValueRecord& pick = PickEntry(set, i);
    bool wanted = false;
    if (scope.CutViews) {
      wanted = (scope.AllCuts || PickLiesInCut(cut, pick)) && codes.Concerns(pick.Code);
    } else if (scope.CubeView) {
      wanted = scope.AllCuts && codes.Concerns(pick.Code);
    }
    if (wanted) {
      DeletePickEntry(set, count, i);
      ++deleted;
    } else {
      ++i;
    }
  }
  set.LineGraphValues.resize(static_cast<size_t>(count));
  return deleted;
}

int32_t RemoveDoublePicksOfCut(picks::TotalLineGraphRecord& set, int32_t& count, const PickCodeChoice& codes,
                               const PickCutScope& scope, const PickCut& cut, double tolerance) {
  count = picks::ValidPickCount(count, set);
  int32_t deleted = 0;
  for (int32_t i = 0; i < count; ++i) {
    const picks::LineGraphValueRecord first = PickEntry(set, i);
    const bool inCut = !scope.CutViews || scope.AllCuts || PickLiesInCut(cut, first);
    if (!inCut || !codes.Concerns(first.Code)) continue;
    for (int32_t j = i + 1; j < count;) {
      const picks::LineGraphValueRecord& later = PickEntry(set, j);
      // Without the restriction and with tolerance 0.5, a pick at 10.4 is removed as a twin of one
      // at 10.0. One at 10.8 on that trace stays, since it is compared with 10.0 and not with the
      // deleted pick.
      const bool twin = later.TraceNumber == first.TraceNumber &&
                        (std::abs(first.Time - later.Time) <= tolerance || codes.OnlyActCode) &&
                        (later.Code == first.Code || !codes.OnlyActCode);
      if (twin) {
        DeletePickEntry(set, count, j);
        ++deleted;
      } else {
        ++j;
      }
    }
  }
  set.LineGraphValues.resize(static_cast<size_t>(count));
  return deleted;
}

bool CutHoldsPicks(const picks::TotalLineGraphRecord& set, int32_t count, const PickCodeChoice& codes,
                   const PickCut& cut) {
  for (int32_t i = 0; i < picks::ValidPickCount(count, set); ++i) {
    const picks::LineGraphValueRecord& pick = set.LineGraphValues[static_cast<size_t>(i)];
    if (codes.Concerns(pick.Code) && PickLiesInCut(cut, pick)) return true;
  }
  return false;
}

int32_t TakeOverPicksOfPreviousCut(picks::TotalLineGraphRecord& set, int32_t& count, const PickCodeChoice& codes,
                                   const PickCut& target, int32_t cutStep,
                                   const std::function<void(picks::LineGraphValueRecord& copy)>& placeOnTrace) {
  count = picks::ValidPickCount(count, set);
  // Entries beyond count have to go first, so that the first appended copy lands at index
  // oldCount.
  set.LineGraphValues.resize(static_cast<size_t>(count));
  const int32_t oldCount = count;
  PickCut source = target;
  // With spacing 0.5 and a step of 2, the source of a target at 10 lies at 9; the smoothing does
  // not enter this distance.
  source.Position = target.Position - cutStep * SpacingAcrossCuts(target.Direction, target.Grid);
  // Stopping at the old count keeps the appended copies from being taken over themselves.
  for (int32_t i = 0; i < oldCount; ++i) {
    if (!codes.Concerns(PickEntry(set, i).Code) || !PickLiesInCut(source, PickEntry(set, i))) continue;
    // The pick is copied by value, as appending may reallocate the array and leave a reference
    // dangling.
    picks::LineGraphValueRecord copy = PickEntry(set, i);
    copy.Amplitude = 0;
    switch (target.Direction) {
      case CutDirection::Slices: copy.Time = target.Position; break;
      case CutDirection::XCuts: copy.SourceX = copy.ReceiverX = target.Position; break;
      case CutDirection::YCuts: copy.SourceY = copy.ReceiverY = target.Position; break;
    }
    // The callback runs before the append and works on the local copy; without one, the copy keeps
    // the trace number and distance of its source.
    if (placeOnTrace) placeOnTrace(copy);
    set.LineGraphValues.push_back(copy);
    ++count;
  }
  return oldCount;
}

}  // namespace threed
