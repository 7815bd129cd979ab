#pragma once
// The link between the time of a survey video and the traces of the profile filmed: the
// synchronisation text file next to the video, read into a table of rows, and the two lookups
// between video time and trace number.
//
// The file is the video's path without its extension (at most four characters) plus ".txt".
// Each line holds, separated by runs of blanks or tabs: the video time hh:mm:ss.fff (any number
// of decimals), the trace number, an integer kept with the row, a number and the profile's file
// name (both not used). The lookups expect the rows in increasing time and trace order.
#include <cstdint>
#include <string>
#include <vector>

namespace analysis {

struct VideoSyncRow {
  int32_t TimeMs = 0;       // video time in milliseconds
  int32_t TraceNumber = 0;  // 1-based trace of the primary profile
  int32_t RowValue = 0;     // third field of the line
};

// The synchronisation file of a video file.
std::string VideoSyncFileName(const std::string& videoFileName);

// Fills `rows` from the synchronisation file of `videoFileName` (found ignoring case). A
// missing file shows "video synchronization text file <NAME> not found under the video file
// directory", leaves the table empty and sets `error`. An empty line adds no row; a time
// field that is no time shows the conversion error and ends the reading with the rows before
// it. A trace field that is no integer gives trace 0.
void ReadVideoSyncFile(const std::string& videoFileName, std::vector<VideoSyncRow>& rows, bool& error);

// The trace recorded at video time `timeMs`: interpolated between the last row before the time
// and the first later row with a trace; a row's own time gives its trace; 0 before the first
// row, the last row's trace after the last row.
int32_t TraceAtVideoTime(const std::vector<VideoSyncRow>& rows, int32_t timeMs);

// The video time (ms) at which trace `trace` was recorded: interpolated between the last row
// of a smaller trace and the first row of a larger trace; a row's own trace gives its time; 0
// before the first row and when the earlier row lies at time 0, the last row's time after the
// last row.
double VideoTimeOfTrace(const std::vector<VideoSyncRow>& rows, int32_t trace);

// A time in microseconds as "hh:mm:ss.fff" (65250000 gives "00:01:05.250"), with a leading "-"
// when it is negative.
std::string FormatVideoTime(int64_t microseconds);

}  // namespace analysis
