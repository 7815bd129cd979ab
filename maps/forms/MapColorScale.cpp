/*
 * Maps pick values to a red-green-blue ramp and draws the colour bar with its title and labels.
 * PickRampColor and the pick bar both go through RampStep, so a pick on the map has the colour
 * shown beside its value. SpanOf gives the labels and the bar the same first entry, and both are
 * placed by one row formula, which keeps each label at its box. Amplitude scales also depend on
 * the shared file header and palette, which must be set before drawing.
 */
#include "maps/forms/MapColorScale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "plot/ColorMapping.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace maps {

namespace {

// The ramp's colour `n` steps (0..255) away from the middle: towards red below it, towards blue
// above it.
platform::Color RampStep(double steps, bool above) {
  // 0 steps give pure green and 255 pure red or blue; 128 steps above the middle give (0, 127,
  // 128). The clamp gives values beyond the range the end colours.
  const int n = std::clamp(static_cast<int>(std::nearbyint(steps)), 0, 255);
  return above ? platform::RgbColor(0, 255 - n, n) : platform::RgbColor(n, 255 - n, 0);
}

// Fixed notation with 3, 2, 1 or no decimals as the labels' range asks.
std::string LabelText(double value, double range) {
  // The limits belong to the coarser side: a range of exactly 1 gives 2 decimals, 10 gives 1 and
  // 100 gives none.
  const int decimals = range < 1 ? 3 : range < 10 ? 2 : range < 100 ? 1 : 0;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The first colour entry of the bar and the range its labels span.
struct ScaleSpan {
  int32_t First = 0;
  double Range = 0;
};

ScaleSpan SpanOf(int32_t kind, double minimum, double maximum) {
  const float plotScale = shell::FileHeader.PlotScale;
  // The amplitude range of the colour table; without a scale its labels stay in -1..1.
  const double amplitudeRange = plotScale > 0 ? 2048.0 / plotScale : 2.0;
  // Positive amplitudes start at entry 64, the zero of the table, leaving 64 steps instead of 128.
  // For amplitudes the range merely picks the decimals: a plot scale of 64 gives 32, hence one
  // decimal.
  return {kind == ScaleKindPositiveAmplitudes ? 64 : 0,
          kind == ScaleKindPickTimes ? maximum - minimum : amplitudeRange};
}

}  // namespace

platform::Color PickRampColor(double value, double minimum, double maximum) {
  const double half = (maximum - minimum) * 0.5;
  // Equal limits leave here, before the divisions by `half` below.
  if (half == 0) return platform::RgbColor(0, 255, 0);
  const double middle = minimum + half;
  // For 0..10 the value 7.5 lies 2.5 above the middle: 2.5 * 255 / 5 = 127.5, rounded to 128 steps
  // towards blue.
  if (value > middle) return RampStep((value - middle) * 255 / half, true);
  return RampStep((middle - value) * 255 / half, false);
}

std::vector<ScaleLabel> MapColorScaleLabels(int32_t kind, double minimum, double maximum, int32_t barHeight,
                                            int32_t unit) {
  // A bar of 200 with units of 15 fits 13 labels and takes step 16; units of 10 fit 20 and take
  // step 8. The test for a positive unit guards the division.
  const int32_t step = unit > 0 && barHeight / unit < 16 ? 16 : 8;
  const ScaleSpan span = SpanOf(kind, minimum, maximum);
  const float plotScale = shell::FileHeader.PlotScale;
  std::vector<ScaleLabel> labels;
  for (int32_t entry = span.First; entry <= 128; ++entry) {
    if (entry % step != 0) continue;
    double value = 0;
    if (kind == ScaleKindPickTimes) {
      // For 100..300, entry 32 stands for 100 + 32 * 200 / 128 = 150.
      value = minimum + entry * span.Range / 128;
    } else {
      value = (entry - 64) / 64.0;
      // Entry 96 is 0.5 of full scale; a plot scale of 2 makes it 512, to which the zero level is
      // added.
      if (plotScale > 0) value = value / plotScale * 2048 + shell::FileHeader.AmplitudeZeroLevel;
    }
    labels.push_back({entry, LabelText(value, span.Range)});
  }
  return labels;
}

void DrawMapColorScale(platform::Canvas& canvas, platform::Color background, int32_t left, int32_t top,
                       int32_t width, int32_t height, const std::string& title, int32_t kind, double minimum,
                       double maximum) {
  const std::string shownTitle = title.substr(0, 20);
  canvas.brush = {background, platform::BrushStyle::Solid};
  canvas.FillRect({left, top, left + width, top + height});
  canvas.font = shell::Globals.NumberFont;
  canvas.font.color = platform::clBlack;

  const int32_t header = 4 * canvas.TextHeight(shownTitle) + 10;
  const auto unit = static_cast<int32_t>(std::nearbyint(1.25 * canvas.TextHeight("8")));
  const int32_t bar = height - header;
  const int32_t b = plot::ColorIndexOffset;
  const int32_t first = SpanOf(kind, minimum, maximum).First;
  const float cell = static_cast<float>(bar) / static_cast<float>(128 - first);
  const int32_t barTop = top + header / 2;
  // Each row is computed from its index rather than by adding rounded heights, so neighbouring
  // boxes share an edge and no rounding error builds up.
  const auto rowOf = [&](int32_t j) { return barTop + static_cast<int32_t>(std::nearbyint(j * cell)); };

  const plot::TColorTable& table = plot::Palettes.ColorTable;
  for (int32_t i = b + first; i <= b + 128; ++i) {
    if (i == 0) continue;
    const int32_t j = i - b - first;
    platform::Color color;
    if (kind == ScaleKindPickTimes) {
      const int32_t fromMiddle = i - b - 64;
      // Entry 0 is 64 from the middle and fully red; entry 128 is fully blue.
      color = RampStep(255.0 * std::abs(fromMiddle) / 64, fromMiddle > 0);
    } else {
      color = table.Entry(i);
    }
    canvas.brush = {color, platform::BrushStyle::Solid};
    // A box ends at the row of its own entry, so the first one lies a cell above barTop and labels
    // centre on the lower edges.
    canvas.FillRect({left + 1, rowOf(j - 1), left + width / 3, rowOf(j)});
  }

  canvas.brush = {background, platform::BrushStyle::Solid};
  canvas.pen.color = platform::clBlack;
  const int32_t textHeight = canvas.TextHeight("8");
  for (const ScaleLabel& label : MapColorScaleLabels(kind, minimum, maximum, bar, unit)) {
    canvas.TextOut(left + width / 3 + 10, rowOf(label.Entry - first) - textHeight / 2, label.Text);
  }
  canvas.TextOut(left + width / 2 - canvas.TextWidth(shownTitle + "O") / 2, top + header / 8, shownTitle);
}

}  // namespace maps
