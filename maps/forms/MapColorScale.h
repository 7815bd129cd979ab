#pragma once
// The colours of picks on the web map and the colour scale drawn beside them and beside the
// fixed-array slices.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace maps {

// The colour of `value` between `minimum` and `maximum`: low values red, the middle green, high
// values blue, blended linearly on each side of the middle; every value is green when the two
// are equal.
platform::Color PickRampColor(double value, double minimum, double maximum);

// What the scale shows: kind 1 the pick ramp over minimum..maximum; kind 2 the upper half of
// the colour table (the positive amplitudes of the point mode); any other kind the whole table.
inline constexpr int32_t ScaleKindPickTimes = 1;
inline constexpr int32_t ScaleKindPositiveAmplitudes = 2;

// A label of the scale: the colour entry (counted from the palette offset) it stands at.
struct ScaleLabel {
  int32_t Entry = 0;
  std::string Text;
};

// The labels of a scale of `kind` whose bar is `barHeight` pixels high with labels `unit`
// pixels apart at the least: every 8th entry, every 16th when fewer than 16 units fit the bar.
std::vector<ScaleLabel> MapColorScaleLabels(int32_t kind, double minimum, double maximum, int32_t barHeight,
                                            int32_t unit);

// The colour scale with its title and labels in the box (left, top) .. (left + width,
// top + height) filled with `background`, in the number font: the colour boxes in the left
// third, a label at every 8th entry (every 16th when the bar is short), with 3, 2, 1 or no
// decimals by the range of the labels.
void DrawMapColorScale(platform::Canvas& canvas, platform::Color background, int32_t left, int32_t top,
                       int32_t width, int32_t height, const std::string& title, int32_t kind, double minimum,
                       double maximum);

}  // namespace maps
