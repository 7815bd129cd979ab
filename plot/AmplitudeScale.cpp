#include "plot/AmplitudeScale.h"

#include <cmath>
#include <cstdint>

#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"

namespace plot {

void ChangeAmplitudeScale(float step) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  PlotOptionGlobals& g = PlotGlobals;
  if (h.PlotMode.Str() == "Wigglemode") {
    if (!g.TraceNormalize) {
      h.WiggleScale += step * h.WiggleScale;
      return;
    }
    int32_t& scale = h.WiggleScaleNorm;
    if (scale > 2) scale = static_cast<int32_t>(std::nearbyint(scale + step * static_cast<float>(scale)));
    else scale += step >= 0 ? 1 : -1;
    if (scale < 1) scale = 1;
    return;
  }
  float& scale = g.TraceNormalize ? g.PlotScaleNormalized : h.PlotScale;
  scale += step * scale;
}

}  // namespace plot
