#pragma once
// Trace positions from the profile geometry kept in the file header (start and end coordinates,
// trace and line increments, profile direction and constant) or on a circle, and the named
// whole-file updates of the trace headers that place, convert, measure and move the traces.
#include <cstdint>
#include <string>
#include <string_view>

namespace headerimport {

// The letter that counts of a profile direction or constant: its first character upper-cased,
// '\0' for an empty text.
char ProfileLetter(std::string_view text);

// Position of trace `traceNo` of line `lineNo` from the header globals. Only the first letters
// of ProfileDirection (d) and ProfileConstant (c) count, in any case; when neither is X or Y
// nothing is computed and the outputs keep their values. Otherwise the ScanDirection of
// Traces.TraceHeader becomes 1 for d = X, 2 for d = Y, 0 else, and
// distance := the start coordinate of d (z for another d) + (traceNo - 1) * TraceIncrement.
// mode3D (a block of parallel lines): for d = X the traces advance in x by TraceIncrement and
// the lines in y by LineIncrement, otherwise the other way round.
// 2D: the line runs along y for d = Y (x across), otherwise along x with z across for c = Z on a
// time slice (DataType 4) and y across else. The traces advance by TraceIncrement along the
// start-to-end direction; a line without extent along its direction advances across it, one
// without extent across stays at the across start plus (lineNo - 1) * LineIncrement.
void CalcTraceCoordsFromFileHeader(int32_t traceNo, int32_t lineNo, double& x, double& y, double& distance,
                                   bool mode3D = false);

// Trace `traceNo` of `traceCount` on a circle of `radius` around (xMid, yMid): at the bearing
// traceNo * 360 / traceCount degrees, clockwise from +y (the angle rounded to a Single);
// distance := (traceNo - 1) * TraceIncrement.
void CalcCircleTraceCoords(int32_t traceNo, int32_t traceCount, double& x, double& y, double& distance, float radius,
                           float xMid, float yMid);

// The numbers whose meaning depends on the update type (P5 is not used by any).
struct HeaderUpdateParameters {
  float P1 = 0, P2 = 0, P3 = 0, P4 = 0, P5 = 0;
};

// Applies the update named `updateType` to every trace header of `dataFile` (its header is read
// first, keeping the display settings); an unknown name is taken as "fileheader". The samples
// never change; the file is rewritten safely (see TraceHeaderTransform.h) and stays unchanged
// when `failed` is set. The types:
//   "fileheader", "fileheader 3D", "circle" (radius P1 around (P2, P3)): positions from the file
//     header geometry or on a circle, shots by the DataType, midpoints halfway, Distance;
//   "UTM-conversion", "UTM-DEGREE-conversion", "RD-conversion (netherlands)", "Swiss CH1903",
//     "Swiss CH1903+_LV95", "Swiss CH1903+_LV03": shot and receiver converted in place with the
//     trace header dialog's options (the stored Distance is kept); the UTM types store the zone
//     in the file header;
//   "calculate distancies", "project on x-coord.": distances along the receivers;
//   "correct for offset in profile direction" (P1 traces for the direction, P2 offset along and
//     P3 across the direction of travel, P4 mode 0 back, 1 middle, 2 forward), "correct latency"
//     (P1 seconds): positions moved by an antenna offset or taken from the trace recorded P1
//     seconds earlier;
//   "smooth xy-receiver coordinates", "smooth z-receiver coordinates" (running mean over P1
//     traces), "exchange xy-coordinates", "exchange rec. -> distance", "subtract constant value"
//     (P2, P3), "multiply by constant value" (asked), "CopyCMPCoordToShotRecCoord",
//     "correct lateral offset", "EnsembleNo", "insert markers", "generate scandirection" and
//     "get ensemble/scandir.from coord.".
// A `profileDirection` that is not empty is taken in place of the file's (the import lays single
// shots along y for "offset -> x").
void UpdateTraceHeaders(const std::string& dataFile, const std::string& updateType, bool& failed,
                        const HeaderUpdateParameters& parameters = {}, const std::string& profileDirection = {});

// Derives the file header's geometry from the trace headers of `dataFile` (start and end along
// the line from the smallest and largest receiver coordinate along it, the across value and the
// shot of trace 1, the trace increment) and writes the header. `failed` is set, the header not
// written, when the file name is empty or the header or data file cannot be read.
void UpdateFileHeaderFromTraceHeaders(const std::string& dataFile, bool& failed);

}  // namespace headerimport
