#pragma once
// Colour dragging of the plot options' colour column: both tools start from the copy of the
// colour table taken when the drag mode was chosen, so a result depends only on the current
// track-bar or mouse position.
#include <cstdint>

#include "plot/PlotState.h"

namespace plot {

// Track bar positions 0..10; 5 leaves the two chosen colours where they are.
inline constexpr int32_t DragTrackBarMiddle = 5;

// Puts the colours of cells `firstCell` and `secondCell` (put in ascending order in place) at
// cells first - e and second + e, e = position - 5, re-interpolates between them and, moving
// them together, continues the outer colours into the cells they leave. False when a cell is
// below 1, or the colours would leave cells 1..64 or meet: the table is then the copy (or, for
// a missing cell, untouched) and nothing needs redrawing.
bool DragColorsToPosition(TColorTable& table, const TColorTable& copy, int32_t& firstCell, int32_t& secondCell,
                          int32_t position);

// The mouse at (x, y) in the drag control image of width x height pixels: vertical distance
// from the centre shifts the palette towards one end, horizontal distance raises (right) or
// lowers (left) its contrast about entry 64, then repeated colours are smoothed. False, and
// nothing changed, outside the image or at its exact centre.
bool DragColorsByMouse(TColorTable& table, const TColorTable& copy, int32_t x, int32_t y, int32_t width,
                       int32_t height);

}  // namespace plot
