/*
 * Moves header values between profile header files, the shared header globals and the text cells
 * of the project table. A header is read into the globals first and then either shown by
 * HeaderToTableRow or overlaid by TableRowToHeader, so cells without a usable number can fall back
 * on the file's value. Row 0 holds the titles and row i belongs to entry i of the shared file
 * list, which StoreChosenFiles fills. SameDataType and CommonDataType decide what several columns
 * mean, so LoadHeadersIntoTable settles them before it fills rows.
 */
#include "io/headertables/ProjectHeaderTable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "headers/IoState.h"
#include "io/headertables/HeadersState.h"
#include "platform/BinaryFile.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/FileHeaderRecord.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace headers {
namespace {

std::string General(double value) { return shell::FormatGeneral(value, 10); }

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A numeric cell into `value`: an empty or half-typed cell, or a text that is not a number,
// keeps the value as read.
template <typename T>
void TakeCell(const std::string& cell, T& value) {
  const std::string text = Trimmed(cell);
  if (text.empty() || text == "-" || text == "." || text == ",") return;
  if (const std::optional<double> number = shell::TextToFloat(text)) value = static_cast<T>(*number);
}

// Columns 3..8: a value only when row 1 has a cell in the column, else 0.
template <typename T>
void TakeGeometryCell(const ProjectHeaderTable& table, int32_t column, int32_t row, T& value) {
  // Row 1 acts as a switch for the column: emptying its cell sets the value to 0 in every profile
  // read from the table, whereas an empty cell in another row just keeps that profile's value.
  if (table.Cell(column, 1).empty()) {
    value = 0;
    return;
  }
  TakeCell(table.Cell(column, row), value);
}

// The line number stored in `headerFile`: a header read that keeps the display settings keeps
// the one in memory, but every row shows its file's own.
std::optional<int32_t> StoredLineNumber(const std::string& headerFile) {
  constexpr std::int64_t largestOldLayoutFile = 2198;
  platform::BinaryFile file;
  if (!file.Open(platform::ResolvePathIgnoringCase(headerFile).value_or(headerFile), platform::OpenMode::ReadOnly)) {
    return std::nullopt;
  }
  const std::int64_t size = file.Size();
  shell::TFileHeaderRecord record{};
  bool read = false;
  // The size alone tells the layouts apart: files up to 2198 bytes are read as the old record and
  // converted.
  if (size > largestOldLayoutFile) {
    // A file shorter than its record counts as unreadable, so no partly filled record is used.
    read = size >= static_cast<std::int64_t>(sizeof record) && file.Read(&record, sizeof record);
  } else {
    shell::TOldFileHeaderRecord old{};
    read = size >= static_cast<std::int64_t>(sizeof old) && file.Read(&old, sizeof old);
    if (read) shell::OldToNewFileHeader(record, old);
  }
  file.Close();
  if (!read) return std::nullopt;
  return static_cast<int32_t>(record.LineNumber);
}

// Cuts a long text into strings of at most Capacity characters: piece 2 starts at character 2 *
// Capacity, and a piece past the end is empty.
std::string PieceOf(const std::string& line, size_t piece) {
  const size_t start = piece * shell::ShortString::Capacity;
  return start < line.size() ? line.substr(start, shell::ShortString::Capacity) : std::string();
}

}  // namespace

void ProjectHeaderTable::EnsureRow(int32_t row) {
  // Row 0 counts too, so row 12 needs 13 rows. Growing may move the rows, so don't hold a
  // reference from Cell across a call that can add one.
  if (row >= RowCount()) Rows.resize(static_cast<size_t>(row) + 1);
}

