#pragma once
// The file lists of sequence runs: list files naming one data file per line, the .SEQ batch
// files (text, CR LF: the folder of the data files, the flow file, the processing label, then
// one data file name per line) and the choice of every second file.
#include <cstdint>
#include <string>
#include <vector>

namespace processing {

// Most files of one run.
inline constexpr int32_t MaxChosenFiles = 5000;
// Longest data file name kept.
inline constexpr std::size_t MaxChosenFileNameLength = 80;

// The lines of a text file without their line ends (LF or CR LF); a last line end closes the
// last line. False when the file cannot be read.
bool ReadTextFileLines(const std::string& fileName, std::vector<std::string>& lines);

// The names of a list file: blanks, tabs and NUL characters removed, empty lines skipped, each
// cut to 80 characters; at most 5000 (a warning when more follow). False with the message
// "error during assigning file " + name when the file cannot be read.
bool ReadChosenFileList(const std::string& listFile, std::vector<std::string>& names);

struct SequenceBatchFile {
  std::string Folder;    // without a trailing separator
  std::string FlowFile;  // the .pfl file
  int32_t Label = 0;
  std::vector<std::string> Files;  // names without folder
};

// Reads a batch file: lines 1-3, then each further line (at most 5000, empty ones too) with
// blanks, tabs and NUL characters removed and cut to 80 characters. False, with the message
// "error during reading file " + name, when it cannot be read or its label is no number 0..99.
bool ReadSequenceBatchFile(const std::string& fileName, SequenceBatchFile& batch);

// Writes the batch file in place of an earlier one; false with a message when that fails.
bool WriteSequenceBatchFile(const std::string& fileName, const SequenceBatchFile& batch);

// Keeps the names 1, 3, 5, ... (counted from 1).
void KeepEverySecondFile(std::vector<std::string>& names);

}  // namespace processing
