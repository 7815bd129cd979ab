#pragma once
// Console lines of the run: items separated by one blank (none where an item already ends or
// starts with one), numbers in free width.
#include <initializer_list>
#include <string>

#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

void PrintLine(FDRunState& state, std::initializer_list<std::string> items);

// Paths are printed with their full 256 characters, blank-padded.
std::string PaddedPath(const std::string& path);

}  // namespace gridpulse
