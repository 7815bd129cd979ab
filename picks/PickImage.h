#pragma once
// Pick marks drawn into an image at fixed plot scales, without an interactive window around it.
#include <cstdint>

#include "picks/PickRecord.h"
#include "platform/Picture.h"

namespace picks {

// Draws picks first..last (limited to 1..count) of `picks` as marks in the set's PickColor on
// the image's canvas: a cross ("* sym" of the global settings' PickSymbols) or a short stroke
// along the distance axis ("- sym", "line"), half-size the height of "x" in the symbol font
// div 6. xScale and timeScale are distance and time units per pixel, left..right and
// top..bottom bound the plot area; marks outside are left out. `rotated` (the display turned by
// 90 degrees) exchanges the axes and `flipY` lets the time grow upwards from timeEnd. Leaves
// the pen black and the brush clear.
//
// The reduction-velocity shift of the times and the layer-show colours by pick code are not
// applied yet.
void PlotPickCurveIntoImage(platform::Picture& image, int32_t count, TotalLineGraphRecord& picks, int32_t first,
                            int32_t last, float xStart, float timeStart, float timeEnd, float xScale, float timeScale,
                            int32_t left, int32_t top, int32_t right, int32_t bottom, bool rotated, bool flipY);

}  // namespace picks
