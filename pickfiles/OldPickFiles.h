#pragma once
// The two older pick file layouts that are still read: the block layout with its amplitude
// companion file and the travel-time records. Only LoadPickFile calls these.
#include <cstdint>
#include <string>

#include "pickfiles/PickRecord.h"

namespace picks {

// Size of one block of the block layout: a 137-byte head and 4000 entries of 16 bytes.
inline constexpr int64_t OldPickBlockSize = 64137;
// Size of one record of the travel-time layout.
inline constexpr int64_t OldTravelTimeRecordSize = 28;

// Reads the block layout `fileName` and its amplitude file (the name less its last three
// characters followed by "AMP"). Either file that cannot be opened shows "error during opening
// pick file " + its name and sets failed. Takes at most NoOfPoints entries and never more
// than MaxPicksPerSet in the set.
void LoadOldBlockPickFile(int32_t& count, TotalLineGraphRecord& picks, bool& failed, const std::string& fileName,
                          bool resetCount);

// Reads the travel-time layout `fileName`: 28-byte records without header; the set's header is
// left as it was. Stops at MaxPicksPerSet entries with "too many picks in file " + fileName.
void LoadOldTravelTimeFile(int32_t& count, TotalLineGraphRecord& picks, bool& failed, const std::string& fileName,
                           bool resetCount);

}  // namespace picks
