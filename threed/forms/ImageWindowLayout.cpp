/*
 * Shrinks one side of an image box, not both, until the area inside the margins has the aspect of
 * the cut.
 */
#include "threed/forms/ImageWindowLayout.h"

#include "shell/numeric/NumericRoutines.h"

namespace threed {

BoxSize DistortionFreeBox(BoxSize box, double extentX, double extentY, bool rotated, int32_t verticalMargins,
                          int32_t leftMargin) {
  if (extentY <= 0 || extentX == 0) return box;
  const double aspect = rotated ? extentY / extentX : extentX / extentY;
  const int32_t m = verticalMargins;
  const int32_t l = leftMargin;
  if (aspect > 1) {
    const int32_t h = shell::RoundHalfEven((box.Width - l) / aspect) + m;
    // A 400 by 100 box without margins at aspect 2 would need a height of 200, so the width drops
    // to 100 * 2 = 200 instead.
    if (box.Height < h) {
      box.Width = shell::RoundHalfEven((box.Height - m) * aspect) + l;
    } else {
      box.Height = h;
    }
  } else if (aspect != 0) {
    const int32_t w = shell::RoundHalfEven((box.Height - m) * aspect);
    if (box.Width < w + l) {
      box.Height = shell::RoundHalfEven((box.Width - l) / aspect) + m;
    } else {
      box.Width = w + l;
    }
  }
  return box;
}

}  // namespace threed
