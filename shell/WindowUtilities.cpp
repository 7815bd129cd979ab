#include "shell/WindowUtilities.h"

#include <algorithm>
#include <cmath>

#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace shell {

void UpdatePlotMarginsFromFonts(platform::Canvas& canvas, int32_t& left, int32_t& top) {
  canvas.font = Globals.TextFont;
  const int textHeight = canvas.TextHeight("X");
  canvas.font = Globals.NumberFont;
  const int digitHeight = canvas.TextHeight("0");
  const int digitWidth = canvas.TextWidth("0");

  // Times of large magnitude need a wider column of axis numbers.
  const double startTime = std::fabs(FileHeader.StartTime);
  const int digits = startTime >= 1000000.0 ? 10 : startTime >= 10000.0 ? 8 : 6;

  const auto textMargin = static_cast<int32_t>(std::nearbyint(textHeight * 1.25));
  left = textMargin + digits * digitWidth;
  top = static_cast<int32_t>(std::nearbyint(digitHeight * 1.5)) + textMargin;
  LayoutBoxWidth = 8 * digitWidth + 40;
}

bool LimitBitmapSize(int32_t& width, int32_t& height) {
  const int32_t limit = Globals.MaxBitmapPixels;
  // The product is taken in 64 bits: large sizes must not wrap round below the limit.
  const int64_t pixels = static_cast<int64_t>(width) * height;
  if (limit <= 0 || pixels <= limit) return false;
  const auto ratio = static_cast<float>(static_cast<double>(pixels) / limit);
  const double factor = std::sqrt(static_cast<double>(ratio));
  width = static_cast<int32_t>(std::trunc(width / factor));
  height = static_cast<int32_t>(std::trunc(height / factor));
  return true;
}

void ClipRectToRange(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, platform::Rect& rect,
                     bool& outside) {
  outside = (rect.left < xMin && rect.right < xMin) || (rect.left > xMax && rect.right > xMax);
  const auto clip = [](int& value, int low, int high) {
    if (value < low) value = low;
    if (value > high) value = high;
  };
  clip(rect.left, xMin, xMax);
  clip(rect.right, xMin, xMax);
  clip(rect.top, yMin, yMax);
  clip(rect.bottom, yMin, yMax);
}

void ChangeColorBrightness(platform::Color& color, int32_t amount) {
  if (amount == 0) return;
  const int channels[3] = {platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color)};
  int distances[3];
  for (int i = 0; i < 3; ++i) distances[i] = amount > 0 ? 255 - channels[i] : channels[i];

  const auto farChannels = std::count_if(distances, distances + 3, [](int d) { return d > 1; });
  const int distanceSum = distances[0] + distances[1] + distances[2];
  const double mean = farChannels > 0 ? distanceSum / static_cast<double>(farChannels) : 0.0;
  const float share = mean > 0 ? static_cast<float>(1.0 / mean) : 0.0F;

  int result[3];
  for (int i = 0; i < 3; ++i) {
    const double step = std::nearbyint(distances[i] * static_cast<double>(share) * amount);
    result[i] = static_cast<int>(std::clamp(channels[i] + step, 0.0, 255.0));
  }
  color = platform::RgbColor(result[0], result[1], result[2]);
}

bool ButtonGlyphsNeedScaling(int32_t pixelsPerInch) { return pixelsPerInch * 100 / 96 > 150; }

int32_t ScaledGlyphSize(int32_t pixelsPerInch) {
  // 16 x pixelsPerInch / 96, rounded half away from zero.
  const int64_t product = int64_t{16} * pixelsPerInch;
  return static_cast<int32_t>(product >= 0 ? (product + 48) / 96 : -((-product + 48) / 96));
}

}  // namespace shell
