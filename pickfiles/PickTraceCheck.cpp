/*
 * Converts between a pick's distance and its trace number, and checks that the two agree. A filled
 * trace header distance table takes precedence over the regular spacing given by the global
 * header's start and increment. In that case the check passes at once and both recalculations
 * derive the trace numbers from the distances.
 */
#include "pickfiles/PickTraceCheck.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "pickfiles/PickState.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/TraceLookups.h"

namespace picks {
namespace {

bool UsesTraceHeaderDistances() { return !PickSets.TraceHeaderDistanceTable.empty(); }

// The trace number that `distance` has on an equidistant profile; none when it is no int32.
std::optional<int32_t> EquidistantTraceNumber(double distance) {
  // Start 10, increment 0.5 and distance 12 give 4 steps and so trace 5. Both callers rule out an
  // increment of zero or less before the division.
  const double trace =
      std::nearbyint((distance - shell::FileHeader.ProfileStart) / shell::FileHeader.TraceIncrement) + 1;
  // Written as a negated "less than" so that NaN is rejected too.
  if (!(std::fabs(trace) < 2147483647.0)) return std::nullopt;
  return static_cast<int32_t>(trace);
}

}  // namespace

bool PickTraceNumbersMatch(int32_t& count, TotalLineGraphRecord& picks) {
  if (UsesTraceHeaderDistances()) return true;
  const bool equidistant = shell::FileHeader.TraceIncrement > 0;
  for (int32_t i = 0; i < ValidPickCount(count, picks); ++i) {
    const LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i)];
    const std::optional<int32_t> expected = equidistant ? EquidistantTraceNumber(pick.Distance) : 0;
    if (!expected || *expected != pick.TraceNumber) return false;
  }
  return true;
}

void RecalcPickTraceNumbers(int32_t& count, TotalLineGraphRecord& picks) {
  const bool headerDistances = UsesTraceHeaderDistances();
  if (!headerDistances && shell::FileHeader.TraceIncrement <= 0) return;
  for (int32_t i = 0; i < ValidPickCount(count, picks); ++i) {
    LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i)];
    if (headerDistances) {
      // The table is searched in single precision, so the distance is narrowed first.
      int32_t trace = 1;
      float nearest = 0;
      shell::FindTraceNearestDistance(static_cast<float>(pick.Distance), trace, PickSets.TraceHeaderDistanceTable,
                                      true, nearest, {});
      pick.TraceNumber = trace;
    } else if (const std::optional<int32_t> trace = EquidistantTraceNumber(pick.Distance)) {
      pick.TraceNumber = *trace;
    }
  }
}

void RecalcPickDistances(int32_t& count, TotalLineGraphRecord& picks) {
  if (UsesTraceHeaderDistances()) {
    RecalcPickTraceNumbers(count, picks);
    return;
  }
  for (int32_t i = 0; i < ValidPickCount(count, picks); ++i) {
    LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i)];
    // The conversion to double comes before subtracting 1, so even the smallest int32 cannot
    // overflow.
    pick.Distance = shell::FileHeader.ProfileStart +
                    (static_cast<double>(pick.TraceNumber) - 1) * shell::FileHeader.TraceIncrement;
  }
}

}  // namespace picks
