#pragma once
// The routines of the plot options (PlotState.h): their start-up values, the view sets and the
// axis ranges of a display slot from a profile's header.
#include <cstdint>
#include <functional>
#include <string>

#include "plot/PlotState.h"

namespace plot {

// Start values of the options set by it (the first group of PlotOptionGlobals) and of the
// header's wiggle and plot-mode settings; run before the settings file is read.
void InitPlotOptionDefaults();

// Copies ManualScaling, DepthAxis, ShowAxis and the current palette into both view sets, and
// the current palette into CmpPaletteIndex and OverlayPaletteIndex; the axis increments of the
// sets stay.
void CopyPlotSettingsToViewSets();

// Smallest and largest trace-header distance over the file's traces (the header globals
// describe the file). False when the file cannot be read or every distance is 0; the scan then
// switches TraceHeaderDistances off and tells the user.
using TraceDistanceRangeScan = std::function<bool(const std::string& dataFile, float& min, float& max)>;

// Axis ranges of display slot `index` (1..12) from the header globals read for `fileName`: the
// traces' distances widened by half a trace step on both sides, and the time range. For slot 2,
// a secondary profile that is more than 10000 times smaller than the primary one in x or y gets
// a window of its own (vertical split, when no split is set, the second line is shown and at
// most two slots are in use); without a split it is drawn over slot 1's ranges. With
// TraceHeaderDistances the distances come from `scan`, else from the profile's start and end.
void SetWindowPlotRange(int32_t index, const std::string& fileName, const TraceDistanceRangeScan& scan);

// The scan SetWindowPlotRange takes after a header read: the smallest and largest trace-header
// distance of all traces of the file just read.
bool ScanTraceHeaderDistances(const std::string& dataFile, float& min, float& max);

}  // namespace plot
