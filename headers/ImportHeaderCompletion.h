#pragma once
// Completion of the header of a converted profile: the trace increment or the end coordinate,
// the time increment, the header files and the trace headers.
#include <cstdint>

namespace io {

// Settles the header globals of the output profile just converted and, with `writeHeader`,
// writes them to its header file HeaderFileName2 (and to the template header MESSROH.PAR of the
// raw-data folder for the first output, `outputIndex` 0) and updates its trace headers.
// - Formats whose header gives a trusted trace increment (and "EMR", "DISCO" always) keep it and
//   the end coordinate of the profile axis follows from it: Start + (n - 1) * increment, or
//   Start - ... for a line that runs backwards (unless `flipped`), or the start from the end
//   with the import option FixEndCoordinate. Every other format takes the increment from the
//   line's length over n - 1.
// - A "3D-file equidistant" run without an increment takes ImportTraceIncrement; an increment
//   that is not positive, or a distance unit "SPURNR." or "TRACENR.", becomes 1.
// - TimeIncrement := TimeRange / NumberOfSamples.
// - A direct import of RADAN, PULSEEKKO, RAMAC or IDS data keeps an existing header file when
//   the global setting asks for it.
// Last, the processing history is cleared for the next output. False when the header files
// could not be written (the caller then abandons the run).
bool CompleteImportHeader(bool writeHeader, bool flipped, int32_t outputIndex);

// Trace increment of a line whose header reader gave none: the line's length between its start
// and end coordinates divided by the traceCount - 1 intervals; 0 for fewer than two traces.
void SetTraceIncrementFromLineLength(int32_t traceCount);

}  // namespace io
