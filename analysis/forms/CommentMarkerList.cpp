/*
 * Keeps the marker list as parallel arrays indexed from 1: the shared edit-point table plus a
 * vector of comment texts. Both must change together at the same index, which is why new entries
 * go through AppendCommentMarker and moves go through SwapEntries. Loading and equidistant
 * creation walk a trace file with ForEachTraceMarker, which relies on the current header globals
 * and overwrites the shared trace state. Entries that do not fit are counted while a walk runs and
 * reported once at its end. The remaining functions parse marker text files into lines and write
 * the list out as a table.
 */
#include "analysis/forms/CommentMarkerList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "plot/SectionOverlays.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace analysis {
namespace {

shell::EditPointTable& Table() { return shell::EditValues; }

std::vector<std::string>& Comments() {
  std::vector<std::string>& c = CommentMarkers.Comments;
  // Sized on first use to capacity + 1, so that index 1 up to the capacity is valid and slot 0
  // stays unused. Later calls find the size right and leave the texts alone.
  if (c.size() != static_cast<size_t>(shell::EditPointCapacity) + 1) c.resize(static_cast<size_t>(shell::EditPointCapacity) + 1);
  return c;
}

// Exchanges all five columns; leaving one out would attach a value or comment to the wrong marker.
void SwapEntries(int32_t i, int32_t j) {
  shell::EditPointTable& t = Table();
  const auto a = static_cast<size_t>(i);
  const auto b = static_cast<size_t>(j);
  std::swap(t.TraceNumbers[a], t.TraceNumbers[b]);
  std::swap(t.EditValueFlags[a], t.EditValueFlags[b]);
  std::swap(t.Values[a], t.Values[b]);
  std::swap(t.Values2[a], t.Values2[b]);
  std::swap(Comments()[a], Comments()[b]);
}

// Reads the traces of `dataFile` in order, calling visit(trace, distance, marker) for each.
template <class Visit>
bool ForEachTraceMarker(const std::string& dataFile, bool headerDistances, Visit visit) {
  platform::RecordFile file;
  if (!shell::OpenTraceFile(file, dataFile)) return false;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  shell::TraceGlobals& t = shell::Traces;
  for (int32_t j = 1; j <= h.NumberOfTraces; ++j) {
    // A trace that cannot be read ends the walk early, and the result is still true: it tells only
    // that the file could be opened.
    if (!shell::ReadTrace(file, t.TraceBuffer, h.NumberOfSamples)) break;
    const double distance = headerDistances ? static_cast<double>(t.TraceHeader.Distance)
                                            : h.ProfileStart + (j - 1) * static_cast<double>(h.TraceIncrement);
    visit(j, distance, static_cast<int32_t>(t.TraceHeader.Marker));
  }
  file.Close();
  file.ClearIoResult();
  return true;
}

}  // namespace

void ResetCommentMarkerList() {
  // The table's rows keep their old values beyond Count; AppendCommentMarker overwrites each
  // column when a row is used again. The dropped counter is not touched.
  Table().Count = 0;
  std::vector<std::string>& c = Comments();
  std::fill(c.begin(), c.end(), std::string());
}

bool AppendCommentMarker(int32_t trace, int32_t flag, float distance, const std::string& comment) {
  shell::EditPointTable& t = Table();
  if (t.Count >= shell::EditPointCapacity) {
    ++CommentMarkers.Dropped;
    return false;
  }
  // Count is raised first because rows start at 1, so the last row is the capacity itself.
  const auto i = static_cast<size_t>(++t.Count);
  t.TraceNumbers[i] = trace;
  t.EditValueFlags[i] = flag;
  t.Values[i] = distance;
  t.Values2[i] = 0;
  Comments()[i] = comment;
  return true;
}

void ReportDroppedCommentMarkers() {
  if (CommentMarkers.Dropped == 0) return;
  platform::ShowWarning("too many comment markers - only the first 32000 are kept (" +
                        std::to_string(CommentMarkers.Dropped) + " dropped)");
  // Cleared so that the next warning counts only newer losses.
  CommentMarkers.Dropped = 0;
}

void DeleteCommentMarker(int32_t i) {
  shell::EditPointTable& t = Table();
  if (i < 1 || i > t.Count) return;
  // Swapping neighbours carries entry i to the end and keeps the order of the others: deleting 2
  // from A B C D gives A C D B, and the last row is then cut off.
  for (int32_t k = i; k < t.Count; ++k) SwapEntries(k, k + 1);
  Comments()[static_cast<size_t>(t.Count)].clear();
  --t.Count;
}

