#include "threed/forms/SurfaceCanvas.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

#include "platform/ParallelParts.h"

namespace threed {
namespace {

// The palette entries the window's palette leaves white and the picture may give a colour.
constexpr int kFirstSpareEntry = 246;
constexpr int kLastSpareEntry = 254;
// The fewest picture rows worth a part of their own.
constexpr int kRowsPerPart = 32;
// Parts per thread: threads take parts as they come free, so a thread slowed by other work on
// the machine holds the rest up for a small part only.
constexpr int kPartsPerThread = 4;

bool IsWhite(const platform::PaletteEntry& e) { return e.red == 255 && e.green == 255 && e.blue == 255; }

class PaletteIndexFinder {
 public:
  explicit PaletteIndexFinder(platform::PaletteSurface& surface) : surface_(surface) {}

  uint8_t IndexOf(QRgb color) {
    // Drawings come in runs of one colour: the last one found answers most pixels.
    if (color == lastColor_ && found_) return lastIndex_;
    const auto known = cache_.find(color);
    const uint8_t index = known != cache_.end() ? known->second : cache_.emplace(color, Find(color)).first->second;
    lastColor_ = color;
    lastIndex_ = index;
    found_ = true;
    return index;
  }

 private:
  uint8_t Find(QRgb color) {
    const int r = qRed(color);
    const int g = qGreen(color);
    const int b = qBlue(color);
    const platform::PaletteTable& palette = surface_.Palette();
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < platform::kPaletteSize; ++i) {
      const platform::PaletteEntry& e = palette[static_cast<size_t>(i)];
      const int distance = (e.red - r) * (e.red - r) + (e.green - g) * (e.green - g) + (e.blue - b) * (e.blue - b);
      if (distance == 0) return static_cast<uint8_t>(i);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = i;
      }
    }
    for (int i = kFirstSpareEntry; i <= kLastSpareEntry; ++i) {
      if (!IsWhite(palette[static_cast<size_t>(i)])) continue;
      surface_.SetPaletteEntry(i, {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 1});
      return static_cast<uint8_t>(i);
    }
    return static_cast<uint8_t>(best);
  }

  platform::PaletteSurface& surface_;
  std::unordered_map<QRgb, uint8_t> cache_;
  QRgb lastColor_ = 0;
  uint8_t lastIndex_ = 0;
  bool found_ = false;
};

// Bands of rows worth running side by side.
int RowBandCount(int rows) { return std::clamp(rows / kRowsPerPart, 1, kPartsPerThread * platform::ParallelWidth()); }

// Runs bandTask(band, first, end) for the `bands` bands of the rows 0 .. rows - 1, side by side.
template <class BandTask>
void ForRowBands(int rows, int bands, const BandTask& bandTask) {
  platform::RunParallelParts(bands, [&](int band) {
    const auto first = static_cast<int>(int64_t{rows} * band / bands);
    bandTask(band, first, static_cast<int>(int64_t{rows} * (band + 1) / bands));
  });
}

// The colours of the surface's palette entries.
SurfaceCanvas::Colours ColoursOf(const platform::PaletteSurface& surface) {
  SurfaceCanvas::Colours colours{};
  for (size_t i = 0; i < colours.size(); ++i) {
    const platform::PaletteEntry& e = surface.Palette()[i];
    colours[i] = qRgb(e.red, e.green, e.blue);
  }
  return colours;
}

// Row y of the picture (counted from the top) in the surface, whose memory row 0 is its bottom row.
const uint8_t* SurfaceRow(const platform::PaletteSurface& surface, int y) {
  return surface.Bits() + static_cast<size_t>(surface.Height() - 1 - y) * surface.RowStride();
}

// The surface as a colour picture.
QImage ColourImageOf(const platform::PaletteSurface& surface, const SurfaceCanvas::Colours& colours) {
  const int width = surface.Width();
  const int height = surface.Height();
  if (width <= 0 || height <= 0) return {};
  QImage image(width, height, QImage::Format_RGB32);
  ForRowBands(height, RowBandCount(height), [&](int, int first, int end) {
    for (int y = first; y < end; ++y) {
      const uint8_t* from = SurfaceRow(surface, y);
      auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < width; ++x) to[x] = colours[from[x]];
    }
  });
  return image;
}

}  // namespace

SurfaceCanvas::SurfaceCanvas(platform::PaletteSurface& surface)
    : surface_(surface),
      colours_(ColoursOf(surface)),
      picture_(ColourImageOf(surface, colours_), platform::QtPicture::TakeOver{}) {}

SurfaceCanvas::~SurfaceCanvas() { WriteBack(); }

void SurfaceCanvas::WriteBack() {
  const QImage& image = picture_.Image();
  if (image.isNull()) return;
  const int height = surface_.Height();
  const int rows = std::min(image.height(), height);
  const int width = std::min(image.width(), surface_.Width());
  if (rows <= 0 || width <= 0) return;
  // Drawings change few pixels: finding them, against the colours the surface still holds, is
  // shared out; their colours are taken in picture order, as the spare entries go to new colours
  // in the order met.
  const int bands = RowBandCount(rows);
  std::vector<std::vector<int32_t>> changed(static_cast<size_t>(bands));
  const size_t rowBytes = static_cast<size_t>(width) * sizeof(QRgb);
  ForRowBands(rows, bands, [&](int band, int first, int end) {
    std::vector<int32_t>& pixels = changed[static_cast<size_t>(band)];
    std::vector<QRgb> was(static_cast<size_t>(width));
    for (int y = first; y < end; ++y) {
      const auto* now = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      const uint8_t* indices = SurfaceRow(surface_, y);
      for (int x = 0; x < width; ++x) was[static_cast<size_t>(x)] = colours_[indices[x]];
      if (std::memcmp(now, was.data(), rowBytes) == 0) continue;
      for (int x = 0; x < width; ++x) {
        if (now[x] != was[static_cast<size_t>(x)]) pixels.push_back(y * width + x);
      }
    }
  });
  PaletteIndexFinder finder(surface_);
  for (const std::vector<int32_t>& pixels : changed) {
    for (const int32_t pixel : pixels) {
      const int y = pixel / width;
      const int x = pixel % width;
      const auto* now = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      surface_.Bits()[static_cast<size_t>(height - 1 - y) * surface_.RowStride() + static_cast<size_t>(x)] =
          finder.IndexOf(now[x] | 0xFF000000u);
    }
  }
}

}  // namespace threed
