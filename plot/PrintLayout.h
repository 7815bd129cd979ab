#pragma once
// The page layout of the simpler prints (the modelling and travel-time windows), computed after
// their print job has begun.
#include <cstdint>

#include "platform/Canvas.h"

namespace plot {

// The page layout of a print.
struct PrintPageLayout {
  float LeftCm = 0;  // axis margins
  float RightCm = 0;
  float TopCm = 0;
  float TotalWidthCm = 0;
  float TotalHeightCm = 0;
  float CommentCm = 0;  // space of the file comment
  int32_t TotalWidthPx = 0;
  int32_t TotalHeightPx = 0;
  // The picture's offset from the printable area's top-left corner, never negative.
  int32_t OffsetXPx = 0;
  int32_t OffsetYPx = 0;
  bool Failed = false;  // the job was ended; the sizes in pixels and the offsets are not set
};

// Lays the picture of PrintXLength x PrintYLength cm out on the printer's page. `canvas` is the
// printer page; the margins follow from the heights of "H" in the text font and of "1" in the
// number font on it. doubleHeight stacks two pictures; rightAxis adds a right margin as wide as
// the left one. With AutoCenterPrint the borders are computed so that the picture lies in the
// middle of the sheet. A picture larger than the printable area ends (aborts) the job with a
// message and Failed. Called by the printing of the modelling and travel-time analysis windows
// (not built yet); the tests reach it directly.
PrintPageLayout CalculatePrintLayout(platform::Canvas& canvas, bool doubleHeight, bool rightAxis);

}  // namespace plot