bool LoadCommentMarkersFromFile(const std::string& dataFile, MarkerLoadKind kind, bool headerDistances) {
  const std::string& ccText = shell::GlobalSettings.ConstructionChangeMarker;
  const bool read = ForEachTraceMarker(dataFile, headerDistances, [&](int32_t j, double d, int32_t marker) {
    if (kind == MarkerLoadKind::Distance) {
      // Marker values 1 to 100 are distance markers and values above 100 are codes of comment
      // texts. A marker of 0 is listed by no kind.
      if (marker >= 1 && marker <= 100) AppendCommentMarker(j, -1, static_cast<float>(d), "");
      return;
    }
    if (marker <= 100) return;
    std::string text;
    plot::GetCommentMarkerText(text, marker, dataFile);
    // Construction changes are ordinary comment markers recognised by their text, which must equal
    // the configured one exactly.
    if (kind == MarkerLoadKind::ConstructionChange && text != ccText) return;
    AppendCommentMarker(j, 1, static_cast<float>(d), text);
  });
  ReportDroppedCommentMarkers();
  return read;
}

void ResetCommentMarkersWithText(const std::string& text) {
  if (text.empty()) {
    ResetCommentMarkerList();
    return;
  }
  for (int32_t i = 1; i <= Table().Count;) {
    if (Comments()[static_cast<size_t>(i)] == text) {
      // The index stays put after a deletion because the next entry has moved into position i;
      // advancing would skip the second of two adjacent matches.
      DeleteCommentMarker(i);
    } else {
      ++i;
    }
  }
}

void SortCommentMarkers() {
  shell::EditPointTable& t = Table();
  for (int32_t i = 1; i < t.Count; ++i) {
    for (int32_t j = i + 1; j <= t.Count; ++j) {
      const int32_t a = t.TraceNumbers[static_cast<size_t>(i)];
      const int32_t b = t.TraceNumbers[static_cast<size_t>(j)];
      // Entries with a trace number of 0 or less keep their position while the others are sorted
      // around them: 7, 0, 3 becomes 3, 0, 7. Entries on the same trace may change their relative
      // order, as exchanges over a distance are not stable.
      if (b < a && a > 0 && b > 0) SwapEntries(i, j);
    }
  }
}

float CommentMarkerIncrement(int32_t i) {
  // Entry 1 has no predecessor. The result follows list order, so it can be negative in an
  // unsorted list.
  if (i <= 1) return 0;
  return Table().Values[static_cast<size_t>(i)] - Table().Values[static_cast<size_t>(i - 1)];
}

void ShiftCommentMarkers(float shift, float traceIncrement) {
  shell::EditPointTable& t = Table();
  // Traces move by whole numbers while distances move by the exact shift: 1.3 at an increment of
  // 0.5 is 2.6, so 3 traces. With an increment of 0 only the distances move. Trace numbers are not
  // limited to the profile and can fall below 1.
  const int32_t traces = traceIncrement != 0 ? static_cast<int32_t>(std::nearbyint(shift / traceIncrement)) : 0;
  for (int32_t i = 1; i <= t.Count; ++i) {
    const auto k = static_cast<size_t>(i);
    t.TraceNumbers[k] += traces;
    t.Values[k] += shift;
    t.EditValueFlags[k] = 1;
  }
}

int32_t TraceOfDistance(double x, double profileStart, double traceIncrement) {
  // Written as a negation so that a NaN increment is caught along with zero and negative ones.
  if (!(traceIncrement > 0)) return 0;
  // In the default rounding mode halves go to the even number: with start 0 and increment 1, x =
  // 1.5 gives 2 and x = 2.5 gives 4. A distance before the start can give 0 or less.
  return static_cast<int32_t>(std::nearbyint((x - profileStart) / traceIncrement + 1));
}

bool ReadMarkerFileLines(const std::string& fileName, int32_t numbers, bool skipHeader,
                         std::vector<MarkerFileLine>& lines) {
  std::string content;
  if (platform::ReadWholeFile(fileName, content) != 0) return false;
  std::istringstream in(content);
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    // getline splits at LF, so the CR of a Windows line end would otherwise stay in the comment.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first && skipHeader) {
      first = false;
      continue;
    }
    first = false;
    MarkerFileLine parsed;
    size_t pos = 0;
    for (int32_t n = 0; n < numbers; ++n) {
      while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
      const size_t start = pos;
      while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') ++pos;
      const std::optional<double> value = shell::TextToFloat(line.substr(start, pos - start));
      if (!value) break;
      parsed.Numbers.push_back(*value);
    }
    // Lines with too few leading numbers are skipped silently, so the result can be shorter than
    // the file.
    if (static_cast<int32_t>(parsed.Numbers.size()) < numbers) continue;
    // pos stands on the blank after the last number, and just that one is skipped; further blanks
    // belong to the comment. With three numbers, "5 12 0.5 pipe" gives the comment "pipe".
    parsed.Comment = pos < line.size() ? line.substr(pos + 1) : std::string();
    while (!parsed.Comment.empty() && parsed.Comment.back() == ' ') parsed.Comment.pop_back();
    lines.push_back(std::move(parsed));
  }
  return true;
}

