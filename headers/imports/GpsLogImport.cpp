#include "headers/imports/GpsLogImport.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "headers/imports/ImportTextFile.h"
#include "headers/imports/NmeaSentences.h"
#include "headers/imports/TraceHeaderUpdate.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/TraceLookups.h"
#include "shell/text/LineFields.h"
#include "shell/text/TextRoutines.h"

namespace headerimport {

namespace {

using shell::FileHeader;

// The n-th comma-, blank- or tab-separated field of a line (1-based).
std::string FieldOfLine(const std::string& line, int n) {
  std::string field;
  int position = 1;
  for (int i = 0; i < n; ++i) shell::NextFieldOfLine(line, field, position, ',');
  return field;
}

// A trace number text as an integer; 0 when it is none.
int32_t TraceNumberOf(const std::string& text) {
  int32_t number = 0;
  return ReadPointInteger(text, number) ? number : 0;
}

// One import of a log: the open files, the counters and the position of the current record.
class GpsLogImport {
 public:
  GpsLogImport(const std::string& dataFile, const std::string& sourceFile, GpsLogKind kind, bool noDegreeConversion,
               bool considerBlankLines, int32_t latitudeInY, int32_t traceDelay)
      : dataFile_(dataFile),
        sourceFile_(sourceFile),
        kind_(kind),
        noDegreeConversion_(noDegreeConversion),
        considerBlankLines_(considerBlankLines),
        latitudeInY_(latitudeInY),
        traceDelay_(traceDelay),
        tables_(FileHeader.NumberOfTraces) {}

  // Reads the whole log into the tables. False after an open or read error (message shown).
  bool ReadLog();
  // Closes the files; an IDS log without companion file compares the count of its "GPS" markers
  // with the position lines.
  void FinishLog();
  const TraceUpdateTables& Tables() const { return tables_; }
  // True once a trace of the data file received a position.
  bool FoundPositions() const { return tracesPositioned_ > 0; }

 private:
  bool HasCompanionFile() const { return kind_ == GpsLogKind::Ids || kind_ == GpsLogKind::Utsi; }
  bool ReadsMarkerTraces() const { return (kind_ == GpsLogKind::Ids && gptMissing_) || kind_ == GpsLogKind::Marker; }
  void Prepare();
  void ReadFirstRecordNumber();
  void ReadRecordSentence(std::string& sentence, int32_t& sentenceKind);
  void ReadGroupedRecord(std::string& sentence, int32_t& sentenceKind);
  void TakeNextRecordNumber();
  // Shows the read error message when the log or the companion file met an I/O error.
  bool ReadFailed();
  int32_t TieOfPositionLine();
  int32_t NextMarkerTrace(bool gpsComment);
  void TakePositionLine(const std::string& sentence, int32_t sentenceKind);
  void Store(int32_t trace);

  std::string dataFile_, sourceFile_;
  GpsLogKind kind_;
  bool noDegreeConversion_, considerBlankLines_;
  int32_t latitudeInY_, traceDelay_;
  TraceUpdateTables tables_;

  ImportTextFile log_, companion_;
  bool gptMissing_ = false;
  platform::RecordFile traces_;  // the data file, read forward to the next marker trace
  int32_t tracesRead_ = 0;
  bool ggaSeen_ = false;

