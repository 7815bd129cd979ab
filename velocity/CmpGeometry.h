#pragma once
// The per-trace acquisition geometry of the line in CMP processing, CMPGeometryArrays
// (VelocityState.h): its allocation and release, and its filling from the trace headers.
#include <string>

#include "velocity/VelocityState.h"

namespace velocity {

// Frees an existing table and allocates every array for the current profile's trace count, all
// entries 0. On an allocation failure "out of memory" is shown, `error` is set and no table
// is left.
void AllocCMPGeometry(bool& error);
// Releases the table.
void FreeCMPGeometry();

// Fills the coordinates, offsets, distances (ProfileStart + (i - 1) * TraceIncrement) and field
// records of the table from the trace headers of `dataFile`, which the header globals describe
// and which must hold the table's N traces, then completes missing midpoints
// (SetMissingCMPPositions). Progress every 1000 traces; a cancel stops the reading. `error`
// when there is no table for the file, the file cannot be read (no message) or the user
// cancelled.
void ReadGeometryFromTraceHeaders(const std::string& dataFile, bool& error);

// When every CMP x and y of the table is exactly 0, each becomes the midpoint of its shot and
// receiver; a single coordinate other than 0 leaves the table as it is.
void SetMissingCMPPositions();

}  // namespace velocity
