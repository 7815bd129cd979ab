#pragma once
// The size rules of the 3D window's image windows that do not depend on its controls.
#include <cstdint>

namespace threed {

struct BoxSize {
  int32_t Width = 0;
  int32_t Height = 0;
};

// The image box of `box` size made free of distortion for a cut of `extentX` by `extentY`
// (exchanged with `rotated`), with `verticalMargins` (top + bottom) and `leftMargin` pixels
// around the cut: the box shrinks in one direction so that a unit is as long across as down.
// An extent of 0 leaves the box.
BoxSize DistortionFreeBox(BoxSize box, double extentX, double extentY, bool rotated, int32_t verticalMargins,
                          int32_t leftMargin);

}  // namespace threed
