/*
 * Reorders VSP picks in place and sets pick distances. The two depth helpers return references, so
 * the same code reads and writes y or z as depthInZ selects.
 */
#include "velocity/forms/NmoTravelTimes.h"

#include <algorithm>

namespace velocity {
namespace {

shell::PackedDouble& ReceiverDepth(picks::LineGraphValueRecord& pick, bool depthInZ) {
  return depthInZ ? pick.ReceiverZ : pick.ReceiverY;
}

shell::PackedDouble& SourceDepth(picks::LineGraphValueRecord& pick, bool depthInZ) {
  return depthInZ ? pick.SourceZ : pick.SourceY;
}

void Exchange(shell::PackedDouble& a, shell::PackedDouble& b) {
  const double kept = a;
  a = static_cast<double>(b);
  b = kept;
}

}  // namespace

void NormaliseVspTravelTimes(picks::TotalLineGraphRecord& picks, int32_t count, bool depthInZ) {
  count = picks::ValidPickCount(count, picks);
  if (count < 1) return;
  auto& values = picks.LineGraphValues;
  const auto first = values.begin();
  const auto end = first + count;
  const double firstDepth = ReceiverDepth(*first, depthInZ);
  // Equal depths mean that the real depths are in x: receivers at x 5, 10, 15 and depth 0 become
  // depths 5, 10, 15 at x 0.
  if (std::all_of(first, end, [&](auto& p) { return static_cast<double>(ReceiverDepth(p, depthInZ)) == firstDepth; })) {
    for (auto it = first; it != end; ++it) {
      Exchange(it->ReceiverX, ReceiverDepth(*it, depthInZ));
      Exchange(it->SourceX, SourceDepth(*it, depthInZ));
    }
  }
  // Tested after the exchange, so ReceiverX may already hold the former depth.
  const bool anyPositive =
      std::any_of(first, end, [](const auto& p) { return p.Distance > 0.0 || p.ReceiverX > 0.0; });
  if (anyPositive) return;
  for (auto it = first; it != end; ++it) {
    it->Distance = -static_cast<double>(it->Distance);
    ReceiverDepth(*it, depthInZ) = -static_cast<double>(ReceiverDepth(*it, depthInZ));
    SourceDepth(*it, depthInZ) = -static_cast<double>(SourceDepth(*it, depthInZ));
  }
  // Only the two ends are compared: distances -15, -10, -5 have become 15, 10, 5 and are turned
  // into 5, 10, 15.
  if (first->Distance > (end - 1)->Distance) std::reverse(first, end);
}

// Overwrites Distance from the coordinates, so a distance set earlier is lost.
void SetTomographyPickDistances(picks::TotalLineGraphRecord& picks, int32_t count, bool vsp, bool depthInZ) {
  count = picks::ValidPickCount(count, picks);
  for (int32_t i = 0; i < count; ++i) {
    picks::LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i)];
    pick.Distance = vsp ? static_cast<double>(ReceiverDepth(pick, depthInZ)) : static_cast<double>(pick.ReceiverX);
  }
}

}  // namespace velocity
