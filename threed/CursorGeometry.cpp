/*
 * Converts cursor positions and drags into grid indices, read-out texts, window cells and image
 * rectangles. The public functions are independent and keep no state; WindowCellAt alone changes
 * its arguments.
 */
#include "threed/CursorGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "shell/text/NumberFormat.h"

namespace threed {

// The result is not limited to the grid: with c0 = 100 and d = 25, c = 160 gives 3 but c = 50
// gives -1, so the caller has to check the range.
int32_t GridIndexOf(double c, double c0, double d) {
  if (d <= 0) return 0;
  return static_cast<int32_t>(std::nearbyint((c - c0) / d)) + 1;
}

std::string ReadOutCoordinateText(double value) {
  const double magnitude = std::abs(value);
  const int decimals = magnitude > 1000 ? 1 : magnitude > 10 ? 3 : 5;
  std::string text = shell::FormatFixed(value, 8, decimals);
  if (text.size() > 20) text.resize(20);
  return text;
}

namespace {

constexpr int32_t kCellSnapDistance = 20;

bool InCell(const CellRect& r, int32_t x, int32_t y) {
  return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

}  // namespace

int32_t WindowCellAt(std::span<const CellRect> cells, int32_t& x, int32_t& y) {
  int32_t hit = 0;
  for (size_t i = 1; i < cells.size(); ++i) {
    const CellRect& r = cells[i];
    if (InCell(r, x, y)) {
    } else if (std::abs(y - r.Top) <= kCellSnapDistance && InCell(r, x, r.Top)) {
      // The moved cursor is what the remaining cells are tested against.
      y = r.Top;
    } else if (std::abs(x - r.Left) <= kCellSnapDistance && InCell(r, r.Left, y)) {
      x = r.Left;
    } else if (std::abs(x - r.Left) <= kCellSnapDistance && std::abs(y - r.Top) <= kCellSnapDistance) {
      x = r.Left;
      y = r.Top;
    } else {
      continue;
    }
    hit = static_cast<int32_t>(i);
  }
  return hit;
}

SourceRect MagnifierSource(int32_t x, int32_t y, int32_t width, int32_t height, int32_t imageWidth, int32_t imageHeight) {
  // Centred first, then shifted back inside: a width of 100 at x = 20 starts at -30 and is moved
  // to 0. This works for a source no larger than the image.
  SourceRect s{x - width / 2, y - height / 2, width, height};
  if (s.Left + width > imageWidth) {
    s.Left = imageWidth - width;
  } else if (s.Left < 0) {
    s.Left = 0;
  }
  if (s.Top + height > imageHeight) {
    s.Top = imageHeight - height;
  } else if (s.Top < 0) {
    s.Top = 0;
  }
  return s;
}

DraggedZoom ZoomOfDraggedRectangle(int32_t startX, int32_t startY, int32_t endX, int32_t endY, int32_t imageWidth,
                                   int32_t imageHeight) {
  const int32_t w = std::abs(endX - startX);
  const int32_t h = std::abs(endY - startY);
  // A click without a drag leaves Valid false and avoids dividing by zero. Dragging from x = 300
  // to 100 over an 800 pixel image gives factor 4 and Left 100.
  if (w <= 0 || h <= 0) return {};
  return {true, static_cast<float>(imageWidth) / static_cast<float>(w),
          static_cast<float>(imageHeight) / static_cast<float>(h), std::min(startX, endX), std::min(startY, endY)};
}

}  // namespace threed
