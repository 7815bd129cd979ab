/*
 * Shifts picks in time or along the traces and fills the gaps at the end of a pick set.
 * MoveActualPicks gathers a PickMove from the shared settings, header and pick state and hands it
 * to MovePicks, which changes the entries in place. InterpolateTrailingGaps chooses the pairs and
 * leaves the filling to InterpolatePicks.
 */
#include "picks/PickSetSteps.h"

#include <cstdlib>

#include "pickfiles/PickInterpolation.h"
#include "pickfiles/PickState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace picks {

bool MovePicks(const PickMove& move, int32_t count, TotalLineGraphRecord& picks) {
  const int32_t valid = ValidPickCount(count, picks);
  if (valid < 1) return false;
  const auto shift = [&move](LineGraphValueRecord& pick) {
    switch (move.Direction) {
      case PickMoveDirection::Up: pick.Time = pick.Time - move.Step * move.TimeIncrement; break;
      case PickMoveDirection::Down: pick.Time = pick.Time + move.Step * move.TimeIncrement; break;
      case PickMoveDirection::Left:
      case PickMoveDirection::Right: {
        // Trace number and distance move together to stay in step: with Step 3 and TraceIncrement
        // 0.5, Left takes trace 10 at 4.5 to trace 7 at 3.0.
        const int32_t side = move.Direction == PickMoveDirection::Left ? -1 : 1;
        pick.TraceNumber = pick.TraceNumber + side * move.Step;
        pick.Distance = pick.Distance + side * move.Step * move.TraceIncrement;
        break;
      }
    }
  };
  // The code choice does not apply here: the last pick moves whatever its code.
  if (!move.All) {
    shift(picks.LineGraphValues[static_cast<size_t>(valid - 1)]);
    return true;
  }
  for (int32_t i = 0; i < valid; ++i) {
    LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i)];
    if (!move.UseCode || pick.Code == move.Code) shift(pick);
  }
  return true;
}

void InterpolateTrailingGaps(const std::string& dataFileName, int32_t window, int32_t& count,
                             TotalLineGraphRecord& picks, const PickDrawer& draw) {
  // Fixed before the loop, because InterpolatePicks gets count by reference and appends picks.
  const int32_t n = count;
  const auto traceOf = [&picks](int32_t i) { return picks.LineGraphValues[static_cast<size_t>(i - 1)].TraceNumber; };
  for (int32_t i = 1; i < n; ++i) {
    const int32_t a = n - i;
    const int32_t b = n - i + 1;
    // For traces 1, 2, 5, 9 the pairs 5-9 and 2-5 are filled, then 1-2 ends the loop.
    if (std::abs(traceOf(a) - traceOf(b)) <= 1) break;
    InterpolatePicks(dataFileName, window, a, b, count, picks, false, 1, draw);
  }
}

bool MoveActualPicks(PickMoveDirection direction, int32_t step, bool all) {
  PickSetGlobals& p = PickSets;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const PickMove move{.Direction = direction,
                      .Step = step,
                      .All = all,
                      .UseCode = shell::GlobalSettings.PickUseCode,
                      .Code = p.ActPickCode,
                      .TimeIncrement = h.TimeIncrement,
                      .TraceIncrement = h.TraceIncrement};
  return MovePicks(move, p.ActLineGraphPointCount, p.ActLineGraph);
}

}  // namespace picks
