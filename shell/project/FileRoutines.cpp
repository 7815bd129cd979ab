#include "shell/project/FileRoutines.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/BinaryFile.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/state/ShellState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/text/TextRoutines.h"

namespace shell {
namespace {

constexpr unsigned char kLineReaderCr = 13;
constexpr unsigned char kLineReaderLf = 10;
constexpr unsigned char kLineReaderEndMark = 26;  // Ctrl-Z
constexpr int kLineReaderMaxTextChars = 10000;

// Reads one byte; false at the end of the file or when an I/O error is pending.
bool ReadLineReaderByte(platform::BinaryFile& file, unsigned char& c) { return file.ReadSome(&c, 1) == 1; }

// Moves back over the byte just read, so that it is read again next time.
void UnreadLineReaderByte(platform::BinaryFile& file) { file.Seek(file.Position() - 1); }

// The mask that lists the neighbours of `path` for a window's file-kind text.
std::string NeighbourFileMask(const std::string& path, const std::string& kind) {
  const size_t length = path.size();
  if (length >= 2 && (path[length - 2] == 'a' || path[length - 2] == 'A')) return "*.??T";
  std::string mask;
  if (kind == "secondprocf") {
    mask = FileFilters.IndividualFileFilter;
  } else if (kind == "procf" || kind == "int.") {
    mask = FileFilters.ProcessingFileFilter;
  } else if (kind == "*.pck") {
    mask = "*.pck";
  } else {
    mask = "*.??T";
  }
  return mask.empty() ? "*.??T" : mask;
}

}  // namespace

bool FileCanBeOpened(const std::string& fileName) {
  platform::BinaryFile file;
  const bool opened = file.Open(fileName, platform::OpenMode::ReadOnly);
  file.Close();
  return opened;
}

bool CheckDiskSpaceForFile(const std::string& fileName, int64_t neededBytes, bool check) {
  if (!check) return true;
  const int64_t freeBytes = platform::FreeSpace(fileName);
  if (freeBytes >= 0 && freeBytes >= neededBytes) return true;
  platform::ShowError("not enough space on disk for file " + fileName);
  return false;
}

void DeleteDataFileWithHeader(const std::string& dataFileName) {
  const std::string dataName = platform::FileNameOfPath(dataFileName);
  if (dataName.empty()) return;
  platform::DeleteFile(dataFileName);
  const std::string folder = platform::FolderOfPath(dataFileName);
  const std::optional<std::string> header = platform::FindEntryInFolder(folder, HeaderFileNameFor(dataName));
  if (header) platform::DeleteFile(platform::JoinPath(folder, *header));
}

void GetNeighbourDataFile(std::string& path, const std::string& kind, bool next) {
  const std::string folder = ExtractDirectory(path, true);
  const std::string name = path.substr(folder.size());
  const std::string mask = NeighbourFileMask(path, kind);
  std::string filterText = UpperCaseText(mask);
  std::erase_if(filterText, [](char c) { return c == '*' || c == '?'; });

  std::vector<std::string> names;
  for (const std::string& entry : platform::FindEntries(folder, mask)) {
    if (entry.back() != 'T' && entry.back() != 't') continue;
    int end = 0;
    if (FileFilters.DoubleCheckFileFilter == 1 && !FindText(UpperCaseText(entry), filterText, end)) continue;
    names.push_back(entry);
  }
  // The entry of the shown file: with its exact name, else the first equal ignoring case.
  auto current = std::find(names.begin(), names.end(), name);
  if (current == names.end()) {
    current = std::find_if(names.begin(), names.end(),
                           [&](const std::string& entry) { return platform::EqualsIgnoreCase(entry, name); });
  }
  if (current == names.end()) return;
  if (next && current + 1 != names.end()) path = folder + *(current + 1);
  if (!next && current != names.begin()) path = folder + *(current - 1);
}

void ReadTextLine(platform::BinaryFile& file, std::string& line, bool& lineFeedMet) {
  line.clear();
  lineFeedMet = false;
  unsigned char c = 0;
  for (int count = 0; count < kLineReaderMaxTextChars && ReadLineReaderByte(file, c); ++count) {
    if (c == kLineReaderCr || c == kLineReaderEndMark) {
      UnreadLineReaderByte(file);  // end of line: left for SkipTextLine
      return;
    }
    if (c == kLineReaderLf) {
      lineFeedMet = true;
      return;
    }
    if (c != 0 && c != 254 && c != 255) line += static_cast<char>(c);
  }
}

bool TextFileAtEnd(platform::BinaryFile& file) {
  unsigned char c = 0;
  if (!ReadLineReaderByte(file, c)) return true;
  UnreadLineReaderByte(file);
  return c == kLineReaderEndMark;
}

void SkipTextLine(platform::BinaryFile& file) {
  unsigned char c = 0;
  for (int count = 0; count < kLineReaderMaxTextChars && ReadLineReaderByte(file, c); ++count) {
    if (c == kLineReaderLf) return;
    if (c == kLineReaderCr) break;
  }
  // Take the line feed of a CR LF pair (only a line feed, so that a line ending in a carriage
  // return alone keeps the first character of the next line).
  if (ReadLineReaderByte(file, c) && c != kLineReaderLf) UnreadLineReaderByte(file);
}

}  // namespace shell
