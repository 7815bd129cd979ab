#pragma once
// What the pick operations share when they add, delete or place picks: growing and shrinking a
// set with its count, filling a pick from the trace header in memory, the profile number of a
// new pick by window, the sample of a time, and the drawing hook of the window that shows a set.
#include <cstdint>
#include <functional>

#include "pickfiles/PickRecord.h"

namespace picks {

// Draws entries first..last of a set into the window that shows it; with redrawAll the picture
// without picks is restored first. The windows bind their picture, window number and plot
// switches into it; an empty hook draws nothing.
using PickDrawer =
    std::function<void(int32_t& count, TotalLineGraphRecord& picks, int32_t first, int32_t last, bool redrawAll)>;

// Through `draw` (when set): picks first..last, or the whole set afresh with redrawAll.
void DrawPicks(const PickDrawer& draw, int32_t& count, TotalLineGraphRecord& picks, int32_t first, int32_t last,
               bool redrawAll);

// Appends `pick` as entry count + 1 (the array follows the count); false, and nothing added,
// when the set already holds MaxPicksPerSet entries.
bool AppendPick(int32_t& count, TotalLineGraphRecord& picks, const LineGraphValueRecord& pick);

// Deletes entry `index` (1-based): the later entries move down, the count and the array shrink.
void DeletePick(int32_t& count, TotalLineGraphRecord& picks, int32_t index);

// The source and receiver coordinates of `pick` from shell::Traces.TraceHeader, and its
// Distance: the header's with trace header distances, else ProfileStart + (trace - 1) *
// TraceIncrement.
void PlacePickOnTrace(LineGraphValueRecord& pick, int32_t trace);

// ProfileNumber of a pick made in `window`: the fixed-array window's profile numbers for
// windows 10 and 11, else 0.
int32_t ProfileNumberOfWindow(int32_t window);

// Sample (1..NumberOfSamples) nearest to `time` of the current header, Round((time - StartTime)
// / TimeIncrement) + 1 limited to the trace; 1 when the time increment is not positive.
int32_t SampleOfTime(double time);

// Time of sample `sample` of the current header.
double TimeOfSample(int32_t sample);

}  // namespace picks
