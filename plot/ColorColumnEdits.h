#pragma once
// Edits of the colour table in the colour column of the plot options and the palette editor.
// The column shows cells 1..64: cell k is entry 2k of each plane; an odd entry 2k-1 holds the
// midpoint of its neighbours and entry 0 repeats entry 1. Rounding is half to even.
#include <array>
#include <cstdint>

#include "platform/Canvas.h"
#include "plot/PlotState.h"

namespace plot {

inline constexpr int32_t ColorCellCount = 64;

// The cell at height y of a column image of the given height (6 pixels of frame, clamped).
int32_t ColorCellAt(int32_t y, int32_t imageHeight);

// Cell k and the midpoint below it become white; entry 0 is left alone.
void RemoveColorCell(TColorTable& table, int32_t cell);

// Cell k takes the colour and the midpoint below it is recomputed (cell 1: entries 0 and 1
// take the colour as well).
void ChangeColorCell(TColorTable& table, int32_t cell, platform::Color color);

// A straight ramp between two cells in either order, midpoints recomputed. False (and nothing
// changed but entry 0) when the cells are neighbours or the same. Entry 0 := entry 1 always.
bool InterpolateColorCells(TColorTable& table, int32_t firstCell, int32_t secondCell);

// The colours of a new palette from its 16 control colours (top row 0..7, bottom row 8..15 of
// the colour dialog's custom colours): entries 0, 8, ..., 120 take them column by column, entry
// 128 continues the slope of the last block, the entries between are interpolated, every entry
// limited to 0..255.
void SetPaletteFromControlColors(TColorPalette& palette, const std::array<platform::Color, 16>& controlColors);

// Entries 0..128 of the colour table into the palette.
void StoreColorTableInPalette(TColorPalette& palette, const TColorTable& table);

// The name of a palette: its first 20 characters.
void SetPaletteName(TColorPalette& palette, const std::string& name);

}  // namespace plot
