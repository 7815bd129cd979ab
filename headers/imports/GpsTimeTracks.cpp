#include "headers/imports/GpsTimeTracks.h"

#include <optional>
#include <utility>

#include "headers/imports/ImportTextFile.h"
#include "headers/imports/NmeaSentences.h"
#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "shell/text/LineFields.h"
#include "shell/text/TextRoutines.h"

namespace headerimport {
namespace {

// Seconds of the day of a time text hh:mm:ss; false when it has none.
bool ReadTrackTime(const std::string& text, double& seconds) {
  bool parseFailed = false;
  ParseClockTimeText(text, seconds, parseFailed);
  return !parseFailed;
}

// A position sentence of an NMEA or Proceq track: false when it is spoilt (an unreadable
// coordinate, hemisphere letter or altitude, or a GGA without a fix).
bool ReadTrackSentence(const std::string& sentence, int32_t kind, bool noDegreeConversion, int32_t latitudeInY,
                       NmeaPosition& position) {
  position = ParseNmeaPosition(sentence, kind, noDegreeConversion);
  if (position.ParseFailed) return false;
  if (kind == NmeaGga && position.FixQuality <= 0) return false;
  if (latitudeInY == 1) std::swap(position.Latitude, position.Longitude);
  return true;
}

// A GGA or RMC sentence with a time; once a GGA was seen only GGA sentences count.
bool ReadNmeaRecord(const std::string& line, bool noDegreeConversion, int32_t latitudeInY, bool& ggaSeen,
                    GpsTrackPoint& point) {
  int32_t kind = NmeaNoSentence;
  ClassifyNmeaSentence(line, kind, ggaSeen);
  if (kind != NmeaGga && kind != NmeaRmc) return false;
  NmeaPosition position;
  if (!ReadTrackSentence(line, kind, noDegreeConversion, latitudeInY, position) || !position.HasTime) return false;
  point = GpsTrackPoint{position.Time, position.Latitude, position.Longitude, position.Altitude};
  return true;
}

// A line holding "$GNGGA", led by the time in whole seconds; other lines are none.
bool ReadProceqRecord(const std::string& line, bool noDegreeConversion, int32_t latitudeInY, GpsTrackPoint& point) {
  const std::size_t sentenceStart = line.find("$GNGGA");
  if (sentenceStart == std::string::npos) return false;
  std::string field;
  int position = 1;
  shell::NextFieldOfLine(line, field, position, ',');
  int32_t seconds = 0;
  NmeaPosition fix;
  if (!ReadPointInteger(field, seconds) ||
      !ReadTrackSentence(line.substr(sentenceStart), NmeaGga, noDegreeConversion, latitudeInY, fix)) {
    return false;
  }
  point = GpsTrackPoint{static_cast<double>(seconds), fix.Latitude, fix.Longitude, fix.Altitude};
  return true;
}

// ASCII1 and MapSource lines: tokens separated by tabs, blanks, commas or semicolons; the
// coordinates, the altitude and the time must all be readable.
bool ReadTokenTrackRecord(const std::string& line, GpsTimesFormat format, GpsTrackPoint& point) {
  int position = 1;
  if (format == GpsTimesFormat::MapSource) {
    shell::GetNextToken(line, position);
    double type = 0;
    if (!ReadPointNumber(shell::GetNextToken(line, position), type) || type != 3) shell::GetNextToken(line, position);
  }
  bool valid = ReadPointNumber(shell::GetNextToken(line, position), point.X);
  valid = ReadPointNumber(shell::GetNextToken(line, position), point.Y) && valid;
  if (format == GpsTimesFormat::Ascii1) valid = ReadPointNumber(shell::GetNextToken(line, position), point.Z) && valid;
  shell::GetNextToken(line, position);  // the date
  valid = ReadTrackTime(shell::GetNextToken(line, position), point.Time) && valid;
  if (format == GpsTimesFormat::MapSource) {
    valid = ReadPointNumber(shell::GetNextToken(line, position), point.Z) && valid;
  }
  return valid;
}

// value := the number that follows `tag` in `element` (after its opening quote for an
// attribute): the run of '+', '-', '.' and digits there. Unchanged when the tag or the number is
// missing.
void GpxNumberAfter(const std::string& element, const std::string& tag, bool quoted, double& value) {
  std::size_t at = element.find(tag);
  if (at == std::string::npos) return;
  at += tag.size();
  if (quoted && at < element.size() && (element[at] == '"' || element[at] == '\'')) ++at;
  std::size_t end = at;
  while (end < element.size() && (element[end] == '+' || shell::SignedNumberChars.Contains(element[end]))) ++end;
  double number = 0;
  if (ReadPointNumber(element.substr(at, end - at), number)) value = number;
}

// The time of a GPX point: the characters hh:mm:ss of yyyy-mm-ddThh:mm:ss after "<time>".
bool GpxTime(const std::string& element, double& seconds) {
  const std::size_t at = element.find("<time>");
  if (at == std::string::npos) return false;
  const std::size_t clock = at + 6 + 11;
  if (clock >= element.size()) return false;
  return ReadTrackTime(element.substr(clock, 8), seconds);
}

// Every <trkpt ...> ... </trkpt> element; its values are kept for the next element, which
// takes them over where it lacks one.
void ReadGpxTrack(const std::string& text, GpsTrack& track) {
  GpsTrackPoint values;
  std::size_t start = text.find("<trkpt");
  while (start != std::string::npos) {
    const std::size_t next = text.find("<trkpt", start + 6);
    std::size_t end = text.find("</trkpt>", start);
    if (end == std::string::npos || (next != std::string::npos && next < end)) end = next;
    const std::string element = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    GpxNumberAfter(element, "lat=", true, values.X);
    GpxNumberAfter(element, "lon=", true, values.Y);
    GpxNumberAfter(element, "<ele>", false, values.Z);
    if (GpxTime(element, values.Time)) track.Points.push_back(values);
    start = next;
  }
}

void RemoveTrackUtf8Mark(std::string& text) {
  static const std::string mark = "\xEF\xBB\xBF";
  if (text.compare(0, mark.size(), mark) == 0) text.erase(0, mark.size());
}

// GPX elements may span lines and a file may be one long line: it is read as a whole.
bool LoadGpxTrack(const std::string& fileName, GpsTrack& track) {
  std::string path = fileName;
  if (!platform::FileExists(path)) {
    const std::optional<std::string> existing = platform::ResolvePathIgnoringCase(fileName);
    if (!existing) return false;
    path = *existing;
  }
  std::string text;
  if (platform::ReadWholeFile(path, text) != platform::IoOk) return false;
  RemoveTrackUtf8Mark(text);
  ReadGpxTrack(text, track);
  return true;
}

}  // namespace

bool LoadGpsTimeTrack(const std::string& fileName, GpsTimesFormat format, bool noDegreeConversion,
                      int32_t latitudeInY, GpsTrack& track) {
  track = GpsTrack{};
  if (format == GpsTimesFormat::Gpx) return LoadGpxTrack(fileName, track);
  ImportTextFile file;
  if (!file.Open(fileName)) return false;
  bool ggaSeen = false;
  for (bool first = true; !file.AtEnd(); first = false) {
    std::string line = file.ReadLine();
    if (first) RemoveTrackUtf8Mark(line);
    GpsTrackPoint point;
    bool valid = false;
    switch (format) {
      case GpsTimesFormat::Nmea: valid = ReadNmeaRecord(line, noDegreeConversion, latitudeInY, ggaSeen, point); break;
      case GpsTimesFormat::Proceq: valid = ReadProceqRecord(line, noDegreeConversion, latitudeInY, point); break;
      default: valid = ReadTokenTrackRecord(line, format, point); break;
    }
    if (valid) track.Points.push_back(point);
  }
  return true;
}

}  // namespace headerimport
