/*
 * Builds the built-in palettes from a few control colours each and carries a chosen palette to the
 * screen. Control colours are interpolated into Palettes.ColorPalettes, one palette is copied into
 * the shared Palettes.ColorTable, and that table is copied into a window's logical palette. The
 * last step reads only ColorTable, so after a change of palette or background option
 * SetColorTableFromPalette has to run before FillPaletteFromColorTable, or the window palette gets
 * the old colours.
 */
#include "plot/ColorPalettes.h"

#include <algorithm>
#include <cmath>

#include "plot/PaletteFile.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionSetup.h"

namespace plot {
namespace {

constexpr int kBuiltInPaletteCount = 6;
constexpr int kControlColorCount = 17;  // at entries 0, 8, ..., 128
constexpr int kControlStep = 8;

struct BuiltInPalette {
  const char* name;
  // Red, green and blue of each control colour on a 0..63 scale.
  uint8_t control[kControlColorCount][3];
};

// The position here fixes the slot: element k - 1 fills slot k, so reordering renumbers the
// palettes and changes which one DefaultColorPaletteIndex selects.
constexpr BuiltInPalette kBuiltInPalettes[kBuiltInPaletteCount] = {
    {"Rainbow1",
     {{10, 10, 42}, {10, 10, 42}, {10, 10, 63}, {0, 42, 63}, {0, 42, 21}, {0, 63, 21}, {42, 63, 21},
      {63, 63, 0}, {63, 42, 0}, {63, 42, 42}, {63, 21, 21}, {63, 0, 0}, {63, 21, 63}, {63, 0, 42},
      {42, 0, 42}, {42, 0, 63}, {42, 0, 63}}},
    {"Rainbow2",
     {{0, 0, 30}, {0, 0, 40}, {0, 0, 55}, {10, 20, 60}, {0, 30, 0}, {0, 40, 0}, {20, 50, 0},
      {40, 50, 5}, {60, 60, 10}, {60, 50, 10}, {60, 30, 20}, {60, 15, 0}, {60, 0, 10}, {60, 0, 40},
      {60, 0, 60}, {50, 0, 50}, {40, 0, 40}}},
    {"Gray1",
     {{0, 0, 0}, {4, 4, 4}, {8, 8, 8}, {12, 12, 12}, {16, 16, 16}, {20, 20, 20}, {24, 24, 24},
      {28, 28, 28}, {32, 32, 32}, {36, 36, 36}, {40, 40, 40}, {44, 44, 44}, {48, 48, 48},
      {52, 52, 52}, {56, 56, 56}, {60, 60, 60}, {64, 64, 64}}},
    {"Gray2",
     {{0, 0, 0}, {8, 8, 8}, {16, 16, 16}, {24, 24, 24}, {32, 32, 32}, {40, 40, 40}, {48, 48, 48},
      {56, 56, 56}, {64, 64, 64}, {56, 56, 56}, {48, 48, 48}, {40, 40, 40}, {32, 32, 32},
      {24, 24, 24}, {16, 16, 16}, {8, 8, 8}, {0, 0, 0}}},
    {"Gray3",
     {{64, 64, 64}, {56, 56, 56}, {48, 48, 48}, {40, 40, 40}, {32, 32, 32}, {24, 24, 24},
      {16, 16, 16}, {8, 8, 8}, {0, 0, 0}, {8, 8, 8}, {16, 16, 16}, {24, 24, 24}, {32, 32, 32},
      {40, 40, 40}, {48, 48, 48}, {56, 56, 56}, {64, 64, 64}}},
    {"BlueGrayRed",
     {{0, 0, 40}, {0, 0, 50}, {5, 10, 55}, {10, 20, 60}, {32, 32, 32}, {40, 40, 40}, {48, 48, 48},
      {56, 56, 56}, {64, 64, 64}, {56, 56, 56}, {48, 48, 48}, {40, 40, 40}, {32, 32, 32},
      {60, 0, 60}, {50, 0, 50}, {40, 0, 40}, {30, 0, 30}}},
};

// One channel of a built-in palette: the control values times 4 at every 8th entry, the entries
// between them interpolated linearly and rounded (halves to even), everything within 0..255.
void FillBuiltInChannel(const BuiltInPalette& source, int channel, shell::PackedInt16* values) {
  for (int j = 1; j < kControlColorCount; ++j) {
    const double lower = 4.0 * source.control[j - 1][channel];
    const double upper = 4.0 * source.control[j][channel];
    const int first = kControlStep * (j - 1);
    values[first] = static_cast<int16_t>(lower);
    values[first + kControlStep] = static_cast<int16_t>(upper);
    for (int i = 1; i < kControlStep; ++i) {
      const double value = std::clamp(lower + i * (upper - lower) / kControlStep, 0.0, 255.0);
      // Odd control differences give halves: the blue of BlueGrayRed goes from 55 to 60, so from
      // 220 to 240 in steps of 2.5, and entry 17 becomes 222 (from 222.5) while entry 19 becomes
      // 228 (from 227.5).
      values[first + i] = static_cast<int16_t>(std::nearbyint(value));
    }
  }
  // The control entries were stored without a limit: a control value of 64 gives 256, cut to 255
  // here. SetColorTableFromPalette keeps just the low byte, so 256 would turn white into black.
  for (int i = 0; i < PaletteColorCount; ++i) {
    values[i] = static_cast<int16_t>(std::clamp<int16_t>(values[i], 0, 255));
  }
}

}  // namespace

bool CreateStandardPalettes(bool write) {
  for (int k = 1; k <= kBuiltInPaletteCount; ++k) {
    const BuiltInPalette& source = kBuiltInPalettes[k - 1];
    TColorPalette& palette = Palettes.ColorPalettes[k];
    palette.Name = source.name;
    palette.Number = k;
    FillBuiltInChannel(source, 0, palette.Red);
    FillBuiltInChannel(source, 1, palette.Green);
    FillBuiltInChannel(source, 2, palette.Blue);
  }
  Palettes.ColorPaletteCount = kBuiltInPaletteCount;
  Palettes.ColorPaletteIndex = DefaultColorPaletteIndex;
  SetColorTableFromPalette(Palettes.ColorPalettes[DefaultColorPaletteIndex]);
  // A failed write changes only the result: the palettes and ColorTable in memory are already the
  // standard ones.
  return !write || SavePaletteFile(PaletteFilePath());
}

void SetColorTableFromPalette(const TColorPalette& palette) {
  TColorTable& table = Palettes.ColorTable;
  for (int i = 0; i < PaletteColorCount; ++i) {
    table.Blue[i] = static_cast<uint8_t>(palette.Blue[i] & 0xFF);
    table.Green[i] = static_cast<uint8_t>(palette.Green[i] & 0xFF);
    table.Red[i] = static_cast<uint8_t>(palette.Red[i] & 0xFF);
  }
  // Has to follow the loop, which fills entry 1, and precede the background colour, which it would
  // otherwise overwrite.
  table.SetEntry(0, table.Entry(1));
  if (IsChecked(PlotOptionControls.UseBackgroundColorFor0Value)) {
    table.SetEntry(0, PlotGlobals.TotalBackgroundColor);
  }
}

void FillPaletteFromColorTable(platform::TPalette& palette) {
  const TColorTable& table = Palettes.ColorTable;
  // Table entries 0..235 are read, so entries 129..235, which SetColorTableFromPalette does not
  // write, reach the window palette with whatever they hold.
  for (int i = 10; i <= 245; ++i) {
    palette.LogPalette[static_cast<size_t>(i)] = {table.Red[static_cast<size_t>(i - 10)],
                                                  table.Green[static_cast<size_t>(i - 10)],
                                                  table.Blue[static_cast<size_t>(i - 10)], 1};
  }
}

}  // namespace plot
