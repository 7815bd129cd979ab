/*
 * Builds lists of trace positions in the shared table EditValues by reading a data file from its
 * first trace on, and extends a list of muting points periodically. A scan reads the file's header
 * and opens the file before it sets Count to 0, so a file that cannot be used leaves the earlier
 * list in place. New entries go through an EditPointAppender, which keeps counting once the table
 * is full; the loops therefore do not stop there, and the closing warning can give the number
 * dropped.
 */
#include "shell/scans/EditPointTable.h"

#include <functional>

#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextRoutines.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace shell {

// Only Count moves here; the caller fills the columns at the returned index. Index 0 is never an
// entry, so callers test the result directly and skip their writes when the table is full.
int32_t EditPointAppender::Append() {
  if (table_.Count >= EditPointCapacity) {
    ++dropped_;
    return 0;
  }
  return ++table_.Count;
}

void EditPointAppender::ReportOverflow() const {
  if (dropped_ == 0) return;
  platform::ShowWarning("too many edit points - only the first " + std::to_string(EditPointCapacity) +
                        " are kept (" + std::to_string(dropped_) + " dropped)");
}

void ResetEditValues(EditPointTable& table) {
  table.Count = 0;
  table.TraceNumbers.fill(0);
  table.IntValues.fill(0);
  table.IntValues2.fill(0);
  table.Values.fill(0);
  table.Values2.fill(0);
  for (auto& row : table.IntTable) row.fill(0);
}

namespace {

// Reads the header of the data file and opens it; the table is reset only when both worked.
bool OpenForEditPoints(platform::RecordFile& file, const std::string& dataFileName) {
  // The header comes first because the scans take their trace and sample counts from FileHeader.
  if (dataFileName.empty() || !ReadDataFileHeader(dataFileName)) return false;
  if (!OpenTraceFileQuietly(file, dataFileName)) return false;
  EditValues.Count = 0;
  return true;
}

// Appends the position of every comment-marker trace whose comment passes `accept`.
void CollectCommentMarkerPositions(const std::string& dataFileName,
                                   const std::function<bool(const std::string&)>& accept) {
  platform::RecordFile file;
  if (!OpenForEditPoints(file, dataFileName)) return;
  EditPointAppender appender;
  const ScanServices& services = CurrentScanServices();
  for (int32_t i = 1; i <= FileHeader.NumberOfTraces; ++i) {
    if (!ReadTrace(file, Traces.TraceBuffer, FileHeader.NumberOfSamples)) break;
    const int32_t marker = Traces.TraceHeader.Marker;
    if (marker <= 100) continue;
    const std::string comment = services.CommentMarkerText(marker, dataFileName);
    if (comment.empty() || !accept(comment)) continue;
    if (const int32_t k = appender.Append()) {
      EditValues.Values[k] = TracePosition(i);
      EditValues.IntValues[k] = marker;
    }
  }
  file.Close();
  file.ClearIoResult();
  appender.ReportOverflow();
}

}  // namespace

void CollectCommentMarkers(const std::string& dataFileName, bool onlyMatching) {
  CollectCommentMarkerPositions(dataFileName, [onlyMatching](const std::string& comment) {
    // An empty setting matches nothing here, because empty comments are skipped before this test.
    return !onlyMatching || comment == GlobalSettings.ConstructionChangeMarker;
  });
}

void CollectCommentMarkersByText(const std::string& dataFileName) {
  CollectCommentMarkerPositions(dataFileName, [](const std::string& comment) {
    return StartsWithText(comment, GlobalSettings.ConstructionChangeMarker);
  });
}

void CollectTimeDelayPoints(const std::string& dataFileName) {
  platform::RecordFile file;
  if (!OpenForEditPoints(file, dataFileName)) return;
  EditPointAppender appender;
  const int32_t traces = FileHeader.NumberOfTraces;
  const int32_t n = FileHeader.NumberOfSamples;
  if (traces <= 100) {
    for (int32_t i = 1; i <= traces; ++i) {
      if (!ReadTrace(file, Traces.TraceBuffer, n)) break;
      if (const int32_t k = appender.Append()) {
        EditValues.Values2[k] = TracePosition(i);
        EditValues.Values[k] = Traces.TraceHeader.TimeDelay;
      }
    }
  } else if (ReadTrace(file, Traces.TraceBuffer, n)) {
    // Corners of the step curve: a trace is listed when its delay differs from either
    // neighbour's (exact comparison, so a NaN delay always counts as a change).
    float previous = 0;
    float current = Traces.TraceHeader.TimeDelay;
    for (int32_t i = 1; i <= traces; ++i) {
      // Taken before the look-ahead read below replaces the contents of Traces with those of trace
      // i + 1.
      const float position = TracePosition(i);
      float next = current;
      if (i < traces) {
        if (!ReadTrace(file, Traces.TraceBuffer, n)) break;
        next = Traces.TraceHeader.TimeDelay;
      }
      // With 150 traces, delay 0 up to trace 60 and delay 5 from trace 61, the entries are traces
      // 1, 60, 61 and 150. The tests on i list both ends whatever previous and next hold there.
      const bool corner = !(previous == current) || !(next == current) || i == 1 || i == traces;
      if (corner) {
        if (const int32_t k = appender.Append()) {
          EditValues.Values2[k] = position;
          EditValues.Values[k] = current;
        }
      }
      previous = current;
      current = next;
    }
  }
  file.Close();
  file.ClearIoResult();
  appender.ReportOverflow();
}

void RepeatMutingPoints() {
  if (EditValues.TraceNumbers[1] != 1) {
    platform::ShowError("first muting point must be set for trace number 1");
    return;
  }
  if (EditValues.Count < 2) {
    platform::ShowError("at least 2 muting points must be entered");
    return;
  }
  // Taken before appending, since Append raises Count while the loops still need the number of
  // original points.
  const int32_t n = EditValues.Count;
  // Points at traces 1, 10 and 20 give a period of 20; in a profile of 50 traces the shifts 20 and
  // 40 append 21, 30, 40 and 41, 50, 60. A copy that starts inside the profile is appended whole.
  const int64_t period = static_cast<int64_t>(EditValues.TraceNumbers[n]) - EditValues.TraceNumbers[1] + 1;
  if (period <= 0) return;  // points not in ascending order give no period to repeat
  EditPointAppender appender;
  for (int64_t shift = period; shift < FileHeader.NumberOfTraces; shift += period) {
    for (int32_t j = 1; j <= n; ++j) {
      if (const int32_t k = appender.Append()) {
        EditValues.TraceNumbers[k] = static_cast<int32_t>(EditValues.TraceNumbers[j] + shift);
        EditValues.Values[k] = EditValues.Values[j];
      }
    }
  }
  appender.ReportOverflow();
}

}  // namespace shell
