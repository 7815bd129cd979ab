#pragma once
// Tests of files before use, deleting a data file with its header, stepping through the data
// files of a folder, and the tolerant line readers for text files.
//
// Record files need no routines here: platform::RecordFile already seeks, tells its position
// and its size in records with 64-bit counts (Seek, Position, Size).
#include <cstdint>
#include <string>

namespace platform {
class BinaryFile;
}

namespace shell {

// True when the file can be opened read-only (a folder cannot). Leaves nothing open.
bool FileCanBeOpened(const std::string& fileName);

// With `check` set (the "check disk space" setting), tests that the file system holding the
// file's folder has at least `neededBytes` free; if not, or when the free space cannot be
// found, shows "not enough space on disk for file " + fileName and returns false. True
// otherwise, and always when `check` is clear.
bool CheckDiskSpaceForFile(const std::string& fileName, int64_t neededBytes, bool check);

// Deletes a data file and its header file: "x.DAT" -> "x.PAR" (second-to-last character 'a' or
// 'A'), otherwise the last character replaced by 'R' ("x.01T" -> "x.01R"). The header is found
// ignoring case. Files that do not exist or cannot be deleted are passed over silently.
void DeleteDataFileWithHeader(const std::string& dataFileName);

// Replaces `path` by the next (`next` set) or previous data file of its folder in name order
// (ignoring case). `kind` is the file-kind text of the window: "procf" and "int." list with
// FileFilters.ProcessingFileFilter, "secondprocf" with FileFilters.IndividualFileFilter,
// "*.pck" with "*.pck", anything else - and every raw *.DAT path - with "*.??T"; only names
// ending in 'T' or 't' take part. The path keeps the folder text and gets the name as it is on
// disk. Unchanged when the file is not in the list or has no neighbour in that direction.
void GetNeighbourDataFile(std::string& path, const std::string& kind, bool next);

// Reads the next line of a text file up to (not including) its end: stops before a carriage
// return or Ctrl-Z (26), after a line feed (setting lineFeedMet), at the end of the file, on an
// I/O error, or after 10000 characters. Characters 0, 254, 255 and line ends are not stored.
// When lineFeedMet is false the caller calls SkipTextLine to reach the start of the next line.
void ReadTextLine(platform::BinaryFile& file, std::string& line, bool& lineFeedMet);
// True at the end of a text file: past its last byte, before the end-of-file mark Ctrl-Z, or
// when an I/O error is pending.
bool TextFileAtEnd(platform::BinaryFile& file);
// Reads up to and including the next carriage return or line feed (at most 10000 characters)
// and a line feed that directly follows a carriage return.
void SkipTextLine(platform::BinaryFile& file);

}  // namespace shell
