#include "threed/forms/SurfaceCanvas.h"

#include <limits>
#include <unordered_map>

namespace threed {
namespace {

// The palette entries the window's palette leaves white and the picture may give a colour.
constexpr int kFirstSpareEntry = 246;
constexpr int kLastSpareEntry = 254;

bool IsWhite(const platform::PaletteEntry& e) { return e.red == 255 && e.green == 255 && e.blue == 255; }

class PaletteIndexFinder {
 public:
  explicit PaletteIndexFinder(platform::PaletteSurface& surface) : surface_(surface) {}

  uint8_t IndexOf(QRgb color) {
    const auto known = cache_.find(color);
    if (known != cache_.end()) return known->second;
    const uint8_t index = Find(color);
    cache_.emplace(color, index);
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
};

}  // namespace

SurfaceCanvas::SurfaceCanvas(platform::PaletteSurface& surface)
    : surface_(surface),
      before_(platform::SurfaceToImage(surface).convertToFormat(QImage::Format_RGB32)),
      picture_(before_) {}

SurfaceCanvas::~SurfaceCanvas() { WriteBack(); }

void SurfaceCanvas::WriteBack() {
  const QImage& image = picture_.Image();
  if (image.isNull() || before_.isNull()) return;
  PaletteIndexFinder finder(surface_);
  const int height = surface_.Height();
  for (int y = 0; y < image.height() && y < height; ++y) {
    const auto* now = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const auto* was = reinterpret_cast<const QRgb*>(before_.constScanLine(y));
    uint8_t* row = surface_.Bits() + static_cast<size_t>(height - 1 - y) * surface_.RowStride();
    for (int x = 0; x < image.width() && x < surface_.Width(); ++x) {
      if (now[x] != was[x]) row[x] = finder.IndexOf(now[x] | 0xFF000000u);
    }
  }
}

}  // namespace threed
