/*
 * Writes the project table as TAB-separated text and reads such text back into rows and the shared
 * file list. Loading makes two passes over the accepted lines: the first reads headers to settle
 * the common data type, which the titles need, and the second fills the rows and numbers the files
 * that open without gaps. ImportFileCount, ImportFileList and MultiFileDir are shared with the
 * header readers, so they must be set before a listed header is read.
 */
#include "io/headertables/ProjectTableFile.h"

#include <cstddef>

#include "headers/GeometryFiles.h"
#include "headers/IoState.h"
#include "io/headertables/HeadersState.h"
#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"
#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextRoutines.h"

namespace headers {
namespace {

constexpr size_t MaxDroppedExtension = 4;

// The I/O result of opening `path` for reading (0 when it can be opened).
int OpenResult(const std::string& path) {
  // The file is opened only as a probe and closed at once; the callers use the number as a yes/no
  // test and in the message.
  platform::RecordFile file;
  if (file.Open(path, platform::OpenMode::ReadOnly, 1)) {
    file.Close();
    return platform::IoOk;
  }
  const int result = file.IoResult();
  // A failed open must not look like success, so a result of IoOk is turned into "not found" here.
  return result == platform::IoOk ? platform::IoFileNotFound : result;
}

// The dot counts towards the four characters: "LINE.TXT" becomes "LINE", while "LINE.DATA" keeps
// its five. A name that starts with its only dot is kept whole, since cutting there would leave
// nothing.
std::string WithoutShortExtension(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0 || name.size() - dot > MaxDroppedExtension) return name;
  return name.substr(0, dot);
}

// The lines of the table; a name that leaves the folder is shown and its line dropped.
std::vector<std::string> TableLines(const std::string& content) {
  std::vector<std::string> lines;
  for (std::string& line : shell::SplitTextLines(content)) {
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    // The name is copied out before the line is moved into the result, and it is checked here,
    // before a caller joins it to the data folder.
    const std::string name = TableLineTokens(line)[0];
    if (!io::FileNameStaysInFolder(name)) {
      io::ShowNameOutsideFolder(name);
      continue;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// Tests before counting, so the count, which is also the index of the next list entry, stops at
// 5000.
bool TakeLineCount(int32_t& count) {
  if (count >= MaxProjectTableFiles) {
    platform::ShowError("max.number of datafiles of " + std::to_string(MaxProjectTableFiles) + " reached");
    return false;
  }
  ++count;
  return true;
}

}  // namespace

ProjectTableRow TableLineTokens(const std::string& line) {
  ProjectTableRow tokens;
  size_t position = 0;
  for (int32_t column = 0; column < ProjectTableColumns; ++column) {
    // A comment or frequency cell may hold blanks of its own, so only a TAB ends it.
    const bool blankSeparates = column != 13 && column != 14;
    const auto separator = [blankSeparates](char c) { return c == '\t' || (blankSeparates && c == ' '); };
    while (position < line.size() && separator(line[position])) ++position;
    const size_t start = position;
    while (position < line.size() && !separator(line[position])) ++position;
    std::string token = line.substr(start, position - start);
    if (blankSeparates && !token.empty() && token.back() == '.') token += '0';
    tokens[static_cast<size_t>(column)] = std::move(token);
  }
  return tokens;
}

std::string TableFileText(const ProjectHeaderTable& table) {
  std::string text;
  // Row 0 holds the titles and is left out, so a loaded line is always a profile.
  for (int32_t row = 1; row <= io::ImportConversion.ImportFileCount; ++row) {
    for (int32_t column = 0; column < ProjectTableColumns; ++column) {
      if (column > 0) text += '\t';
      text += table.Cell(column, row);
    }
    text += "\r\n";
  }
  return text;
}

bool SaveTableFile(const ProjectHeaderTable& table) {
  std::string name;
  if (!platform::AskText("ASCII-geometry table", "enter name of ASCII geometry table without extension", name) ||
      name.empty()) {
    return false;
  }
  const std::string path = platform::JoinPath(ProjectAsciiFolder(), WithoutShortExtension(name) + ".TAB");
  if (platform::ResolvePathIgnoringCase(path) && !platform::AskYesNo("file already exists - overwrite")) return false;
  // An existing file that differs only in case, such as "line.tab" for "LINE.TAB", is replaced
  // under its own name instead of gaining a twin.
  const std::string target = platform::ResolvePathIgnoringCase(path).value_or(path);
  if (platform::WriteFileAtomically(target, TableFileText(table)) != platform::IoOk) {
    platform::ShowError("error during opening file " + target);
    return false;
  }
  return true;
}

bool LoadTableFile(ProjectHeaderTable& table, const std::string& path, bool rawData) {
  io::ImportConversionState& c = io::ImportConversion;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  std::string content;
  if (platform::ReadWholeFile(path, content) != platform::IoOk) {
    platform::ShowError("error during opening file " + path);
    return false;
  }
  // Shared state changes only from here on, so a table file that cannot be read leaves the current
  // list and rows as they were.
  c.ImportFileCount = 0;
  MultiFileChoice.MultiFileDir = shell::ProjectSubfolder(shell::Globals.ProjectDir, rawData ? "ROHDATA" : "PROCDATA") + "/";
  table.SameDataType = true;
  const std::vector<std::string> lines = TableLines(content);
  // First pass: the data types of the files that can be opened.
  bool firstFound = true;
  for (const std::string& line : lines) {
    if (!TakeLineCount(c.ImportFileCount)) break;
    const std::string name = TableLineTokens(line)[0].substr(0, MaxListedNameLength);
    // ReadListedHeader finds the file through this list entry, so the name has to be stored first.
    c.ImportFileList[static_cast<size_t>(c.ImportFileCount)] = name;
    if (OpenResult(MultiFileChoice.MultiFileDir + name) != platform::IoOk) continue;
    ReadListedHeader(c.ImportFileCount, shell::HeaderModeKeepDisplay);
    // Each type is compared with that of the previous file read, and the flag is never set back:
    // types 0, 4, 4 end with SameDataType false and CommonDataType 4.
    if (!firstFound && h.DataType != table.CommonDataType) table.SameDataType = false;
    table.CommonDataType = h.DataType;
    firstFound = false;
  }
  // Has to stand between the passes: the titles depend on the types just found, and the call also
  // blanks the rows that the second pass fills.
  SetTableTitles(table, true);
  // Second pass: the rows of the files found.
  c.ImportFileCount = 0;
  bool missing = false;
  for (const std::string& line : lines) {
    if (!TakeLineCount(c.ImportFileCount)) break;
    const ProjectTableRow tokens = TableLineTokens(line);
    const std::string name = tokens[0].substr(0, MaxListedNameLength);
    const std::string dataFile = MultiFileChoice.MultiFileDir + name;
    const int result = OpenResult(dataFile);
    if (result != platform::IoOk) {
      platform::ShowInformation("error " + std::to_string(result) + " for load file " + dataFile);
      // Gives the number back, so the next file found takes it: if the second of three files is
      // missing, the third becomes row 2.
      --c.ImportFileCount;
      missing = true;
      continue;
    }
    table.EnsureRow(c.ImportFileCount);
    table.Rows[static_cast<size_t>(c.ImportFileCount)] = tokens;
    c.ImportFileList[static_cast<size_t>(c.ImportFileCount)] = name;
  }
  // Rows below the last file are blank again.
  ProjectTableRow blank;
  blank.fill(" ");
  for (int32_t row = c.ImportFileCount + 1; row < table.RowCount(); ++row) table.Rows[static_cast<size_t>(row)] = blank;
  if (missing) platform::ShowInformation("some files not found - they are not taken within the table");
  if (!table.SameDataType) platform::ShowWarning("you have choosen profile with different data types");
  return true;
}

}  // namespace headers
