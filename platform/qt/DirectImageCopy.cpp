#include "platform/qt/DirectImageCopy.h"

#include <QPaintEngine>
#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/ParallelParts.h"

namespace platform {
namespace {

// Longest axis the probe lines can number: two bytes per position.
constexpr int kMaxProbeLength = 65536;
// Destination rows that one thread takes at least; the bands of rows share no pixel.
constexpr int kRowsPerBand = 64;
// Background of a probe line. Probe colours have no green, so white is where nothing was drawn.
constexpr QRgb kUndrawn = 0xFFFFFFFF;

bool DrawsDirectly(const QPainter& painter, const QImage& image) {
  return image.format() == QImage::Format_RGB32 && image.isDetached() && painter.paintEngine() != nullptr &&
         painter.paintEngine()->type() == QPaintEngine::Raster && !painter.hasClipping() &&
         painter.combinedTransform().isIdentity() && painter.opacity() == 1.0;
}

// The painter's combination for `mode`, as QtCanvas draws images.
QPainter::CompositionMode CompositionOf(CopyMode mode) {
  switch (mode) {
    case CopyMode::Copy: return QPainter::CompositionMode_Source;
    case CopyMode::And: return QPainter::RasterOp_SourceAndDestination;
    case CopyMode::NotSource: break;  // the negative, drawn over
  }
  return QPainter::CompositionMode_SourceOver;
}

// A line of `length` numbered positions in the format the copy draws. An indexed line holds one
// byte of each position (the high byte when `highByte`) as red or blue; a 32-bit line holds
// position p as red p / 256 and blue p mod 256.
QImage ProbeLine(int length, bool vertical, QImage::Format format, bool highByte) {
  QImage line = vertical ? QImage(1, length, format) : QImage(length, 1, format);
  if (format == QImage::Format_Indexed8) {
    QList<QRgb> colors(256);
    for (int k = 0; k < 256; ++k) colors[k] = highByte ? qRgb(k, 0, 0) : qRgb(0, 0, k);
    line.setColorTable(colors);
  }
  for (int p = 0; p < length; ++p) {
    const int x = vertical ? 0 : p;
    const int y = vertical ? p : 0;
    if (format == QImage::Format_Indexed8) {
      line.setPixel(x, y, static_cast<uint>(highByte ? p >> 8 : p & 0xFF));
    } else {
      line.setPixel(x, y, qRgb(p >> 8, 0, p & 0xFF));
    }
  }
  return line;
}

// For destination pixels 0 .. limit - 1 along one axis, the position of the source line of
// `length` pixels that the painter draws there when it stretches the line over targetLength
// pixels from targetStart (one pixel across); -1 where it draws nothing.
std::vector<int> ProbeSourcePositions(int length, bool vertical, int targetStart, int targetLength, int limit,
                                      CopyMode mode) {
  const bool indexed = mode != CopyMode::NotSource;
  std::vector<int> positions(static_cast<size_t>(limit), 0);
  for (const bool highByte : {false, true}) {
    if (highByte && !indexed) break;
    QImage drawn = vertical ? QImage(1, limit, QImage::Format_RGB32) : QImage(limit, 1, QImage::Format_RGB32);
    drawn.fill(kUndrawn);
    QPainter painter(&drawn);
    painter.setCompositionMode(CompositionOf(mode));
    const QRect target = vertical ? QRect(0, targetStart, 1, targetLength) : QRect(targetStart, 0, targetLength, 1);
    painter.drawImage(target, ProbeLine(length, vertical, indexed ? QImage::Format_Indexed8 : QImage::Format_RGB32,
                                        highByte));
    painter.end();
    const auto* pixels = reinterpret_cast<const QRgb*>(drawn.constBits());
    for (size_t k = 0; k < positions.size(); ++k) {
      const QRgb pixel = pixels[k];
      if (positions[k] >= 0) positions[k] = qGreen(pixel) != 0 ? -1 : positions[k] | qRed(pixel) << 8 | qBlue(pixel);
    }
  }
  return positions;
}

// ProbeSourcePositions remembered for the last few axes asked: a picture is drawn again and
// again with the same geometry, and a probe costs as much as a small picture.
class ProbeMemory {
 public:
  std::vector<int> SourcePositions(int length, bool vertical, int targetStart, int targetLength, int limit,
                                   CopyMode mode) {
    const Key key{length, vertical, targetStart, targetLength, limit, mode};
    const std::lock_guard lock(mutex_);
    for (const auto& [known, positions] : remembered_) {
      if (known == key) return positions;
    }
    remembered_.emplace_front(key, ProbeSourcePositions(length, vertical, targetStart, targetLength, limit, mode));
    if (remembered_.size() > kRemembered) remembered_.pop_back();
    return remembered_.front().second;
  }

