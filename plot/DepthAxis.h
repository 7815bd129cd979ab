#pragma once
// Depth axis of a time section converted through a 1D velocity model: the labels are depths,
// placed at the two-way times where the model reaches them, so the spacing of the ticks
// follows the velocity layers.
#include <string>

#include "platform/Canvas.h"

namespace plot {

// Draws the depth axis of the plot of `width` x `height` pixels whose top left corner is
// (x0, y0), for the times minTime (top) to maxTime (bottom) of the current profile. The model
// is the *.vel file DepthAxisModelFile; while that is empty the user is asked for one in the
// project's ROHDATA folder (a cancelled dialog draws nothing) and the choice is kept. The depth
// of a sample is the running average velocity of the model down to it times half its time.
// The other arguments follow DrawAxis: `increment` is the manual depth increment on entry and
// the one used on return, `side` -1 puts labels and title right of the axis line, `direction`
// -1 makes the times grow upwards, gridOnly leaves out the axis line and the title. A
// horizontal axis (`horizontal` 1) places its ticks by time along `width` in the same way.
// timePerPixel and depthFactor complete the argument list of DrawAxis; the ticks are placed by
// time and do not use them.
void DrawDepthAxis(int x0, int y0, int width, int height, float minTime, float maxTime, float timePerPixel,
                   float depthFactor, float& increment, int side, int horizontal, int direction, bool showLabels,
                   bool grid, const std::string& title, platform::Canvas& canvas, int& marginX, int& marginY,
                   bool gridOnly);

}  // namespace plot
