#pragma once
// The companion files of a RADAN .DZT file: the .TMF GPS file (positions and times of the
// first and last scan and the tick of listed scans) and the .DZX XML file (user and system
// marks by scan, and with the coordinates option the line's start and end from its waypoints).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace io {

struct RadanTmfFile {
  bool Read = false;
  int32_t EntryCount = 0;
  int32_t StartTick = 0, EndTick = 0;  // milliseconds
  double StartLatitude = 0, StartLongitude = 0, StartHeight = 0, StartTime = 0;  // degrees, seconds of the day
  double EndLatitude = 0, EndLongitude = 0, EndHeight = 0, EndTime = 0;
  int32_t FirstScan = 0, FirstTick = 0, LastScan = 0, LastTick = 0;
  std::map<int32_t, int32_t> TickOfScan;  // the tick of the last entry of each listed scan
  std::vector<std::string> ReportLines;   // the times found, for the import report
};

// Reads base + ".TMF" (Read false when there is none). An end time of 0 after a start time is
// completed from the ticks when the entries are not used for the trace times (`entryTimes`).
RadanTmfFile ReadRadanTmfFile(const std::string& base, bool entryTimes);

// Completes an end time still 0 after a start time at trace `n` of the last scan from the scan
// rate; returns the report line for it, empty when nothing was completed.
std::string CompleteTmfEndTimeFromScans(RadanTmfFile& tmf, int32_t n, float scansPerSecond);

struct RadanDzxMarker {
  int32_t Trace;  // 1-based scan number
  int32_t Code;   // 101 for a user mark, 1 for another
};

// Reads the marks of base + ".DZX" (none when there is no such file) and, with
// `readCoordinates`, the start and end of the line from its waypoints into the header globals.
std::vector<RadanDzxMarker> ReadRadanDzxFile(const std::string& base, bool readCoordinates);

// After `tag` in `line`: up to four numbers, each a run of '-', '.' and digits ended by the
// first other character; a number ended by '<' is the last. True when the first converts.
bool ReadTagNumbers(const std::string& line, const std::string& tag, double& v1, double& v2, double& v3, double& v4);

}  // namespace io