 private:
  using Key = std::tuple<int, bool, int, int, int, CopyMode>;
  static constexpr size_t kRemembered = 8;
  std::mutex mutex_;
  std::deque<std::pair<Key, std::vector<int>>> remembered_;
};

ProbeMemory& Probes() {
  static ProbeMemory memory;
  return memory;
}

// The source positions of destination pixels first .. first + count - 1, mirrored within
// `length` where asked; empty when the painter would leave one of them undrawn.
std::vector<int> VisibleSourcePositions(int length, bool vertical, int targetStart, int targetLength, int first,
                                        int count, bool mirror, CopyMode mode) {
  const std::vector<int> all =
      Probes().SourcePositions(length, vertical, targetStart, targetLength, first + count, mode);
  std::vector<int> positions(all.begin() + first, all.end());
  for (int& p : positions) {
    if (p < 0 || p >= length) return {};
    if (mirror) p = length - 1 - p;
  }
  return positions;
}

std::array<QRgb, kPaletteSize> RgbTableOf(const PaletteSurface& surface) {
  std::array<QRgb, kPaletteSize> table{};
  for (int k = 0; k < kPaletteSize; ++k) {
    const PaletteEntry& e = surface.Palette()[static_cast<size_t>(k)];
    table[static_cast<size_t>(k)] = qRgb(e.red, e.green, e.blue);
  }
  return table;
}

// One destination row from the surface's memory row `cells`: the painter's Source, its AND
// raster operation (which keeps the pixel opaque) and the negative drawn over.
void StretchRow(QRgb* out, const uint8_t* cells, const std::vector<int>& columns,
                const std::array<QRgb, kPaletteSize>& table, CopyMode mode) {
  const size_t n = columns.size();
  switch (mode) {
    case CopyMode::Copy:
      for (size_t x = 0; x < n; ++x) out[x] = table[cells[columns[x]]];
      return;
    case CopyMode::And:
      for (size_t x = 0; x < n; ++x) out[x] = (table[cells[columns[x]]] & out[x]) | 0xFF000000;
      return;
    case CopyMode::NotSource:
      for (size_t x = 0; x < n; ++x) out[x] = table[cells[columns[x]]] ^ 0x00FFFFFF;
      return;
  }
}

// Runs rows(first, last) over bands of rows 0 .. n - 1 on the parallel threads.
void ForRowBands(int n, const std::function<void(int, int)>& rows) {
  const int bands = std::clamp(n / kRowsPerBand, 1, ParallelWidth());
  RunParallelParts(bands, [&](int band) { rows(n * band / bands, n * (band + 1) / bands); });
}

// The surface's rows and columns stretched into `visible` of `image`: destination row y and
// column x of `visible` take surface position (columns[x], rows[y]), rows counted from the top.
void StretchPositionsInto(QImage& image, const QRect& visible, const PaletteSurface& surface,
                          const std::vector<int>& columns, const std::vector<int>& rows, CopyMode mode) {
  const std::array<QRgb, kPaletteSize> table = RgbTableOf(surface);
  const int h = surface.Height();
  uchar* bits = image.bits();
  const auto stretchRows = [&](int first, int last) {
    for (int y = first; y < last; ++y) {
      // Memory row 0 of the surface is its bottom row.
      const uint8_t* cells =
          surface.Bits() + static_cast<size_t>(h - 1 - rows[static_cast<size_t>(y)]) * surface.RowStride();
      auto* out = reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(visible.top() + y) * image.bytesPerLine()) +
                  visible.left();
      StretchRow(out, cells, columns, table, mode);
    }
  };
  ForRowBands(visible.height(), stretchRows);
}

bool SurfaceFitsProbes(const PaletteSurface& surface) {
  return surface.Width() > 0 && surface.Height() > 0 && surface.Width() <= kMaxProbeLength &&
         surface.Height() <= kMaxProbeLength;
}

// The part of `area` (copied unscaled to `destination`, mirrored as asked) that lands on
// `visible`, the part of `destination` on the image.
QRect LandingArea(const QRect& destination, const QRect& visible, const QRect& area, bool mirrorX, bool mirrorY) {
  const int skippedX = visible.left() - destination.left();
  const int skippedY = visible.top() - destination.top();
  return {area.left() + (mirrorX ? area.width() - skippedX - visible.width() : skippedX),
          area.top() + (mirrorY ? area.height() - skippedY - visible.height() : skippedY), visible.width(),
          visible.height()};
}

}  // namespace

