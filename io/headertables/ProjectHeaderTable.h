#pragma once
// The project file-header table: one row of 16 text cells per chosen profile (file name,
// direction letters, coordinates, increments, start time, shot values, first comment line,
// frequency, channel), row 0 the column titles. Values pass between a row and the header
// globals: a file's header is read into them, copied into its row, and a row is copied back into
// them before the header is written.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace headers {

inline constexpr int32_t ProjectTableColumns = 16;
// Profiles a table holds at most, and the characters of a listed name that count.
inline constexpr int32_t MaxProjectTableFiles = 5000;
inline constexpr size_t MaxListedNameLength = 80;

using ProjectTableRow = std::array<std::string, ProjectTableColumns>;

struct ProjectHeaderTable {
  // Row 0: the titles; row r: the profile ImportFileList[r].
  std::vector<ProjectTableRow> Rows;
  // Every file read while filling the table has the same DataType; the DataType of the last.
  bool SameDataType = true;
  int32_t CommonDataType = 0;

  // Grows the table to hold row `row`.
  void EnsureRow(int32_t row);
  std::string& Cell(int32_t column, int32_t row);
  const std::string& Cell(int32_t column, int32_t row) const;
  int32_t RowCount() const { return static_cast<int32_t>(Rows.size()); }
  // All files are time slices: SameDataType and CommonDataType 4.
  bool TimeSlices() const { return SameDataType && CommonDataType == 4; }
};

// The column titles; with `useDataType` and SameDataType the variant of CommonDataType.
// Column 12 is "S/R-distance" when the header globals' DataType is 0, else "shot offs.".
ProjectTableRow ProjectTableTitles(const ProjectHeaderTable& table, bool useDataType);

// 10 rows: the titles and nine rows of single blanks.
void SetTableTitles(ProjectHeaderTable& table, bool useDataType);

// The header globals into row `row` (grown when needed); `fileName` goes into column 0. The
// columns without a title for the common data type show "0".
void HeaderToTableRow(ProjectHeaderTable& table, int32_t row, const std::string& fileName);

// The cells of row `row` into the header globals. Columns 3..8 count only when row 1 has a cell
// there (an empty one sets the value 0 for every row); an empty numeric cell, or one holding
// only "-", "." or ",", keeps the value read from the header.
void TableRowToHeader(const ProjectHeaderTable& table, int32_t row);

// The end coordinate of the profile direction from the increment (with `fixEnd` the start from
// the end) when `fixTraceIncrement`, else the increment from the coordinates.
void CoordinatesFromIncrement(bool fixTraceIncrement, bool fixEnd);

// The test before a header is written; false after "traceincrement must not be <= 0" or
// "endcoordinate in profile direction must not be smaller than startcoordinate".
bool CheckHeaderValues();

// Rows firstRow (included) to secondRow (excluded) of `column` interpolated linearly between the
// two values, in the general format with 12 significant digits.
void InterpolateColumn(ProjectHeaderTable& table, int32_t column, int32_t firstRow, double firstValue,
                       int32_t secondRow, double secondValue);

// The number of a cell for the interpolation: 0 for an empty cell or "-", "." or ",", and for a
// text that is not a number.
double CellNumber(const std::string& cell);

// The file choice: the first 5000 of `chosen` paths (dialog order; "max.number of datafiles of
// 5000 reached" above that), sorted ignoring case, into ImportFileList[1..] as names without
// folder (the first 80 characters). Returns the count.
int32_t StoreChosenFiles(const std::vector<std::string>& chosen);

// The project's ASCII folder (as it is written on disk), where the table files and the
// position files of the updates lie.
std::string ProjectAsciiFolder();

// Data file and header file of table entry `index` (MultiFileDir + ImportFileList[index]).
std::string ListedDataFile(int32_t index);
std::string ListedHeaderFile(int32_t index);

// The header of entry `index` into the header globals (slot 1, source 0; `mode` HeaderMode*).
void ReadListedHeader(int32_t index, int32_t mode);
// The same keeping the display settings, but with the file's own line number.
void ReadListedHeaderWithLineNumber(int32_t index);

// The units of the first file that the window's unit boxes show after a fill.
struct FirstFileUnits {
  std::string DistanceDimension, TimeDimension, ValueDimension, UtmZone;
  int32_t DataType = 0;
};

// Reads the headers of entries 1..ImportFileCount, decides SameDataType and CommonDataType
// (warning "you have choosen profile with different data types"), sets the titles and fills
// one row per file. Returns the units of file 1 (the value unit as in memory).
FirstFileUnits LoadHeadersIntoTable(ProjectHeaderTable& table);

// "update table": every row through its header and back, coordinates from the increment.
void UpdateTableRows(ProjectHeaderTable& table, bool updatePlotSettings, bool fixTraceIncrement, bool fixEnd);

}  // namespace headers
