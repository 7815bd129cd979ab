#pragma once
// Import of GPS coordinate column files: one line per trace or per marker with a trace (or
// marker) number, coordinates and sometimes a time, in the layouts of several instruments and
// field programs. The positions go into the trace headers; the traces in between are
// interpolated.
#include <cstdint>
#include <string>

#include "headers/IoState.h"

namespace headerimport {

// The column layout of the file.
enum class GpsColumnKind : int32_t {
  Ramac = 0,     // trace, date, time, latitude, N/S, longitude, E/W, altitude (".cor")
  Wsktrans = 1,  // trace, x, y, z, time
  Csv = 2,       // one header line; x, y, z, trace
  Marker = 3,    // two header lines; marker number, x, y, two fields, distance, time
  Nwi = 4,       // trace, three fields, "<y><x>" in degrees and minutes
  IdsGeox = 6,   // three header lines; trace, x, y, z (plus the user-marker offsets), time
  IdsGec = 7,    // fourteen header lines (the sixth names the UTM zone); trace, two fields, x, y, z, time
  Db = 8         // two header lines; blank-separated with decimal commas: km, trace, x cm, y cm, z, time
};

// Reads the column file `sourceFile` of the given layout and writes its positions (and times,
// once the file gave one) into the trace headers of `dataFile`. latitudeInY = 1 exchanges x and
// y; traceDelay is subtracted from every trace number; noDegreeConversion keeps the CSV
// coordinates as written instead of converting degrees and minutes. With tieTraces the traces
// that got a line are tied and the others interpolated between them. writeHeaders is true from
// every caller: the import always rewrites the data file. failed is true after an error
// message or a failed write.
void UpdateTraceHeadersFromGpsCoordinateFile(bool& failed, const std::string& dataFile, const std::string& sourceFile,
                                             bool writeHeaders, bool tieTraces, bool noDegreeConversion,
                                             GpsColumnKind kind, int32_t latitudeInY, int32_t traceDelay);

}  // namespace headerimport
