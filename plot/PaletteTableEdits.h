#pragma once
// Reordering and removing palettes of the palette table (Palettes in PlotState.h). Palettes move
// as whole records: names and numbers go with them, no palette is renumbered.
#include <cstdint>
#include <vector>

namespace plot {

// Moves palette `from` onto position `to` (both 1..ColorPaletteCount): exchanged with the
// palette there, or taken out and inserted there with the palettes between closing up.
// Positions outside the table or equal do nothing; the result tells whether the table changed.
bool MovePalette(int32_t from, int32_t to, bool exchange);

// Removes the palettes whose position p (1-based) has marked[p - 1] set. The current palette
// number is kept, limited to the palettes left.
void RemoveMarkedPalettes(const std::vector<bool>& marked);

}  // namespace plot
