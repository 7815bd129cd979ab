#pragma once
// The colour bar beside a point-mode section: the 128 colours of the colour table with the
// amplitude at the lower edge of every 8th (or 16th) colour and a title.
#include <cstdint>
#include <string>

#include "platform/Canvas.h"

namespace plot {

// Draws the bar into the rectangle (x, y) .. (x + width, y + height), filled with backColor
// first: vertical (colours from top to bottom, labels to the right) unless the rectangle is
// wider than high. The title is the first 20 characters of `title`, or of the plot options'
// manual colour-bar sign when that is checked; a title "AMPLITUDE" becomes the header's value
// unit when one is set. The first label is prefixed "<", the last (the upper edge of the last
// colour) ">".
void DrawColorBar(platform::Canvas& canvas, platform::Color backColor, int32_t x, int32_t y, int32_t width,
                  int32_t height, const std::string& title);

}  // namespace plot
