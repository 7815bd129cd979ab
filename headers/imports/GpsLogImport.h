#pragma once
// Import of the NMEA logs that radar instruments write while they record: every position
// sentence is tied to a trace (by a companion list of trace numbers, by markers in the data
// file, or by trace, scan or field record numbers in the log), its latitude, longitude, altitude
// and GGA time go into that trace's header, and the traces in between are interpolated.
#include <cstdint>
#include <string>

namespace headerimport {

// The instrument log and how its positions are tied to traces.
enum class GpsLogKind : int32_t {
  Ids = 0,           // companion .gpt file of trace numbers, else the traces with the comment "GPS"
  PulseEkko = 1,     // records start with a "T..." line naming the trace
  Geode = 2,         // the line after a sentence names a field record number
  Gssi = 3,          // records start with a "$GSSIS" line naming the scan
  Utsi = 4,          // companion .gpt file, else the first field of each line
  Marker = 5,        // the traces with a non-zero marker, in order
  PulseEkkoGp2 = 10  // six header lines, then trace number and quoted sentence per line
};

// Reads the log `sourceFile` of the given kind and writes the positions into the trace headers
// of `dataFile` (latitude into x and longitude into y, or the reverse with latitudeInY = 1;
// degrees unless noDegreeConversion keeps the values as written). traceDelay is subtracted from
// every trace number. With considerBlankLines (IDS log without companion file) every line that
// is not a position sentence uses up one "GPS" marker trace. With tieTraces the traces that got
// a position are tied and the others interpolated between them. writeHeaders is true from every
// caller: the log import always rewrites the data file. A log that gives no trace a position
// (a receiver without a fix writes only empty positions) is refused with the error "no gps
// points found within GPS ASCII-file " + sourceFile and the data file stays as it was. failed
// is true after an error message or a failed write.
void UpdateTraceHeadersFromGpsFile(bool& failed, const std::string& dataFile, const std::string& sourceFile,
                                   bool writeHeaders, bool tieTraces, bool noDegreeConversion, bool considerBlankLines,
                                   GpsLogKind kind, int32_t latitudeInY, int32_t traceDelay);

}  // namespace headerimport
