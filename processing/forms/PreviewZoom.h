#pragma once
// The zoom factor of a preview axis from the position of its up-down control: |position| / 5 + 1,
// its inverse for the other direction (a factor of 0 or less becomes 1).
#include <algorithm>
#include <cstdlib>

#include "signal/ProcessingState.h"

namespace processing {

// `stretchBelowZero`: a negative position stretches (the time axes), otherwise a positive one
// does (the spectra).
inline float PreviewZoomFactor(int position, bool stretchBelowZero) {
  const float f = static_cast<float>(std::abs(position)) / 5.0F + 1.0F;
  const float zoom = (position < 0) == stretchBelowZero ? f : 1.0F / f;
  return zoom <= 0 ? 1.0F : zoom;
}

// The first sample of the trace previews 1, 2 and 5 (or the first frequency of the spectra 3 and
// 4) follows the position of the up-down control; position 0 or below keeps the start of 1 (3).
inline void MovePreviewStart(int position, bool spectra) {
  TracePreviewScaleSet& scales = TracePreviewScales;
  const size_t lead = spectra ? 3 : 1;
  if (position > 0) scales.FirstSample[lead] = position;
  scales.FirstSample[lead] = std::max(scales.FirstSample[lead], 1);
  if (spectra) {
    scales.FirstSample[4] = scales.FirstSample[3];
  } else {
    scales.FirstSample[2] = scales.FirstSample[5] = scales.FirstSample[1];
  }
}

}  // namespace processing
