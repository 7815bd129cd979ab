/*
 * Reads GPS positions from several column layouts and stores them as both shot and receiver of the
 * traces they name. The layout decides how many heading lines are skipped, which character
 * separates fields, and in which order ParseLine takes them. Each line becomes a ColumnLine, which
 * the main loop swaps, shifts and filters before filling the update tables. The profile must be
 * open before anything else, and reference offsets and marker traces must be loaded before the
 * first line is parsed. The trace headers are rewritten once, after the whole file was read
 * without error.
 */
#include "headers/imports/GpsColumnImport.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "headers/imports/ImportTextFile.h"
#include "headers/imports/NmeaSentences.h"
#include "headers/imports/TraceHeaderUpdate.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"
#include "shell/text/LineFields.h"
#include "shell/text/TextRoutines.h"

namespace headerimport {

namespace {

using shell::FileHeader;

// Traces with a marker that the marker layout can name, at most.
constexpr int32_t MaxMarkerTraces = 65500;

// Layouts not named here start with data on the first line.
int HeaderLineCount(GpsColumnKind kind) {
  switch (kind) {
    case GpsColumnKind::Csv:
      return 1;
    case GpsColumnKind::Marker:
      return 2;
    case GpsColumnKind::IdsGeox:
      return 3;
    case GpsColumnKind::IdsGec:
      return 14;
    case GpsColumnKind::Db:
      return 2;
    default:
      return 0;
  }
}

// Blanks and tabs separate fields in every layout, so a field cannot contain them.
bool IsFieldSeparator(char c, char separator) { return c == separator || c == ' ' || c == '\t'; }

// The next field of a column line: separators, blanks and tabs before it are skipped, so empty
// fields between separators never count.
std::string NextColumnField(const std::string& line, int& position, char separator) {
  // position is 1-based and moves on with each call. "12,,5" gives "12" and then "5"; past the end
  // the result is empty.
  const auto length = static_cast<int>(line.size());
  while (position <= length && IsFieldSeparator(line[position - 1], separator)) ++position;
  std::string field;
  while (position <= length && !IsFieldSeparator(line[position - 1], separator)) field += line[position++ - 1];
  return field;
}

bool IsBracketSeparator(char c) { return c == ' ' || c == '<' || c == '>' || c == '\t'; }

// The next part of the NWI coordinate field "<y><x>".
std::string NextBracketField(const std::string& text, int& position) {
  // "<5230.1><0712.4>" gives "5230.1" and then "0712.4", since closing and opening brackets are
  // skipped together.
  const auto length = static_cast<int>(text.size());
  while (position <= length && IsBracketSeparator(text[position - 1])) ++position;
  std::string part;
  while (position <= length && !IsBracketSeparator(text[position - 1])) part += text[position++ - 1];
  return part;
}

// Drops a last character that is not a digit, '-' or '.' (a hemisphere letter or a unit).
std::string WithoutLetterAtEnd(std::string text) {
  // Only one character goes: "52.5N" becomes "52.5", while "52.5" stays as it is.
  if (!text.empty() && !shell::SignedNumberChars.Contains(text.back())) text.pop_back();
  return text;
}

// Tells a value from a lone hemisphere letter: "N" holds no number character, "-7.2" does.
bool HoldsNumberChars(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return shell::SignedNumberChars.Contains(c); });
}

// The values of one data line.
struct ColumnLine {
  double Distance = 0;  // DB layout: kilometres
  int32_t Trace = 0;
  double X = 0, Y = 0, Z = 0;
  bool HasZ = true;
  bool HasTime = false;
  double Time = 0;
};

class GpsColumnImport {
 public:
  GpsColumnImport(GpsColumnKind kind, bool noDegreeConversion) : kind_(kind), noDegreeConversion_(noDegreeConversion) {}

  void ListMarkerTraces(const std::string& dataFile);
  void ReadHeaderLines(ImportTextFile& file);
  // False when the line is to be skipped (trace number not an integer).
  bool ParseLine(const std::string& text, ColumnLine& line);

