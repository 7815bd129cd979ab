#pragma once
// The table of named colour palettes and the display colour table. Point-mode plots colour a
// sample through one palette of 129 colours; the current palette is copied into ColorTable,
// from which the windows build their logical palettes and the colour bar and the image writers
// take their colours.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/Canvas.h"
#include "shell/profile/PackedRecord.h"
#include "shell/profile/ShortString.h"

namespace plot {

inline constexpr int32_t MaxColorPalettes = 50;
// Colours of one palette, indices 0..128.
inline constexpr int32_t PaletteColorCount = 129;
// Entries of the colour table, 0..256.
inline constexpr int32_t ColorTableSize = 257;
// The palette made current at start-up and by CreateStandardPalettes (Gray1).
inline constexpr int32_t DefaultColorPaletteIndex = 3;

// One palette as a packed record without gaps. Channel values are normally 0..255; only their
// low byte reaches the colour table.
struct TColorPalette {
  shell::ShortString Name;
  shell::PackedInt32 Number;  // the built-ins carry 1..6
  shell::PackedInt16 Red[PaletteColorCount];
  shell::PackedInt16 Green[PaletteColorCount];
  shell::PackedInt16 Blue[PaletteColorCount];
};
static_assert(sizeof(TColorPalette) == 799 && alignof(TColorPalette) == 1);
static_assert(offsetof(TColorPalette, Number) == 21);
static_assert(offsetof(TColorPalette, Red) == 25);
static_assert(offsetof(TColorPalette, Green) == 283);
static_assert(offsetof(TColorPalette, Blue) == 541);

// Three planes of 257 bytes in the order blue, green, red. Entries 0..128 hold the current
// palette; entries 129..256 belong to the writer of off-screen image files.
struct TColorTable {
  std::array<uint8_t, ColorTableSize> Blue{};
  std::array<uint8_t, ColorTableSize> Green{};
  std::array<uint8_t, ColorTableSize> Red{};

  platform::Color Entry(int32_t i) const { return platform::RgbColor(Red[i], Green[i], Blue[i]); }
  void SetEntry(int32_t i, platform::Color color) {
    Red[i] = static_cast<uint8_t>(platform::RedOf(color));
    Green[i] = static_cast<uint8_t>(platform::GreenOf(color));
    Blue[i] = static_cast<uint8_t>(platform::BlueOf(color));
  }
};
static_assert(sizeof(TColorTable) == 3 * ColorTableSize);

struct PaletteGlobals {
  // Slots 1..ColorPaletteCount are valid; slot 0 is unused.
  std::array<TColorPalette, MaxColorPalettes + 1> ColorPalettes{};
  int32_t ColorPaletteCount = 0;
  // Slot of the current palette.
  int32_t ColorPaletteIndex = DefaultColorPaletteIndex;
  TColorTable ColorTable{};
};

// The one instance shared by the whole program.
inline PaletteGlobals Palettes;

// Rebuilds the six built-in palettes ("Rainbow1", "Rainbow2", "Gray1", "Gray2", "Gray3",
// "BlueGrayRed") in slots 1..6, makes the table hold exactly these, makes Gray1 (slot 3)
// current and copies it into ColorTable. With `write` the table is also written to the palette
// file of the parameter folder; the result tells whether that write succeeded (true when
// nothing was to be written).
bool CreateStandardPalettes(bool write);

// Copies the palette into entries 0..128 of ColorTable (the low byte of each value). Entry 0
// repeats entry 1, or is the total background colour when the plot options ask for the
// background colour at sample value 0. Entries 129..256 are left alone.
void SetColorTableFromPalette(const TColorPalette& palette);

}  // namespace plot
