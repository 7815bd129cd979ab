#pragma once
// The image processor of the 3D window's image effects: small operations on 24-bit pictures
// (bump mapping, a 3 x 3 filter with divisor, minimum, maximum, opening, closing, the Wallis
// filter and blur). Every operation works on the whole picture in place; neighbours outside the
// picture are left out (the minimum and maximum) or take the nearest edge pixel (the filters).
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace threed {

struct RgbPixel {
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
  friend bool operator==(const RgbPixel&, const RgbPixel&) = default;
};

// A 24-bit picture, rows from the top.
class RgbPicture {
 public:
  RgbPicture() = default;
  RgbPicture(int32_t width, int32_t height, RgbPixel fill = {});

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  RgbPixel& At(int32_t x, int32_t y) { return pixels_[Offset(x, y)]; }
  const RgbPixel& At(int32_t x, int32_t y) const { return pixels_[Offset(x, y)]; }
  // The pixel at (x, y) with x and y moved onto the nearest edge of the picture.
  const RgbPixel& Clamped(int32_t x, int32_t y) const;
  friend bool operator==(const RgbPicture&, const RgbPicture&) = default;

 private:
  size_t Offset(int32_t x, int32_t y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<RgbPixel> pixels_;
};

// Each channel the smallest (Minimum) or largest (Maximum) of its window x window neighbourhood:
// columns and rows from -(window - 1) / 2 to window / 2 around the pixel. A window below 2 leaves
// the picture.
void MinimumFilter(RgbPicture& picture, int32_t window);
void MaximumFilter(RgbPicture& picture, int32_t window);
// Minimum then maximum (opening), maximum then minimum (closing), with the same window.
void OpeningFilter(RgbPicture& picture, int32_t window);
void ClosingFilter(RgbPicture& picture, int32_t window);

// Rows of a 3 x 3 kernel, the first row above the pixel, the first column left of it.
using Kernel3x3 = std::array<std::array<int32_t, 3>, 3>;
// Each channel the kernel's weighted sum divided by `divisor` (1 when 0), limited to 0..255.
void ApplyFilter3x3(RgbPicture& picture, const Kernel3x3& kernel, int32_t divisor);

// Each channel the mean of the (2 radius + 1) square around the pixel, in two passes (rows, then
// columns). A radius below 1 leaves the picture.
void BlurFilter(RgbPicture& picture, int32_t radius);

// The Wallis filter: each channel's local mean m and standard deviation s over the square of
// (2 HalfWidth + 1) x (2 HalfHeight + 1) pixels are brought towards the wanted mean and
// deviation: out = (v - m) g + e M + (1 - e) m, with the gain g = A D / (A s + D), limited to
// Limit / 10, where M = Mean % of 255, D = StDev % of 127.5, A = InGain / 10 and e = Edge / 100
// (the share of the wanted mean in the brightness). With Thresholding the result becomes 0 or
// 255 at 128.
struct WallisParameters {
  int32_t HalfWidth = 2;
  int32_t HalfHeight = 2;
  int32_t Mean = 50;
  int32_t StDev = 50;
  int32_t InGain = 50;
  int32_t Edge = 10;
  int32_t Limit = 50;
  bool Thresholding = false;
};
void WallisFilter(RgbPicture& picture, const WallisParameters& parameters);

// Bump mapping: the brightness of the picture is taken as a relief, lit by a lamp at
// (LightX, LightY) whose light reaches LampX and LampY pixels across and down (an ellipse) and
// stands above the picture at the mean of the two. A pixel's light I (0..1) is the cosine between
// the relief's normal and the direction to the lamp times the fall-off 1 - d (d the distance to
// the lamp in lamp radii, no light beyond). out = v pcf / 100 + v I c / 255 (1 - pcf / 100) with
// c the channel of the lamp colour: pcf 100 leaves the picture, pcf 0 shows the lit relief alone.
struct BumpMappingParameters {
  int32_t LightX = 0;
  int32_t LightY = 0;
  int32_t LampX = 1;
  int32_t LampY = 1;
  int32_t Pcf = 100;
  RgbPixel Color{255, 255, 255};
};
void BumpMapping(RgbPicture& picture, const BumpMappingParameters& parameters);

}  // namespace threed
