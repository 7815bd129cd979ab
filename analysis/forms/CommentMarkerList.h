#pragma once
// The marker list of the 2D window's comment-marker editor: it lives in the shared edit-point
// table (shell::EditValues: TraceNumbers, Values = distance, Values2, EditValueFlags = +1 comment
// marker, -1 distance marker) with one comment text per entry beside it. Loading, creating,
// moving, sorting and resetting markers, and reading and writing the marker text files.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/forms/AnalysisFormsState.h"

namespace analysis {

// Count := 0, the comments emptied.
void ResetCommentMarkerList();
// Appends a marker (flag +1 comment, -1 distance marker); false, counted as dropped, when the
// table is full.
bool AppendCommentMarker(int32_t trace, int32_t flag, float distance, const std::string& comment);
// One warning "too many comment markers - only the first 32000 are kept (N dropped)" for the
// markers dropped since the last report; nothing when none were.
void ReportDroppedCommentMarkers();
// Deletes entry i (1..Count); the following entries move up.
void DeleteCommentMarker(int32_t i);

// Which markers a load from the trace headers lists.
enum class MarkerLoadKind { Comment, Distance, ConstructionChange };
// Appends the markers of `dataFile` (its header globals current) in trace order; distances from
// the trace headers with headerDistances, else ProfileStart + (j - 1) * TraceIncrement. False
// when the file cannot be opened.
bool LoadCommentMarkersFromFile(const std::string& dataFile, MarkerLoadKind kind, bool headerDistances);

// Deletes every entry whose comment equals `text`; an empty text empties the list.
void ResetCommentMarkersWithText(const std::string& text);
// Exchange sort by trace number (entries whose trace numbers are both above 0).
void SortCommentMarkers();
// Increment of entry i: 0 for entry 1, else distance(i) - distance(i - 1).
float CommentMarkerIncrement(int32_t i);
// Every marker moved by `shift` (distance units): trace += nearest integer of
// shift / traceIncrement, distance += shift, all become comment markers.
void ShiftCommentMarkers(float shift, float traceIncrement);

// The trace of distance x without trace-header distances: nearest integer of
// (x - profileStart) / traceIncrement + 1, 0 when traceIncrement <= 0.
int32_t TraceOfDistance(double x, double profileStart, double traceIncrement);

// A line of a marker file: the numbers read from its start and the rest after one blank.
struct MarkerFileLine {
  std::vector<double> Numbers;
  std::string Comment;
};
// The lines of a marker text file with up to `numbers` leading numbers each; false when it cannot
// be read.
bool ReadMarkerFileLines(const std::string& fileName, int32_t numbers, bool skipHeader, std::vector<MarkerFileLine>& lines);
// Distances of the lines of a .MAR file (trace, increment to the next marker): line 1 at
// profileStart, line k at the distance of line k - 1 plus its increment.
std::vector<double> MarDistances(const std::vector<MarkerFileLine>& lines, double profileStart);

// The trace number written in the 8 characters that end 4 before the end of `fullName`; false
// when they are no integer.
bool TraceNumberOfFileName(const std::string& fullName, int32_t& trace);

// "equidistant": markers at the distance markers of `dataFile` (trace order) and, from the
// second on, at p + inc, p + 2 inc, ... below the next one, all with `comment`; `traceOf` gives
// the trace of a distance. False when the file cannot be opened.
bool CreateEquidistantCommentMarkers(const std::string& dataFile, float increment, bool headerDistances,
                                     const std::string& comment, int32_t (*traceOf)(double distance));

// Two markers on one trace.
bool HasDoubleCommentMarkers();

// The marker table file: the header row, then one row per marker (comment markers with the trace
// as an integer and distance and increment in scientific notation, 15 characters each), CR LF
// line ends. False when it cannot be written (the file that stood there unchanged).
bool WriteCommentMarkerTable(const std::string& fileName);

}  // namespace analysis
