#pragma once
// The edit-point table: one process-wide list of at most 32000 points that carries edit curves,
// marker positions and trace lists from the routine that makes them to the one that uses them
// (processing steps, plot overlays, the energy-decay curve of the display). Entry k consists of
// element k of every array; only entries 1..Count are meaningful, the others keep what an
// earlier filler left there.
//
// A filler that builds a new list sets Count to 0 first and adds an entry only while Count is
// below EditPointCapacity (Count + 1, then the fields of entry Count); it writes only the fields
// it names, the others keep their previous contents. Entries that meet a full table are dropped,
// the filler reads its input to the end and then tells the user how many were dropped
// (EditPointAppender does the counting and the message).
#include <array>
#include <cstdint>
#include <string>

namespace shell {

inline constexpr int32_t EditPointCapacity = 32000;

// One column of the table, indices 1..EditPointCapacity (index 0 unused).
template <class T>
using EditPointColumn = std::array<T, EditPointCapacity + 1>;

struct EditPointTable {
  EditPointColumn<int32_t> TraceNumbers{};  // trace number (1 = first trace)
  EditPointColumn<int32_t> IntValues{};     // second integer: sample numbers of curves, ...
  EditPointColumn<int32_t> IntValues2{};    // third integer (marker tools)
  EditPointColumn<float> Values{};          // first value: a time, position, gain ...
  EditPointColumn<float> Values2{};         // second value
  std::array<EditPointColumn<int32_t>, 5> IntTable{};  // rows 1..4 for the processing steps
  int32_t Count = 0;                        // valid entries, 0..EditPointCapacity
};

// The one table shared by the whole program.
inline EditPointTable EditValues;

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

// The fillers below take positions and comment texts from CurrentScanServices()
// (WholeFileScanSupport.h) and report dropped entries with EditPointAppender::ReportOverflow.
//
// Positions of the traces of `dataFileName` that carry a comment marker with a non-empty
// comment; with onlyMatching only those whose comment equals the setting
// ConstructionChangeMarker. Fills Values of a new list in EditValues. An empty name, a header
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