std::vector<double> MarDistances(const std::vector<MarkerFileLine>& lines, double profileStart) {
  std::vector<double> distances;
  double d = profileStart;
  for (size_t k = 0; k < lines.size(); ++k) {
    // Each line adds the increment of the line before it: start 10 with increments 2, 3 and 5
    // gives 10, 12 and 15. The last increment is never used.
    if (k > 0) d += lines[k - 1].Numbers.size() > 1 ? lines[k - 1].Numbers[1] : 0;
    distances.push_back(d);
  }
  return distances;
}

bool TraceNumberOfFileName(const std::string& fullName, int32_t& trace) {
  if (fullName.size() < 12) return false;
  // The window fits names that end in eight digits, a dot and a three-letter extension:
  // "00000123.jpg" yields "00000123".
  return shell::TextToInteger(fullName.substr(fullName.size() - 12, 8), trace);
}

bool CreateEquidistantCommentMarkers(const std::string& dataFile, float increment, bool headerDistances,
                                     const std::string& comment, int32_t (*traceOf)(double distance)) {
  bool havePrevious = false;
  double previous = 0;
  const bool read = ForEachTraceMarker(dataFile, headerDistances, [&](int32_t, double d, int32_t marker) {
    if (marker < 1 || marker > 100) return;
    AppendCommentMarker(traceOf(d), 1, static_cast<float>(d), comment);
    // An increment of 0 would never reach the next marker, so without this test the loop would run
    // until the table is full.
    if (havePrevious && increment > 0) {
      // Markers at 0 and 10 with increment 4 are listed as 0, 10, 4, 8, because the later marker
      // is entered before the gap is filled; the list is not in trace order afterwards. The small
      // margin keeps a step that lands on the next marker from doubling it. Multiplying from
      // previous avoids summing up rounding errors.
      for (int32_t k = 1; previous + k * static_cast<double>(increment) < d - 1e-9; ++k) {
        const double x = previous + k * static_cast<double>(increment);
        if (!AppendCommentMarker(traceOf(x), 1, static_cast<float>(x), comment)) break;
      }
    }
    previous = d;
    havePrevious = true;
  });
  ReportDroppedCommentMarkers();
  return read;
}

bool HasDoubleCommentMarkers() {
  const shell::EditPointTable& t = Table();
  for (int32_t i = 1; i <= t.Count; ++i) {
    // Compares every pair, so the list need not be sorted, and comment and distance markers count
    // alike.
    for (int32_t j = i + 1; j <= t.Count; ++j) {
      if (t.TraceNumbers[static_cast<size_t>(i)] == t.TraceNumbers[static_cast<size_t>(j)]) return true;
    }
  }
  return false;
}

bool WriteCommentMarkerTable(const std::string& fileName) {
  const shell::EditPointTable& t = Table();
  const auto cell = [](const std::string& text) {
    char field[64];
    std::snprintf(field, sizeof field, "%15s ", text.c_str());
    return std::string(field);
  };
  // Three 15-character columns, each followed by one blank, then the comment. ReadMarkerFileLines
  // can read this layout back with three numbers and the header skipped, since it takes exactly
  // one blank before the comment.
  std::string out = cell("trace no") + cell("distance") + cell("increment") + "comment\r\n";
  for (int32_t i = 1; i <= t.Count; ++i) {
    const auto k = static_cast<size_t>(i);
    char field[96];
    if (t.EditValueFlags[k] > 0) {
      std::snprintf(field, sizeof field, "%15d %15.8E %15.8E ", t.TraceNumbers[k], static_cast<double>(t.Values[k]),
                    static_cast<double>(CommentMarkerIncrement(i)));
      out += field;
    } else {
      out += cell(std::to_string(t.TraceNumbers[k]));
      std::snprintf(field, sizeof field, "%.7G", static_cast<double>(t.Values[k]));
      out += cell(field);
      std::snprintf(field, sizeof field, "%.7G", static_cast<double>(CommentMarkerIncrement(i)));
      out += cell(field);
    }
    out += Comments()[k] + "\r\n";
  }
  return platform::WriteFileAtomically(fileName, out) == 0;
}

}  // namespace analysis
