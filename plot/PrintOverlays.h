#pragma once
// Interpretation drawn over a printed window: the picks of a pick set and the layer show (the
// layer boundaries over the profile and the depth interpretation below it, with a legend). All
// positions are printer pixels on job.Canvas inside the job's current data rectangle.
#include <array>
#include <cstdint>
#include <string>

#include "pickfiles/LayerShowFile.h"
#include "pickfiles/PickPlot.h"
#include "pickfiles/PickRecord.h"
#include "plot/LayerShowPrintStyle.h"
#include "plot/ProfilePrintJob.h"

namespace plot {

// Prints picks 1..count of `picks` over window `window` (its page range PageXStart[window]):
// the global settings' symbols, in the style's pick colour or, with pick codes and the
// layer-show colours, in the colour of each code; code labels and, in difference picking, the
// differences of every pair. Picks outside the data rectangle are left out.
void PrintPicks(ProfilePrintJob& job, int32_t count, picks::TotalLineGraphRecord& picks, const picks::PickPlotStyle& style,
                int32_t window);

// Prints the layer show of `fileName` (a .LAY file) over window 1 (boundaries, Window1Rect) and
// the interpretation window (depths, the current data rectangle), for the records of the page's
// range of window 2; depthYPerPx is the depth per printer pixel. The construction-change file
// beside it fills `cod` (missing: no legend texts). `abort` is set, without a message, when the
// file cannot be read or its increment is not positive. A layer show filled with velocities
// prints the velocity section (DataFileNames 7) into the current data rectangle first and draws
// no layer colours; its failure sets `abort` too. The legend lines stand where
// job.LegendPosition says (0 above the data, 1 upper left, 2 lower left inside it).
void PrintLayerShow(ProfilePrintJob& job, const std::string& fileName, float XPerPx, float YPerPx, float DepthYPerPx,
                    bool& Abort, picks::ConstructionChangeTable& Cod, const LayerShowPrintStyle& style);

// Prints the cores of the core table over the current data rectangle (page range of window 1),
// their layer bases in time with convertToTime, else in depth times depthScale; the layer
// chosen with the mouse is hatched. Nothing while the display is turned by 90 degrees.
void PrintCoreData(ProfilePrintJob& job, float XPerPx, float YPerPx, float depthScale, bool convertToTime);

// Prints the velocity adaptations set in window `window` over it (page range PageXStart[window],
// the job's time range and scales), each with its velocity label; the profile's units become
// those of the entry's window, as on screen.
void PrintAdaptations(ProfilePrintJob& job, float XPerPx, float YPerPx, int32_t window);

}  // namespace plot
