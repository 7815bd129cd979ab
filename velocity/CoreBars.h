#pragma once
// The cores of the core table drawn as vertical bars over a section, on screen or on paper: one
// bar per core at its profile position, one rectangle per layer from its top to its base, in
// depth or in two-way time from the core's own layer velocities. Drawing brings the table's
// mean velocities and base times up to date and, in find mode, tells which layer lies under
// the mouse.
#include <cstdint>

#include "platform/Canvas.h"

namespace velocity {

// Where and how the bars are drawn.
struct CoreBarView {
  // The profile at the picture: distance at the left and right edge of the data area and its
  // units per pixel; time (or depth) at the top and bottom edge and its units per pixel.
  double XStart = 0;
  double XEnd = 0;
  double XScale = 0;
  double YStart = 0;
  double YEnd = 0;
  double YScale = 0;
  bool FlipX = false;
  bool FlipY = false;
  bool Rotated = false;  // the display is turned by 90 degrees: no bars
  int32_t Left = 0;      // pixel of the data area's left edge
  int32_t Top = 0;       // pixel of its top edge
  platform::Rect Clip;   // the bars are clipped to it; wholly left or right of it: not drawn
  // Layer bases at two-way times (from the layers' mean velocities) instead of depths.
  bool ConvertToTime = false;
  float VelocityFactor = 1;  // display velocity unit into distance per time unit
  // The core top (Z) shifts the bars while the depth axis is shown; against the elevation
  // reference with the elevation axis on.
  bool DepthAxis = false;
  bool ElevationAxis = false;
  double ElevationReference = 0;
  float DepthAxisVelocity = 0;
  float ReductionVelocity = 0;  // > 0: times reduced by |x - ShotPosition| / it
  double ShotPosition = 0;
  // Cores placed at their assigned traces (ProfileStart + (TraceNumber - 1) * TraceIncrement);
  // cores without one are not drawn.
  bool UseTraceNumbers = false;
  double ProfileStart = 0;
  double TraceIncrement = 0;
  float HyperbolaVelocity = 0;  // taken by layers of velocity 0
  // Bar width in pixels, black outlines, core labels, quality (0 ignore, 1 a second bar by the
  // quality factor, 2 colours by the quality factor instead of the layer code).
  int32_t BarSize = 10;
  bool Border = false;
  bool Label = true;
  int32_t Quality = 0;
  platform::Font LabelFont;
};

// The layer under the mouse (find mode) and the layer drawn hatched.
struct CoreSelection {
  bool Find = false;
  int32_t MouseX = 0;
  int32_t MouseY = 0;
  int32_t Core = 0;  // 0: none
  int32_t Layer = 0;
};

// Draws every core in use in table order, layers from the top down. In find mode the selection
// first becomes none and then the last layer whose bar holds the mouse point.
void DrawCoreBars(platform::Canvas& canvas, const CoreBarView& view, CoreSelection& selection);

}  // namespace velocity
