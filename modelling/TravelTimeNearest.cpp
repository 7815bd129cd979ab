/*
 * Finds the pick meant by a click by filtering the entries with the selection's rules and
 * comparing their distances from the cursor in pixels.
 */
#include "modelling/TravelTimeNearest.h"

#include <cmath>

#include "modelling/TravelTimeExtents.h"

namespace modelling {
namespace {

bool SelectableTravelTime(const picks::LineGraphValueRecord& e, const TravelTimeSelection& s) {
  const int32_t shot = e.ProfileNumber;
  // Tested before AllPicks, so that a highlighted shot limits the search in that mode too.
  if (s.HighlightedShot > 0 && shot != s.HighlightedShot) return false;
  if (s.AllPicks) return true;
  // A pick at its shot has side 0 and passes whichever boxes are off.
  const int32_t side = ShotSide(e);
  if (side == -1 && !s.ForwardTimes) return false;
  if (side == 1 && !s.ReverseTimes) return false;
  const int32_t code = e.Code;
  // Code 0 passes here, so this rule refuses only picks that carry another layer's number.
  if (code != 0 && s.KeepAssignedPicks && s.Set && code != s.ActLayerNumber) return false;
  return !(s.KeepLastShot && shot != s.LastAssignedShot);
}

}  // namespace

int32_t ShotSide(const picks::LineGraphValueRecord& entry) {
  const float value = static_cast<float>((static_cast<double>(entry.SourceX) - entry.ReceiverX) +
                                         (static_cast<double>(entry.SourceY) - entry.ReceiverY));
  return value < 0 ? -1 : value > 0 ? 1 : 0;
}

int32_t FindNearestTravelTimeEntry(const picks::TotalLineGraphRecord& set, int32_t count, float distance, float time,
                                   const TravelTimeWindowState& view, const TravelTimeSelection& selection) {
  const int32_t n = picks::ValidPickCount(count, set);
  int32_t index = 0;
  float best = 1e20F;
  for (int32_t i = 1; i <= n; ++i) {
    const picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i - 1)];
    if (!SelectableTravelTime(e, selection)) continue;
    // Dividing by the plot scales makes distance and time comparable: 10 distance units at 0.5 per
    // pixel count as 20 pixels.
    const float dx = (EntryLineDistance(e, view) - distance) / view.DistancePerPixel;
    const float dt = (ReducedTravelTime(e, selection.ReduceTimes, view.ReductionVelocity) - time) / view.TimePerPixel;
    const float r = std::sqrt(dx * dx + dt * dt);
    // Without TieBreak the first of equally near entries stays; with it, a later one can replace
    // it.
    if (r < best || (selection.TieBreak && r == best && static_cast<int32_t>(e.ProfileNumber) != selection.ActLayerNumber)) {
      best = r;
      index = i;
    }
  }
  return index;
}

}  // namespace modelling
