#pragma once
// The conversion report IMPORT.REP: fixed-width text lines, one block per output profile.
#include <cstdint>
#include <string>

#include "platform/BinaryFile.h"

namespace io {

// Writes `text` as one report line: padded with blanks to `width` characters, then CR LF
// (width + 2 bytes). A longer text is cut to `width` characters so that every line keeps its
// length. False when the write failed.
bool WriteReportLine(platform::BinaryFile& report, const std::string& text, int32_t width);

// Appends the block of the output profile just finished to the open report: the conversion
// number `conversionNumber`, the input and output files, the coordinates by DataType, traces
// and samples with their increments, and whether the profile was flipped or processed, from
// the header globals and ImportConversion. For "combine lines/shots" and "multi components"
// (not 3D data) the block names the input files 1..conversionNumber. `line` is scratch space.
// False when a write failed.
bool WriteConversionReport(platform::BinaryFile& report, int32_t conversionNumber, int32_t width, std::string& line);

// Creates the report `path` anew with its title lines ("Report for digital converion on file " +
// path, then a line of two blanks) of `width` characters. False, the report closed, when it
// cannot be created: the import then goes on without it.
bool StartConversionReport(platform::BinaryFile& report, const std::string& path, int32_t width);

}  // namespace io
