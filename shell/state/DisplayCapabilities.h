#pragma once
// What the screen offers, read at start-up (ReadDisplayCapabilities in the shell's forms): the
// about box shows its colour depth and the bitmap limit is derived from it.
#include <cstdint>

namespace shell {

struct DisplayCapabilityState {
  int32_t DisplayPlanes = 0;        // colour planes of the screen
  int32_t DisplayBitsPerPixel = 0;  // colour depth
  int32_t DisplayWidth = 0;         // resolution in device pixels
  int32_t DisplayHeight = 0;
  int32_t DisplayColors = 0;        // entries of the screen's colour table; -1 without one
};

// The one instance shared by the whole program.
inline DisplayCapabilityState Display;

}  // namespace shell
