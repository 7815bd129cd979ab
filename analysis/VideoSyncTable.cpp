/*
 * Links video times to profile traces through a table read from a text file named after the video.
 * ReadVideoSyncFile splits each line into fields and turns them into a row of time, trace and one
 * further number. TraceAtVideoTime and VideoTimeOfTrace are mirror images: both let RowsAroundKey
 * find the neighbouring rows, once by time and once by trace, and interpolate linearly between
 * them. Rows are used in file order and not sorted, so the lookups rely on times and traces rising
 * through the file.
 */
#include "analysis/VideoSyncTable.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/BinaryFile.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/FileRoutines.h"

namespace analysis {
namespace {

// The fields of a line: runs of characters other than blanks and tabs.
std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

// The whole text as a number of type T (an optional leading '+'); none when it is no number.
template <class T>
std::optional<T> WholeNumber(std::string_view text) {
  // std::from_chars accepts no leading '+', so it is taken off first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parser stops without an error at the first character that does not fit, so end must be
  // compared too: "12a" gives none, as does a number too large for T.
  if (text.empty() || result != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The time field hh:mm:ss.fff in milliseconds; none, with the conversion message shown, when
// its hours, minutes or seconds are no number.
std::optional<int32_t> TimeFieldMs(const std::string& field) {
  // The parts are cut at fixed positions and the separators are not looked at: "01:02:03.500"
  // gives 3500 + 120000 + 3600000 = 3723500 ms.
  const std::string hours = field.substr(0, 2);
  const std::string minutes = field.size() > 3 ? field.substr(3, 2) : std::string();
  const std::string seconds = field.size() > 6 ? field.substr(6) : std::string();
  const std::optional<int32_t> h = WholeNumber<int32_t>(hours);
  const std::optional<int32_t> m = WholeNumber<int32_t>(minutes);
  if (!h || !m) {
    platform::ShowError("'" + (h ? minutes : hours) + "' is not a valid integer value");
    return std::nullopt;
  }
  const std::optional<double> s = WholeNumber<double>(seconds);
  if (!s) {
    platform::ShowError("'" + seconds + "' is not a valid floating point value");
    return std::nullopt;
  }
  return static_cast<int32_t>(std::nearbyint(*s * 1000)) + *m * 60000 + *h * 3600000;
}

// The rows on both sides of `key` in one field of the rows: the last row whose field is below
// it, and the first row whose field reaches it and that has a trace. A side without such a row
// stays all 0.
struct RowsAround {
  VideoSyncRow Prev;
  VideoSyncRow Next;
  bool NextFound = false;
};

RowsAround RowsAroundKey(const std::vector<VideoSyncRow>& rows, int32_t key, int32_t VideoSyncRow::*field) {
  RowsAround around;
  for (const VideoSyncRow& row : rows) {
    // Prev is replaced by each lower row, while Next keeps the first hit. For traces 10, 20, 30
    // and key 20, Prev is the row of 10 and Next the row of 20.
    if (row.*field < key) {
      around.Prev = row;
    } else if (!around.NextFound && row.TraceNumber != 0) {
      around.Next = row;
      around.NextFound = true;
    }
  }
  return around;
}

}  // namespace

std::string VideoSyncFileName(const std::string& videoFileName) {
  std::string name = videoFileName;
  shell::RemoveFileExtension(name);
  return name + ".txt";
}

void ReadVideoSyncFile(const std::string& videoFileName, std::vector<VideoSyncRow>& rows, bool& error) {
  error = false;
  rows.clear();
  const std::string fileName = VideoSyncFileName(videoFileName);
  platform::BinaryFile file;
  const std::optional<std::string> onDisk = platform::ResolvePathIgnoringCase(fileName);
  if (!onDisk || !file.Open(*onDisk, platform::OpenMode::ReadOnly)) {
    platform::ShowError("video synchronization text file " + shell::ExtractFileNameUpper(fileName) +
                        " not found under the video file directory");
    error = true;
    return;
  }
  while (!shell::TextFileAtEnd(file)) {
    std::string line;
    bool lineFeedMet = false;
    shell::ReadTextLine(file, line, lineFeedMet);
    if (!lineFeedMet) shell::SkipTextLine(file);
    std::vector<std::string> fields = SplitFields(line);
    if (fields.empty()) continue;
    for (std::string& field : fields) {
      // back() needs a character, which SplitFields guarantees by leaving out empty fields.
      if (field.back() == '.') field += '0';
    }
    const std::optional<int32_t> time = TimeFieldMs(fields[0]);
    // The conversion message has been shown by now; the rows read so far stay and error stays
    // false.
    if (!time) return;
    VideoSyncRow row;
    row.TimeMs = *time;
    // A missing or unreadable trace number becomes 0, and RowsAroundKey does not take such a row
    // as Next.
    if (fields.size() > 1) row.TraceNumber = WholeNumber<int32_t>(fields[1]).value_or(0);
    if (fields.size() > 2) row.RowValue = WholeNumber<int32_t>(fields[2]).value_or(0);
    rows.push_back(row);
  }
}

int32_t TraceAtVideoTime(const std::vector<VideoSyncRow>& rows, int32_t timeMs) {
  const RowsAround around = RowsAroundKey(rows, timeMs, &VideoSyncRow::TimeMs);
  if (around.NextFound && around.Next.TimeMs == timeMs) return around.Next.TraceNumber;  // a row's own time
  const VideoSyncRow& prev = around.Prev;
  const VideoSyncRow& next = around.Next;
  // Interpolation needs a neighbour on both sides: after the last row that row's trace is
  // returned, before the first row 0.
  if (next.TraceNumber == 0 || next.TimeMs == prev.TimeMs || prev.TraceNumber == 0) return prev.TraceNumber;
  // Rows (1000 ms, trace 10) and (2000 ms, trace 20) give a share of 0.5 and trace 15 at 1500 ms.
  const double share = static_cast<double>(timeMs - prev.TimeMs) / (next.TimeMs - prev.TimeMs);
  return prev.TraceNumber + static_cast<int32_t>(std::nearbyint((next.TraceNumber - prev.TraceNumber) * share));
}

double VideoTimeOfTrace(const std::vector<VideoSyncRow>& rows, int32_t trace) {
  const RowsAround around = RowsAroundKey(rows, trace, &VideoSyncRow::TraceNumber);
  if (around.NextFound && around.Next.TraceNumber == trace) return around.Next.TimeMs;  // a row's own trace
  const VideoSyncRow& prev = around.Prev;
  const VideoSyncRow& next = around.Next;
  if (next.TimeMs == 0 || next.TraceNumber == prev.TraceNumber || prev.TimeMs == 0) return prev.TimeMs;
  // With rows (trace 10, 1000 ms) and (trace 20, 2000 ms), trace 13 gives a share of 0.3 and 1300
  // ms; the result is not rounded.
  const double share = static_cast<double>(trace - prev.TraceNumber) / (next.TraceNumber - prev.TraceNumber);
  return prev.TimeMs + (next.TimeMs - prev.TimeMs) * share;
}

std::string FormatVideoTime(int64_t microseconds) {
  // The sign is split off here, since the divisions and remainders below would otherwise put a
  // minus into several fields.
  if (microseconds < 0) return "-" + FormatVideoTime(-microseconds);
  const int64_t s = microseconds / 1000000;
  // Cut, not rounded, so 1999999 microseconds give "00:00:01.999" and the milliseconds cannot
  // reach 1000.
  const auto ms = static_cast<int>(microseconds % 1000000 * 1000 / 1000000);
  char text[48];
  std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d.%.3d", static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60),
                static_cast<int>(s % 60), ms);
  return text;
}

}  // namespace analysis
