#pragma once
// The palette file PALETTE.FIL: plain text of one block of 131 lines per palette (the name, the
// number, then 129 lines of red, green and blue, each value right-aligned in 4 characters), no
// count line and no terminator; lines end with CR LF. The reader accepts any blank separation
// and line end and takes at most 20 characters of a name.
#include <cstdint>
#include <string>
#include <vector>

namespace plot {

enum class PaletteFileResult {
  Loaded,     // read to its end or up to the 50th palette; a palette cut short is dropped
  NotOpened,  // the file could not be opened
  Damaged,    // text where a number belongs; the user was told, the file is left as it is
};

// ParameterDir + "/PALETTE.FIL".
std::string PaletteFilePath();

// Reads the palettes of a palette file into the palette table: with `replace` the file's
// palettes replace the table, otherwise they are appended while the table holds fewer than 50.
// With `replace` the table first holds the built-in palettes, and a file that cannot be opened
// leaves them there and writes a fresh palette file with them. A damaged file shows
// "error during reading palette file " + the name and leaves the table as it was before the call
// (with `replace`: the built-ins). The current palette index and the colour table are not
// changed by the reading itself.
PaletteFileResult LoadPaletteFile(const std::string& fileName, bool replace);

// The same for a file the user chose: a file that cannot be opened, is damaged or (with
// `replace`) holds no whole palette is reported and leaves the table, the colour table and the
// palette file as they were. True when the palettes were read.
bool LoadPaletteFileOrKeepTable(const std::string& fileName, bool replace);

// Writes palettes 1..ColorPaletteCount to a palette file in place of its old content. The file
// is replaced only once it is complete; the result tells whether that succeeded (no message).
bool SavePaletteFile(const std::string& fileName);
// The same for the palettes at the given positions (1-based, in the order given); positions
// outside the table are passed over.
bool SavePalettesToFile(const std::string& fileName, const std::vector<int32_t>& positions);

// Tells the user that a palette file could not be written: "error during writing palette file "
// + the name.
void ShowPaletteFileWriteError(const std::string& fileName);
// SavePaletteFile, telling the user when the write failed.
bool SavePaletteFileOrTell(const std::string& fileName);

// The palettes at program start: the palette file of the parameter folder replaces the table
// (the built-ins when it cannot be opened, written as a new palette file; the built-ins without
// writing when it is damaged or holds no whole palette), then palette 3 becomes current and
// fills the colour table (the last palette when the file held fewer).
void LoadPalettesAtStartup();

}  // namespace plot
