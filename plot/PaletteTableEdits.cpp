/*
 * Reorders and thins out the shared palette table in place, keeping positions 1..ColorPaletteCount
 * free of gaps; a move leaves ColorPaletteIndex as it is, so that number may then stand for
 * another palette.
 */
#include "plot/PaletteTableEdits.h"

#include <algorithm>
#include <utility>

#include "plot/PlotState.h"

namespace plot {

bool MovePalette(int32_t from, int32_t to, bool exchange) {
  PaletteGlobals& p = Palettes;
  const auto inTable = [&p](int32_t position) { return position >= 1 && position <= p.ColorPaletteCount; };
  if (!inTable(from) || !inTable(to) || from == to) return false;
  auto first = p.ColorPalettes.begin();
  if (exchange) {
    std::swap(p.ColorPalettes[from], p.ColorPalettes[to]);
  } else if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
  return true;
}

void RemoveMarkedPalettes(const std::vector<bool>& marked) {
  PaletteGlobals& p = Palettes;
  int32_t kept = 0;
  for (int32_t position = 1; position <= p.ColorPaletteCount; ++position) {
    const bool remove = position - 1 < static_cast<int32_t>(marked.size()) && marked[position - 1];
    // kept never passes position, so no palette is overwritten before it was read.
    if (!remove) p.ColorPalettes[++kept] = p.ColorPalettes[position];
  }
  p.ColorPaletteCount = kept;
  // With no palette left both limits are 0, as std::clamp needs a lower limit not above the upper.
  p.ColorPaletteIndex = std::clamp(p.ColorPaletteIndex, std::min(1, kept), kept);
}

}  // namespace plot
