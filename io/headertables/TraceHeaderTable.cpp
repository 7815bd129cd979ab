/*
 * Holds the trace headers of a profile as an editable table and moves them between the data file
 * and the cells. Loading reads the file header, sizes the table by its format and trace count and
 * fills one row per trace; rewriting runs the other way, after a check that the typed texts are
 * numbers. Each cell has a numeric value, and a cell edited by hand also keeps its text, which is
 * what the table then shows. Values set by code are rounded to the 12 digits of the cell display,
 * so that a value and its text agree. Receiver intervals live in an array of their own, apart from
 * the other columns.
 */
#include "io/headertables/TraceHeaderTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

#include "headers/imports/TraceHeaderTransform.h"
#include "io/headertables/ShotGeometryFile.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScratchRewrite.h"
#include "shell/text/NumberFormat.h"

namespace headers {

namespace {

// The index is the column number, so the order here has to match the column constants.
constexpr const char* Titles[] = {"trace-nr.", "distance", "shot-x",     "shot-y",       "shot-z",      "rec.-x",
                                  "rec.-y",    "rec.-z",   "time delay", "gain",         "time collect", "rec.interval"};

bool IsSingleColumn(int32_t column) { return column == ColumnTimeDelay || column == ColumnGain; }

// Powers of ten that doubles hold exactly.
constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The value rounded to 12 significant digits through its decimal text: exact, but slow.
double RoundThroughText(double value) {
  char buffer[40];
  // Scientific format with 11 decimals has one digit before the point, which makes 12 in all.
  // Should the reading back fail, the value is returned as it came.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 11);
  double rounded = value;
  std::from_chars(buffer, written.ptr, rounded, std::chars_format::scientific);
  return rounded;
}

}  // namespace

const char* TableColumnTitle(int32_t column) {
  return column >= 0 && column <= ColumnRecInterval ? Titles[column] : "";
}

double RoundToTableDigits(double value) {
  // Whole numbers of up to 12 digits and zero read back as they are.
  const double magnitude = std::fabs(value);
  // Zero and non-finite values must leave here, because the logarithm below gives no usable
  // exponent for them.
  if (value == 0 || (magnitude < 1e12 && value == std::trunc(value)) || !std::isfinite(value)) return value;
  // Scaled to 12 integer digits, the nearest integer is the rounded mantissa, unless the scaled
  // value lies so close to a half that its own rounding error could decide; the quotient (or
  // product) by an exact power of ten is then the double nearest to the decimal text.
  const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
  const int shift = 11 - exponent;
  if (shift < -22 || shift > 22) return RoundThroughText(value);
  const double power = ExactPowersOfTen[std::abs(shift)];
  const double scaled = shift >= 0 ? value * power : value / power;
  const double fraction = std::fabs(scaled - std::trunc(scaled));
  // The logarithm can be off by one next to a power of ten, which leaves the scaled value outside
  // 1e11..1e12; such values take the text path too.
  if (std::fabs(scaled) < 1e11 || std::fabs(scaled) >= 1e12 || std::fabs(fraction - 0.5) < 1e-4) {
    return RoundThroughText(value);
  }
  const double mantissa = std::nearbyint(scaled);
  return shift >= 0 ? mantissa / power : mantissa * power;
}

std::string TableNumberText(double value) { return shell::FormatGeneral(value, 12); }

// Leaves a table without rows, so Resize has to follow before any cell can be set. The receiver
// intervals are not cleared.
void TraceHeaderTable::Reset(int32_t columnCount) {
  columnCount_ = columnCount;
  traceCount_ = 0;
  for (std::vector<double>& column : values_) column.clear();
  typed_.clear();
}

void TraceHeaderTable::Resize(int32_t traceCount) {
  traceCount_ = std::max(traceCount, 0);
  // Uses assign rather than resize, so that old values do not survive a change of the trace count.
  // Column 0 needs no storage, as the trace number is the row itself.
  for (size_t c = 1; c < std::size(values_); ++c) values_[c].assign(static_cast<size_t>(traceCount_), 0.0);
  typed_.clear();
}

// Switches between 11 and 12 columns; a table of 9 columns stays as it is. The interval values are
// kept while the column is hidden.
void TraceHeaderTable::SetReceiverIntervalColumn(bool shown) {
  if (shown && columnCount_ == 11) columnCount_ = 12;
  if (!shown && columnCount_ == 12) columnCount_ = 11;
}

// A table with few or no traces still reports a minimum number of rows; CellText gives empty texts
// for those beyond the trace count.
int32_t TraceHeaderTable::RowCount() const { return std::max(traceCount_, FreshTableRowCount - 1); }

std::string TraceHeaderTable::CellText(int32_t column, int32_t row) const {
  if (row < 1 || row > traceCount_ || column < 0 || column >= columnCount_) return {};
  if (column == ColumnTraceNumber) return std::to_string(row);
  // The typed text goes before the number, so that the user sees the entry as typed, even if it is
  // not a number.
  if (const auto typed = typed_.find({column, row}); typed != typed_.end()) return typed->second;
  if (column == ColumnRecInterval) {
    return row <= MaxReceiverIntervals ? TableNumberText(receiverIntervals_[static_cast<size_t>(row)]) : std::string();
  }
  return TableNumberText(Column(column)[static_cast<size_t>(row - 1)]);
}

// Unlike CellText this does not look at the column count, so hidden columns can be read as well.
// Outside the table the result is 0.
double TraceHeaderTable::Value(int32_t column, int32_t row) const {
  if (row < 1 || row > traceCount_ || column < 1 || column > ColumnRecInterval) return 0;
  if (column == ColumnRecInterval) {
    return row <= MaxReceiverIntervals ? receiverIntervals_[static_cast<size_t>(row)] : 0.0;
  }
  return Column(column)[static_cast<size_t>(row - 1)];
}

void TraceHeaderTable::SetValue(int32_t column, int32_t row, double value) {
  if (row < 1 || row > traceCount_ || column < 1 || column > ColumnRecInterval) return;
  // Without this the cell would go on showing the old typed text, and an invalid one would still
  // block the rewriting of the data file.
  typed_.erase({column, row});
  if (column == ColumnRecInterval) {
    if (row <= MaxReceiverIntervals) receiverIntervals_[static_cast<size_t>(row)] = RoundToTableDigits(value);
    return;
  }
  Column(column)[static_cast<size_t>(row - 1)] = IsSingleColumn(column) ? value : RoundToTableDigits(value);
}

// The number is stored without rounding to 12 digits, because the cell shows the typed text and
// not a formatted value. A text that is no number counts as 0 in calculations but stays in typed_,
// where FirstInvalidText finds it.
void TraceHeaderTable::SetCellText(int32_t column, int32_t row, const std::string& text) {
  if (row < 1 || row > traceCount_ || column < 1 || column > ColumnRecInterval) return;
  const std::optional<double> number = shell::TextToFloat(text);
  const double value = number.value_or(0.0);
  if (column == ColumnRecInterval) {
    if (row <= MaxReceiverIntervals) receiverIntervals_[static_cast<size_t>(row)] = value;
  } else {
    Column(column)[static_cast<size_t>(row - 1)] = IsSingleColumn(column) ? static_cast<float>(value) : value;
  }
  typed_[{column, row}] = text;
}

std::string TraceHeaderTable::FirstInvalidText() const {
  const std::pair<int32_t, int32_t>* first = nullptr;
  const std::string* text = nullptr;
  for (const auto& [cell, typed] : typed_) {
    if (cell.second > traceCount_ || shell::TextToFloat(typed)) continue;
    // Picks the topmost row and within it the leftmost column, whatever order the container has,
    // so the message names the first bad cell in reading order.
    if (first == nullptr || cell.second < first->second || (cell.second == first->second && cell.first < first->first)) {
      first = &cell;
      text = &typed;
    }
  }
  return text == nullptr ? std::string() : *text;
}

// Overwrites the row from distance to time collect and drops the typed texts of those cells; the
// receiver interval is left alone. Time delay and gain go in unrounded, as in SetValue.
void TraceHeaderTable::SetRowFromHeader(int32_t row, const shell::TTraceHeader& header) {
  if (row < 1 || row > traceCount_) return;
  const auto i = static_cast<size_t>(row - 1);
  Column(ColumnDistance)[i] = RoundToTableDigits(header.Distance);
  Column(ColumnShotX)[i] = RoundToTableDigits(header.ShotX);
  Column(ColumnShotY)[i] = RoundToTableDigits(header.ShotY);
  Column(ColumnShotZ)[i] = RoundToTableDigits(header.ShotZ);
  Column(ColumnRecX)[i] = RoundToTableDigits(header.RecX);
  Column(ColumnRecY)[i] = RoundToTableDigits(header.RecY);
  Column(ColumnRecZ)[i] = RoundToTableDigits(header.RecZ);
  Column(ColumnTimeDelay)[i] = header.TimeDelay;
  Column(ColumnGain)[i] = header.Gain;
  Column(ColumnTimeCollect)[i] = RoundToTableDigits(header.TimeCollect);
  for (int32_t column = ColumnDistance; column <= ColumnTimeCollect; ++column) typed_.erase({column, row});
}

// Header fields without a column keep what the caller passed in, so the header should already hold
// the trace being changed.
void TraceHeaderTable::RowToHeader(int32_t row, shell::TTraceHeader& header) const {
  if (row < 1 || row > traceCount_) return;
  const auto i = static_cast<size_t>(row - 1);
  header.Distance = Column(ColumnDistance)[i];
  header.ShotX = Column(ColumnShotX)[i];
  header.ShotY = Column(ColumnShotY)[i];
  header.ShotZ = Column(ColumnShotZ)[i];
  header.RecX = Column(ColumnRecX)[i];
  header.RecY = Column(ColumnRecY)[i];
  // The midpoint has no column of its own and is derived anew: shot x 10 and receiver x 20 give
  // 15. Both receiver and shot must be set before this.
  header.CMPX = (header.ShotX + header.RecX) / 2;
  header.CMPY = (header.ShotY + header.RecY) / 2;
  header.RecZ = Column(ColumnRecZ)[i];
  header.TimeDelay = static_cast<float>(Column(ColumnTimeDelay)[i]);
  // Tables of 9 columns end at the time delay, so gain and collect time keep the values of the
  // given header.
  if (columnCount_ > 9) {
    header.Gain = static_cast<float>(Column(ColumnGain)[i]);
    header.TimeCollect = Column(ColumnTimeCollect)[i];
  }
}

std::vector<double> TraceHeaderTable::ColumnValues(int32_t column) const {
  std::vector<double> values(static_cast<size_t>(traceCount_));
  for (int32_t row = 1; row <= traceCount_; ++row) values[static_cast<size_t>(row - 1)] = Value(column, row);
  return values;
}

// Works through the header and trace globals and leaves them set to this file. Without ReadHeader
// the sample count, trace count and format already in the globals are used. On failure the table
// is left with no rows.
bool LoadTraceHeaderTable(TraceHeaderTable& table, const TableLoadRequest& request, bool& receiversAllZero) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = shell::HeaderFileNameFor(request.DataFile);
  h.HeaderFileName4 = h.HeaderFileName;
  if (request.ReadHeader) shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  const bool newFormat = h.DataFormat == shell::DataFormatNew16Bit || h.DataFormat == shell::DataFormatNewFloat;
  table.Reset(newFormat ? 11 : 9);
  receiversAllZero = true;
  // The file must hold every trace the header counts.
  platform::RecordFile file;
  if (h.NumberOfSamples > shell::MaxNumberOfSamples || h.NumberOfTraces < 0 ||
      !shell::OpenRewriteSource(file, request.DataFile)) {
    platform::ShowError("error during opening input file " + request.DataFile);
    return false;
  }
  const int32_t traces = h.NumberOfTraces;
  table.Resize(traces);
  shell::TraceGlobals& t = shell::Traces;
  for (int32_t i = 1; i <= traces; ++i) {
    shell::ReadTrace(file, t.TraceBuffer, h.NumberOfSamples);
    // The request can supply gains that replace those of the file; the list may be shorter than
    // the trace count, and traces beyond it keep their own gain.
    if (static_cast<size_t>(i) <= request.Gains.size()) t.TraceHeader.Gain = request.Gains[static_cast<size_t>(i - 1)];
    table.SetRowFromHeader(i, t.TraceHeader);
    if (t.TraceHeader.RecX != 0 || t.TraceHeader.RecY != 0) receiversAllZero = false;
  }
  file.Close();
  file.ClearIoResult();
  return true;
}

