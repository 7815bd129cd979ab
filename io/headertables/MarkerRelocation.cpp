/*
 * Moves a profile along its direction by reading its markers into the shared edit-point table and
 * working back from the chosen marker's trace to the first trace.
 */
#include "io/headertables/MarkerRelocation.h"

#include <algorithm>

#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"
#include "signal/TraceScans.h"

namespace headers {

bool RelocateProfileByMarker(const std::string& dataFile, double position, int32_t number, bool commentMarkers) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  shell::EditPointTable& markers = shell::EditValues;
  markers.TraceNumbers[1] = 0;
  const double windowStart = h.StartTime;
  const double windowEnd = h.StartTime + 0.1 * h.TimeRange;
  processing::ReadMarkersOfFile(dataFile, windowStart, windowEnd, 4, RelocationMarkerSignChanges,
                                RelocationMarkerFactor, commentMarkers);
  // Asking for marker 5 of 3 picks the third; no markers, or a number below 1, gives n <= 0.
  const int32_t n = std::min(number, markers.Count);
  if (n <= 0) return false;
  const int32_t trace = markers.TraceNumbers[static_cast<size_t>(n)];
  // With position 100, marker trace 51, increment 0.5 and 201 traces, the start becomes 75 and the
  // end 175.
  h.ProfileStart = position - (trace - 1) * static_cast<double>(h.TraceIncrement);
  h.ProfileEnd = h.ProfileStart + (h.NumberOfTraces - 1) * static_cast<double>(h.TraceIncrement);
  shell::SetProfileStartEnd(h.ProfileStart, h.ProfileEnd);
  return true;
}

}  // namespace headers