  int32_t recordNumber_ = 0;    // trace, scan or field record number of the current record
  std::string lastRecordLine_;  // last non-empty line of a grouped record
  int32_t largestScanNumber_ = 0;
  int32_t positionLines_ = 0, nonPositionLines_ = 0, markersFound_ = 0;
  int32_t tracesPositioned_ = 0;
  double latitude_ = 0, longitude_ = 0, altitude_ = 0;
  bool hasAltitude_ = false;
  double ggaTime_ = 0;
};

void GpsLogImport::Prepare() {
  if (HasCompanionFile()) {
    const std::string base = sourceFile_.size() >= 3 ? sourceFile_.substr(0, sourceFile_.size() - 3) : "";
    gptMissing_ = !companion_.Open(base + "gpt");
  }
  if (ReadsMarkerTraces()) shell::OpenTraceFileQuietly(traces_, dataFile_);
  if (kind_ == GpsLogKind::Geode) shell::ReadFieldRecordNumbers(dataFile_);
}

void GpsLogImport::ReadFirstRecordNumber() {
  if (kind_ == GpsLogKind::PulseEkko || kind_ == GpsLogKind::Gssi) {
    const std::string field = FieldOfLine(log_.ReadLine(), 2);
    recordNumber_ = TraceNumberOf(kind_ == GpsLogKind::PulseEkko && !field.empty() ? field.substr(1) : field);
    if (kind_ == GpsLogKind::Gssi) largestScanNumber_ = recordNumber_;
  }
  if (kind_ == GpsLogKind::PulseEkkoGp2) log_.SkipLines(6);
}

// The lines of one record up to the line that starts the next: a GGA (or LLQ) sentence with a
// good checksum is the record's position, later sentences replace any other candidate.
void GpsLogImport::ReadGroupedRecord(std::string& sentence, int32_t& sentenceKind) {
  sentence.clear();
  sentenceKind = NmeaNoSentence;
  while (!log_.AtEnd()) {
    const std::string line = log_.ReadLine();
    if (!line.empty()) lastRecordLine_ = line;
    const bool recordStart =
        kind_ == GpsLogKind::PulseEkko ? shell::StartsWithText(line, "T") : shell::StartsWithText(line, "$GSSIS");
    if (recordStart) return;
    if (!NmeaChecksumValid(line)) continue;
    int32_t lineKind = NmeaNoSentence;
    ClassifyNmeaSentence(line, lineKind, ggaSeen_);
    if (lineKind == NmeaNoSentence || sentenceKind == NmeaGga) continue;
    if (!sentence.empty() || lineKind == NmeaGga || lineKind == NmeaLlq) {
      sentence = line;
      sentenceKind = lineKind;
    }
  }
}

void GpsLogImport::ReadRecordSentence(std::string& sentence, int32_t& sentenceKind) {
  if (kind_ == GpsLogKind::PulseEkko || kind_ == GpsLogKind::Gssi) {
    ReadGroupedRecord(sentence, sentenceKind);
    return;
  }
  const std::string line = log_.ReadLine();
  if (kind_ == GpsLogKind::PulseEkkoGp2) {
    recordNumber_ = TraceNumberOf(FieldOfLine(line, 1));
    sentence = shell::TextBetweenChars(line, '"');
  } else if (kind_ == GpsLogKind::Utsi && gptMissing_) {
    std::string field;
    int position = 1;
    shell::NextFieldOfLine(line, field, position, ',');
    recordNumber_ = TraceNumberOf(field);
    const auto length = static_cast<int>(line.size());
    while (position <= length && (line[position - 1] == ',' || line[position - 1] == ' ' || line[position - 1] == '\t'))
      ++position;
    sentence = position < length ? line.substr(position - 1, length - position) : std::string();
  } else {
    sentence = line;
  }
  ClassifyNmeaSentence(sentence, sentenceKind, ggaSeen_);
}

// The next trace of the data file that carries a marker: any marker, or with gpsComment only a
// comment marker whose text reads "GPS". 0 when the file ends first.
int32_t GpsLogImport::NextMarkerTrace(bool gpsComment) {
  if (!traces_.IsOpen()) return 0;
  while (tracesRead_ < FileHeader.NumberOfTraces &&
         shell::ReadTrace(traces_, shell::Traces.TraceBuffer, FileHeader.NumberOfSamples)) {
    ++tracesRead_;
    const uint16_t marker = shell::Traces.TraceHeader.Marker;
    if (!gpsComment && marker != 0) return tracesRead_;
    if (gpsComment && marker > 100 &&
        shell::UpperCaseText(shell::CurrentScanServices().CommentMarkerText(marker, dataFile_)) == "GPS") {
      return tracesRead_;
    }
  }
  return 0;
}

int32_t GpsLogImport::TieOfPositionLine() {
  if (kind_ == GpsLogKind::Ids && gptMissing_) {
    const int32_t trace = NextMarkerTrace(true);
    if (trace > 0) ++markersFound_;
    return trace;
  }
  if (kind_ == GpsLogKind::Marker) {
    const int32_t trace = NextMarkerTrace(false);
    if (trace > 0) ++markersFound_;
    return trace;
  }
  if (HasCompanionFile() && !gptMissing_) return TraceNumberOf(shell::KeepDigits(companion_.ReadLine()));
  return recordNumber_;
}

void GpsLogImport::Store(int32_t trace) {
  ++tracesPositioned_;
  tables_.Distance[trace] = 0;
  tables_.ShotX[trace] = latitude_;
  tables_.RecX[trace] = latitude_;
  tables_.ShotY[trace] = longitude_;
  tables_.RecY[trace] = longitude_;
  if (hasAltitude_) {
    tables_.ShotZ[trace] = altitude_;
    tables_.RecZ[trace] = altitude_;
  }
  tables_.TimeCollect[trace] = ggaTime_;
  if (!gptMissing_) tables_.Tie[trace] = trace;
}

void GpsLogImport::TakeNextRecordNumber() {
  if (kind_ == GpsLogKind::PulseEkko && shell::StartsWithText(lastRecordLine_, "T")) {
    const std::string field = FieldOfLine(lastRecordLine_, 2);
    recordNumber_ = field.empty() ? 0 : TraceNumberOf(field.substr(1));
  }
  if (kind_ == GpsLogKind::Gssi && shell::StartsWithText(lastRecordLine_, "$GSSIS")) {
    int32_t scan = 0;
    if (!ReadPointInteger(FieldOfLine(lastRecordLine_, 2), scan) || scan < largestScanNumber_) {
      recordNumber_ = 0;
    } else {
      recordNumber_ = scan;
      largestScanNumber_ = scan;
    }
  }
}

// A position sentence: its trace, its values, the skip rules and the tables.
void GpsLogImport::TakePositionLine(const std::string& sentence, int32_t sentenceKind) {
  ++positionLines_;
  int32_t trace = TieOfPositionLine();
  if (sentenceKind == NmeaWithoutFix) {
    trace = 0;
  } else {
    const NmeaPosition position = ParseNmeaPosition(sentence, sentenceKind, noDegreeConversion_);
    if (sentenceKind == NmeaGga && position.HasTime) ggaTime_ = position.Time;
    double latitude = position.Latitude;
    double longitude = position.Longitude;
    if (latitudeInY_ == 1) std::swap(latitude, longitude);
    if (kind_ == GpsLogKind::Geode) trace = TraceNumberOf(FieldOfLine(log_.ReadLine(), 2));
    const bool repeated = latitude == latitude_ && longitude == longitude_ && position.Altitude == altitude_;
    if (positionLines_ > 1 && repeated) trace = 0;
    latitude_ = latitude;
    longitude_ = longitude;
    altitude_ = position.Altitude;
    hasAltitude_ = position.HasAltitude;
  }
  if (std::fabs(latitude_) < 1e-15 && std::fabs(longitude_) < 1e-15 && std::fabs(altitude_) < 1e-15) trace = 0;
  // A dropped line stays dropped whatever the delay.
  if (trace != 0) trace -= traceDelay_;
  if (trace < 1) return;
  if (kind_ == GpsLogKind::Geode) {
    // The number is a field record number: every trace of that record gets the position.
    const auto& records = shell::FieldRecordNumberTable;
    const int32_t last = std::min(FileHeader.NumberOfTraces, static_cast<int32_t>(records.size()) - 1);
    for (int32_t i = 1; i <= last; ++i) {
      if (records[static_cast<size_t>(i)] == trace) Store(i);
    }
  } else if (trace <= FileHeader.NumberOfTraces) {
    Store(trace);
  }
}

bool GpsLogImport::ReadLog() {
  if (!log_.Open(sourceFile_)) {
    platform::ShowError("error during opening GPS ASCII-file " + sourceFile_);
    return false;
  }
  Prepare();
  ReadFirstRecordNumber();
  const bool tiedByCompanion = kind_ == GpsLogKind::Ids && !gptMissing_;
  while (!log_.AtEnd() && !(tiedByCompanion && companion_.AtEnd())) {
    std::string sentence;
    int32_t sentenceKind = NmeaNoSentence;
    ReadRecordSentence(sentence, sentenceKind);

    if (sentenceKind != NmeaNoSentence) {
      TakePositionLine(sentence, sentenceKind);
    } else {
      ++nonPositionLines_;
      if (considerBlankLines_ && kind_ == GpsLogKind::Ids && gptMissing_) NextMarkerTrace(true);
    }

    if (ReadFailed()) return false;
    TakeNextRecordNumber();
  }
  return !ReadFailed();
}

bool GpsLogImport::ReadFailed() {
  if (!log_.ReadFailed() && !(companion_.IsOpen() && companion_.ReadFailed())) return false;
  platform::ShowError("error during reading from geometry file " + sourceFile_);
  return true;
}

void GpsLogImport::FinishLog() {
  if (kind_ == GpsLogKind::Ids && gptMissing_) {
    while (NextMarkerTrace(true) > 0) ++markersFound_;
    if (markersFound_ != positionLines_) {
      platform::ShowWarning("number of gps markers " + std::to_string(markersFound_) +
                            " does not coincide with number of gps lines " + std::to_string(positionLines_) +
                            " within gps-ascii file");
      if (markersFound_ == positionLines_ + nonPositionLines_) {
        platform::ShowInformation("you may try with activated option consider blank lines");
      }
    }
  }
  traces_.Close();
  traces_.ClearIoResult();
  log_.Close();
  companion_.Close();
}

}  // namespace

void UpdateTraceHeadersFromGpsFile(bool& failed, const std::string& dataFile, const std::string& sourceFile,
                                   [[maybe_unused]] bool writeHeaders, bool tieTraces, bool noDegreeConversion,
                                   bool considerBlankLines, GpsLogKind kind, int32_t latitudeInY, int32_t traceDelay) {
  failed = true;
  if (!OpenTargetProfile(dataFile)) return;
  GpsLogImport import(dataFile, sourceFile, kind, noDegreeConversion, considerBlankLines, latitudeInY, traceDelay);
  if (!import.ReadLog()) return;
  import.FinishLog();
  if (!import.FoundPositions()) {
    platform::ShowError("no gps points found within GPS ASCII-file " + sourceFile);
    return;
  }
  RewriteTraceHeaders(failed, dataFile, import.Tables(), tieTraces, ScratchNameUse::StoreInOutputFileName);
  if (tieTraces && !failed) InterpolateTiedTraces(failed, dataFile);
}

}  // namespace headerimport
