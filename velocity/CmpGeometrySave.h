#pragma once
// "save geometry" of the CMP panel: the CMP geometry arrays written into the trace headers.
#include <string>

namespace velocity {

// Copies the traces of `dataFile` (described by the header globals, N traces as the table)
// with the table's shot, receiver and midpoint coordinates, the shot-receiver offset in the
// Distance field, the shot, receiver and CMP numbers and TraceNumber = i; the samples stay as
// they are. Without `replace` the copy is <project>/DUMMYDAT.DAT with the header DUMMYDAT.PAR
// (OutputFileName and OutputHeaderFileName). With `replace` the copy takes the place of the data
// file through a scratch file, only once it is complete, the header globals are written to
// `headerFile`, GeometryChanged is cleared and the distances of the primary file are read
// again. Progress every 1000 traces; a cancel ends the pass and changes no file. `error` after a
// reported failure ("error during opening inputfile " + dataFile, the writers' messages) or a
// cancel.
void SaveGeometryToTraceHeaders(const std::string& dataFile, const std::string& headerFile, bool replace, bool& error);

}  // namespace velocity
