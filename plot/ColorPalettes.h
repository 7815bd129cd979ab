#pragma once
// The built-in colour palettes and the copy of a palette into the display colour table
// (Palettes in PlotState.h).
#include "platform/PaletteSurface.h"
#include "plot/PlotState.h"

namespace plot {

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

// The windows' logical palettes carry ColorTable entry i - 10 in entry i (10..245), flagged 1;
// the other entries are left to the caller.
void FillPaletteFromColorTable(platform::TPalette& palette);

}  // namespace plot