bool StretchSurfaceDirect(QPainter& painter, QImage& image, const QRect& target, bool mirrorX, bool mirrorY,
                          const PaletteSurface& surface, CopyMode mode) {
  if (!DrawsDirectly(painter, image) || !SurfaceFitsProbes(surface)) return false;
  const QRect visible = target.intersected(image.rect());
  if (visible.isEmpty()) return true;
  const std::vector<int> columns = VisibleSourcePositions(surface.Width(), false, target.left(), target.width(),
                                                          visible.left(), visible.width(), mirrorX, mode);
  const std::vector<int> rows = VisibleSourcePositions(surface.Height(), true, target.top(), target.height(),
                                                       visible.top(), visible.height(), mirrorY, mode);
  if (columns.empty() || rows.empty()) return false;
  StretchPositionsInto(image, visible, surface, columns, rows, mode);
  return true;
}

bool StretchSurfacePartDirect(QPainter& painter, QImage& image, QPoint topLeft, const QRect& stretched,
                              bool surfaceMirrorX, bool surfaceMirrorY, const PaletteSurface& surface,
                              const QRect& area, bool mirrorX, bool mirrorY) {
  if (!DrawsDirectly(painter, image) || !SurfaceFitsProbes(surface) || area.isEmpty() || area.left() < 0 ||
      area.top() < 0) {
    return false;
  }
  const QRect destination(topLeft, area.size());
  const QRect visible = destination.intersected(image.rect());
  if (visible.isEmpty()) return true;
  const QRect landing = LandingArea(destination, visible, area, mirrorX, mirrorY);
  std::vector<int> columns = VisibleSourcePositions(surface.Width(), false, stretched.left(), stretched.width(),
                                                    landing.left(), landing.width(), surfaceMirrorX, CopyMode::Copy);
  std::vector<int> rows = VisibleSourcePositions(surface.Height(), true, stretched.top(), stretched.height(),
                                                 landing.top(), landing.height(), surfaceMirrorY, CopyMode::Copy);
  if (columns.empty() || rows.empty()) return false;
  if (mirrorX) std::reverse(columns.begin(), columns.end());
  if (mirrorY) std::reverse(rows.begin(), rows.end());
  StretchPositionsInto(image, visible, surface, columns, rows, CopyMode::Copy);
  return true;
}

