#pragma once
// The colour tables of the 100 layer-show layers, indexed 1..100 (index 0 unused). The
// layer-show, pick, core and crossing-point overlays take their colours from LayerShowColors;
// the start-up defaults, the settings file, the layer colour files and the global settings
// dialog fill them.
#include <array>
#include <cstdint>

#include "platform/Canvas.h"

namespace shell {

inline constexpr int32_t LayerShowLayerCount = 100;

struct LayerShowTables {
  std::array<platform::Color, LayerShowLayerCount + 1> LayerShowColors{};
  std::array<uint8_t, LayerShowLayerCount + 1> LayerThickFlags{};  // 1: drawn with a thick line
  std::array<uint8_t, LayerShowLayerCount + 1> LayerDashFlags{};   // 1: drawn dashed
  std::array<int32_t, LayerShowLayerCount + 1> LayerCodes{};
  std::array<float, LayerShowLayerCount + 1> LayerValues{};
};

// The one instance shared by the whole program.
inline LayerShowTables LayerShow;

// The defaults: colours green, blue, fuchsia, red, purple, olive, aqua, maroon, lime, navy for
// layers 1..10, repeated for 11..100; no thick or dashed layers, codes and values 0.
void InitLayerShowColors();

}  // namespace shell
