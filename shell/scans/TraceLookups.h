#pragma once
// Per-trace columns of a profile and lookups of single traces: header distances, markers,
// shot and receiver coordinates, field record numbers and gains of all traces, the trace
// nearest to a position, and the trace at a position. Tables are 1-based (trace i at index i);
// they hold at most the traces below TraceTableLimit and never more than the table's size, the
// later traces are read but not stored. Open and read errors end a scan quietly.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/RecordFile.h"
#include "shell/scans/ScanState.h"

namespace shell {

inline constexpr int32_t TraceTableLimit = 3000000;

// From record 1 of the open trace file `file`, reads `count` traces (n samples each) and stores
// each Distance in distances[i] and its Marker in markers[i]; the file is left at record 1.
void ReadTraceDistancesAndMarkers(platform::RecordFile& file, std::span<float> distances,
                                  std::span<uint16_t> markers, int32_t count, int32_t n);

// The header distances of all traces into Globals.DistanceWorkBuffer: of the primary data file
// (DataFileNames[1], whose header is read first), or of `dataFile` described by the current
// header globals. recordLength := TraceRecordLength(). ReadFileDistances is used by the
// trace-header updates after an import and from the project table, not built yet.
void ReadPrimaryFileDistances(int32_t& recordLength);
// The same for a caller that does not need the record length.
void ReadPrimaryFileDistances();
void ReadFileDistances(int32_t& recordLength, const std::string& dataFile);

struct ShotReceiverCoordinates {
  std::vector<double> ShotX, ShotY, ShotZ, RecX, RecY, RecZ;  // 1..NumberOfTraces
};
// Reads the header of `dataFile` and the six coordinates of every trace. failed when the header
// cannot be read or the file cannot be opened (no message of its own).
void ReadShotReceiverCoordinates(const std::string& dataFile, ShotReceiverCoordinates& coordinates, bool& failed);

// The trace whose distance is nearest to x (the first of equal distances): from
// distances[1..min(NumberOfTraces, 3000000)] with useArray, else from the headers of
// `dataFile` (current header globals). trace := 1 and distance unchanged when nothing is nearer
// than 1e20.
void FindTraceNearestDistance(float x, int32_t& trace, std::span<const float> distances, bool useArray,
                              float& distance, const std::string& dataFile);

// The trace of `dataFile` (current header globals) whose receiver is nearest to (x, y), with
// its Distance, RecX and RecY.
void FindTraceNearestReceiverXY(double x, double y, int32_t& trace, double& distance, double& recX, double& recY,
                                const std::string& dataFile);

// Smallest and largest Distance of the InputNumberOfTraces traces of `dataFile`. failed when
// the file cannot be opened; when every distance is 0 the plot setting TraceHeaderDistances is
// switched off, failed set and "all traceheader distancies 0 - reset" shown.
void GetTraceDistanceRange(const std::string& dataFile, float& minimum, float& maximum, bool& failed);

// FieldRecordNumberTable := the FieldRecordNumber of every trace of `dataFile` (current header
// globals).
void ReadFieldRecordNumbers(const std::string& dataFile);

// The Gain of every trace of the primary data file (current header globals) into `gainTable`,
// the plot engine's trace-gain table.
void ReadTraceGains(std::vector<float>& gainTable);

// samples[1..n] := the trace of `dataFile` at position x: trace round((x - x0) / dx) + 1,
// limited to 1..traceCount, read with `format` as DataFormat and records of recordLength
// bytes. samples stay 0 when the file cannot be opened or the trace is missing.
void ReadTraceAtPosition(const std::string& dataFile, int32_t recordLength, int32_t format, int32_t traceCount,
                         int32_t n, double x, double x0, double dx, std::span<float> samples);

}  // namespace shell
