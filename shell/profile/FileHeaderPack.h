#pragma once
// Moving a header record into the header globals and back.
#include <cstdint>

#include "shell/profile/FileHeaderRecord.h"

namespace shell {

// What a header read takes over (the Mode of UnpackFileHeaderToGlobals and ReadFileHeader).
inline constexpr int32_t HeaderModeAll = 0;                 // everything, display settings too
inline constexpr int32_t HeaderModeKeepDisplay = 1;         // keeps the current display settings
inline constexpr int32_t HeaderModeKeepDisplayAndRange = 2; // as 1, and keeps the slot's plot range
inline constexpr int32_t HeaderModeNoRefresh = 3;           // as 1, and refreshes no display state

// Copies a record into the header globals, repairing out-of-range values and texts written by
// older versions. Unless the mode is HeaderModeNoRefresh it also derives the profile distance
// range from the coordinates and refreshes the display state of `slot` (1..12; another slot
// refreshes no display state).
void UnpackFileHeaderToGlobals(const TFileHeaderRecord& rec, int32_t slot, int32_t mode);

// Builds a record from the header globals. Repairs the globals on the way: NumberOfSamples at
// most 65500, PlotScale near 0 becomes 1, HeaderTraceCount := NumberOfTraces, and CommentText
// is rebuilt from CommentLines.
void PackFileHeader(TFileHeaderRecord& rec);

}  // namespace shell
