#pragma once
// The fillers of the edit-point table EditValues (ScanState.h): at most 32000 points that carry
// edit curves, marker positions and trace lists from the routine that makes them to the one
// that uses them. A filler adds an entry only while Count is below EditPointCapacity and tells
// the user how many entries met a full table (EditPointAppender does the counting and the
// message).
#include <cstdint>
#include <string>

#include "shell/scans/ScanState.h"

namespace shell {

// Adds entries to a table while there is room and counts the ones that did not fit.
class EditPointAppender {
 public:
  explicit EditPointAppender(EditPointTable& table = EditValues) : table_(table) {}
  // Index of the new entry (Count after the increment), or 0 when the table is full.
  int32_t Append();
  int32_t Dropped() const { return dropped_; }
  // Warning "too many edit points - only the first 32000 are kept (N dropped)" when entries
  // were dropped; nothing otherwise.
  void ReportOverflow() const;

 private:
  EditPointTable& table_;
  int32_t dropped_ = 0;
};

// Empties the table: Count := 0 and every column and the range table back to 0, so that no
// entry of an earlier list shows through a new one.
void ResetEditValues(EditPointTable& table = EditValues);

// The fillers below take positions and comment texts from CurrentScanServices()
// (WholeFileScanSupport.h) and report dropped entries with EditPointAppender::ReportOverflow.
//
// Positions of the traces of `dataFileName` that carry a comment marker with a non-empty
// comment; with onlyMatching only those whose comment equals the setting
// ConstructionChangeMarker. Fills Values (positions) and IntValues (the markers) of a new list in
// EditValues. An empty name, a header
// that cannot be read or a data file that cannot be opened leaves the table as it was.
void CollectCommentMarkers(const std::string& dataFileName, bool onlyMatching);

// As above for the comment markers whose comment begins with ConstructionChangeMarker (an
// empty setting matches every non-empty comment).
void CollectCommentMarkersByText(const std::string& dataFileName);

// (position, time delay) pairs of the traces in a new list: Values = TimeDelay, Values2 =
// position. Profiles of more than 100 traces give only the corners of the step curve (the
// traces on both sides of each change, and the first and last trace).
void CollectTimeDelayPoints(const std::string& dataFileName);

// Repeats the muting points in the table (trace numbers from 1, the last one's trace number is
// the period) over the whole profile of NumberOfTraces traces by appending shifted copies.
// Reports "first muting point must be set for trace number 1" or "at least 2 muting points
// must be entered" as errors and leaves the table unchanged.
void RepeatMutingPoints();

}  // namespace shell
