/*
 * Recolours the table for two drag tools. The track bar works on cells: it restores the copy, then
 * moves two colours and rebuilds the cells around them in each plane separately. The mouse works
 * on whole entries: each takes red, green and blue from one source entry, first for the shift and
 * then for the contrast, and a last pass smooths the repeats this creates.
 */
#include "plot/ColorDragging.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace plot {
namespace {

using Plane = std::array<uint8_t, ColorTableSize>;

int32_t RoundDragValue(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// The continued outer slopes can run past either end of a byte, so values are limited before the
// cast.
uint8_t DragByte(int32_t value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

void SetDragMidpointBelow(Plane& plane, int32_t cell) {
  const int32_t low = plane[2 * cell - 2];
  plane[2 * cell - 1] = DragByte(low + RoundDragValue((plane[2 * cell] - low) * 0.5));
}

// One plane of the track-bar drag: colours of cells a and b of the copy placed at cells
// low = a - e and high = b + e.
void DragPlane(Plane& t, const Plane& c, int32_t a, int32_t b, int32_t e) {
  // A negative e moves the two cells towards each other. The caller has already put the copy into
  // t and made sure that low < high and both lie in 1..64.
  const int32_t low = a - e;
  const int32_t high = b + e;
  const int32_t span = high - low;
  const int32_t colorA = c[2 * a];
  const int32_t colorB = c[2 * b];
  t[2 * low] = DragByte(colorA);
  t[2 * high] = DragByte(colorB);
  if (e < 0) {
    for (int32_t i = a; i <= low; ++i) {
      // A slope needs two cells outside the pair. With only one, its colour is repeated, and with
      // none the cells turn white. Where cells 8 and 9 hold 40 and 50 and a is 10, cell 10 gets 60
      // and cell 11 gets 70.
      int32_t v = 255;
      if (a >= 3) v = t[2 * (a - 1)] + (i - (a - 1)) * (t[2 * (a - 1)] - t[2 * (a - 2)]);
      if (a == 2) v = t[2];
      t[2 * i] = DragByte(v);
      SetDragMidpointBelow(t, i);
    }
    for (int32_t j = high; j <= b; ++j) {
      int32_t v = 255;
      if (b <= 62) v = t[2 * (b + 1)] - (j - b + 1) * (t[2 * (b + 1)] - t[2 * (b + 2)]);
      if (b == 63) v = t[128];
      t[2 * j] = DragByte(v);
      SetDragMidpointBelow(t, j);
    }
  }
  for (int32_t g = low + 1; g < high; ++g) {
    t[2 * g] = DragByte(colorA + RoundDragValue(static_cast<double>(g - low - 1) / span * (colorB - colorA)));
    SetDragMidpointBelow(t, g);
  }
  // Needed again after the ramp, because cell high - 1 may have changed since this midpoint was
  // last set.
  SetDragMidpointBelow(t, high);
  t[0] = t[1];
}

bool SameEntry(const TColorTable& t, int32_t i, int32_t j) {
  return t.Red[i] == t.Red[j] && t.Green[i] == t.Green[j] && t.Blue[i] == t.Blue[j];
}

// Entry i := the midpoint of entries i - 1 and i + 1 in every plane.
void SetEntryToMidpoint(TColorTable& t, int32_t i) {
  for (Plane* plane : {&t.Red, &t.Green, &t.Blue}) {
    Plane& p = *plane;
    p[i] = DragByte(p[i - 1] + RoundDragValue((p[i + 1] - p[i - 1]) * 0.5));
  }
}

}  // namespace

bool DragColorsToPosition(TColorTable& table, const TColorTable& copy, int32_t& firstCell, int32_t& secondCell,
                          int32_t position) {
  if (firstCell < 1 || secondCell < 1) return false;
  if (firstCell > secondCell) std::swap(firstCell, secondCell);
  const int32_t a = firstCell;
  const int32_t b = secondCell;
  // Restored before the range test, so a refused position also shows the undragged colours.
  table = copy;
  const int32_t e = position - DragTrackBarMiddle;
  // For cells 3 and 10, position 8 (e = 3) would need cell 0 and position 1 (e = -4) would cross
  // them at 7 and 6; both are refused.
  if (b + e - (a - e) <= 0 || a - e <= 0 || b + e > 64) return false;
  DragPlane(table.Red, copy.Red, a, b, e);
  DragPlane(table.Green, copy.Green, a, b, e);
  DragPlane(table.Blue, copy.Blue, a, b, e);
  return true;
}

bool DragColorsByMouse(TColorTable& table, const TColorTable& copy, int32_t x, int32_t y, int32_t width,
                       int32_t height) {
  if (x < 0 || x > width || y < 0 || y > height) return false;
  const int32_t cx = width / 2;
  const int32_t cy = height / 2;
  if ((x == cx && y == cy) || cx == 0 || cy == 0) return false;
  const float b = static_cast<float>(x - cx) / static_cast<float>(cx);
  // 1 at the centre, rising to about 5 at the right edge and falling to 0 at the left, where every
  // entry reads entry 64.
  const float contrast = b > 0 ? 4 * b + 1 : b + 1;
  const float d = static_cast<float>(y - cy) / static_cast<float>(cy);
  const float s = std::nearbyint(d * 64);
  for (int32_t i = 0; i < PaletteColorCount; ++i) {
    // s has the sign of d, so the shift grows with the square of the distance. At the top edge
    // entries 0..128 read 0..64, at the bottom edge 64..128.
    const float shift = d < 0 ? s * static_cast<float>(i) / 128 * d : s * static_cast<float>(i - 127) / 128 * d;
    const int32_t source = std::clamp(i - RoundDragValue(shift), 0, 128);
    table.Red[i] = copy.Red[source];
    table.Green[i] = copy.Green[source];
    table.Blue[i] = copy.Blue[source];
  }
  // The contrast pass reads entries on both sides of the one it writes, so it needs an unchanged
  // source.
  const TColorTable shifted = table;
  for (int32_t i = 0; i < PaletteColorCount; ++i) {
    const int32_t source = std::clamp(RoundDragValue((i - 64) * static_cast<double>(contrast)) + 64, 0, 128);
    table.Red[i] = shifted.Red[source];
    table.Green[i] = shifted.Green[source];
    table.Blue[i] = shifted.Blue[source];
  }
  // Odd entries go first, then even ones against the new odd values; entries 0 and 128 stay fixed.
  // 10, 10, 20 becomes 10, 15, 20.
  for (int32_t i = 0; i <= 63; ++i) {
    if (SameEntry(table, 2 * i, 2 * i + 1)) SetEntryToMidpoint(table, 2 * i + 1);
  }
  for (int32_t i = 0; i <= 62; ++i) {
    if (SameEntry(table, 2 * i + 1, 2 * i + 2)) SetEntryToMidpoint(table, 2 * i + 2);
  }
  return true;
}

}  // namespace plot