// Adds missing rows on access, but the column is not checked and must be within the table.
std::string& ProjectHeaderTable::Cell(int32_t column, int32_t row) {
  EnsureRow(row);
  return Rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

const std::string& ProjectHeaderTable::Cell(int32_t column, int32_t row) const {
  static const std::string none;
  // Outside the table the result is an empty cell, which TakeCell treats as "keep the value".
  if (row < 0 || row >= RowCount() || column < 0 || column >= ProjectTableColumns) return none;
  return Rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

ProjectTableRow ProjectTableTitles(const ProjectHeaderTable& table, bool useDataType) {
  // Title 12 follows the DataType in the header globals at the time of the call, by the same rule
  // that picks the value of that column.
  ProjectTableRow t = {"filename",  "dir.",      "con.",      "x-start",   "x-end",   "y-start",
                       "y-end",     "trace-inc.", "numb.",    "time-inc.", "starttime", "shot pos.",
                       shell::FileHeader.DataType == 0 ? "S/R-distance" : "shot offs.",
                       "comment 1", "frequency", "channel"};
  if (!useDataType || !table.SameDataType) return t;
  // Replaces just the titles named; the other columns keep their general ones.
  const auto set = [&t](std::initializer_list<std::pair<int, const char*>> titles) {
    for (const auto& [column, title] : titles) t[static_cast<size_t>(column)] = title;
  };
  switch (table.CommonDataType) {
    case 1: set({{3, "rec-start"}, {4, "rec-end"}, {5, "rec-offs."}, {6, ""}}); break;
    case 2: set({{3, ""}, {4, ""}, {5, ""}, {6, ""}}); break;
    case 3: set({{3, "x-start"}, {4, ""}, {5, "y-start"}, {6, ""}}); break;
    case 4: set({{5, "z-start"}, {6, "z-end"}, {9, "y-increment"}, {10, "y-start"}}); break;
    case 5:
      set({{3, "rec-offs."}, {4, ""}, {5, "rec-start"}, {6, "rec-end"}, {11, "shot offs."}, {12, "shot pos."}});
      break;
    case 6: set({{3, "rec-offs."}, {4, ""}, {5, "rec-start"}, {6, "rec-end"}, {11, "shot pos."}, {12, ""}}); break;
    default: break;
  }
  return t;
}

void SetTableTitles(ProjectHeaderTable& table, bool useDataType) {
  ProjectTableRow blank;
  blank.fill(" ");
  const ProjectTableRow titles = ProjectTableTitles(table, useDataType);
  // Drops all earlier rows, so titles come before values. The single space in each cell is not
  // empty for TakeGeometryCell, so it does not zero a column, and TakeCell trims it away and keeps
  // the header's value.
  table.Rows.assign(10, blank);
  table.Rows[0] = titles;
}

void HeaderToTableRow(ProjectHeaderTable& table, int32_t row, const std::string& fileName) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  table.EnsureRow(row);
  ProjectTableRow& r = table.Rows[static_cast<size_t>(row)];
  const bool slices = table.TimeSlices();
  r[0] = fileName;
  r[1] = std::string(h.ProfileDirection.View());
  r[2] = std::string(h.ProfileConstant.View());
  r[3] = General(h.XStart);
  r[4] = General(h.XEnd);
  // Columns 5 and 6 carry Z instead of Y for time slices; TableRowToHeader makes the same choice
  // when it reads them back.
  r[5] = General(slices ? h.ZStart : h.YStart);
  r[6] = General(slices ? h.ZEnd : h.YEnd);
  r[7] = General(h.TraceIncrement);
  r[8] = std::to_string(h.LineNumber);
  r[9] = General(h.TimeIncrement);
  r[10] = General(h.StartTime);
  r[11] = General(h.ShotPosition);
  r[12] = General(h.DataType == 0 ? h.SRDistance : h.ShotOffset);
  r[13] = h.CommentText[1];
  r[14] = shell::FormatFixed(h.NominalFrequency, 15, 0);
  r[15] = shell::FormatFixed(h.ChannelNumber, 15, 0);
  // With mixed data types no column is blanked, as the layout of a single type does not apply.
  if (!table.SameDataType) return;
  const auto zero = [&r](std::initializer_list<int> columns) {
    for (int c : columns) r[static_cast<size_t>(c)] = "0";
  };
  switch (table.CommonDataType) {
    case 1: zero({6}); break;
    case 2: zero({3, 4, 5, 6}); break;
    case 5: zero({4}); break;
    case 6: zero({4, 12}); break;
    default: break;
  }
}

void TableRowToHeader(const ProjectHeaderTable& table, int32_t row) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Only the first character counts, in either case: "x" or "Xdir" gives X, while any other letter
  // or an empty cell leaves the header's direction.
  const auto letter = [&table, row](int32_t column, shell::ShortString& target) {
    const std::string& cell = table.Cell(column, row);
    if (cell.empty()) return;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(cell[0])));
    if (c == 'X' || c == 'Y') target = std::string(1, c);
  };
  letter(1, h.ProfileDirection);
  letter(2, h.ProfileConstant);
  // These types have fixed directions, so this comes after the letters and overrides them.
  if (h.DataType == 1) {
    h.ProfileDirection = "X";
    h.ProfileConstant = "Y";
  } else if (h.DataType == 5 || h.DataType == 6) {
    h.ProfileDirection = "Y";
    h.ProfileConstant = "X";
  }
  const bool same = table.SameDataType;
  const int32_t common = table.CommonDataType;
  // Profiles that are all of type 2 show zeros in columns 3..6; skipping those columns keeps the
  // coordinates read from the file.
  if (!(same && common == 2)) {
    TakeGeometryCell(table, 3, row, h.XStart);
    if (same && (common == 5 || common == 6)) {
      // HeaderToTableRow shows "0" in column 4 for these types, so the end is taken from the start
      // and not from the cell. Column 6 of type 1 is handled likewise below.
      h.XEnd = h.XStart;
    } else {
      TakeGeometryCell(table, 4, row, h.XEnd);
    }
    if (table.TimeSlices()) {
      TakeGeometryCell(table, 5, row, h.ZStart);
      TakeGeometryCell(table, 6, row, h.ZEnd);
    } else {
      TakeGeometryCell(table, 5, row, h.YStart);
      if (same && common == 1) {
        h.YEnd = h.YStart;
      } else {
        TakeGeometryCell(table, 6, row, h.YEnd);
      }
      if (common == 6) h.ZEnd = 0;
    }
  }
  TakeGeometryCell(table, 7, row, h.TraceIncrement);
  // Goes through a double so that the number is rounded rather than cut: 12.7 gives 13.
  double lineNumber = h.LineNumber;
  TakeGeometryCell(table, 8, row, lineNumber);
  h.LineNumber = static_cast<int32_t>(std::nearbyint(lineNumber));
  TakeCell(table.Cell(9, row), h.TimeIncrement);
  TakeCell(table.Cell(10, row), h.StartTime);
  TakeCell(table.Cell(11, row), h.ShotPosition);
  TakeCell(table.Cell(12, row), h.DataType != 0 ? h.ShotOffset : h.SRDistance);
  h.CommentText[1] = table.Cell(13, row);
  TakeCell(table.Cell(14, row), h.NominalFrequency);
  TakeCell(table.Cell(15, row), h.ChannelNumber);
  for (size_t i = 1; i <= shell::NumberOfCommentPieces; ++i) h.CommentLines[i].Clear();
  for (size_t piece = 0; piece < 6; ++piece) {
    h.CommentLines[1 + piece] = PieceOf(h.CommentText[1], piece);
    h.CommentLines[7 + piece] = PieceOf(h.CommentText[2], piece);
  }
}

