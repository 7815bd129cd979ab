/*
 * Produces a text header and a trace file whose traces each carry their own binary header.
 * WriteHeader hands the text to headerText_ and leaves the trace file untouched, so that file
 * begins with the first trace's header. For each trace the driver first reads the record into
 * shell::Traces, then calls WriteTrace, which fills the reused traceHeader_ buffer from that
 * shared record and writes it ahead of the samples.
 */
#include "io/export/PulseEkkoExport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <utility>

#include "headers/IoState.h"
#include "io/import/OrderedBytes.h"
#include "plot/SectionOverlays.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/FieldTexts.h"

namespace io {

namespace {

// 25 words of 4 bytes and 28 comment characters fill the 128 header bytes exactly; changing either
// count alone leaves a gap or an overlap.
constexpr size_t kTraceHeaderWords = 25;
constexpr size_t kCommentCharacters = 28;
constexpr int32_t kFirstCommentMarker = 101;
constexpr int kLengthField = 10;
constexpr int kLengthDecimals = 4;
// DataType of single-shot profiles.
constexpr int32_t kSingleShotDataType = 1;

// Today as year-month-day, month and day with two digits.
std::string TodayText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return text.data();
}

std::string EkkoLength(double value) { return shell::FixedField(value, kLengthField, kLengthDecimals); }

// The point of time zero: the samples before it when the profile starts before 0.
int32_t TimeZeroPoint() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // The negated comparisons also send NaN to 0, and they keep a zero increment out of the
  // division. A start of -10 ns with 0.5 ns per sample gives point 20.
  if (!(h.TimeIncrement > 0) || !(h.StartTime < 0)) return 0;
  return static_cast<int32_t>(std::nearbyint(-h.StartTime / h.TimeIncrement));
}

// The 28 comment characters of a trace with `marker`: a comment marker's text, blank filled.
std::string CommentCharacters(uint16_t marker, const std::string& dataFileName) {
  std::string text;
  // Markers below 101 have no comment text, so their field is all blanks.
  if (marker >= kFirstCommentMarker) plot::GetCommentMarkerText(text, marker, dataFileName);
  // This resize can only shorten. The padding comes last, so a text of 5 characters gets 23 blanks
  // and the result is always 28 long, as the copy in FillTraceHeader requires.
  text.resize(std::min(text.size(), kCommentCharacters));
  std::replace(text.begin(), text.end(), '\0', ' ');
  text.resize(kCommentCharacters, ' ');
  return text;
}

}  // namespace

// FINAL POSITION is computed from the step, not taken from ProfileEnd: 101 traces 0.1 apart
// starting at 0 end at 100 * 0.1 = 10.
std::string PulseEkkoHeaderText(bool ekkoProjectFormat) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string lines[] = {
      h.CommentLines[1].Str(),
      h.CommentLines[2].Str(),
      TodayText(),
      "NUMBER OF TRACES   = " + shell::IntegerField(h.NumberOfTraces, 5),
      "NUMBER OF PTS/TRC  = " + shell::IntegerField(h.NumberOfSamples, 4),
      "TIMEZERO AT POINT  = " + shell::IntegerField(TimeZeroPoint(), 4),
      "TOTAL TIME WINDOW  = " + EkkoLength(h.TimeRange),
      "STARTING POSITION  = " + EkkoLength(h.ProfileStart),
      "FINAL POSITION     = " + EkkoLength(h.ProfileStart + (h.NumberOfTraces - 1) * double{h.TraceIncrement}),
      "STEP SIZE USED     = " + EkkoLength(h.TraceIncrement),
      "POSITION UNITS     = " + h.DistanceDimension.Str(),
      "NOMINAL FREQUENCY  = " + EkkoLength(h.NominalFrequency),
      "ANTENNA SEPARATION = " + EkkoLength(h.SRDistance),
      "PULSER VOLTAGE (V) = 0",
      "NUMBER OF STACKS   = 1",
      h.DataType == kSingleShotDataType ? "SURVEY MODE        = CMP/WARR " : "SURVEY MODE        = Reflection ",
  };
  return JoinExportLines(lines, ekkoProjectFormat ? "\r\n" : "\r\r\n");
}

PulseEkkoExportWriter::PulseEkkoExportWriter(std::string dataFileName) : dataFileName_(std::move(dataFileName)) {}

bool PulseEkkoExportWriter::WriteHeader(platform::BinaryFile&) {
  return headerText_.Create(PulseEkkoHeaderText(ExportControls.EkkoProjectFormat));
}

// Must run after the trace has been read, since coordinates and marker come from the current
// shell::Traces.TraceHeader; only the position follows from the counter.
void PulseEkkoExportWriter::FillTraceHeader(int32_t counter) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const shell::TTraceRecord& t = shell::Traces.TraceHeader;
  // Index 0 is unused so that the indices match the 1-based word numbers. Words not assigned below
  // stay 0.
  std::array<float, kTraceHeaderWords + 1> words{};  // 1-based
  words[1] = static_cast<float>(counter);
  // The counter is 1-based, so trace 1 lies at ProfileStart and, with a step of 0.1, trace 11 lies
  // 1.0 further on.
  words[2] = static_cast<float>(h.ProfileStart + (counter - 1) * double{h.TraceIncrement});
  words[3] = static_cast<float>(h.NumberOfSamples);
  words[4] = static_cast<float>(t.RecZ);
  words[6] = 2.0F;
  words[7] = h.TimeRange;
  words[8] = 1.0F;
  words[15] = static_cast<float>(t.RecX);
  words[16] = static_cast<float>(t.RecY);
  words[17] = static_cast<float>(t.RecZ);
  words[18] = static_cast<float>(t.ShotX);
  words[19] = static_cast<float>(t.ShotY);
  words[20] = static_cast<float>(t.ShotZ);
  // Uses the same limit as CommentCharacters, so the flag is 1 exactly for the traces whose
  // comment text is looked up.
  words[25] = t.Marker >= kFirstCommentMarker ? 1.0F : 0.0F;
  // Word w lands at byte 4 * (w - 1): word 1 at 0, word 25 at 96, ending just before the comment
  // at byte 100.
  for (size_t w = 1; w <= kTraceHeaderWords; ++w) StoreOrdered<float>(&traceHeader_[4 * (w - 1)], words[w], false);
  const std::string comment = CommentCharacters(t.Marker, dataFileName_);
  std::memcpy(&traceHeader_[PulseEkkoExportTraceHeaderBytes - kCommentCharacters], comment.data(), kCommentCharacters);
}

// The header has to precede the samples. Each trace takes 128 bytes plus two per sample, so 512
// samples make 1152 bytes.
bool PulseEkkoExportWriter::WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) {
  FillTraceHeader(trace.Counter);
  output.Write(traceHeader_.data(), traceHeader_.size());
  WriteRecordSamples16(output, trace);
  return true;
}

}  // namespace io
