#pragma once
// Marker files: the text file NAME.mar in the project folder that lists the distance markers of
// a profile for "markerinterpol", one line per marker: the trace number, a blank, the marker
// increment as a 23-character real (" 1.50000000000000E+0001") and, for a comment marker, a
// blank and its comment. Lines end with CR LF, as the edit-curve files do.
#include <cstdint>
#include <functional>
#include <string>

#include "shell/scans/ScanState.h"

namespace processing {

// The marker file's name for `dataFileName`: ProjectDir/NAME.mar, NAME the file's name without
// folder and extension, upper-cased (line1.01t gives LINE1.mar).
std::string MarkerFileNameFor(const std::string& dataFileName);

// The lines of entries 1..Count of `table`, each with `increment`. An entry whose Values2 is
// above 100 is a comment marker: `commentOf` (nearest integer of Values2) gives its text, which
// follows after a blank unless it is empty.
std::string MarkerFileText(const shell::EditPointTable& table, float increment,
                           const std::function<std::string(int32_t marker)>& commentOf);

}  // namespace processing
