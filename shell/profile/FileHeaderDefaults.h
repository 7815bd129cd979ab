#pragma once
// Start-up values of the header globals.

namespace shell {

// Sets every header global to its start-up value. Run once at start-up, before the settings
// file is read (which may then override display settings). The time unit, the axis titles and
// the point-mode scale follow the import format selected in the import settings; the wiggle
// fill follows the crosshole mode.
void SetFileHeaderDefaults();

}  // namespace shell
