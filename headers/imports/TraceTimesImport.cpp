/*
 * Turns a text list of trace numbers and times into one time per trace and writes these into the
 * trace headers. Listed traces are first collected as marks with their times, then the gaps are
 * filled by interpolation, and the profile is rewritten last, so an unreadable list returns before
 * the rewrite.
 */
#include "headers/imports/TraceTimesImport.h"

#include <cstdint>
#include <vector>

#include "headers/imports/ImportTextFile.h"
#include "headers/imports/NmeaSentences.h"
#include "headers/imports/TraceHeaderUpdate.h"
#include "platform/Prompter.h"
#include "shell/numeric/GeometryRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/RefinedCopies.h"
#include "shell/text/TextRoutines.h"

namespace headerimport {

void UpdateTraceTimesFromFile(bool& failed, const std::string& dataFile, const std::string& sourceFile,
                              int32_t headerLines, int32_t traceColumn, int32_t timeColumn, int32_t timeFormat,
                              int32_t channel, int32_t channelColumn, bool traceNumberPlusOne) {
  if (!OpenTargetProfile(dataFile)) {
    failed = true;
    return;
  }
  failed = false;
  ImportTextFile file;
  if (!file.Open(sourceFile)) {
    platform::ShowError("error during opening coordinate file " + sourceFile);
    failed = true;
    return;
  }
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  const auto size = static_cast<size_t>(traces) + 1;
  std::vector<int32_t> marks(size, 0);
  std::vector<double> times(size, 0.0);
  file.SkipLines(headerLines);
  // Time and channel live outside the line loop because a line without them inherits the last ones
  // read, even from a line that was itself not used.
  double time = 0;
  int32_t currentChannel = channel;
  while (!file.AtEnd()) {
    const std::string line = file.ReadLine();
    // The trace number is not inherited: 0 fails the range check below. 64 bits keep 2147483647 +
    // 1 from overflowing.
    int64_t trace = 0;
    int position = 1;
    for (int32_t field = 1; position <= static_cast<int>(line.size()); ++field) {
      const std::string text = shell::GetNextToken(line, position);
      int32_t number = 0;
      double value = 0;
      if (field == traceColumn && ReadPointInteger(text, number))
        trace = traceNumberPlusOne ? int64_t{number} + 1 : number;
      if (field == timeColumn && ReadPointNumber(text, value)) time = value;
      if (field == channelColumn && ReadPointInteger(text, number)) currentChannel = number;
    }
    if (trace >= 1 && trace <= traces && currentChannel == channel) {
      marks[static_cast<size_t>(trace)] = trace;
      // Converted before interpolation, since hhmmss is not linear: midway between 100030 and
      // 100130 lies 100080, no valid time, while 36030 and 36090 seconds give 36060. A trace
      // listed twice keeps its last time.
      times[static_cast<size_t>(trace)] = timeFormat == TimeFormatHhMmSs ? shell::HhMmSsToSeconds(time) : time;
    }
  }
  file.Close();
  shell::InterpolateBetweenMarkers(marks, times, traces);
  TraceUpdateTables tables(traces);
  tables.TimeCollect = times;
  RewriteTraceHeaders(failed, dataFile, tables, false, ScratchNameUse::KeepLocal);
}

}  // namespace headerimport
