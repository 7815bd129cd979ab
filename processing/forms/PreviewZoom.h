#pragma once
// The zoom factor of a preview axis from the position of its up-down control: |position| / 5 + 1,
// its inverse for the other direction (a factor of 0 or less becomes 1).
#include <cstdlib>

namespace processing {

// `stretchBelowZero`: a negative position stretches (the time axes), otherwise a positive one
// does (the spectra).
inline float PreviewZoomFactor(int position, bool stretchBelowZero) {
  const float f = static_cast<float>(std::abs(position)) / 5.0F + 1.0F;
  const float zoom = (position < 0) == stretchBelowZero ? f : 1.0F / f;
  return zoom <= 0 ? 1.0F : zoom;
}

}  // namespace processing
