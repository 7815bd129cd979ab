/*
 * Picks one of four amplitude scales by the plot mode and trace normalisation, then steps, reads
 * or stores it in the shared file header or plot options. Each function makes this choice for
 * itself, so a change to it has to be made in all of them.
 */
#include "plot/AmplitudeScale.h"

#include <cmath>
#include <cstdint>

#include "platform/Prompter.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"

namespace plot {
namespace {

bool WiggleMode() { return shell::FileHeader.PlotMode.Str() == "Wigglemode"; }

}  // namespace

void ChangeAmplitudeScale(float step) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  PlotOptionGlobals& g = PlotGlobals;
  if (WiggleMode()) {
    if (!g.TraceNormalize) {
      h.WiggleScale += step * h.WiggleScale;
      return;
    }
    // A larger scale changes in proportion, so 10 with a step of 0.1 becomes 11. At 2 or below it
    // moves by one in the direction of the step.
    int32_t& scale = h.WiggleScaleNorm;
    if (scale > 2) scale = static_cast<int32_t>(std::nearbyint(scale + step * static_cast<float>(scale)));
    else scale += step >= 0 ? 1 : -1;
    if (scale < 1) scale = 1;
    return;
  }
  float& scale = g.TraceNormalize ? g.PlotScaleNormalized : h.PlotScale;
  scale += step * scale;
}

double AmplitudeScaleOfPlotMode() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const PlotOptionGlobals& g = PlotGlobals;
  if (WiggleMode()) return g.TraceNormalize ? h.WiggleScaleNorm : h.WiggleScale;
  return g.TraceNormalize ? g.PlotScaleNormalized : h.PlotScale;
}

bool StoreAmplitudeScaleText(const std::string& text) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  PlotOptionGlobals& g = PlotGlobals;
  if (WiggleMode() && g.TraceNormalize) {
    if (shell::TextToInteger(text, h.WiggleScaleNorm)) return true;
    platform::ShowError("'" + text + "' is not a valid integer value");
    return false;
  }
  float& scale = WiggleMode() ? h.WiggleScale : g.TraceNormalize ? g.PlotScaleNormalized : h.PlotScale;
  if (shell::TextToSingle(text, scale)) return true;
  platform::ShowError("'" + text + "' is not a valid floating point value");
  return false;
}

void KeepWiggleScalePositive() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // With normalisation WiggleScale is not the scale in use. Without it a scale of 0 would stay 0,
  // because ChangeAmplitudeScale adds a share of the scale itself.
  if (h.WiggleScale > 0 || PlotGlobals.TraceNormalize) return;
  h.WiggleScale = 0.01F;
  platform::ShowInformation("wigglescale < 0 - set to 0.01");
}

}  // namespace plot
