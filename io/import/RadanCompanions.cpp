/*
 * Reads two companion files found by the base name of a profile: the binary .TMF file with times
 * and positions, and the text file .DZX with markers and waypoints. ReadRadanTmfFile returns its
 * values and report lines in one RadanTmfFile; its end time can remain 0, and
 * CompleteTmfEndTimeFromScans can then fill it from the scan count and rate. ReadRadanDzxFile
 * returns the markers but writes waypoint coordinates straight to shell::FileHeader. A file that
 * cannot be opened gives an empty result.
 */
#include "io/import/RadanCompanions.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "headers/RadarHeaderText.h"
#include "io/import/RadanHeader.h"
#include "shell/numeric/GeometryRoutines.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

// A TMF file is read as a start block, the entries and an end block: 96 bytes give (96 - 2 * 40) /
// 8 = 2 entries.
constexpr int64_t kTmfBlockBytes = 40;
constexpr int64_t kTmfEntryBytes = 8;
constexpr size_t kMaxDzxLineLength = 10000;
constexpr size_t kMaxDzxMarkers = 65500;

template <typename T>
T TmfField(const std::string& bytes, size_t offset) {
  return RadanField<T>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), offset);
}

struct TmfBlock {
  int32_t tick;
  double latitude, longitude, height, time;
};

// Numbers of the report lines: 10 characters wide, times with 2 decimals.
std::string TmfReportNumber(double value) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%10.2f", value);
  return text.data();
}
std::string TmfReportNumber(int32_t value) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%10d", value);
  return text.data();
}

// The first 4 bytes of a block are not used. Positions and time are converted here, so that the
// rest of the code works in degrees and seconds.
TmfBlock TmfBlockAt(const std::string& bytes, size_t offset) {
  return {TmfField<int32_t>(bytes, offset + 4), shell::DegMinToDegrees(TmfField<double>(bytes, offset + 8)),
          shell::DegMinToDegrees(TmfField<double>(bytes, offset + 16)), TmfField<double>(bytes, offset + 24),
          shell::HhMmSsToSeconds(TmfField<double>(bytes, offset + 32))};
}

// A DZX line: NUL and the bytes 254 and 255 dropped, at most 10000 characters.
std::string CleanDzxLine(const std::string& raw) {
  std::string line;
  for (const char c : raw) {
    const auto byte = static_cast<unsigned char>(c);
    // Without the NULs, ASCII text stored with two bytes per character matches the plain tags
    // searched for; 254 and 255 are the bytes of its byte order mark. getline splits at LF only,
    // so a CR is still present and is dropped too.
    if (byte != 0 && byte != 254 && byte != 255 && c != '\r') line += c;
    if (line.size() == kMaxDzxLineLength) break;
  }
  return line;
}

// ReadTagNumbers skips a single character between two numbers, so in "1.5, 2.0" the blank would
// use up the place of the second value and 2.0 would land in the third.
std::string WithoutBlanksAndTabs(const std::string& line) {
  std::string kept;
  for (const char c : line) {
    if (c != ' ' && c != '\t') kept += c;
  }
  return kept;
}

bool DzxLineContains(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

bool NumberAfterTag(const std::string& line, const std::string& tag, double& value) {
  double unused2 = 0, unused3 = 0, unused4 = 0;
  return ReadTagNumbers(line, tag, value, unused2, unused3, unused4);
}

// A waypoint block: the first pair of local coordinates after each scan number.
void ReadDzxWaypoints(std::istream& in) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  std::string raw;
  bool scanSeen = false;
  double scan = 0;
  while (std::getline(in, raw)) {
    const std::string line = WithoutBlanksAndTabs(CleanDzxLine(raw));
    // Leaves the stream just after the closing line, where the loop of ReadRadanDzxFile goes on.
    if (DzxLineContains(line, "</WayPt>")) return;
    double number = 0;
    if (NumberAfterTag(line, "<scan>", number)) scan = number, scanSeen = true;
    double x = 0, y = 0, v3 = 0, v4 = 0;
    if (!scanSeen || !ReadTagNumbers(line, "<localCoords>", x, y, v3, v4)) continue;
    // Scan 0 gives the start; each pair of another scan overwrites the end, so the last one stays.
    // From (0, 0) to (1, 5) the greater extent is in y, so the direction is Y and X is constant;
    // equal extents give X.
    if (scan == 0) {
      h.XStart = x, h.YStart = y;
    } else {
      h.XEnd = x, h.YEnd = y;
      const bool alongX = std::fabs(h.XEnd - h.XStart) >= std::fabs(h.YEnd - h.YStart);
      h.ProfileDirection = alongX ? "X" : "Y";
      h.ProfileConstant = alongX ? "Y" : "X";
    }
    scanSeen = false;
  }
}

}  // namespace

bool ReadTagNumbers(const std::string& line, const std::string& tag, double& v1, double& v2, double& v3, double& v4) {
  v1 = v2 = v3 = v4 = 0;
  const size_t found = line.find(tag);
  if (found == std::string::npos) return false;
  size_t i = found + tag.size();
  double* values[] = {&v1, &v2, &v3, &v4};
  bool firstConverted = false;
  // Each pass fills one place and then skips one character: "1.5,2" gives 1.5 and 2, while "1,,3"
  // leaves the second value 0 and puts 3 in the third. The result depends on the first place
  // alone.
  for (size_t k = 0; k < 4; ++k) {
    const size_t start = i;
    while (i < line.size() && (line[i] == '-' || line[i] == '.' || (line[i] >= '0' && line[i] <= '9'))) ++i;
    const std::optional<double> number = ParsePointNumber(std::string_view(line).substr(start, i - start));
    if (number) *values[k] = *number;
    if (k == 0) firstConverted = number.has_value();
    if (i >= line.size() || line[i] == '<') break;
    ++i;  // the character that ended the number
  }
  return firstConverted;
}

