#pragma once
// Edit commands of the pick panels that the 2D window and the fixed-array window share:
// moving picks by the arrow buttons and filling the gaps behind the last pick.
#include <cstdint>
#include <string>

#include "pickfiles/PickEntries.h"
#include "pickfiles/PickRecord.h"

namespace picks {

enum class PickMoveDirection : int32_t { Up, Down, Left, Right };

// What the arrow buttons move: the last pick, or with All every pick (with UseCode only those
// of Code), by Step samples (up earlier, down later) or Step traces (left, right).
struct PickMove {
  PickMoveDirection Direction = PickMoveDirection::Up;
  int32_t Step = 1;
  bool All = false;
  bool UseCode = false;
  int32_t Code = 0;
  double TimeIncrement = 0;
  double TraceIncrement = 0;
};

// Moves the picks of the valid part of the set; false (nothing moved) without picks.
bool MovePicks(const PickMove& move, int32_t count, TotalLineGraphRecord& picks);

// MovePicks on the actual pick set (PickSets), with the code choice of the global settings and
// the actual pick code, and the sample and trace increments of the header globals.
bool MoveActualPicks(PickMoveDirection direction, int32_t step, bool all);

// "interpolate" with "all": from the end of the set towards its start, the traces between the
// pairs (n - i, n - i + 1) are filled at every trace (profile `dataFileName`, window `window`),
// up to the first pair on neighbouring traces. New picks go behind the set, so the indices of
// the set as it was stay valid.
void InterpolateTrailingGaps(const std::string& dataFileName, int32_t window, int32_t& count,
                             TotalLineGraphRecord& picks, const PickDrawer& draw);

}  // namespace picks