 private:
  double Coordinate(const std::string& field, double offset, bool& parseFailed) const;
  void ReadTime(const std::string& field, ColumnLine& line) const;

  GpsColumnKind kind_;
  bool noDegreeConversion_;
  // Entry 0 is a filler, so that marker number n finds its trace at index n.
  std::vector<int32_t> markerTraces_{0};  // 1-based
};

// Needs the open profile for the trace count. The list follows trace order, so its nth entry is
// the trace with the nth non-zero marker.
void GpsColumnImport::ListMarkerTraces(const std::string& dataFile) {
  shell::ForEachTrace(dataFile, FileHeader.NumberOfTraces, [&](int32_t t) {
    // The filler counts towards size(), so the comparison with <= admits exactly MaxMarkerTraces
    // traces.
    if (shell::Traces.TraceHeader.Marker != 0 && static_cast<int32_t>(markerTraces_.size()) <= MaxMarkerTraces) {
      markerTraces_.push_back(t);
    }
  });
}

void GpsColumnImport::ReadHeaderLines(ImportTextFile& file) {
  for (int i = 1; i <= HeaderLineCount(kind_) && !file.AtEnd(); ++i) {
    const std::string line = file.ReadLine();
    // The sixth heading line of this layout starts with the zone number: "9" becomes "utm09n" and
    // "32" becomes "utm32n".
    if (kind_ == GpsColumnKind::IdsGec && i == 6) {
      int position = 1;
      const std::string zone = NextColumnField(line, position, ',');
      FileHeader.UtmZone = (zone.size() == 1 ? "utm0" : "utm") + zone + "n";
    }
  }
}

// A field that cannot be read only raises parseFailed, which ParseLine uses to leave the time
// column unread; the line itself is kept.
double GpsColumnImport::Coordinate(const std::string& field, double offset, bool& parseFailed) const {
  double value = 0;
  if (!ReadPointNumber(kind_ == GpsColumnKind::Ramac ? WithoutLetterAtEnd(field) : field, value)) parseFailed = true;
  // Scaling, offset and degree conversion each belong to a different layout, so at most one of
  // them applies to a value.
  if (kind_ == GpsColumnKind::Db) value *= 0.01;
  if (kind_ == GpsColumnKind::IdsGeox) value += offset;
  if (kind_ == GpsColumnKind::Csv && !noDegreeConversion_) ConvertDegMinValue(value);
  return value;
}

void GpsColumnImport::ReadTime(const std::string& field, ColumnLine& line) const {
  bool timeFailed = false;
  double time = 0;
  ParseClockTimeText(WithoutLetterAtEnd(field), time, timeFailed);
  // An unreadable time leaves HasTime false, and the main loop then goes on with the last time it
  // had.
  if (timeFailed) return;
  line.HasTime = true;
  line.Time = time;
}

