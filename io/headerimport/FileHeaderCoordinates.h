#pragma once
// Trace positions from the profile geometry kept in the file header (start and end coordinates,
// trace increment, profile direction and constant) and the trace-header update that writes them
// into every trace of a profile.
#include <cstdint>
#include <string>

namespace headerimport {

// Position of trace `traceNo` of a 2D line from the header globals. Only the first letters of
// ProfileDirection (d) and ProfileConstant (c) count, in any case; when neither is X or Y the
// outputs keep their values. The line runs along y for d = Y (x across), otherwise along x with z
// across for c = Z on a time slice (DataType 4) and y across else. The traces advance by
// TraceIncrement along the start-to-end direction; a line without extent along its direction
// advances across it, one without extent across stays at the across start plus
// (lineNo - 1) * LineIncrement. distance := the start coordinate of d (z for another d) plus
// (traceNo - 1) * TraceIncrement.
void CalcTraceCoordsFromFileHeader(int32_t traceNo, int32_t lineNo, double& x, double& y, double& distance);

// Rewrites the trace headers of `dataFile` (its header is read first, keeping the display
// settings) through a scratch file in the project folder. The one update type built is
// "fileheader", which every type text takes, as an unknown one does: each trace n gets the
// position P = (X, Y) and distance D of CalcTraceCoordsFromFileHeader(n, 1); the shot is
//   DataType 1, 2 along a line not in x: shot (ShotOffset, ShotPosition), receiver (Y, X);
//   DataType 1, 2 along x, or 5, 6:       shot (ShotPosition, ShotOffset), receiver P;
//   every other DataType:                 receiver P, shot P moved by SRDistance in x, or in y
//                                         when the profile direction is Y;
// the midpoint lies halfway and Distance := D. `failed` is set when the header cannot be read or
// the rewrite fails (with the rewrite's messages); the data file is then unchanged.
void UpdateTraceHeaders(const std::string& dataFile, const std::string& updateType, bool& failed);

}  // namespace headerimport
