#pragma once
// Reading the project's channel offset file <project>/ASCII/CorrectOffset.txt: one entry a line,
// an integer (the channel of 2D data, the ensemble of 3D data) and two reals (the offset along
// the profile and the offset across it), separated by blanks or tabs.
#include <cstdint>
#include <string>
#include <vector>

namespace headerimport {

struct CorrectOffsetLine {
  int32_t Index = 0;
  double Inline = 0;
  double Transverse = 0;
};

// The entries of `path` in file order. Reading stops at the end of the file or at the first line
// that does not start with an integer and two reals (text, a missing number); blank lines are
// passed over and fields after the third are ignored. No count is read from the file. False when
// the file cannot be read (`lines` is then empty).
bool ReadCorrectOffsetLines(const std::string& path, std::vector<CorrectOffsetLine>& lines);

// Fills the channel offset tables (shell::CorrectOffsets, index 0..128) from the current
// project's CorrectOffset.txt: the offset along the profile into CorrectOffsetValues1, the one
// across into CorrectOffsetValues2. Entries whose index lies outside 0..128 are skipped; the
// tables keep their values where the file has no entry. False, with the tables unchanged, when
// the file cannot be read.
bool ReadCorrectOffsetTables();

}  // namespace headerimport
