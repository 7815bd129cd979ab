/*
 * Does the pixel and index arithmetic for laying a time slice over a map picture; the functions
 * keep no state and do not call each other.
 */
#include "maps/SliceCombination.h"

#include <algorithm>
#include <cmath>

namespace maps {

platform::Color CombineSlicePixel(platform::Color slice, platform::Color map, SliceCombineMode mode,
                                  bool backgroundForZero, platform::Color background) {
  // This choice overrides the mode.
  if (backgroundForZero) return slice == background ? map : slice;
  switch (mode) {
    case SliceCombineMode::And: return slice & map;
    case SliceCombineMode::Copy: return slice;
    case SliceCombineMode::Xor: return slice ^ map;
    case SliceCombineMode::Or: return slice | map;
    case SliceCombineMode::Transparent: break;
  }
  return map;
}

SampleWindow SliceSampleWindow(float t1, float t2, float startTime, float timeIncrement, int32_t samples) {
  const auto nearest = [&](float t) {
    // Limited before the cast, because converting a double beyond the int32_t range is undefined.
    const double s = std::nearbyint(static_cast<double>(t - startTime) / timeIncrement);
    return static_cast<int32_t>(std::clamp(s, -1e9, 1e9));
  };
  SampleWindow window{nearest(t1), nearest(t2)};
  window.First = std::max(window.First, 1);
  window.Last = std::max(std::min(window.Last, samples), 1);
  window.First = std::min(window.First, samples);
  // A reversed window shrinks to its last sample: 40 to 20 becomes 20 to 20.
  if (window.First > window.Last) window.First = window.Last;
  return window;
}

SliceBlock SliceBlockAt(platform::Point at, int32_t size, int32_t width, int32_t height) {
  // Size 5 at x = 3 gives corner 1 and is drawn; at x = 2 the corner is 0 and it is not.
  const platform::Point corner{at.x - size / 2, at.y - size / 2};
  return {corner, corner.x > 0 && corner.y > 0 && corner.x < width && corner.y < height};
}

}  // namespace maps
