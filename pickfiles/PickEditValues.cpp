/*
 * Overwrites the shared edit-point table with a pick set, taking evenly spaced picks when the set
 * is larger than the table.
 */
#include "pickfiles/PickEditValues.h"

#include <cmath>

#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"

namespace picks {

void CopyPicksToEditValues(int32_t& count, TotalLineGraphRecord& picks, bool showMessage) {
  const int32_t n = ValidPickCount(count, picks);
  // 32000 picks give step 1; 70000 give 70000 / 32000 + 1 = 3, so picks 3, 6, 9 up to 69999 fill
  // 23333 points.
  const int32_t step = n > shell::EditPointCapacity ? n / shell::EditPointCapacity + 1 : 1;
  if (step > 1 && showMessage) {
    platform::ShowWarning("max.number " + std::to_string(shell::EditPointCapacity) +
                          " of edit values reached - picks are automatically smoothed");
  }
  shell::EditPointTable& table = shell::EditValues;
  const double start = shell::FileHeader.ProfileStart;
  const double increment = shell::FileHeader.TraceIncrement;
  table.Count = 0;
  for (int32_t i = step; i <= n && table.Count < shell::EditPointCapacity; i += step) {
    const LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i - 1)];
    // Incremented before use, so points start at index 1 and slot 0 is not written.
    const auto k = static_cast<size_t>(++table.Count);
    table.Values[k] = static_cast<float>(pick.Time);
    table.Values2[k] = static_cast<float>(pick.Distance);
    if (increment > 0) {
      const double trace = std::nearbyint((table.Values2[k] - start) / increment) + 1;
      // NaN and values beyond the 32-bit range become 0, because casting them would be undefined.
      table.TraceNumbers[k] = std::fabs(trace) < 2147483647.0 ? static_cast<int32_t>(trace) : 0;
    }
  }
}

}  // namespace picks
