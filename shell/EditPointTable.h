#pragma once
// The edit-point table: one process-wide list of at most 32000 points that carries edit curves,
// marker positions and trace lists from the routine that makes them to the one that uses them
// (processing steps, plot overlays, the energy-decay curve of the display). Entry k consists of
// element k of every array; only entries 1..Count are meaningful, the others keep what an
// earlier filler left there.
//
// A filler that builds a new list sets Count to 0 first and adds an entry only while Count is
// below EditPointCapacity (Count + 1, then the fields of entry Count); it writes only the fields
// it names, the others keep their previous contents.
#include <array>
#include <cstdint>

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

}  // namespace shell
