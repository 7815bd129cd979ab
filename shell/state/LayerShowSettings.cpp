#include "shell/state/LayerShowSettings.h"

namespace shell {

void InitLayerShowColors() {
  // Green, blue, fuchsia, red, purple, olive, aqua, maroon, lime, navy (0x00BBGGRR), repeated.
  static constexpr std::array<platform::Color, 10> defaults = {0x008000, 0xFF0000, 0xFF00FF, 0x0000FF, 0x800080,
                                                               0x008080, 0xFFFF00, 0x000080, 0x00FF00, 0x800000};
  for (int32_t i = 1; i <= LayerShowLayerCount; ++i) {
    LayerShow.LayerShowColors[i] = defaults[static_cast<size_t>((i - 1) % 10)];
    LayerShow.LayerThickFlags[i] = 0;
    LayerShow.LayerDashFlags[i] = 0;
    LayerShow.LayerCodes[i] = 0;
    LayerShow.LayerValues[i] = 0;
  }
}

}  // namespace shell
