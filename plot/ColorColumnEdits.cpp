/*
 * Edits the colour table in place, one plane at a time, and fills palettes from control colours or
 * from an edited table. A change to a cell writes its even entry first and then derives the odd
 * entry below from the two even ones around it, so cells have to be handled in ascending order.
 * The editing functions use cell numbers as indices without checking them; ColorCellAt delivers
 * numbers within 1..64.
 */
#include "plot/ColorColumnEdits.h"

#include <algorithm>
#include <cmath>

namespace plot {
namespace {

using Plane = std::array<uint8_t, ColorTableSize>;

int32_t RoundHalfEven(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// Entry 2k-1 := the midpoint of entries 2k-2 and 2k.
void SetMidpointBelow(Plane& plane, int32_t cell) {
  const int32_t low = plane[2 * cell - 2];
  // The result lies between its neighbours and so fits a byte: 10 and 13 give 10 + 2 = 12, and 10
  // and 15 also give 12, because 2.5 rounds to 2.
  plane[2 * cell - 1] = static_cast<uint8_t>(low + RoundHalfEven((plane[2 * cell] - low) * 0.5));
}

template <class Action>
void ForEachPlane(TColorTable& table, Action action) {
  action(table.Red);
  action(table.Green);
  action(table.Blue);
}

}  // namespace

int32_t ColorCellAt(int32_t y, int32_t imageHeight) {
  const float cellHeight = static_cast<float>(imageHeight - 6) / ColorCellCount;
  if (!(cellHeight > 0)) return 1;
  // With a height of 326 a cell is 5 pixels high, so y = 12 gives trunc(2.4) + 1 = 3. Positions
  // above or below the column end up in cell 1 or 64.
  const double cell = std::trunc(y / static_cast<double>(cellHeight)) + 1;
  return static_cast<int32_t>(std::clamp(cell, 1.0, static_cast<double>(ColorCellCount)));
}

void RemoveColorCell(TColorTable& table, int32_t cell) {
  ForEachPlane(table, [cell](Plane& plane) {
    plane[2 * cell] = 255;
    plane[2 * cell - 1] = 255;
  });
}

void ChangeColorCell(TColorTable& table, int32_t cell, platform::Color color) {
  table.SetEntry(2 * cell, color);
  if (cell == 1) {
    table.SetEntry(1, color);
    table.SetEntry(0, color);
    return;
  }
  ForEachPlane(table, [cell](Plane& plane) { SetMidpointBelow(plane, cell); });
}

bool InterpolateColorCells(TColorTable& table, int32_t firstCell, int32_t secondCell) {
  const int32_t a = std::min(firstCell, secondCell);
  const int32_t b = std::max(firstCell, secondCell);
  const bool ramp = b - a >= 2;
  ForEachPlane(table, [a, b, ramp](Plane& plane) {
    if (ramp) {
      const int32_t low = plane[2 * a];
      const int32_t high = plane[2 * b];
      for (int32_t j = a + 1; j < b; ++j) {
        // The two end cells keep their colours. From 100 in cell 10 to 200 in cell 14, cell 11
        // becomes 125 and the midpoint below it 112.
        plane[2 * j] = static_cast<uint8_t>(low + RoundHalfEven(static_cast<double>(j - a) / (b - a) * (high - low)));
        SetMidpointBelow(plane, j);
      }
      // The loop stops before b, but the entry below b depends on cell b - 1, which has just
      // changed.
      SetMidpointBelow(plane, b);
    }
    plane[0] = plane[1];
  });
  return ramp;
}

void SetPaletteFromControlColors(TColorPalette& palette, const std::array<platform::Color, 16>& controlColors) {
  std::array<std::array<int32_t, PaletteColorCount>, 3> planes{};  // red, green, blue
  for (int32_t k = 0; k < 16; ++k) {
    // Control colours 3 and 11 stand in one column and go to entries 48 and 56.
    const int32_t entry = k < 8 ? 16 * k : 16 * (k - 8) + 8;
    const platform::Color color = controlColors[k];
    planes[0][entry] = platform::RedOf(color);
    planes[1][entry] = platform::GreenOf(color);
    planes[2][entry] = platform::BlueOf(color);
  }
  for (auto& e : planes) {
    // May leave 0..255 and is limited only after the interpolation, so that the last block keeps
    // its slope: 200 and 240 give 280, and the ramp reaches 255 at entry 123 instead of 128.
    e[128] = e[120] + (e[120] - e[112]);
    for (int32_t c = 1; c <= 16; ++c) {
      const float low = static_cast<float>(e[8 * (c - 1)]);
      const float step = static_cast<float>(e[8 * c] - e[8 * (c - 1)]) / 8.0F;
      for (int32_t j = 1; j <= 7; ++j) {
        e[8 * (c - 1) + j] = RoundHalfEven(std::min(255.0F, std::max(0.0F, low + static_cast<float>(j) * step)));
      }
    }
    for (int32_t& value : e) value = std::clamp(value, 0, 255);
  }
  for (int32_t i = 0; i < PaletteColorCount; ++i) {
    palette.Red[i] = static_cast<int16_t>(planes[0][i]);
    palette.Green[i] = static_cast<int16_t>(planes[1][i]);
    palette.Blue[i] = static_cast<int16_t>(planes[2][i]);
  }
}

// Copies colours only; the name is set separately by SetPaletteName.
void StoreColorTableInPalette(TColorPalette& palette, const TColorTable& table) {
  for (int32_t i = 0; i < PaletteColorCount; ++i) {
    palette.Red[i] = static_cast<int16_t>(table.Red[i]);
    palette.Green[i] = static_cast<int16_t>(table.Green[i]);
    palette.Blue[i] = static_cast<int16_t>(table.Blue[i]);
  }
}

void SetPaletteName(TColorPalette& palette, const std::string& name) { palette.Name = name.substr(0, 20); }

}  // namespace plot
