#pragma once
// The print of the project file-header table on the program's printer.
#include <string>
#include <vector>

#include "io/headertables/ProjectHeaderTable.h"

namespace headers {

// One print line per table row, titles included: " " + cell for each of the 16 cells.
std::vector<std::string> TablePrintLines(const ProjectHeaderTable& table);

// After the printer dialog, prints the lines in the text font, a line every two line heights,
// on as many pages as they need. False when the dialog was cancelled or no job could begin
// ("no printer available").
bool PrintProjectTable(const ProjectHeaderTable& table);

}  // namespace headers
