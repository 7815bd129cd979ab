#pragma once
// Splitting a text line into fields (position files, GPS logs, channel offset files).
#include <string>

namespace shell {

// field := the next field of `line` from the 1-based `position` on: characters equal to
// `separator`, blanks and tabs are skipped, then the run of other characters is taken, and
// `position` ends on the character after it. Empty fields between separators are therefore
// skipped. An empty line, or one whose characters 7 to 10 are ",,,," (an NMEA sentence without
// data), gives an empty field and leaves `position` unchanged.
void NextFieldOfLine(const std::string& line, std::string& field, int& position, char separator);

}  // namespace shell
