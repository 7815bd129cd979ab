#pragma once
// The trace-header table of one profile: one row per trace (rows 1..TraceCount) with the trace's
// distance, shot and receiver coordinates, time delay and, for the new trace-record formats, its
// gain and acquisition time. The values are kept per column as numbers, each as its cell text
// (general format, 12 significant digits) reads back, so that a table of millions of traces
// costs a few numbers per cell; only cells typed by the user keep their text, which may be no
// number until the table is saved.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "shell/profile/TraceRecord.h"

namespace headers {

// Column numbers of the table; column 0 is the trace number.
enum TableColumn : int32_t {
  ColumnTraceNumber = 0,
  ColumnDistance = 1,
  ColumnShotX = 2,
  ColumnShotY = 3,
  ColumnShotZ = 4,
  ColumnRecX = 5,
  ColumnRecY = 6,
  ColumnRecZ = 7,
  ColumnTimeDelay = 8,
  ColumnGain = 9,
  ColumnTimeCollect = 10,
  ColumnRecInterval = 11,
};

// The rows shown at least (title row included); a shorter profile keeps blank rows.
inline constexpr int32_t FreshTableRowCount = 10;
// Receiver intervals are kept for rows 1..1024 only.
inline constexpr int32_t MaxReceiverIntervals = 1024;

// The title of column `column` ("trace-nr.", "distance", ... "rec.interval").
const char* TableColumnTitle(int32_t column);

// A value as its general text with 12 significant digits reads back.
double RoundToTableDigits(double value);
// The cell text of a value: general format, 12 significant digits, program decimal separator.
std::string TableNumberText(double value);

class TraceHeaderTable {
 public:
  // An empty table of `columnCount` columns (9, or 11 for the trace formats 2 and 3).
  void Reset(int32_t columnCount);
  // Makes room for `traceCount` rows, each 0.
  void Resize(int32_t traceCount);

  int32_t ColumnCount() const { return columnCount_; }
  // Adds or drops the receiver-interval column (tables of 11 or 12 columns only).
  void SetReceiverIntervalColumn(bool shown);
  int32_t TraceCount() const { return traceCount_; }
  // Rows of the grid below the titles: the traces, at least FreshTableRowCount - 1.
  int32_t RowCount() const;

  // The text of a cell: "" outside the traces and columns, the trace number in column 0, the
  // typed text of a typed cell, else the text of its value.
  std::string CellText(int32_t column, int32_t row) const;
  // The number of a cell of a trace row (0 for a typed text that is no number).
  double Value(int32_t column, int32_t row) const;
  // Stores a computed value (as its cell text reads back); the cell is no longer typed.
  void SetValue(int32_t column, int32_t row, double value);
  // Stores a typed text: its number when it is one ("", "-", "." and "," read as 0), the text in
  // any case. Column 0 and rows outside the traces are not stored.
  void SetCellText(int32_t column, int32_t row, const std::string& text);
  // The first typed text of a trace row that is no number, in row order; "" when there is none.
  std::string FirstInvalidText() const;

  // Row `row` from a trace header, and a trace header from row `row`: distance, shot and
  // receiver coordinates, time delay, and with 11 or more columns the gain and acquisition
  // time; the midpoints follow from shot and receiver. Other fields keep their values.
  void SetRowFromHeader(int32_t row, const shell::TTraceHeader& header);
  void RowToHeader(int32_t row, shell::TTraceHeader& header) const;

  // The receiver interval of rows 1..1024, shown in column 11.
  std::vector<double>& ReceiverIntervals() { return receiverIntervals_; }

  // The values of column `column` for rows 1..TraceCount.
  std::vector<double> ColumnValues(int32_t column) const;

 private:
  std::vector<double>& Column(int32_t column) { return values_[static_cast<size_t>(column)]; }
  const std::vector<double>& Column(int32_t column) const { return values_[static_cast<size_t>(column)]; }

  int32_t columnCount_ = 9;
  int32_t traceCount_ = 0;
  // Columns 1..10 by column number, trace r at index r - 1.
  std::vector<double> values_[ColumnRecInterval];
  // Index 1..1024.
  std::vector<double> receiverIntervals_ = std::vector<double>(MaxReceiverIntervals + 1, 0.0);
  // Typed texts by (column, row).
  std::map<std::pair<int32_t, int32_t>, std::string> typed_;
};

// Loading and saving the table of a data file (the current profile; its header is read here).
struct TableLoadRequest {
  TableLoadRequest(std::string dataFile, bool readHeader = true, std::span<const float> gains = {})
      : DataFile(std::move(dataFile)), ReadHeader(readHeader), Gains(gains) {}

  std::string DataFile;
  // In the quick 2D edition the header globals are taken as they stand.
  bool ReadHeader = true;
  // Trace-gain mode: the gain of trace i is gains[i - 1] where there is one.
  std::span<const float> Gains;
};

// Fills `table` with one row per trace of the data file, 11 columns for the trace formats 2 and
// 3, else 9. HeaderFileName and HeaderFileName4 become the data file's header name. Shows
// "error during opening input file " + name and leaves the table empty when the traces cannot
// be read. `receiversAllZero` stays true when every trace has receiver x = y = 0.
bool LoadTraceHeaderTable(TraceHeaderTable& table, const TableLoadRequest& request, bool& receiversAllZero);

// Writes the rows into the trace headers of the data file (samples and the fields the table
// does not show stay as they are; the midpoints follow from shot and receiver). Nothing is
// written, with `failed` set, when a typed cell holds no number ("'x' is not a valid floating
// point value"), when the disk-space check is on and the file is at least as large as the free
// space ("not enough space on disk"), or when the rewrite fails (the file is then unchanged).
void RewriteDataFileFromTable(const TraceHeaderTable& table, const std::string& dataFile, bool& failed);

// Writes the shot geometry file `path`: one line per trace row with the trace number, then
// distance, shot x, shot y, receiver x, receiver y, shot z, receiver z, each a blank and the
// 23-character default real text, lines ended by CR LF. The file is replaced as a whole; shows
// "error during assigning file " + path when it cannot be created, "error during writing " +
// path when writing fails, and returns false then.
bool WriteShotGeometryFile(const TraceHeaderTable& table, const std::string& path);

// Two-cell interpolation between row r1 (value a) and row r2 (value b) of `column`: every row
// from r1 towards r2, r1 included and r2 excluded, gets a + (b - a)(r - r1)/(r2 - r1). With
// `allColumns` columns 1 to the last are interpolated between their own values in r1 and r2.
void InterpolateBetweenCells(TraceHeaderTable& table, int32_t column, int32_t r1, int32_t r2, bool allColumns);

}  // namespace headers
