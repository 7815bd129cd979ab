#pragma once
// How a time slice laid over the picture of the web map combines with the map's pixels, and
// which samples and pixels the fixed-array slice takes.
#include <cstdint>

#include "platform/Canvas.h"

namespace maps {

// The items of the slice panel's "mode" box, in its order.
enum class SliceCombineMode { Transparent = 0, And = 1, Copy = 2, Xor = 3, Or = 4 };

// The map pixel under a slice pixel. With "background for 0 values" the slice replaces the map
// except where it holds the background colour (its empty cells); otherwise by the mode: the
// bitwise and, or, exclusive or of the two, the slice alone, or (transparent) the map alone.
platform::Color CombineSlicePixel(platform::Color slice, platform::Color map, SliceCombineMode mode,
                                  bool backgroundForZero, platform::Color background);

// Whether a slice copy changes the map at all: not in the transparent mode without
// "background for 0 values".
inline bool SliceCopiesAnything(SliceCombineMode mode, bool backgroundForZero) {
  return backgroundForZero || mode != SliceCombineMode::Transparent;
}

// Samples s1..s2 (1-based) of the time window t1..t2 of traces starting at `startTime` with
// `timeIncrement` (> 0) between samples and `samples` samples: each rounded to the nearest
// sample, kept within 1..samples, the first never after the last.
struct SampleWindow {
  int32_t First = 1;
  int32_t Last = 1;
};
SampleWindow SliceSampleWindow(float t1, float t2, float startTime, float timeIncrement, int32_t samples);

// The e x e block of a trace centred on pixel `at`: its top-left corner, and whether it is drawn
// at all in a picture of width x height (the corner strictly inside; the block is clipped at
// the right and bottom edges).
struct SliceBlock {
  platform::Point Corner;
  bool Drawn = false;
};
SliceBlock SliceBlockAt(platform::Point at, int32_t size, int32_t width, int32_t height);

}  // namespace maps
