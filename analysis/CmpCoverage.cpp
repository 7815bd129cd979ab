/*
 * Counts how many traces fall on each CMP number, in one table indexed by that number.
 */
#include "analysis/CmpCoverage.h"

#include <algorithm>

#include "velocity/VelocityState.h"

namespace analysis {

std::vector<int32_t> CountCMPCoverage(int32_t traceCount) {
  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  std::vector<int32_t> counts(static_cast<size_t>(std::max(g.LastCmp, 0)) + 1, 0);
  // Entry 0 is unused, so an array of 4 entries covers traces 1..3 at most.
  const int32_t last = std::min(traceCount, static_cast<int32_t>(g.CmpNumbers.size()) - 1);
  for (int32_t t = 1; t <= last; ++t) {
    const int32_t cmp = g.CmpNumbers[static_cast<size_t>(t)];
    if (cmp >= 1 && cmp <= g.LastCmp) ++counts[static_cast<size_t>(cmp)];
  }
  return counts;
}

}  // namespace analysis
