#pragma once
// Pick marks drawn into an image at fixed plot scales, without an interactive window around it.
#include <cstdint>

#include "picks/PickRecord.h"
#include "platform/Picture.h"

namespace picks {

// Where PlotPickCurveIntoImage puts the picks on the image.
struct PickCurvePlacement {
  float XStart = 0;     // distance at the left plot edge
  float TimeStart = 0;  // time at the top
  float TimeEnd = 0;    // time at the bottom
  float XScale = 0;     // distance units per pixel
  float TimeScale = 0;  // time units per pixel
  int32_t Left = 0;     // the plot area; marks outside are left out
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool Rotated = false;  // the display turned by 90 degrees exchanges the axes
  bool FlipY = false;    // the time grows upwards from TimeEnd
};

// Draws picks first..last (limited to 1..count) of `picks` as marks in the set's PickColor on
// the image's canvas: a cross ("* sym" of the global settings' PickSymbols) or a short stroke
// along the distance axis ("- sym", "line"), half-size the height of "x" in the symbol font
// div 6. Leaves the pen black and the brush clear.
//
// The reduction-velocity shift of the times and the layer-show colours by pick code are not
// applied yet.
void PlotPickCurveIntoImage(platform::Picture& image, const PickCurvePlacement& placement, int32_t count,
                            TotalLineGraphRecord& picks, int32_t first, int32_t last);

}  // namespace picks
