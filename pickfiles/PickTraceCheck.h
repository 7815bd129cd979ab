#pragma once
// The check of a pick set's trace numbers against the active profile (the header globals
// ProfileStart and TraceIncrement, or PickSets.TraceHeaderDistanceTable while the display takes
// distances from the trace headers) and its two repairs.
#include <cstdint>

#include "pickfiles/PickRecord.h"

namespace picks {

// True when every pick's TraceNumber is Round((Distance - ProfileStart) / TraceIncrement) + 1
// (0 when TraceIncrement is not positive); always true with trace header distances.
bool PickTraceNumbersMatch(int32_t& count, TotalLineGraphRecord& picks);

// TraceNumber from Distance: the trace of the nearest header distance (the first of equal
// ones) with trace header distances, else the rule above; unchanged when TraceIncrement is not
// positive or the result is no valid integer.
void RecalcPickTraceNumbers(int32_t& count, TotalLineGraphRecord& picks);

// Distance := ProfileStart + (TraceNumber - 1) * TraceIncrement; with trace header distances
// the trace numbers follow the distances instead, as RecalcPickTraceNumbers.
void RecalcPickDistances(int32_t& count, TotalLineGraphRecord& picks);

}  // namespace picks
