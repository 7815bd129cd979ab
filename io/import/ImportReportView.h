#pragma once
// The import report as the import window shows it after a run, and the dated copy the user can
// save of it.
#include <functional>
#include <string>
#include <vector>

namespace io {

// <ProjectDir>/IMPORT.REP.
std::string ImportReportPath();

// The items the import window lists for the report: every line without its trailing blanks
// (or as `listedText` makes it, the 3D scan window's rule); a line for which `fitsListWidth` is
// false is listed as two items, its first half (the shorter one for an odd length) and the
// rest. False when the report cannot be opened.
bool ImportReportItems(const std::function<bool(const std::string& text)>& fitsListWidth,
                       std::vector<std::string>& items,
                       const std::function<std::string(const std::string& line)>& listedText = nullptr);

// Asks for a text file (in the project's ASCII folder, ".TXT" added to a name without an
// extension) and writes the report into it with the first line replaced by "Report for
// digital converion from " + the date and time of now; the report itself stays as it is. Does
// nothing in the quick-2D edition and in the crosshole mode, or when the user cancels; a copy
// that cannot be written leaves the chosen file as it was, without a message.
void SaveImportReport();

}  // namespace io
