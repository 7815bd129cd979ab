#pragma once
// Labels from the trace headers along the distance axis: at each trace that falls on a label
// of the distance axis, the receiver coordinates (x "/" y) or the acquisition time of day.
#include <string>

#include "platform/Canvas.h"

namespace plot {

// Where the trace header labels go and what they show.
struct TraceHeaderAxisRequest {
  int X0 = 0;  // top left corner of the plot; X0 is the pixel of distance XMin
  int Y0 = 0;
  int Width = 0;
  int Height = 0;
  float XMin = 0;
  float XPerPixel = 0;  // distance units per pixel; nothing is drawn unless > 0
  // A trace is labelled when it lies within half a trace spacing of a multiple of this.
  float LabelIncrement = 0;
  bool AtTheTop = false;     // rotated labels from the top edge
  bool AtTheBottom = false;  // rotated labels ending at the bottom edge
  // The first labelled trace only, in plain text above the plot (below with the y axis flipped).
  bool AtMinDistance = false;
  bool WithTimeOfDay = false;  // hours:minutes:seconds of the acquisition instead of the coordinates
};

// Reads the traces of `fileName` (the current header's profile) and writes their labels over
// the plot as `axis` says.
void DrawTraceHeaderAxis(platform::Canvas& canvas, const std::string& fileName, const TraceHeaderAxisRequest& axis);

}  // namespace plot