void RewriteDataFileFromTable(const TraceHeaderTable& table, const std::string& dataFile, bool& failed) {
  // Set first so that both early returns report a failure.
  failed = true;
  if (const std::string invalid = table.FirstInvalidText(); !invalid.empty()) {
    platform::ShowError("'" + invalid + "' is not a valid floating point value");
    return;
  }
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // The product is formed in 64 bits because a large profile exceeds 32: a record length of 4000
  // bytes with 1000000 traces makes 4000000000.
  const int64_t bytes = int64_t{shell::TraceRecordLength()} * h.NumberOfTraces;
  if (h.CheckDiskSpace && bytes >= platform::FreeSpace(platform::FolderOfPath(dataFile))) {
    platform::ShowError("not enough space on disk");
    return;
  }
  headerimport::RewriteTraceHeadersWith(failed, dataFile, [&table](int32_t trace, shell::TTraceRecord& header) {
    // Traces beyond the last table row pass through with their headers unchanged.
    if (trace <= table.TraceCount()) table.RowToHeader(trace, header);
  });
}

bool WriteShotGeometryFile(const TraceHeaderTable& table, const std::string& path) {
  shell::TTraceHeader header{};
  return WriteShotGeometryLines(path, table.TraceCount(), [&](int32_t row, std::vector<double>& values) {
    table.RowToHeader(row, header);
    values = {header.Distance, header.ShotX, header.ShotY, header.RecX, header.RecY, header.ShotZ, header.RecZ};
  });
}

void InterpolateBetweenCells(TraceHeaderTable& table, int32_t column, int32_t r1, int32_t r2, bool allColumns) {
  // Equal rows would divide by zero below.
  if (r1 == r2) return;
  const int32_t first = allColumns ? ColumnDistance : column;
  const int32_t last = allColumns ? table.ColumnCount() - 1 : column;
  const int32_t step = r2 > r1 ? 1 : -1;
  for (int32_t c = first; c <= last; ++c) {
    const double a = table.Value(c, r1);
    const double b = table.Value(c, r2);
    // Both end values are read before the loop, so rewriting row r1 does no harm; row r2 is not
    // written. The direction does not matter, since both row differences change sign together:
    // from 10 in row 2 to 30 in row 6, row 3 gets 10 + 20 * 1 / 4 = 15, and starting from row 6 it
    // gets 30 - 20 * 3 / 4 = 15 as well.
    for (int32_t r = r1; r != r2; r += step) table.SetValue(c, r, a + (b - a) * (r - r1) / (r2 - r1));
  }
}

}  // namespace headers
