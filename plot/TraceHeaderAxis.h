#pragma once
// Labels from the trace headers along the distance axis: at each trace that falls on a label
// of the distance axis, the receiver coordinates (x "/" y) or the acquisition time of day.
#include <string>

#include "platform/Canvas.h"

namespace plot {

// Reads the traces of `fileName` (the current header's profile) and writes their labels over
// the plot of `width` x `height` pixels whose top left corner is (x0, y0); x0 is the pixel of
// distance xMin, xPerPixel the distance units per pixel (nothing is drawn unless > 0).
// A trace is labelled when it lies within half a trace spacing of a multiple of
// labelIncrement. atTheTop: rotated labels from the top edge; atTheBottom: rotated labels
// ending at the bottom edge; atMinDistance: the first labelled trace only, in plain text
// above the plot (below with the y axis flipped). withTimeOfDay writes hours:minutes:seconds
// of the acquisition instead of the coordinates.
void DrawTraceHeaderAxis(const std::string& fileName, int x0, int y0, int width, int height, float xMin,
                         float xPerPixel, float labelIncrement, platform::Canvas& canvas, bool atTheTop,
                         bool atTheBottom, bool atMinDistance, bool withTimeOfDay);

}  // namespace plot
