#pragma once
// The one axis routine of every plot: axis line, labelled major ticks at a "nice" increment,
// minor ticks, optional dotted grid lines and the axis title, horizontal or vertical, on the
// screen or on the printer. Labels are kept short with a power-of-ten factor that is folded
// into the title.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Canvas.h"

namespace plot {

// A font turned by `angle` tenths of a degree (counter-clockwise) from `font`, with its height,
// style and face. `handle` receives it; it stays unchanged when the face name is not a text of
// the 8-bit character set (no such font can be made).
void CreateRotatedFont(const platform::Font& font, int angle, std::optional<platform::Font>& handle);

// Where and how one axis is drawn.
struct AxisRequest {
  int X0 = 0;  // start of the axis line
  int Y0 = 0;
  // The axis runs along Width pixels to the right when Horizontal, along Height pixels
  // downwards otherwise; the other length is the length of the grid lines.
  int Width = 0;
  int Height = 0;
  float MinValue = 0;  // value at the start
  float MaxValue = 0;  // value at the end
  // +1 puts labels and title below a horizontal axis or left of a vertical one, -1 above or
  // right; grid lines run away from that side, into the plot.
  int Side = 1;
  bool Horizontal = false;
  int Direction = 1;  // -1 lets the values grow from the far end
  bool ShowLabels = true;
  bool Grid = false;  // dotted grid lines
  std::string Title{};
  int MarginX = 0;  // room beside the axis for labels and title
  int MarginY = 0;
  bool GridOnly = false;  // only the grid lines are drawn
};

// Draws `axis` on `canvas`; valuePerPixel is the axis units per pixel. `increment` is the
// manual label increment on entry (used with the "man." option when > 0) and the increment
// used, in axis units, on return.
void DrawAxis(platform::Canvas& canvas, const AxisRequest& axis, float valuePerPixel, float& increment);

// Pieces of DrawAxis that the depth axis draws the same way.

// Label of a tick whose scaled value is n: a whole number, or tenths and hundredths of it for
// the factors 10 and 100, at least three characters wide.
std::string AxisTickLabel(int64_t n, float factor);
// Canvas of an axis: the text font, a clear white brush and a pen of width 1 in `penColor`;
// then, unless gridOnly, the axis line from (x0, y0), `width` pixels to the right when
// horizontal, else `height` pixels down.
void StartAxis(platform::Canvas& canvas, platform::Color penColor, int x0, int y0, int width, int height,
               bool horizontal, bool gridOnly);
// The axis title in the canvas font: centred beside a horizontal axis (above it for side < 0),
// rotated by side * 90 degrees and centred along a vertical one, right of it for side < 0. A
// title longer than the canvas is written smaller and one reaching beyond its edges moved
// inside, so that all of it shows.
void DrawAxisTitle(platform::Canvas& canvas, const std::string& title, int x0, int y0, int width, int height,
                   int side, bool horizontal, int marginX, int marginY);
// A dotted grid line in the grid colour; the pen is left solid black, the brush style as it was.
void DrawAxisGridLine(platform::Canvas& canvas, int x1, int y1, int x2, int y2);

}  // namespace plot
