#pragma once
// The marker relocation of the project file-header table: every profile of the table is moved
// along its direction so that one of its markers lies at a given position (only the rows change;
// "save" writes them).
#include <string>
#include <vector>

#include "io/headertables/ProjectHeaderTable.h"

namespace headers {

// Relocates rows 1..ImportFileCount: marker `numberText` (1 when empty, "-" or "."; the last
// marker when the file has fewer) of each file goes to `positionText` (0 when empty, "-" or
// "."), the end follows from the trace count and increment and the coordinates are completed
// (from the end with `fixEnd`). The names of the files without a marker go into `notRelocated`.
// False, with nothing changed, after "markerrelocate only supported with FixTraceIncrement
// activated" or a text that is not a number.
bool RelocateTableByMarker(ProjectHeaderTable& table, const std::string& positionText, const std::string& numberText,
                           bool commentMarkers, bool fixTraceIncrement, bool fixEnd,
                           std::vector<std::string>& notRelocated);

}  // namespace headers
