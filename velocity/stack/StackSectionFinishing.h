#pragma once
// The finishing of a stack section once it and its header are written: the trace distances
// recalculated along the stack points when they do not lie on a line parallel to an axis (with
// the offer to smooth the points when the distance along them exceeds the straight line between
// the first and the last by more than 0.5 %), and the offer to make a section whose traces are
// not equidistant equidistant with the step "make equidist.traces".
#include <cstdint>
#include <string>

#include "velocity/stack/StackSectionGeometry.h"

namespace velocity {

// The distance range of the section's traces: the ensemble positions, or the recalculated
// distances.
struct StackSectionRange {
  double Minimum = 0;
  double Maximum = 0;
};

// "calculate distancies" (from 0, without z) over the section `dataFile` (the header globals
// describe it) of `traces` traces: its TraceIncrement becomes the mean step and `range` the
// distances, and the header is written again. Then, while the distance exceeds 0.995 times the
// `linearDistance`, the questions "... do you wish to make a smoothing" and "... a stronger
// smoothing": OK smooths the receiver coordinates over 2, then 10 traces and calculates the
// distances again. False when an update failed (after its message); the section stays then as
// the last update left it.
bool RecalculateStackDistances(const std::string& dataFile, int32_t traces, double linearDistance,
                               StackSectionRange& range);

// Asks "resulting stack traces are not equidistant - do you wish to make an equidistant stack
// section"; Cancel shows the hint on the plot option. OK asks for the increment (proposing the
// nominal increment, or the section's TraceIncrement when that differs from it by more than
// 10 %), runs "make equidist.traces" over `range` from the section `dataFile` into the project's
// DUMMYDAT.DAT with the 2D window disabled (enabled again also after an exception), and copies
// the result with its header over the section. A typed text that is no number, a failed or
// cancelled step, or a failed copy leave the section as it was. DataFileNames[1], the output
// names and HeaderFileName4 are restored; the header globals then describe the section.
void OfferEquidistantStackSection(const std::string& dataFile, float nominalIncrement, const StackSectionRange& range);

}  // namespace velocity
