#pragma once
// Reading pick files (.PCK) into a pick set.
#include <cstdint>
#include <string>

#include "picks/PickRecord.h"

namespace picks {

// Reads the pick file `fileName`: its 145-byte header into picks.LineGraphHeader and, unless
// headerOnly, its entries appended after the first `count` entries (count := 0 first with
// resetCount). The entry layout follows from the file size and the header's NoOfPoints: 44, 52,
// 80 or 84 bytes per entry (52 when none fits); shorter layouts are widened, fields they lack
// are 0. At most MaxPicksPerSet entries are kept; further entries overwrite the last one.
// `failed` is set, with the message "error during opening pick file " + fileName, when the file
// cannot be opened or holds no whole header; an empty name fails without a message.
//
// Only the record layouts with a 145-byte header are read so far: the old block and
// travel-time layouts and the text formats (format 2..8) fail like an unreadable file, and
// showName and checkTraces have no effect yet.
void LoadPickFile(int32_t& count, TotalLineGraphRecord& picks, bool& failed, std::string& fileName, bool resetCount,
                  bool showName, bool headerOnly, int32_t format, bool checkTraces);

}  // namespace picks
