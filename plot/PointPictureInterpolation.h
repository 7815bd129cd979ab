#pragma once
// Enlarging the raw point-mode cells of a section by linear interpolation of palette entries,
// so that a small point picture fills its region smoothly.
#include <cstdint>

#include "platform/PaletteSurface.h"

namespace plot {

// The cell value that marks "no data" when zero values are shown in the background colour.
inline constexpr uint8_t NoDataCellEntry = 10;

// Writes `raw` (w x h cells) enlarged by stretchX x stretchY into `enlarged`, which is resized
// to (w * stretchX) x (h * stretchY). Every cell keeps its value at its centre; between two
// centres the value runs from a to b as a + Round((b - a) * (k - 1) / S) for sub-pixel k = 1..S,
// first along the columns and then across; the half cells at the edges repeat the nearest
// value. With keepNoDataEdges, a pair in which a or b is NoDataCellEntry is not interpolated:
// the first S div 2 sub-pixels take a, the rest b. Any picture height works.
void InterpolatePointPicture(const platform::PaletteSurface& raw, platform::PaletteSurface& enlarged,
                             int32_t stretchX, int32_t stretchY, bool keepNoDataEdges);

}  // namespace plot
