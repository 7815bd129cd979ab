#pragma once
// Position/value pairs from a text file into the edit-point table.
#include <string>

namespace headerimport {

// Fills shell::EditValues from `sourceFile` for the profile `dataFile` (its header is read):
// per line a position and a value separated by blanks (a line without them keeps the previous
// line's position and value). The position becomes the trace at it, (position - ProfileStart) /
// TraceIncrement to the nearest integer + 1 (0 when TraceIncrement <= 0); with the plot setting
// TraceHeaderDistances on, every line keeps the previous line's trace, at least 1. Lines without
// a trace are passed over, negative values are stored as 0. Points beyond the table's capacity
// are dropped and the user is told how many. The data file is not changed. Error: "error during
// opening topography file " + sourceFile (the table then stays as it was).
void ReadEditPointsFile(bool& failed, const std::string& dataFile, const std::string& sourceFile);

}  // namespace headerimport