RadanTmfFile ReadRadanTmfFile(const std::string& base, bool entryTimes) {
  RadanTmfFile tmf;
  std::ifstream in(CompanionFilePath(base + ".TMF"), std::ios::binary);
  if (!in) return tmf;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const int64_t size = static_cast<int64_t>(bytes.size());
  tmf.Read = true;
  tmf.EntryCount = static_cast<int32_t>(std::max<int64_t>((size - 2 * kTmfBlockBytes) / kTmfEntryBytes, 0));
  const TmfBlock start = TmfBlockAt(bytes, 0);
  // The end block is located from the end of the file, so odd bytes after the last whole entry do
  // not shift it. A file too short for two blocks gets an end block of zeros.
  const TmfBlock end = size >= 2 * kTmfBlockBytes ? TmfBlockAt(bytes, static_cast<size_t>(size - kTmfBlockBytes))
                                                  : TmfBlock{};
  tmf.StartTick = start.tick, tmf.StartLatitude = start.latitude, tmf.StartLongitude = start.longitude;
  tmf.StartHeight = start.height, tmf.StartTime = start.time;
  tmf.EndTick = end.tick, tmf.EndLatitude = end.latitude, tmf.EndLongitude = end.longitude;
  tmf.EndHeight = end.height, tmf.EndTime = end.time;
  for (int32_t k = 0; k < tmf.EntryCount; ++k) {
    const size_t at = static_cast<size_t>(kTmfBlockBytes + kTmfEntryBytes * k);
    const int32_t scan = TmfField<int32_t>(bytes, at);
    const int32_t tick = TmfField<int32_t>(bytes, at + 4);
    // A scan listed twice keeps the later tick. First and last below follow the order of the file,
    // not the scan numbers.
    tmf.TickOfScan[scan] = tick;
    if (k == 0) tmf.FirstScan = scan, tmf.FirstTick = tick;
    tmf.LastScan = scan, tmf.LastTick = tick;
  }
  // With `entryTimes` and at least two entries, a missing end time is left at 0 here.
  if (tmf.EndTime == 0 && tmf.StartTime > 0 && (tmf.EntryCount < 2 || !entryTimes)) {
    tmf.ReportLines.emplace_back("gps-end time not available - has been created automatically");
    if (tmf.EndTick > tmf.StartTick) {
      // Ticks count as milliseconds: from 1000 to 61000 they add 60 s. The cast to double keeps
      // the difference from overflowing int32_t.
      tmf.EndTime = tmf.StartTime + (static_cast<double>(tmf.EndTick) - tmf.StartTick) * 0.001;
    }
  }
  tmf.ReportLines.push_back("gps-start time " + TmfReportNumber(tmf.StartTime) + " gps-end time " +
                            TmfReportNumber(tmf.EndTime));
  if (tmf.EntryCount > 0) {
    tmf.ReportLines.push_back("first scan " + TmfReportNumber(tmf.FirstScan) + " at time " +
                              TmfReportNumber(tmf.FirstTick));
    tmf.ReportLines.push_back("last scan " + TmfReportNumber(tmf.LastScan) + " at time " +
                              TmfReportNumber(tmf.LastTick));
  }
  return tmf;
}

std::string CompleteTmfEndTimeFromScans(RadanTmfFile& tmf, int32_t n, float scansPerSecond) {
  // An empty text tells the caller that nothing was changed. The negated comparisons also turn
  // away NaN. Otherwise 600 scans at 50 per second add 12 s to the start time.
  if (tmf.EndTime != 0 || !(tmf.StartTime > 0) || !(scansPerSecond > 0)) return {};
  tmf.EndTime = tmf.StartTime + n / static_cast<double>(scansPerSecond);
  return "calculated from no of scans - gps-start time " + TmfReportNumber(tmf.StartTime) + " gps-end time " +
         TmfReportNumber(tmf.EndTime);
}

std::vector<RadanDzxMarker> ReadRadanDzxFile(const std::string& base, bool readCoordinates) {
  std::vector<RadanDzxMarker> markers;
  std::ifstream in(CompanionFilePath(base + ".DZX"), std::ios::binary);
  if (!in) return markers;
  // Set as soon as the file opens, even if no marker is found in it.
  shell::FileHeader.FormatMarkerMode = 1;
  std::string raw;
  while (std::getline(in, raw) && markers.size() < kMaxDzxMarkers) {
    const std::string line = CleanDzxLine(raw);
    if (DzxLineContains(line, "<WayPt>")) {
      // Consumes the block from the same stream; without `readCoordinates` its lines pass through
      // this loop like the others.
      if (readCoordinates) ReadDzxWaypoints(in);
      continue;
    }
    double number = 0;
    if (NumberAfterTag(line, "<scan>", number)) {
      // The line after a scan number is used up here whatever it holds, and the scan becomes a
      // marker only if that line has the mark tag.
      if (!std::getline(in, raw)) break;
      const std::string next = CleanDzxLine(raw);
      // Scan 0 becomes trace 1. A mark line containing "User" gives code 101, another one code 1.
      if (DzxLineContains(next, "<mark>")) markers.push_back({RoundedTraceNumber(number + 1), DzxLineContains(next, "User") ? 101 : 1});
    } else if (NumberAfterTag(line, "<scanSampChanProp>", number)) {
      // Here the tag itself makes the marker, with no second line needed; only the first of its
      // numbers is used, so 120 gives trace 121.
      markers.push_back({RoundedTraceNumber(number + 1), 101});
    }
  }
  return markers;
}

}  // namespace io
