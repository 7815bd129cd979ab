#pragma once
// The shared state of the whole-file scans: the edit-point table that carries points from the
// routine that makes them to the one that uses them, the profile read into a matrix, and the
// field record numbers of its traces. ResetScanState gives them their start-up values back.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/SharedStateRegistry.h"

namespace shell {

// --- Edit-point table -------------------------------------------------------------------------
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

inline constexpr int32_t EditPointCapacity = 32000;

// One column of the table, indices 1..EditPointCapacity (index 0 unused).
template <class T>
using EditPointColumn = std::array<T, EditPointCapacity + 1>;

struct EditPointTable {
  EditPointColumn<int32_t> TraceNumbers{};  // trace number (1 = first trace)
  EditPointColumn<int32_t> IntValues{};     // second integer: sample numbers of curves, ...
  EditPointColumn<int32_t> IntValues2{};    // third integer (marker tools)
  EditPointColumn<int32_t> EditValueFlags{};  // marker tools: below 0 a distance marker
  EditPointColumn<float> Values{};          // first value: a time, position, gain ...
  EditPointColumn<float> Values2{};         // second value
  std::array<EditPointColumn<int32_t>, 5> IntTable{};  // rows 1..4 for the processing steps
  int32_t Count = 0;                        // valid entries, 0..EditPointCapacity
};

// Edit curves, marker positions and trace lists, entries 1..Count.
inline EditPointTable EditValues;

// --- Profiles in memory -----------------------------------------------------------------------

// FieldRecordNumber of every trace, filled by ReadFieldRecordNumbers.
inline std::vector<int32_t> FieldRecordNumberTable;

// Every instance above back to its start-up value.
inline void ResetScanState() {
  EditValues = {};
  FieldRecordNumberTable = {};
}

inline const bool ScanStateResetRegistered = platform::RegisterSharedStateReset(&ResetScanState);

}  // namespace shell