// With a fixed increment the coordinates are completed from it and `fixEnd` is passed on;
// otherwise the increment follows from the coordinates and `fixEnd` has no effect.
void CoordinatesFromIncrement(bool fixTraceIncrement, bool fixEnd) {
  if (fixTraceIncrement) {
    shell::CompleteProfileCoordinates(fixEnd);
  } else {
    shell::TraceIncrementFromCoordinates();
  }
}

bool CheckHeaderValues() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  if (h.TraceIncrement <= 0) {
    platform::ShowError("traceincrement must not be <= 0");
    return false;
  }
  const std::string_view direction = h.ProfileDirection.View();
  const char letter = direction.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(direction[0])));
  // Equal start and end coordinates are refused as well as reversed ones. An empty direction
  // matches none of the letters and passes.
  const bool wrong = (h.NumberOfTraces > 1 && letter == 'X' && h.XStart >= h.XEnd) ||
                     (letter == 'Y' && h.YStart >= h.YEnd) || (letter == 'Z' && h.ZStart >= h.ZEnd);
  if (wrong) {
    platform::ShowError("endcoordinate in profile direction must not be smaller than startcoordinate");
    return false;
  }
  return true;
}

// Fills the rows from `firstRow` up to, but not including, `secondRow`. Rows 2 to 6 with the
// values 10 and 18 give 10, 12, 14 and 16 in rows 2..5. It also works upwards, because both row
// differences then turn negative.
void InterpolateColumn(ProjectHeaderTable& table, int32_t column, int32_t firstRow, double firstValue,
                       int32_t secondRow, double secondValue) {
  if (firstRow == secondRow) return;
  const int32_t step = secondRow > firstRow ? 1 : -1;
  for (int32_t r = firstRow; r != secondRow; r += step) {
    const double value =
        firstValue + (secondValue - firstValue) * static_cast<double>(r - firstRow) / (secondRow - firstRow);
    table.Cell(column, r) = shell::FormatGeneral(value, 12);
  }
}

// Text that is not a number counts as 0 here, unlike in TakeCell, which keeps the old value.
double CellNumber(const std::string& cell) { return shell::TextToFloat(Trimmed(cell)).value_or(0); }

