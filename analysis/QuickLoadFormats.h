#pragma once
// The instrument formats of the quick load in the quick-2D edition: the entries of its file
// dialog in their order, with the import format code and the format name remembered for the
// next quick load.
#include <cstdint>
#include <string>
#include <string_view>

namespace analysis {

struct QuickLoadFormat {
  const char* Description;  // the dialog's entry, e.g. "Radan(*.dzt)"
  const char* Masks;        // its file masks, e.g. "*.dzt"
  int32_t FormatCode;       // import format code; 0 for a profile of this program (no conversion)
  const char* FormatName;   // the remembered format name (Ramac: see QuickLoadFormatName)
};

// Dialog entries 1 .. QuickLoadFormatCount; entry QuickLoadProfileEntry is a profile of this
// program, which is copied rather than converted.
inline constexpr int32_t QuickLoadFormatCount = 10;
inline constexpr int32_t QuickLoadProfileEntry = 10;
inline constexpr int32_t QuickLoadRamacEntry = 3;

// Entry `index` (1 .. QuickLoadFormatCount) of the dialog.
const QuickLoadFormat& QuickLoadFormatAt(int32_t index);

// The dialog's whole filter text: "SEGY(*.sgy;*.seg)|*.sgy;*.seg|SEG2(*.sg2)|...".
std::string QuickLoadDialogFilter();

// The dialog entry that the remembered format name presets; 0 (nothing) for a name that is not
// in the table, and for "MALA RD7", whose files the Ramac entry lists all the same.
int32_t QuickLoadEntryOfFormatName(std::string_view formatName);

// The format name remembered after a load of `file` through entry `index`: for the Ramac entry
// "MALA RD7" when the file name ends in '7', otherwise "MALA RD3"; the table's name for the rest.
std::string QuickLoadFormatName(int32_t index, const std::string& file);

// The sample scale factor that the header takes for a Ramac file: 0.0001 for the 32-bit files,
// whose names end in '7' (".rd7"), 1 for the 16-bit ".rd3" files.
float RamacSampleScale(const std::string& file);

}  // namespace analysis
