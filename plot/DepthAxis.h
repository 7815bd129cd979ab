#pragma once
// Depth axis of a time section converted through a 1D velocity model: the labels are depths,
// placed at the two-way times where the model reaches them, so the spacing of the ticks
// follows the velocity layers.
#include <string>

#include "platform/Canvas.h"
#include "plot/Axis.h"

namespace plot {

// Draws the depth axis `axis` (see DrawAxis) of a time plot: MinValue (top) and MaxValue
// (bottom) are the times of the current profile at its ends. The model is the *.vel file
// DepthAxisModelFile; while that is empty the user is asked for one in the project's ROHDATA
// folder (a cancelled dialog draws nothing) and the choice is kept. The depth of a sample is
// the running average velocity of the model down to it times half its time. `increment` is
// the manual depth increment on entry and the one used on return. A horizontal axis places
// its ticks by time along Width in the same way.
void DrawDepthAxis(platform::Canvas& canvas, const AxisRequest& axis, float& increment);

}  // namespace plot