int32_t StoreChosenFiles(const std::vector<std::string>& chosen) {
  io::ImportConversionState& c = io::ImportConversion;
  auto count = static_cast<int32_t>(chosen.size());
  // The list is cut before it is sorted, so the files dropped are the last ones chosen, not the
  // last in the alphabet.
  if (count > MaxProjectTableFiles) {
    count = MaxProjectTableFiles;
    platform::ShowError("max.number of datafiles of " + std::to_string(MaxProjectTableFiles) + " reached");
  }
  std::vector<std::string> names;
  names.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) names.push_back(chosen[static_cast<size_t>(i)]);
  // Sorts without regard to case; names that differ only in case stay in the order chosen.
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return shell::UpperCaseText(a) < shell::UpperCaseText(b);
  });
  c.ImportFileCount = count;
  // List entries start at 1 to match the table rows, while `names` starts at 0.
  for (int32_t i = 1; i <= count; ++i) {
    c.ImportFileList[static_cast<size_t>(i)] =
        platform::FileNameOfPath(names[static_cast<size_t>(i - 1)]).substr(0, MaxListedNameLength);
  }
  return count;
}

std::string ProjectAsciiFolder() { return shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII"); }

std::string ListedDataFile(int32_t index) {
  // Plain joining, which relies on MultiFileDir ending in '/'.
  return MultiFileChoice.MultiFileDir + io::ImportConversion.ImportFileList[static_cast<size_t>(index)];
}

std::string ListedHeaderFile(int32_t index) { return shell::HeaderFileNameFor(ListedDataFile(index)); }

// Leaves the profile's header in the shared globals, replacing whatever was there. The file to
// read is passed through the name fields, so they must be set before the call.
void ReadListedHeader(int32_t index, int32_t mode) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = ListedHeaderFile(index);
  h.HeaderFileName4 = h.HeaderFileName;
  shell::ReadFileHeader(1, mode, 0);
}

void ReadListedHeaderWithLineNumber(int32_t index) {
  ReadListedHeader(index, shell::HeaderModeKeepDisplay);
  if (shell::FileHeader.HeaderReadError) return;
  // If the stored number can't be read, the one in memory stays.
  if (const std::optional<int32_t> line = StoredLineNumber(shell::FileHeader.HeaderFileName)) {
    shell::FileHeader.LineNumber = *line;
  }
}

FirstFileUnits LoadHeadersIntoTable(ProjectHeaderTable& table) {
  const io::ImportConversionState& c = io::ImportConversion;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  table.SameDataType = true;
  for (int32_t i = 1; i <= c.ImportFileCount; ++i) {
    ReadListedHeader(i, shell::HeaderModeKeepDisplay);
    // Each file is compared with the one before it, and SameDataType never returns to true, so
    // types 1, 2, 1 count as different. CommonDataType ends as the last file's type and describes
    // all files only while SameDataType holds.
    if (i > 1 && h.DataType != table.CommonDataType) table.SameDataType = false;
    table.CommonDataType = h.DataType;
  }
  if (!table.SameDataType) platform::ShowWarning("you have choosen profile with different data types");
  SetTableTitles(table, true);
  FirstFileUnits units;
  // The headers are read a second time because titles and zeroed columns depend on types known
  // only after the first pass. Afterwards the globals hold the last file's header.
  for (int32_t i = 1; i <= c.ImportFileCount; ++i) {
    ReadListedHeaderWithLineNumber(i);
    HeaderToTableRow(table, i, c.ImportFileList[static_cast<size_t>(i)]);
    if (i == 1) {
      units = {std::string(h.DistanceDimension.View()), std::string(h.TimeDimension.View()),
               std::string(h.ValueDimension.View()), std::string(h.UtmZone.View()), h.DataType};
    }
  }
  return units;
}

// Recomputes the table the way the save run does, but without checks and without writing a file.
void UpdateTableRows(ProjectHeaderTable& table, bool updatePlotSettings, bool fixTraceIncrement, bool fixEnd) {
  const io::ImportConversionState& c = io::ImportConversion;
  for (int32_t i = 1; i <= c.ImportFileCount; ++i) {
    ReadListedHeader(i, updatePlotSettings ? shell::HeaderModeKeepDisplay : shell::HeaderModeAll);
    // Must follow the read, since cells without a number fall back on the values just loaded.
    TableRowToHeader(table, i);
    CoordinatesFromIncrement(fixTraceIncrement, fixEnd);
    HeaderToTableRow(table, i, c.ImportFileList[static_cast<size_t>(i)]);
  }
}

}  // namespace headers
