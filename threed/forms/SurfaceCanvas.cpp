#include "threed/forms/SurfaceCanvas.h"

#include <algorithm>
#include <array>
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
uint8_t* SurfaceRow(platform::PaletteSurface& surface, int y) {
  return surface.Bits() + static_cast<size_t>(surface.Height() - 1 - y) * surface.RowStride();
}

// The colours whose first entry in the palette lies below the spare entries, with that entry:
// the entry PaletteIndexFinder gives them whatever spare entries it has handed out.
class FixedEntries {
 public:
  explicit FixedEntries(const platform::PaletteTable& palette) {
    for (int i = 0; i < kFirstSpareEntry; ++i) {
      const platform::PaletteEntry& e = palette[static_cast<size_t>(i)];
      entries_.push_back({qRgb(e.red, e.green, e.blue), i});
    }
    // The first entry of each colour.
    const auto byColour = [](const Entry& a, const Entry& b) { return a.colour < b.colour; };
    const auto sameColour = [](const Entry& a, const Entry& b) { return a.colour == b.colour; };
    std::stable_sort(entries_.begin(), entries_.end(), byColour);
    entries_.erase(std::unique(entries_.begin(), entries_.end(), sameColour), entries_.end());
  }

  // The entry of an opaque colour, -1 when it has none below the spare ones.
  int IndexOf(QRgb colour) const {
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), colour,
                                     [](const Entry& e, QRgb c) { return e.colour < c; });
    return at != entries_.end() && at->colour == colour ? at->index : -1;
  }

 private:
  struct Entry {
    QRgb colour;
    int index;
  };
  std::vector<Entry> entries_;
};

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
  const int rows = std::min(image.height(), surface_.Height());
  const int width = std::min(image.width(), surface_.Width());
  if (rows <= 0 || width <= 0) return;
  // Drawings change few pixels: finding them, against the colours the surface still holds, is
  // shared out, and so are the colours an entry below the spare ones holds, which no handing
  // out of spare entries changes. The others are taken in picture order, as the spare entries
  // go to new colours in the order met.
  const FixedEntries fixed(surface_.Palette());
  const int bands = RowBandCount(rows);
  std::vector<std::vector<int32_t>> open(static_cast<size_t>(bands));
  ForRowBands(rows, bands, [&](int band, int first, int end) {
    std::vector<int32_t>& pixels = open[static_cast<size_t>(band)];
    QRgb lastColour = 0;
    int lastIndex = -1;
    bool looked = false;
    for (int y = first; y < end; ++y) {
      const auto* now = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      uint8_t* indices = SurfaceRow(surface_, y);
      for (int x = 0; x < width; ++x) {
        if (now[x] == colours_[indices[x]]) continue;
        const QRgb colour = now[x] | 0xFF000000u;
        if (!looked || colour != lastColour) {
          lastColour = colour;
          lastIndex = fixed.IndexOf(colour);
          looked = true;
        }
        if (lastIndex >= 0) {
          indices[x] = static_cast<uint8_t>(lastIndex);
        } else {
          pixels.push_back(y * width + x);
        }
      }
    }
  });
  PaletteIndexFinder finder(surface_);
  for (const std::vector<int32_t>& pixels : open) {
    for (const int32_t pixel : pixels) {
      const int y = pixel / width;
      const int x = pixel % width;
      const auto* now = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      SurfaceRow(surface_, y)[x] = finder.IndexOf(now[x] | 0xFF000000u);
    }
  }
}

}  // namespace threed
