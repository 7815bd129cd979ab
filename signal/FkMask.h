#pragma once
// Pass and stop masks of the f-k and 2D-Walsh filters: a polygon drawn over the spectrum
// section becomes a grid of byte weights, PassValue where the spectrum passes, 0 where it is
// stopped and a taper in between on the stop side of the outline.
#include <cstdint>

#include "signal/ProcessingState.h"

namespace processing {

// Taper kinds of the spectrum taper choice: "none", "linear", "Hanning", "Hanning **2".
enum FKTaperType : int32_t { FKTaperNone = 0, FKTaperLinear = 1, FKTaperHanning = 2, FKTaperHanningSquared = 3 };

// Fills FKMasks.FKMask from the closed polygon in shell::EditValues.IntTable (row 1 the x
// cells, row 2 the y cells of points 1..pointCount, within 1..nx and 1..ny; the caller appends
// the first point once more as the last). The outline always passes; with passInside the
// region it encloses passes (a region enclosed twice counts as outside again), otherwise the
// outside passes. With a taper, stop cells within taperX and taperY cells (normalised distance
// up to 1) of the outline get PassValue times the taper weight, around vertices in an
// ellipse; half-widths below 1 count as 1.
void FillPolygonMask(int32_t nx, int32_t ny, int32_t taperType, int32_t taperY, int32_t taperX, bool passInside,
                     uint16_t passValue, int32_t& pointCount);

}  // namespace processing
