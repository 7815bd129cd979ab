#pragma once
// Two-column data files: text tables of profile position and value, one point per line, the
// numbers separated by blanks or tabs with a point as decimal separator. By default column 1
// holds the position and column 2 the value; a multi-column file names its columns.
#include <cstdint>
#include <string>
#include <vector>

namespace analysis {

// Only the first lines of a file are used.
inline constexpr int32_t MaxTwoColumnLines = 65499;

struct TwoColumnPoint {
  double Position = 0;
  double Value = 0;
};

// The columns of position and value (1-based) the drawing reads: 1 and 2, or with a multi-column
// file `first` and `second`, the column after `first` when `second` is not beyond it.
struct TwoColumnChoice {
  int32_t PositionColumn = 1;
  int32_t ValueColumn = 2;
};
TwoColumnChoice ChooseTwoColumns(bool multiColumn, int32_t first, int32_t second);

// The points of the first 65499 lines of `name` in file order. Each line is read by itself: a
// line that does not hold numbers up to both columns is skipped. False when the file cannot be
// read (no message).
bool ReadTwoColumnPoints(const std::string& name, const TwoColumnChoice& columns, std::vector<TwoColumnPoint>& points);

// The smallest and largest value of the file TwoColumnData.FileName: the value column is 2, or
// with a multi-column file `valueColumn` (1 also meaning 2). A file that cannot be read shows
// "error during assignment of file " + its name and sets `error`; minimum and maximum stay as
// they were then, and also when no line holds a value.
void GetAdd2ColumDataRange(float& minimum, float& maximum, bool& error, bool multiColumn, int32_t valueColumn);

}  // namespace analysis
