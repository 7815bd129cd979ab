/*
 * Paints the colour scale of a plot and labels chosen steps with their amplitudes. The layout
 * comes first, since margin, colour size and label density all depend on text heights in the
 * number font; one loop then fills each colour and writes its label, and the title comes last. The
 * label amplitudes run the scaling of the colour mapping backwards, so a change to that scaling
 * has to be matched here.
 */
#include "plot/ColorBar.h"

#include <cmath>

#include "plot/ColorMapping.h"
#include "plot/PlotState.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionSetup.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace plot {
namespace {

constexpr int32_t kColorBarColors = 128;
constexpr size_t kColorBarTitleLength = 20;

int32_t RoundColorBarPixel(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

std::string ColorBarTitle(const std::string& title) {
  if (IsChecked(PlotOptionControls.ManualColorBarSign)) {
    return PlotOptionControls.ManualColorBarSignEdit.Text.substr(0, kColorBarTitleLength);
  }
  std::string text = title.substr(0, kColorBarTitleLength);
  // Only an exact match, tested after the cut, is replaced, and a manual sign has already
  // returned. The unit itself is not shortened.
  if (text == "AMPLITUDE" && !shell::FileHeader.ValueDimension.Empty()) text = shell::FileHeader.ValueDimension.Str();
  return text;
}

// Decimals of a label by the scale that made it; -1 for the general format.
int DecimalsForScale(float scale, const float (&bounds)[5]) {
  for (int decimals = 0; decimals < 5; ++decimals) {
    if (scale < bounds[decimals]) return decimals;
  }
  return -1;
}

// The amplitude at the lower edge of colour `step` (0..128 from the first colour) as a label.
std::string ColorBarLabel(int32_t step) {
  // A larger scale means smaller amplitudes and so more decimals: 0.0625 is below 50 and gives
  // none, 100 gives one.
  static constexpr float kRawBounds[5] = {50, 1000, 20000, 400000, 2000000};
  static constexpr float kNormalizedBounds[5] = {0.05F, 0.5F, 5, 50, 500};
  const float plotScale = shell::FileHeader.PlotScale;
  const float normalizedScale = PlotGlobals.PlotScaleNormalized;

  float u = static_cast<float>((step - 64) / 64.0);
  bool raw = false;
  if (!PlotGlobals.TraceNormalize || PlotHost.ThreeCompPolarisation()) {
    if (plotScale > 0) {
      // Inverse of (v - zero) * scale at 32 units per colour: with scale 0.0625 and zero level 0,
      // step 96 gives 0.5 / 0.0625 * 2048 = 16384, which maps back to 1024 / 32 + 64 = 96.
      u = static_cast<float>(static_cast<double>(u) / plotScale * 2048.0 + shell::FileHeader.AmplitudeZeroLevel);
      raw = true;
    } else if (normalizedScale != 0) {
      u /= normalizedScale;
    }
  } else if (normalizedScale != 0) {
    u /= normalizedScale;
  }
  const int decimals = raw ? DecimalsForScale(plotScale, kRawBounds) : DecimalsForScale(normalizedScale, kNormalizedBounds);
  std::string text = decimals < 0 ? FloatToTextGeneral(u, 6) : shell::FormatFixed(u, 7, decimals);
  // The mapping clamps its index, so the end colours also stand for everything beyond the range.
  if (step == 0) return "<" + text;
  if (step == kColorBarColors) return ">" + text;
  return text;
}

}  // namespace

void DrawColorBar(platform::Canvas& canvas, platform::Color backColor, int32_t x, int32_t y, int32_t width,
                  int32_t height, const std::string& title) {
  const std::string text = ColorBarTitle(title);
  canvas.brush = {backColor, platform::BrushStyle::Solid};
  canvas.FillRect({x, y, x + width, y + height});

  const bool horizontal = width > height;
  canvas.font = shell::Globals.NumberFont;
  int32_t labelStep = 8;
  // Half of this lies before the first colour, half after the last. An empty title is measured as
  // "XXX" to keep a text height.
  const int32_t margin = 4 * canvas.TextHeight(text.size() < 3 ? "XXX" : text) + 10;
  float cell = 0;
  if (horizontal) {
    cell = static_cast<float>(width - margin) / kColorBarColors;
    labelStep = 16;
  } else {
    cell = static_cast<float>(height - margin) / kColorBarColors;
  }
  // Every 16th colour only when fewer than 16 labels fit (the height decides in both layouts).
  const int32_t labelHeight = RoundColorBarPixel(1.25 * canvas.TextHeight("8"));
  // With texts 15 pixels high and a height of 600, margin is 70, labelHeight 19 and 530 / 19 = 27,
  // so every 8th stays; a height of 300 gives 230 / 19 = 12. Testing for zero first keeps the
  // division valid.
  if (labelHeight <= 0 || (height - margin) / labelHeight < 16) labelStep = 16;

  const int32_t start = margin / 2;
  for (int32_t i = ColorIndexOffset; i <= ColorIndexOffset + kColorBarColors; ++i) {
    // Both edges are rounded from the full product, so neighbouring colours share an edge and
    // rounding errors do not add up.
    const int32_t lowerEdge = RoundColorBarPixel(static_cast<float>((i - 1) * cell));
    const int32_t upperEdge = RoundColorBarPixel(static_cast<float>(i * cell));
    if (i > 0) {
      canvas.brush.color = Palettes.ColorTable.Entry(i);
      if (horizontal) {
        canvas.FillRect({x + start + lowerEdge, y, x + start + upperEdge, y + height / 4});
      } else {
        canvas.FillRect({x + 1, y + start + lowerEdge, x + width / 3, y + start + upperEdge});
      }
    }
    const int32_t step = i - ColorIndexOffset;
    if (step % labelStep != 0) continue;
    canvas.brush.color = backColor;
    canvas.pen.color = platform::clBlack;
    const std::string label = ColorBarLabel(step);
    if (horizontal) {
      canvas.TextOut(x + start + lowerEdge - canvas.TextWidth(label) / 2,
                     y + height / 3 + canvas.TextHeight(label) / 2, label);
    } else {
      canvas.TextOut(x + width / 3 + 10, y + start + upperEdge - canvas.TextHeight(label) / 2, label);
    }
  }

  canvas.brush.color = backColor;
  canvas.pen.color = platform::clBlack;
  if (horizontal) {
    canvas.TextOut(x + width / 2 - canvas.TextWidth(text) / 2, y + (2 * canvas.TextHeight(text)) / 3, text);
  } else {
    canvas.TextOut(x + width / 2 - canvas.TextWidth(text + "O") / 2, y + margin / 8, text);
  }
}

}  // namespace plot
