#pragma once
// The adaptation files: the binary table image (28040 bytes, older files 5640 bytes with 100
// entries), the ASCII layout read (trace number, time and velocity per line) and the ASCII
// layouts written. Loading appends the file's leading valid entries to the table; with reset
// the table is emptied first, once the file has been read (a file that cannot be read leaves
// the table as it was).
#include <cstdint>
#include <string>

namespace velocity {

// Loads a binary adaptation file. Errors ("error during assignment of file " or "filesize not
// correct of file " followed by the name) set `error`. With reset the table takes the file's
// x-weight; xWeight returns the table's x-weight.
void LoadAdaptationFile(const std::string& fileName, bool& error, float& xWeight, bool reset);

// Loads an ASCII adaptation file: per line, separated by blanks, tabs, commas or semicolons, a
// token that is not read, a trace number n, the time and the velocity (decimal points). Each
// line gives a diffraction entry at (round(n) - 1) x TraceIncrement of the current profile with
// the given width; a line without three such numbers is skipped; at most 500 lines are taken.
// With reset the table takes the xWeight passed in; xWeight returns the table's x-weight.
void LoadAdaptationAsciiFile(const std::string& fileName, bool& error, float& xWeight, int32_t width, bool reset);

// The columns of an ASCII adaptation file, chosen by the 2D window's kind buttons.
enum class AdaptationAsciiColumns {
  PositionVelocityTime,  // position, velocity, time
  Intercept,             // depth, velocity, intercept time, start position, start time
  Vsp,                   // depth, velocity, thickness, start time
};

// Writes entries 1..AdaptationCount: mode 2 as ASCII lines (23-character scientific fields, CR
// LF), any other mode the binary table with the hyperbola panel's x-weight. A binary file is not
// written when the disk-space check is on and the target's file system has 28040 bytes or less
// free ("not enough space on disk for adaptation file "). Failures are reported and set `error`;
// the file that stood under the name is then unchanged.
void SaveAdaptationFile(bool& error, const std::string& fileName, int32_t mode,
                        AdaptationAsciiColumns columns = AdaptationAsciiColumns::PositionVelocityTime);

}  // namespace velocity
