#pragma once
// The one axis routine of every plot: axis line, labelled major ticks at a "nice" increment,
// minor ticks, optional dotted grid lines and the axis title, horizontal or vertical, on the
// screen or on the printer. Labels are kept short with a power-of-ten factor that is folded
// into the title.
#include <optional>
#include <string>

#include "platform/Canvas.h"

namespace plot {

// A font turned by `angle` tenths of a degree (counter-clockwise) from `font`, with its height,
// style and face. `handle` receives it; it stays unchanged when the face name is not a text of
// the 8-bit character set (no such font can be made).
void CreateRotatedFont(const platform::Font& font, int angle, std::optional<platform::Font>& handle);

// Draws an axis from (x0, y0): along `width` pixels to the right when `horizontal` is 1, along
// `height` pixels downwards when it is 0 (the other length is the length of the grid lines).
// minValue and maxValue are the values at the start and end, valuePerPixel the axis units per
// pixel. `increment` is the manual label increment on entry (used with the "man." option when
// > 0) and the increment used, in axis units, on return. `side` +1 puts labels and title below
// a horizontal axis or left of a vertical one, -1 above or right; grid lines run away from
// that side, into the plot. `direction` -1 lets the values grow from the far end. marginX and
// marginY are the room beside the axis for labels and title. With gridOnly only the grid
// lines are drawn.
void DrawAxis(int x0, int y0, int width, int height, float minValue, float maxValue, float valuePerPixel,
              float& increment, int side, int horizontal, int direction, bool showLabels, bool grid,
              const std::string& title, platform::Canvas& canvas, int marginX, int marginY, bool gridOnly);

}  // namespace plot
