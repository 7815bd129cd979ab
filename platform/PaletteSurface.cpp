/*
 * Draws palette indices into a byte buffer and clips each primitive to the surface. Horizontal and
 * vertical lines are written directly, sloped lines share one walker for both axes, and polygons
 * are reduced to one horizontal span per row. Differences of coordinates are taken in 64 bits and
 * the large products in 128, so that far-off end points do not overflow. Drawing stores indices
 * only; the colour table can change without touching a pixel.
 */
#include "platform/PaletteSurface.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace platform {
namespace {

// Entries 0..9 and 246..255 of the fixed palette.
constexpr std::array<PaletteEntry, 20> kFixedColors{{
    {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},   {0, 0, 128, 0},
    {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0}, {192, 220, 192, 0}, {166, 202, 240, 0},
    {255, 251, 240, 0}, {160, 160, 164, 0}, {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},
    {255, 255, 0, 0},   {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
}};
constexpr int kFirstFreeEntry = 10;
constexpr int kLastFreeEntry = 245;
}  // namespace

PaletteEntry SystemPaletteEntry(int index) {
  if (index >= 0 && index < kFirstFreeEntry) return kFixedColors[static_cast<size_t>(index)];
  // The table holds the upper ten colours right after the lower ten, so index 246 reads slot 10
  // and 255 reads slot 19.
  if (index > kLastFreeEntry && index < kPaletteSize) return kFixedColors[static_cast<size_t>(index - 236)];
  return {};
}

TPalette TPalette::Create() {
  TPalette palette;
  palette.Recreate();
  return palette;
}

void TPalette::Recreate() {
  for (int i = 0; i < kFirstFreeEntry; ++i) LogPalette[static_cast<size_t>(i)] = SystemPaletteEntry(i);
  for (int i = kLastFreeEntry + 1; i < kPaletteSize; ++i) LogPalette[static_cast<size_t>(i)] = SystemPaletteEntry(i);
}

PaletteSurface::PaletteSurface(int width, int height) { Resize(width, height); }

void PaletteSurface::Resize(int width, int height, uint8_t fill) {
  // The upper bound leaves room for the + 3 of the stride rounding, which would otherwise overflow
  // int.
  width_ = std::clamp(width, 0, INT_MAX - 3);
  height_ = std::max(height, 0);
  // Rounds up to a multiple of 4: width 5 gives 8, width 8 stays 8.
  stride_ = (width_ + 3) & ~3;
  // Old pixels are not carried over, and the padding bytes at the row ends get the fill value too.
  pixels_.assign(static_cast<size_t>(stride_) * static_cast<size_t>(height_), fill);
}

void PaletteSurface::Clear() { std::fill(pixels_.begin(), pixels_.end(), uint8_t{0}); }

uint8_t PaletteSurface::ReadPixel(int x, int y) const { return Contains(x, y) ? pixels_[Offset(x, y)] : 0; }

void PaletteSurface::SetPixel(int x, int y, uint8_t index) {
  if (Contains(x, y)) pixels_[Offset(x, y)] = index;
}

void PaletteSurface::DrawHorizontalLine(int x1, int x2, int y, uint8_t index) {
  if (y < 0 || y >= height_) return;
  const int from = std::max(std::min(x1, x2), 0);
  const int to = std::min(std::max(x1, x2), width_ - 1);
  // Also catches a line wholly beside the surface and a surface of width 0, where `to` is -1,
  // before a row pointer is formed.
  if (from > to) return;
  uint8_t* row = pixels_.data() + Offset(0, y);
  std::fill(row + from, row + to + 1, index);
}

void PaletteSurface::DrawVerticalLine(int x, int y1, int y2, uint8_t index) {
  if (x < 0 || x >= width_) return;
  const int from = std::max(std::min(y1, y2), 0);
  const int to = std::min(std::max(y1, y2), height_ - 1);
  for (int y = from; y <= to; ++y) pixels_[Offset(x, y)] = index;
}

// A sloped line is handed over with its end points ordered along the major axis, so drawing it
// from either end sets the same pixels. A line at exactly 45 degrees counts as y-major.
void PaletteSurface::DrawLine(int x1, int y1, int x2, int y2, uint8_t index) {
  const int64_t dx = int64_t{x2} - x1;
  const int64_t dy = int64_t{y2} - y1;
  if (dx == 0 && dy == 0) {
    SetPixel(x1, y1, index);
  } else if (dy == 0) {
    DrawHorizontalLine(x1, x2, y1, index);
  } else if (dx == 0) {
    DrawVerticalLine(x1, y1, y2, index);
  } else if (std::abs(dx) > std::abs(dy)) {
    // Walk x upwards from the end point with the smaller x; the y step turns with the walk.
    const int64_t step = dy > 0 ? 1 : -1;
    if (dx > 0) {
      WalkLine(true, x1, y1, dx, std::abs(dy), step, index);
    } else {
      // Starting from the other end reverses the minor direction: (5,2) to (0,0) has step -1,
      // negated to 1, and walks from (0,0) just as the opposite call does.
      WalkLine(true, x2, y2, -dx, std::abs(dy), -step, index);
    }
  } else {
    const int64_t step = dx > 0 ? 1 : -1;
    if (dy > 0) {
      WalkLine(false, y1, x1, dy, std::abs(dx), step, index);
    } else {
      WalkLine(false, y2, x2, -dy, std::abs(dx), -step, index);
    }
  }
}

// For (0,0) to (5,2) the error term starts at 1 and the rows for x = 0..5 come out as 0, 0, 0, 1,
// 1, 2.
void PaletteSurface::WalkLine(bool xMajor, int64_t majorStart, int64_t minorStart, int64_t majorExtent,
                              int64_t minorExtent, int64_t minorStep, uint8_t index) {
  // Pixel j (0..majorExtent) lies at majorStart + j along the walk. Pixel by pixel the error
  // term grows by the minor extent and the minor coordinate moves once it exceeds the major
  // extent; only the pixels inside the surface are visited.
  const int64_t majorLimit = xMajor ? width_ : height_;
  // Clipping along the major axis bounds the loop by the surface size, however long the line is.
  const int64_t first = std::max<int64_t>(0, -majorStart);
  const int64_t last = std::min<int64_t>(majorExtent, majorLimit - 1 - majorStart);
  if (first > last) return;
  const int64_t startError = minorExtent / 2;
  // Moves of the minor coordinate before pixel `first`: after j >= 1 steps the error term lies
  // in 1..majorExtent.
  const __int128 grown = static_cast<__int128>(startError) + static_cast<__int128>(first) * minorExtent;
  // Jumps to the state a pixel-by-pixel walk would have reached. With extents 5 and 2 and first =
  // 3, grown is 1 + 6 = 7, moves is 6 / 5 = 1 and the error is 2. The - 1 is needed because an
  // error equal to the major extent does not move yet.
  const auto moves = static_cast<int64_t>(first == 0 ? 0 : (grown - 1) / majorExtent);
  auto error = static_cast<int64_t>(grown - static_cast<__int128>(moves) * majorExtent);
  int64_t minor = minorStart + minorStep * moves;
  for (int64_t j = first; j <= last; ++j) {
    const int64_t major = majorStart + j;
    // The minor coordinate may leave the int range; testing before the cast keeps it from wrapping
    // back onto the surface. SetPixel does the clipping on this axis.
    if (minor >= INT_MIN && minor <= INT_MAX) {
      if (xMajor) {
        SetPixel(static_cast<int>(major), static_cast<int>(minor), index);
      } else {
        SetPixel(static_cast<int>(minor), static_cast<int>(major), index);
      }
    }
    error += minorExtent;
    if (error > majorExtent) {
      minor += minorStep;
      error -= majorExtent;
    }
  }
}

void PaletteSurface::FillPolygon(std::span<const Point> polygon, uint8_t index) {
  if (polygon.size() < 2) return;
  // The closing repeat of the first vertex is left out, so vertex numbers wrap modulo n.
  const auto n = static_cast<int64_t>(polygon.size() - 1);
  int64_t minY = 999999;
  int64_t maxY = -999999;
  int64_t top = 0;
  for (int64_t i = 0; i < n; ++i) {
    const int64_t y = polygon[static_cast<size_t>(i)].y;
    // The strict comparison keeps the first of several equally low vertices as the start of both
    // chains.
    if (y < minY) {
      minY = y;
      top = i;
    }
    maxY = std::max(maxY, y);
  }

  // One edge chain: the current edge from vertex `from` to vertex `to`, walking by `direction`.
  struct Chain {
    int64_t from;
    int64_t to;
    int64_t direction;
  };
  const auto vertex = [&](int64_t i) { return polygon[static_cast<size_t>(i)]; };
  // The second modulo handles a step below 0: from vertex 0 of 4, direction -1 gives -1, then 3.
  const auto next = [n](int64_t i, int64_t direction) { return ((i + direction) % n + n) % n; };
  const auto xOnChain = [&](Chain& chain, int64_t y) {
    int64_t dy = int64_t{vertex(chain.to).y} - vertex(chain.from).y;
    // An edge still serves the row of its end vertex: one from y 0 to 4 is left at row 5. The
    // chain is updated in place, so rows must be asked for in increasing order.
    if (y - vertex(chain.from).y > dy) {
      chain.from = chain.to;
      chain.to = next(chain.to, chain.direction);
      dy = int64_t{vertex(chain.to).y} - vertex(chain.from).y;
    }
    const Point start = vertex(chain.from);
    // A horizontal edge has no slope to divide by and gives the x of its start vertex.
    if (dy == 0) return int64_t{start.x};
    // On the edge (10,0) to (4,4), row 3 gives 10 + 3 * -6 / 4 = 10 - 4 = 6. The clamp makes the
    // later casts to int lossless.
    const __int128 x = start.x + static_cast<__int128>(y - start.y) * (int64_t{vertex(chain.to).x} - start.x) / dy;
    return static_cast<int64_t>(std::clamp<__int128>(x, INT_MIN, INT_MAX));
  };

  Chain left{top, next(top, 1), 1};
  Chain right{top, next(top, -1), -1};
  // The chains move by at most one edge per row, so rows below the surface are walked too;
  // above it nothing more can be drawn.
  for (int64_t y = minY; y <= maxY && y < height_; ++y) {
    const int64_t leftX = xOnChain(left, y);
    const int64_t rightX = xOnChain(right, y);
    // Rows with negative y only advance the chains; the two x values may come in either order, as
    // DrawHorizontalLine sorts them.
    if (y >= 0) DrawHorizontalLine(static_cast<int>(leftX), static_cast<int>(rightX), static_cast<int>(y), index);
  }
}

PaletteEntry PaletteSurface::PaletteEntryAt(int index) const {
  return index >= 0 && index < kPaletteSize ? palette_[static_cast<size_t>(index)] : PaletteEntry{};
}

void PaletteSurface::SetPaletteEntry(int index, PaletteEntry entry) {
  if (index >= 0 && index < kPaletteSize) palette_[static_cast<size_t>(index)] = entry;
}

}  // namespace platform
