#pragma once
// An 8-bit picture whose pixels are indices into its own 256-entry colour table. Point-mode
// plots write palette indices straight into the pixel memory and show the finished picture with
// one stretched copy (Canvas::StretchSurface).
//
// Layout: one byte per pixel; rows are RowStride() bytes apart (the width raised to a multiple
// of 4); memory row 0 is the bottom row of the picture as shown, so pixel (x, y) lies at byte
// y * RowStride() + x of Bits() and a caller counting rows from the top writes row
// Height() - 1 - y.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace platform {

// One colour-table entry: red, green, blue and a flags byte kept with the colour.
struct PaletteEntry {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t flags = 0;
  friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};
static_assert(sizeof(PaletteEntry) == 4);

constexpr int kPaletteSize = 256;
using PaletteTable = std::array<PaletteEntry, kPaletteSize>;

// The 20 fixed colours that a palette keeps in entries 0..9 and 246..255 (entry 0 black,
// entry 255 white). The program owns no system palette; these are our own fixed colours.
PaletteEntry SystemPaletteEntry(int index);

// A 256-entry logical palette. The windows' palette builders take a palette with the fixed
// colours (Recreate), write entries 10..245 and hand the entries to a surface's SetPalette.
class TPalette {
 public:
  // All 256 entries black with flags 0.
  TPalette() = default;
  // A copy of `entries` (the palette made from a given logical palette).
  explicit TPalette(const PaletteTable& entries) : LogPalette(entries) {}
  // A palette of the fixed colours (entries 10..245 black).
  static TPalette Create();

  // Puts the fixed colours into entries 0..9 and 246..255; entries 10..245 stay.
  void Recreate();

  PaletteTable LogPalette{};
};

class PaletteSurface {
 public:
  // A surface of the given size, all pixels index 0, all colour entries black.
  explicit PaletteSurface(int width = 0, int height = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Bytes from one memory row to the next.
  int RowStride() const { return stride_; }
  // Bytes of pixel memory: RowStride() * Height().
  size_t Size() const { return pixels_.size(); }
  uint8_t* Bits() { return pixels_.data(); }
  const uint8_t* Bits() const { return pixels_.data(); }

  // New size; negative values count as 0. The pixels become index `fill`; the colour table
  // stays.
  void Resize(int width, int height, uint8_t fill = 0);
  // Writes index 0 into every byte of pixel memory.
  void Clear();

  // Palette index at (x, y); 0 outside the surface. Both pixel routines test the range, so they
  // also serve where the range-tested forms (SafeReadPixel, SafeSetPixel) are asked for.
  uint8_t ReadPixel(int x, int y) const;
  // Writes the index at (x, y); outside the surface nothing is written.
  void SetPixel(int x, int y, uint8_t index);
  // The line and polygon primitives (DrawHorizontalLine, DrawVerticalLine, DrawLine,
  // FillPolygon) and the single palette entries (PaletteEntryAt, SetPaletteEntry) are the
  // surface's drawing interface; the windows write their cells directly, and the tests paint and
  // read their fixtures with these.
  //
  // Writes the index into memory row y from column min(x1, x2) to max(x1, x2), both included;
  // the part outside the surface is left out.
  void DrawHorizontalLine(int x1, int x2, int y, uint8_t index);
  // Writes the index into column x from memory row min(y1, y2) to max(y1, y2), both included;
  // the part outside the surface is left out.
  void DrawVerticalLine(int x, int y1, int y2, uint8_t index);
  // Line of one pixel per column (or per row where the line is steeper than 45 degrees), both
  // end points in the walk. The walk runs in increasing x (y) from the end point that lies
  // there, and its error term starts at half the minor extent, so that the last pixel can end
  // one step short of the far end point across. Horizontal and vertical lines and single points
  // take the direct routines. Pixels outside the surface are left out.
  void DrawLine(int x1, int y1, int x2, int y2, uint8_t index);
  // Fills a convex polygon whose vertices are followed by one repeat of the first vertex: from
  // the first vertex with the smallest y, a left chain walks to increasing and a right chain to
  // decreasing vertex numbers, and every memory row from the smallest to the largest y gets a
  // horizontal line between the two chains' x (an edge of the chain is left once per row when
  // the row lies beyond it; x by truncating division). Fewer than one vertex draws nothing.
  void FillPolygon(std::span<const Point> polygon, uint8_t index);

  const PaletteTable& Palette() const { return palette_; }
  void SetPalette(const PaletteTable& palette) { palette_ = palette; }
  // Entry of the colour table; an index outside 0..255 reads a black entry and writes nothing.
  PaletteEntry PaletteEntryAt(int index) const;
  void SetPaletteEntry(int index, PaletteEntry entry);

 private:
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // The walk of DrawLine along its major axis; `xMajor` tells which axis that is.
  void WalkLine(bool xMajor, int64_t majorStart, int64_t minorStart, int64_t majorExtent, int64_t minorExtent,
                int64_t minorStep, uint8_t index);
  size_t Offset(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(stride_) + static_cast<size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  std::vector<uint8_t> pixels_;
  PaletteTable palette_{};
};

}  // namespace platform