// Fields are consumed strictly from left to right, so each call of next() matters even where its
// result is dropped. A layout's columns can only be changed by keeping this sequence in step.
bool GpsColumnImport::ParseLine(const std::string& text, ColumnLine& line) {
  const char separator = kind_ == GpsColumnKind::Db ? ' ' : ',';
  int position = 1;
  const auto next = [&] { return NextColumnField(text, position, separator); };
  bool parseFailed = false;

  // This layout puts the distance ahead of the trace number, so it has to be taken first.
  if (kind_ == GpsColumnKind::Db) ReadPointNumber(next(), line.Distance);
  if (kind_ != GpsColumnKind::Csv) {
    if (!ReadPointInteger(next(), line.Trace)) return false;
    // Number 0 is taken as the first trace; left at 0, the main loop would skip the line.
    if (line.Trace == 0) line.Trace = 1;
    // Here the column counts markers. With markers on traces 10, 55 and 120, number 3 becomes
    // trace 120; a number beyond the list is kept as it is.
    if (kind_ == GpsColumnKind::Marker && line.Trace >= 1 && line.Trace < static_cast<int32_t>(markerTraces_.size())) {
      line.Trace = markerTraces_[line.Trace];
    }
  }
  if (kind_ == GpsColumnKind::Nwi) {
    // Three fields between the trace number and the coordinate pair are passed over.
    for (int i = 0; i < 3; ++i) next();
    const std::string both = next();
    int part = 1;
    // The pair holds y before x, so the order of these two reads matters.
    ReadPointNumber(NextBracketField(both, part), line.Y);
    ReadPointNumber(NextBracketField(both, part), line.X);
    ConvertDegMinValue(line.Y);
    ConvertDegMinValue(line.X);
    return true;
  }
  if (kind_ == GpsColumnKind::IdsGec) {
    next();
    next();
  }
  if (kind_ == GpsColumnKind::Ramac) {
    next();  // date
    ReadTime(next(), line);
  }
  // In the layout with hemisphere letters this first coordinate is the latitude; it reaches y only
  // through the swap in the main loop.
  line.X = Coordinate(next(), GpsReferenceOffsets.X, parseFailed);
  std::string field = next();
  if (kind_ == GpsColumnKind::Ramac) {
    // Optional hemisphere letter N/S before the longitude.
    if (!field.empty() && (field[0] == 's' || field[0] == 'S')) line.X = -std::abs(line.X);
    if (!HoldsNumberChars(field)) field = next();
  }
  // Uses the field in hand, which is either the one right after x or the one after the hemisphere
  // letter.
  line.Y = Coordinate(field, GpsReferenceOffsets.Y, parseFailed);
  field = next();
  if (kind_ == GpsColumnKind::Ramac) {
    if (!field.empty() && (field[0] == 'w' || field[0] == 'W')) line.Y = -std::abs(line.Y);
    if (!HoldsNumberChars(field)) field = next();
    field = WithoutLetterAtEnd(field);
  }
  if (kind_ == GpsColumnKind::Marker) {
    // field is the first of two unused fields; the distance follows them in place of z.
    next();
    field = next();
    line.HasZ = false;
  }
  if (!ReadPointNumber(field, line.Z)) parseFailed = true;
  if (kind_ == GpsColumnKind::IdsGeox) line.Z += GpsReferenceOffsets.Z;
  const bool timeColumn = kind_ == GpsColumnKind::Wsktrans || kind_ == GpsColumnKind::Marker ||
                          kind_ == GpsColumnKind::IdsGeox || kind_ == GpsColumnKind::IdsGec ||
                          kind_ == GpsColumnKind::Db;
  // After an unreadable coordinate the columns may be out of step, so no time is taken from such a
  // line.
  if (!parseFailed && timeColumn) {
    field = next();
    if (!field.empty()) ReadTime(field, line);
  }
  if (kind_ == GpsColumnKind::Csv) {
    // The trace number comes last in this layout. Without a readable one it is 0, and the main
    // loop skips the line.
    if (!ReadPointInteger(next(), line.Trace)) line.Trace = 0;
  }
  return true;
}

// The IDS GEOX reference offsets: the first three fields of the third line of the project's
// ASCII/UserMarkers.Dat; 0 when the file cannot be read.
void ReadReferenceOffsets() {
  ImportTextFile file;
  const std::string name =
      platform::JoinPath(platform::JoinPath(shell::Globals.ProjectDir, "ASCII"), "UserMarkers.Dat");
  if (!file.Open(name)) return;
  file.SkipLines(2);
  const std::string line = file.ReadLine();
  std::string field;
  int position = 1;
  for (double* offset : {&GpsReferenceOffsets.X, &GpsReferenceOffsets.Y, &GpsReferenceOffsets.Z}) {
    shell::NextFieldOfLine(line, field, position, ',');
    ReadPointNumber(field, *offset);
  }
  file.Close();
}

}  // namespace

