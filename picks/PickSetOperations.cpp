/*
 * Copies chosen entries of one pick set into another and blanks single entries. Pick numbers are
 * 1-based and are checked against the entries really stored, not only against a count.
 */
#include "picks/PickSetOperations.h"

#include <algorithm>

namespace picks {

void ExtractPicksForComponent(TotalLineGraphRecord& source, TotalLineGraphRecord& dest, int32_t& sourceCount,
                              int32_t& destCount, int32_t first, int32_t last, int32_t n, int32_t k) {
  destCount = 0;
  // Cleared before source is read, so the two must be different sets.
  dest.LineGraphValues.clear();
  if (n < 1) return;
  const int32_t end = std::min({sourceCount, last, static_cast<int32_t>(source.LineGraphValues.size())});
  // With n = 3 and k = 1, traces 2, 5 and 8 are taken.
  for (int32_t i = std::max(first, 1); i <= end; ++i) {
    const LineGraphValueRecord& pick = source.LineGraphValues[static_cast<size_t>(i - 1)];
    // The remainder keeps the sign of the dividend: traces below 1 match no k >= 0.
    if ((static_cast<int64_t>(pick.TraceNumber) - 1) % n != k) continue;
    dest.LineGraphValues.push_back(pick);
    ++destCount;
  }
}

void ClearPickValue(TotalLineGraphRecord& picks, int32_t i) {
  if (i < 1 || static_cast<size_t>(i) > picks.LineGraphValues.size()) return;
  // Overwritten, not erased, so the numbers of later picks stay valid.
  picks.LineGraphValues[static_cast<size_t>(i - 1)] = LineGraphValueRecord{};
}

}  // namespace picks