bool CopyImageDirect(QPainter& painter, QImage& image, QPoint topLeft, const QImage& source, const QRect& area,
                     bool mirrorX, bool mirrorY) {
  if (!DrawsDirectly(painter, image) || source.format() != QImage::Format_RGB32 || area.isEmpty() ||
      !source.rect().contains(area)) {
    return false;
  }
  const QRect destination(topLeft, area.size());
  const QRect visible = destination.intersected(image.rect());
  if (visible.isEmpty()) return true;
  const QRect landing = LandingArea(destination, visible, area, mirrorX, mirrorY);
  // A copy first when the image is copied onto itself.
  const bool itself = source.constBits() == image.constBits();
  const QImage part = itself ? source.copy(landing) : QImage();
  const QImage& from = itself ? part : source;
  const QPoint origin = itself ? QPoint(0, 0) : landing.topLeft();
  const int w = visible.width();
  uchar* bits = image.bits();
  const auto copyRows = [&](int first, int last) {
    for (int y = first; y < last; ++y) {
      const int row = origin.y() + (mirrorY ? visible.height() - 1 - y : y);
      const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(row)) + origin.x();
      auto* out = reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(visible.top() + y) * image.bytesPerLine()) +
                  visible.left();
      if (mirrorX) {
        for (int x = 0; x < w; ++x) out[x] = in[w - 1 - x];
      } else {
        std::memcpy(out, in, static_cast<size_t>(w) * sizeof(QRgb));
      }
    }
  };
  ForRowBands(visible.height(), copyRows);
  return true;
}

bool CopyImagePartsDirect(QPainter& painter, QImage& image, const QImage& source, std::span<const QRect> parts,
                          std::span<const uint32_t> pixels) {
  if (!DrawsDirectly(painter, image) || source.format() != QImage::Format_RGB32 || source.size() != image.size() ||
      source.bytesPerLine() != image.bytesPerLine()) {
    return false;
  }
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  const uchar* from = source.constBits();
  const qsizetype fromStride = source.bytesPerLine();
  for (const QRect& part : parts) {
    const QRect visible = part.intersected(image.rect());
    if (visible.isEmpty()) continue;
    const auto bytes = static_cast<size_t>(visible.width()) * sizeof(QRgb);
    const qsizetype offset = static_cast<qsizetype>(visible.left()) * static_cast<qsizetype>(sizeof(QRgb));
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
      std::memcpy(bits + y * stride + offset, from + y * fromStride + offset, bytes);
    }
  }
  for (const uint32_t pixel : pixels) {
    QRgb value;
    std::memcpy(&value, from + pixel, sizeof value);
    std::memcpy(bits + pixel, &value, sizeof value);
  }
  return true;
}

bool FillRectDirect(QPainter& painter, QImage& image, const QRect& area, QRgb rgb) {
  if (!DrawsDirectly(painter, image) || painter.compositionMode() != QPainter::CompositionMode_SourceOver) return false;
  const QRect visible = area.intersected(image.rect());
  if (visible.isEmpty()) return true;
  const QRgb opaque = rgb | 0xFF000000u;
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  for (int y = visible.top(); y <= visible.bottom(); ++y) {
    std::fill_n(reinterpret_cast<QRgb*>(bits + y * stride) + visible.left(), visible.width(), opaque);
  }
  return true;
}

std::optional<DirectPixelWriter> DirectPixelWriterFor(QPainter& painter, QImage& image, QRgb rgb) {
  if (!DrawsDirectly(painter, image) || painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
    return std::nullopt;
  }
  return DirectPixelWriter{image.bits(), image.bytesPerLine(), rgb | 0xFF000000u};
}

QImage SurfaceToRgbImage(const PaletteSurface& surface, QImage reused) {
  if (surface.Width() <= 0 || surface.Height() <= 0) return {};
  QImage image = std::move(reused);
  if (image.size() != QSize(surface.Width(), surface.Height()) || image.format() != QImage::Format_RGB32 ||
      !image.isDetached()) {
    image = QImage(surface.Width(), surface.Height(), QImage::Format_RGB32);
  }
  const std::array<QRgb, kPaletteSize> table = RgbTableOf(surface);
  const int h = surface.Height();
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  ForRowBands(h, [&](int first, int last) {
    for (int y = first; y < last; ++y) {
      // Memory row 0 of the surface is its bottom row.
      const uint8_t* cells = surface.Bits() + static_cast<size_t>(h - 1 - y) * surface.RowStride();
      std::transform(cells, cells + surface.Width(), reinterpret_cast<QRgb*>(bits + y * stride),
                     [&table](uint8_t index) { return table[index]; });
    }
  });
  return image;
}

}  // namespace platform
