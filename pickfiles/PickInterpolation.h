#pragma once
// Filling the traces between picks by interpolation, shifting picks by a set of secondary picks,
// and the place of a trace in the CMP display order of the 2D window.
#include <cstdint>
#include <string>

#include "pickfiles/PickEntries.h"
#include "pickfiles/PickRecord.h"

namespace picks {

// The first displayed trace j whose file trace PickSets.CMPTraceOrder[j] is `trace`:
// displayTrace := j and distance := ProfileStart + (j - 1) * TraceIncrement; both unchanged
// when no displayed trace shows it.
void FindCMPDisplayPosition(int32_t& trace, int32_t& displayTrace, double& distance);

// Adds picks on the traces between pick fromIndex and pick toIndex of the profile
// `dataFileName` (its header is read into the header globals), every `step`-th trace (trace
// number divisible by step; step < 1 counts as 1), with times interpolated linearly along the
// trace numbers. With only one pick (toIndex 1 or fromIndex < 1) every trace of the profile gets
// that pick's time, its own trace included. A new pick takes its coordinates, distance and
// amplitude from its trace in the data file, ActPickVelocity, ActPickCode and the profile
// number of `window`; while the window shows CMP order the picks' traces are their displayed
// positions. moveLast (between two picks) keeps entry toIndex, normally the last, behind the
// new picks. The filling stops at MaxPicksPerSet entries and at a trace that cannot be read;
// nothing is added when the profile cannot be opened. `draw` draws each new pick.
void InterpolatePicks(const std::string& dataFileName, int32_t window, int32_t fromIndex, int32_t toIndex,
                      int32_t& count, TotalLineGraphRecord& picks, bool moveLast, int32_t step,
                      const PickDrawer& draw = {});

// Adds to the time of each pick first..last (limited to the set) the time of the secondary
// picks at its distance, as a single: interpolated linearly between the nearest secondary picks
// on either side of it (by Distance), the time of the nearest one where it has neighbours on
// one side only, unchanged without secondary picks. `draw` then draws picks first..last, or
// redraws the whole set with redrawAll.
void CorrectPicksForSecondaryPicks(int32_t first, int32_t last, int32_t& count, int32_t& secCount,
                                   TotalLineGraphRecord& picks, TotalLineGraphRecord& secPicks, bool redrawAll,
                                   const PickDrawer& draw = {});

}  // namespace picks
