#pragma once
// Pictures and byte sinks for the movie writer's tests and benchmarks: a synthetic section
// display (palette colours, no per-pixel noise) that can be scrolled, random noise and flat
// colours, each as 24- or 32-bit rows; a sink into memory and one that fails.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "analysis/MpegByteSink.h"
#include "analysis/MpegImage.h"

namespace analysis::testsupport {

// The copy tolerance the program's movie recording passes to the writer.
inline constexpr int32_t CallersTolerance = 2000;

struct MemorySink : MpegByteSink {
  std::vector<uint8_t> bytes;
  int32_t writes = 0;
  bool Write(const uint8_t* data, std::size_t count) override {
    bytes.insert(bytes.end(), data, data + count);
    ++writes;
    return true;
  }
};

// Takes the first `acceptedWrites` writes, then refuses every one.
struct FailingSink : MemorySink {
  explicit FailingSink(int32_t acceptedWrites) : accepted(acceptedWrites) {}
  int32_t accepted;
  int32_t refused = 0;
  bool Write(const uint8_t* data, std::size_t count) override {
    if (writes >= accepted) {
      ++refused;
      return false;
    }
    return MemorySink::Write(data, count);
  }
};

// Pixels as the writer takes them: rows from the top, blue, green, red (and 0 with 32 bits).
struct RgbPicture {
  RgbPicture(int32_t w, int32_t h, int32_t bitsPerPixel = 32)
      : width(w), height(h), bytesPerPixel(bitsPerPixel / 8), pixels(static_cast<std::size_t>(w) * h * bytesPerPixel) {}
  int32_t width;
  int32_t height;
  int32_t bytesPerPixel;
  std::vector<uint8_t> pixels;

  uint8_t* At(int32_t x, int32_t y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * bytesPerPixel]; }
  const uint8_t* At(int32_t x, int32_t y) const {
    return &pixels[(static_cast<std::size_t>(y) * width + x) * bytesPerPixel];
  }
  void Set(int32_t x, int32_t y, int32_t r, int32_t g, int32_t b) {
    uint8_t* p = At(x, y);
    p[0] = static_cast<uint8_t>(b);
    p[1] = static_cast<uint8_t>(g);
    p[2] = static_cast<uint8_t>(r);
  }
  MpegBitmap Bitmap() const {
    return {width, height, bytesPerPixel * 8, pixels.data(), static_cast<std::ptrdiff_t>(width) * bytesPerPixel};
  }
};

inline RgbPicture FlatPicture(int32_t width, int32_t height, int32_t r, int32_t g, int32_t b,
                              int32_t bitsPerPixel = 32) {
  RgbPicture picture(width, height, bitsPerPixel);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) picture.Set(x, y, r, g, b);
  return picture;
}

inline RgbPicture NoisePicture(int32_t width, int32_t height, uint32_t seed) {
  RgbPicture picture(width, height);
  std::mt19937 random(seed);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) picture.Set(x, y, random() & 255, random() & 255, random() & 255);
  return picture;
}

// The section display: a profile of eight flat and dipping reflections and a diffraction
// hyperbola as Ricker wavelets, coloured through a rainbow palette of 64 colours, in a plot area with
// black axes, tick marks and blocks where labels stand, on white. `scroll` moves the profile
// (not the axes) that many pixels to the left.
inline RgbPicture SectionPicture(int32_t width, int32_t height, int32_t scroll) {
  RgbPicture picture(width, height);
  const int32_t left = 48, top = 24, right = width - 8, bottom = height - 8;
  // Palette: a rainbow from blue (negative) through green to red (positive).
  int32_t palette[64][3];
  for (int32_t i = 0; i < 64; ++i) {
    const double hue = 4.0 * (63 - i) / 63;  // 4 blue .. 0 red, in sixths of the circle
    const double f = hue - std::floor(hue);
    const int32_t rising = static_cast<int32_t>(std::lround(255 * f)), falling = 255 - rising;
    const int32_t sector = std::min(static_cast<int32_t>(hue), 3);
    const int32_t rgb[4][3] = {{255, rising, 0}, {falling, 255, 0}, {0, 255, rising}, {0, falling, 255}};
    for (int32_t c = 0; c < 3; ++c) palette[i][c] = rgb[sector][c];
  }
  const auto ricker = [](double tau) {
    const double a = (3.14159265358979 * tau / 10.0) * (3.14159265358979 * tau / 10.0);
    return (1 - 2 * a) * std::exp(-a);
  };
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      if (x < left || x >= right || y < top || y >= bottom) {
        picture.Set(x, y, 255, 255, 255);
        continue;
      }
      const double trace = x - left + scroll;
      const double t = y - top;
      double amplitude = 0;
      for (int32_t k = 0; k < 8; ++k) {
        const double dip = (k % 3 - 1) * (0.05 + 0.04 * k);
        amplitude += (0.5 + 0.05 * k) * (k % 2 == 0 ? 1 : -1) * ricker(t - (14 + 26 * k + dip * trace));
      }
      const double dx = (trace - 0.6 * (right - left)) / 1.5;
      amplitude += 0.8 * ricker(t - std::sqrt(90.0 * 90.0 + dx * dx));
      const int32_t index = std::clamp(static_cast<int32_t>(std::lround((amplitude + 1) * 31.5)), 0, 63);
      picture.Set(x, y, palette[index][0], palette[index][1], palette[index][2]);
    }
  }
  const auto black = [&](int32_t x0, int32_t y0, int32_t w, int32_t h) {
    for (int32_t y = std::max(y0, 0); y < std::min(y0 + h, height); ++y)
      for (int32_t x = std::max(x0, 0); x < std::min(x0 + w, width); ++x) picture.Set(x, y, 0, 0, 0);
  };
  black(left - 2, top, 2, bottom - top);  // time axis
  black(left, top - 2, right - left, 2);  // distance axis
  for (int32_t x = left + 32; x < right; x += 64) {
    black(x, top - 7, 1, 5);        // tick
    black(x - 6, top - 17, 12, 8);  // label
  }
  for (int32_t y = top + 32; y < bottom; y += 48) {
    black(left - 7, y, 5, 1);
    black(left - 30, y - 4, 20, 8);
  }
  return picture;
}

// The motion search as plainly written: every candidate summed over its whole block.
inline MotionVector PlainFindMotion(const TImageBW& current, const TImageBW& reference, int32_t x, int32_t y,
                                    MotionVector) {
  MotionVector best{0, 0, NoMotionMatch};
  for (int32_t vy = -MotionSearchRange; vy <= MotionSearchRange; ++vy) {
    for (int32_t vx = -MotionSearchRange; vx <= MotionSearchRange; ++vx) {
      const int32_t c = x + vx, d = y + vy;
      int32_t cost = NoMotionMatch;
      if (c >= 0 && d >= 0 && c + 15 < current.Width() && d + 15 < current.Height()) {
        cost = 0;
        for (int32_t i = 0; i < 16; ++i)
          for (int32_t j = 0; j < 16; ++j) {
            const int32_t diff = current.Row(y + i)[x + j] - reference.Row(d + i)[c + j];
            cost += diff * diff;
          }
      }
      cost += 16 * (std::abs(vx) + std::abs(vy));
      if (cost < best.Err) best = {vx, vy, cost};
    }
  }
  return best;
}

}  // namespace analysis::testsupport
