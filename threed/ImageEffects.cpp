/*
 * Changes 24-bit pictures in place with neighbourhood filters and a lamp-lit relief. Each pass
 * copies the picture and reads from that copy, so a pixel already written does not feed its
 * neighbours. Minimum, maximum and blur work as a row pass followed by a column pass, and opening
 * and closing chain the minimum and maximum. The kernel, blur, Wallis and relief code repeat the
 * edge pixels outside the picture and pass their real results through one helper that rounds and
 * limits them.
 */
#include "threed/ImageEffects.h"

#include <algorithm>
#include <cmath>

namespace threed {
namespace {

// Rounds halves away from zero, then limits: 158.8 becomes 159, 300 becomes 255, -3 becomes 0. The
// limit has to precede the cast, which would otherwise wrap.
uint8_t ToChannel(double value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

template <typename Operation>
RgbPixel PerChannel(const RgbPixel& a, const RgbPixel& b, Operation operation) {
  return {operation(a.Red, b.Red), operation(a.Green, b.Green), operation(a.Blue, b.Blue)};
}

// One pass of the square minimum or maximum along rows (dx = 1) or columns (dy = 1): the pixels
// from -(window - 1) / 2 to window / 2 that lie inside the picture.
template <typename Pick>
void RankPass(RgbPicture& picture, int32_t window, int32_t dx, int32_t dy, Pick pick) {
  const RgbPicture source = picture;
  // An even window reaches one pixel further to the right or down: 3 covers -1..1, 4 covers -1..2.
  const int32_t before = (window - 1) / 2;
  const int32_t after = window / 2;
  for (int32_t y = 0; y < picture.Height(); ++y) {
    for (int32_t x = 0; x < picture.Width(); ++x) {
      RgbPixel result = source.At(x, y);
      for (int32_t k = -before; k <= after; ++k) {
        const int32_t u = x + k * dx;
        const int32_t v = y + k * dy;
        if (u < 0 || v < 0 || u >= picture.Width() || v >= picture.Height()) continue;
        result = PerChannel(result, source.At(u, v), pick);
      }
      picture.At(x, y) = result;
    }
  }
}

template <typename Pick>
void RankFilter(RgbPicture& picture, int32_t window, Pick pick) {
  // Two line passes cover the whole square, because the minimum of the row minima is the minimum
  // of all its pixels, and likewise for the maximum.
  if (window < 2) return;
  RankPass(picture, window, 1, 0, pick);
  RankPass(picture, window, 0, 1, pick);
}

uint8_t Smaller(uint8_t a, uint8_t b) { return std::min(a, b); }
uint8_t Larger(uint8_t a, uint8_t b) { return std::max(a, b); }

// Sums of one channel over a square, the picture's edge pixels repeated beyond it.
struct ChannelMoments {
  double Mean = 0;
  double Deviation = 0;
};

ChannelMoments MomentsAround(const RgbPicture& picture, int32_t x, int32_t y, int32_t halfWidth, int32_t halfHeight,
                             uint8_t RgbPixel::*channel) {
  double sum = 0;
  double squares = 0;
  int32_t count = 0;
  for (int32_t dy = -halfHeight; dy <= halfHeight; ++dy) {
    for (int32_t dx = -halfWidth; dx <= halfWidth; ++dx) {
      const double v = picture.Clamped(x + dx, y + dy).*channel;
      sum += v;
      squares += v * v;
      ++count;
    }
  }
  const double mean = sum / count;
  // Mean of the squares less the square of the mean: 10 and 20 give 250 - 225 = 25, deviation 5.
  // Rounding can push a flat area just below 0, where the root would be NaN.
  return {mean, std::sqrt(std::max(0.0, squares / count - mean * mean))};
}

double Brightness(const RgbPixel& p) { return (p.Red + p.Green + p.Blue) / 3.0; }

}  // namespace

RgbPicture::RgbPicture(int32_t width, int32_t height, RgbPixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

// Needs at least one pixel, since std::clamp is undefined when its upper bound lies below the
// lower. Loops over Width and Height meet this, as they do not run for an empty picture.
const RgbPixel& RgbPicture::Clamped(int32_t x, int32_t y) const {
  return At(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
}

void MinimumFilter(RgbPicture& picture, int32_t window) { RankFilter(picture, window, Smaller); }
void MaximumFilter(RgbPicture& picture, int32_t window) { RankFilter(picture, window, Larger); }

// Bright details smaller than the window vanish in the minimum, and the maximum cannot bring them
// back: a lone 200 among 10s ends as 10 with window 3.
void OpeningFilter(RgbPicture& picture, int32_t window) {
  MinimumFilter(picture, window);
  MaximumFilter(picture, window);
}

void ClosingFilter(RgbPicture& picture, int32_t window) {
  MaximumFilter(picture, window);
  MinimumFilter(picture, window);
}

void ApplyFilter3x3(RgbPicture& picture, const Kernel3x3& kernel, int32_t divisor) {
  const RgbPicture source = picture;
  const double d = divisor == 0 ? 1.0 : divisor;
  for (int32_t y = 0; y < picture.Height(); ++y) {
    for (int32_t x = 0; x < picture.Width(); ++x) {
      double red = 0, green = 0, blue = 0;
      for (int32_t r = 0; r < 3; ++r) {
        for (int32_t c = 0; c < 3; ++c) {
          const int32_t k = kernel[static_cast<size_t>(r)][static_cast<size_t>(c)];
          const RgbPixel& p = source.Clamped(x + c - 1, y + r - 1);
          red += k * p.Red;
          green += k * p.Green;
          blue += k * p.Blue;
        }
      }
      picture.At(x, y) = {ToChannel(red / d), ToChannel(green / d), ToChannel(blue / d)};
    }
  }
}

void BlurFilter(RgbPicture& picture, int32_t radius) {
  if (radius < 1 || picture.Width() == 0 || picture.Height() == 0) return;
  const double count = 2.0 * radius + 1;
  // The copy is taken anew for each direction, so the column pass averages the row means, already
  // rounded to whole channel values.
  for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
    const RgbPicture source = picture;
    for (int32_t y = 0; y < picture.Height(); ++y) {
      for (int32_t x = 0; x < picture.Width(); ++x) {
        double red = 0, green = 0, blue = 0;
        for (int32_t k = -radius; k <= radius; ++k) {
          const RgbPixel& p = source.Clamped(x + k * dx, y + k * dy);
          red += p.Red;
          green += p.Green;
          blue += p.Blue;
        }
        picture.At(x, y) = {ToChannel(red / count), ToChannel(green / count), ToChannel(blue / count)};
      }
    }
  }
}

void WallisFilter(RgbPicture& picture, const WallisParameters& parameters) {
  const RgbPicture source = picture;
  const double wantedMean = parameters.Mean * 2.55;
  const double wantedDeviation = parameters.StDev * 1.275;
  const double gain = parameters.InGain / 10.0;
  const double share = parameters.Edge / 100.0;
  const double limit = parameters.Limit / 10.0;
  const auto filtered = [&](int32_t x, int32_t y, uint8_t RgbPixel::*channel) {
    const ChannelMoments m = MomentsAround(source, x, y, parameters.HalfWidth, parameters.HalfHeight, channel);
    const double denominator = gain * m.Deviation + wantedDeviation;
    // A wanted deviation of 0 over a flat window makes the denominator 0; the limit then replaces
    // the undefined quotient.
    const double g = denominator > 0 ? std::min(gain * wantedDeviation / denominator, limit) : limit;
    // With the default parameters, m = 100, s = 10 and v = 120, g is 5 x 63.75 / (50 + 63.75) =
    // 2.80 and the result 20 x 2.80 + 12.75 + 90 = 158.8, stored as 159.
    double v = (source.At(x, y).*channel - m.Mean) * g + share * wantedMean + (1 - share) * m.Mean;
    // Compares the unrounded value, each channel by itself: 127.6 becomes 0 although it would
    // round to 128.
    if (parameters.Thresholding) v = v >= 128 ? 255 : 0;
    return ToChannel(v);
  };
  for (int32_t y = 0; y < picture.Height(); ++y) {
    for (int32_t x = 0; x < picture.Width(); ++x) {
      picture.At(x, y) = {filtered(x, y, &RgbPixel::Red), filtered(x, y, &RgbPixel::Green),
                          filtered(x, y, &RgbPixel::Blue)};
    }
  }
}

void BumpMapping(RgbPicture& picture, const BumpMappingParameters& parameters) {
  const RgbPicture source = picture;
  // Radii of at least 1 keep the divisions by them defined and lampHeight at 1 or more, so toLamp
  // is not 0 even right under the lamp.
  const double lampX = std::max(parameters.LampX, 1);
  const double lampY = std::max(parameters.LampY, 1);
  const double lampHeight = (lampX + lampY) * 0.5;
  const double kept = std::clamp(parameters.Pcf, 0, 100) / 100.0;
  // A full step of brightness across two pixels tilts the relief by 45 degrees.
  constexpr double kReliefDepth = 2.0 / 255.0;
  for (int32_t y = 0; y < picture.Height(); ++y) {
    for (int32_t x = 0; x < picture.Width(); ++x) {
      const double gx = (Brightness(source.Clamped(x + 1, y)) - Brightness(source.Clamped(x - 1, y))) * kReliefDepth;
      const double gy = (Brightness(source.Clamped(x, y + 1)) - Brightness(source.Clamped(x, y - 1))) * kReliefDepth;
      const double lx = parameters.LightX - x;
      const double ly = parameters.LightY - y;
      const double toLamp = std::sqrt(lx * lx + ly * ly + lampHeight * lampHeight);
      const double normal = std::sqrt(gx * gx + gy * gy + 1);
      // Dot product of the relief normal (-gx, -gy, 1) and the vector to the lamp, over both
      // lengths. Below 0 the slope faces away and gets no light.
      const double cosine = std::max(0.0, (-gx * lx - gy * ly + lampHeight) / (toLamp * normal));
      const double reach = std::hypot(lx / lampX, ly / lampY);
      // On a flat picture with both radii 100, a pixel 50 beside the lamp has cosine 100 / 111.8 =
      // 0.894 and fall-off 0.5, so light is 0.447; with Pcf 0 and a white lamp, 200 becomes 89.
      const double light = cosine * std::max(0.0, 1 - reach);
      const RgbPixel& v = source.At(x, y);
      const auto lit = [&](uint8_t value, uint8_t lamp) {
        return ToChannel(value * kept + value * light * lamp / 255.0 * (1 - kept));
      };
      picture.At(x, y) = {lit(v.Red, parameters.Color.Red), lit(v.Green, parameters.Color.Green),
                          lit(v.Blue, parameters.Color.Blue)};
    }
  }
}

}  // namespace threed