void UpdateTraceHeadersFromGpsCoordinateFile(bool& failed, const std::string& dataFile, const std::string& sourceFile,
                                             [[maybe_unused]] bool writeHeaders, bool tieTraces,
                                             bool noDegreeConversion, GpsColumnKind kind, int32_t latitudeInY,
                                             int32_t traceDelay) {
  failed = true;
  // The offsets are shared state, so values from an earlier import are cleared before the new file
  // is read.
  GpsReferenceOffsets = GpsReferenceOffsetState{};
  if (!OpenTargetProfile(dataFile)) return;
  if (kind == GpsColumnKind::IdsGeox) ReadReferenceOffsets();
  ImportTextFile file;
  if (!file.Open(sourceFile)) {
    platform::ShowError("error during opening GPS ASCII-file " + sourceFile);
    return;
  }
  const int32_t numberOfTraces = FileHeader.NumberOfTraces;
  TraceUpdateTables tables(numberOfTraces);
  GpsColumnImport import(kind, noDegreeConversion);
  if (kind == GpsColumnKind::Marker) import.ListMarkerTraces(dataFile);
  import.ReadHeaderLines(file);

  int32_t lineCounter = 0;
  double previousX = 0, previousY = 0, previousZ = 0;
  bool timesPresent = false;
  double lastTime = 0;
  while (!file.AtEnd()) {
    std::string text = file.ReadLine();
    if (file.ReadFailed()) break;
    // Possible only because this layout separates its fields by blanks; elsewhere the comma is the
    // separator and has to survive.
    if (kind == GpsColumnKind::Db) shell::CommaToPoint(text);
    ++lineCounter;
    ColumnLine line;
    if (text.empty() || !import.ParseLine(text, line)) continue;
    if (line.HasTime) {
      // The time carries over to later lines without one. Times are stored from the first non-zero
      // one on, so a file with only zero times leaves TimeCollect alone.
      lastTime = line.Time;
      if (line.Time != 0) timesPresent = true;
    }
    // Swapped before the comparison below, so the previous position is held in the same axis
    // order.
    if (latitudeInY == 1) std::swap(line.X, line.Y);
    int32_t trace = line.Trace;
    // A skipped line stays skipped whatever the delay.
    if (trace != 0) trace -= traceDelay;
    // A position repeated from the line before, or one at (0, 0), places no trace. The first line
    // is exempt, because the previous values are then only their initial zeros.
    if (lineCounter > 1 &&
        ((line.X == previousX && line.Y == previousY && line.Z == previousZ) || (line.X == 0 && line.Y == 0))) {
      trace = 0;
    }
    // A delay of 3 turns trace 10 into 7 and trace 2 into -1, which this test drops; it also
    // guards the table indexing.
    if (trace >= 1 && trace <= numberOfTraces) {
      // The marker layout carries the distance in Z. The DB layout gives kilometres, so 0.25 is
      // stored as 250.
      tables.Distance[trace] = kind == GpsColumnKind::Marker ? line.Z
                               : kind == GpsColumnKind::Db   ? line.Distance * 1000
                                                             : 0;
      if (timesPresent) tables.TimeCollect[trace] = lastTime;
      tables.ShotX[trace] = line.X;
      tables.RecX[trace] = line.X;
      tables.ShotY[trace] = line.Y;
      tables.RecY[trace] = line.Y;
      // In the marker layout Z is a distance, and HasZ keeps it out of the elevations.
      if (line.HasZ) {
        tables.ShotZ[trace] = line.Z;
        tables.RecZ[trace] = line.Z;
      }
      if (kind != GpsColumnKind::Marker) tables.Tie[trace] = trace;
    }
    // Also updated for lines that placed no trace, so a run of equal positions is dropped down to
    // its first line.
    previousX = line.X;
    previousY = line.Y;
    previousZ = line.Z;
  }
  // The error state is taken before the file is closed, and a partly read file does not get as far
  // as the rewrite.
  const bool readFailed = file.ReadFailed();
  file.Close();
  if (readFailed) {
    platform::ShowError("error during reading from geometry file " + sourceFile);
    return;
  }
  RewriteTraceHeaders(failed, dataFile, tables, tieTraces, ScratchNameUse::StoreInOutputFileName);
  // Runs only on a successfully rewritten file, and may itself set failed.
  if (tieTraces && !failed) InterpolateTiedTraces(failed, dataFile);
}

}  // namespace headerimport
