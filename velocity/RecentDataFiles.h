#pragma once
// The list of the gathers loaded last into the CMP velocity analysis window, most recent first,
// which the window's File menu offers again.
#include <array>
#include <string>

namespace velocity {

// Entries 1..4 (index 0 unused); empty entries are skipped by the menu.
using RecentFileList = std::array<std::string, 5>;

// Records `fileName` as the most recent entry without duplicates: an entry loaded again moves
// to the front and the entries before it shift down by one; a new name drops entry 4. Loading
// entry 1 again changes nothing.
void RecordRecentFile(RecentFileList& list, const std::string& fileName);

}  // namespace velocity
