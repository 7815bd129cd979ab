#pragma once
// Relocation of a profile by one of its markers: the start and end coordinates along the
// profile direction are moved so that the chosen marker lies at a given position, keeping the
// trace increment. Used by the file header dialog and the project file-header table.
#include <cstdint>
#include <string>

namespace headers {

// Least number of sign changes and amplitude-jump factor with which a trace of the data is
// taken as a marker (for files whose markers are not in the trace headers).
inline constexpr int32_t RelocationMarkerSignChanges = 3;
inline constexpr int32_t RelocationMarkerFactor = 3;

// Reads the markers of `dataFile` (the header globals describe it) within the first tenth of
// its time range, each more than four traces after the previous one (comment markers too with
// `commentMarkers`), into the edit-point table. Marker `number` (the last one when there are
// fewer) then gets the distance `position`: ProfileStart := position -
// (its trace - 1) * TraceIncrement, ProfileEnd := ProfileStart + (NumberOfTraces - 1) *
// TraceIncrement, both stored as start and end coordinate of the profile direction. False,
// nothing changed, when the file has no marker or `number` is below 1.
bool RelocateProfileByMarker(const std::string& dataFile, double position, int32_t number, bool commentMarkers);

}  // namespace headers
