#pragma once
// The page layout of the simpler prints (the modelling and travel-time windows), computed after
// their print job has begun.
#include <cstdint>

#include "platform/Canvas.h"

namespace plot {

// Lays the picture of PrintXLength x PrintYLength cm out on the printer's page. `canvas` is the
// printer page; the margins follow from the heights of "H" in the text font and of "1" in the
// number font on it. Results: the left, right and top axis margins, the total size and the space
// of the file comment in cm; the total size in printer pixels; the picture's offset from the
// printable area's top-left corner in printer pixels, never negative. DoubleHeight stacks two
// pictures; RightAxis adds a right margin as wide as the left one. With AutoCenterPrint the
// borders are computed so that the picture lies in the middle of the sheet. A picture larger than
// the printable area ends (aborts) the job with a message and `failed`.
void CalculatePrintLayout(platform::Canvas& canvas, float& leftCm, float& rightCm, float& topCm, float& totalWidthCm,
                          float& totalHeightCm, float& commentCm, int32_t& totalWidthPx, int32_t& totalHeightPx,
                          int32_t& offsetXPx, int32_t& offsetYPx, bool doubleHeight, bool rightAxis, bool& failed);

}  // namespace plot
