#pragma once
// "correct for offset in profile direction": moves the GPS positions of every trace by the
// antenna offset, along the direction of travel found from a window of receiver positions and
// across it.
#include <string>

#include "headers/imports/FileHeaderCoordinates.h"
#include "headers/imports/TraceHeaderTransform.h"
#include "headers/imports/TracePositionTable.h"

namespace headerimport {

// The change for the rewrite. P1: traces of the direction window (1..100), P2 and P3: offset
// along and across the direction of travel, P4: window mode 0 back, 1 middle, 2 forward. With the
// trace header dialog's "offsets from file" checked while the dialog is active, the offsets come
// from the project's CorrectOffset.txt: the line of the file's channel (the last when none
// matches), or for 3D data (DataType 3, always the back mode) the line of each trace's ensemble.
// A pure in-line offset in the back mode takes the positions of the trace whose Distance is
// nearest to the trace's own less the offset (the later of equal ones); otherwise the positions
// are moved. False, with "error during reading Correct offset file CorrectOffset.txt" shown, when
// the offset file cannot be read. `table` must outlive the rewrite.
bool OffsetDirectionChange(const TracePositionTable& table, HeaderUpdateParameters parameters,
                           CheckedTraceHeaderChange& change);

}  // namespace headerimport
