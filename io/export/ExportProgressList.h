#pragma once
// The export window's progress list as the writers see it: io::ExportRun.ListLines, shown by the
// window through ExportRun.ListChanged.
#include <string>

namespace io {

// Appends `line` to the progress list and shows it.
void AddExportListLine(const std::string& line);

// Replaces the last line of the progress list (appends when the list is empty) and shows it.
void ReplaceLastExportListLine(const std::string& line);

}  // namespace io
