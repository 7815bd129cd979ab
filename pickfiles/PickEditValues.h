#pragma once
// Handing a pick set to the processing steps as their edit-point table.
#include <cstdint>

#include "pickfiles/PickRecord.h"

namespace picks {

// Fills shell::EditValues with the picks' times (Values), distances (Values2) and, while the
// trace increment is positive, the trace numbers of those distances on the current profile.
// A set of more than 32000 picks is thinned to every n-th pick (n = count div 32000 + 1), with
// the warning "max.number 32000 of edit values reached - picks are automatically smoothed"
// when showMessage is set.
void CopyPicksToEditValues(int32_t& count, TotalLineGraphRecord& picks, bool showMessage);

}  // namespace picks
