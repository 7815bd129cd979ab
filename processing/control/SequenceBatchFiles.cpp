/*
 * Converts between text files on disk and the name lists of a run. Both readers load the whole
 * file through ReadTextFileLines and touch the caller's data only once the read has succeeded, so
 * a failure leaves the earlier list or batch as it was. Listed names pass through ChosenFileName,
 * which keeps them comparable between the two formats.
 */
#include "processing/control/SequenceBatchFiles.h"

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace processing {

namespace {

// A listed name as a run takes it: without blanks, tabs and NUL characters, at most 80 long.
std::string ChosenFileName(std::string line) {
  shell::RemoveBlanksAndTabs(line);
  if (line.size() > MaxChosenFileNameLength) line.resize(MaxChosenFileNameLength);
  return line;
}

}  // namespace

bool ReadTextFileLines(const std::string& fileName, std::vector<std::string>& lines) {
  std::string content;
  if (platform::ReadWholeFile(fileName, content) != 0) return false;
  lines = shell::SplitTextLines(content);
  return true;
}

bool ReadChosenFileList(const std::string& listFile, std::vector<std::string>& names) {
  std::vector<std::string> lines;
  if (!ReadTextFileLines(listFile, lines)) {
    platform::ShowError("error during assigning file " + listFile);
    return false;
  }
  names.clear();
  for (std::string& line : lines) {
    std::string name = ChosenFileName(std::move(line));
    if (name.empty()) continue;
    // The limit is tested only when another non-empty name turns up, so exactly 5000 names
    // followed by blank lines give no warning.
    if (static_cast<int32_t>(names.size()) == MaxChosenFiles) {
      platform::ShowWarning("max. number " + std::to_string(MaxChosenFiles) + " of files reached");
      break;
    }
    names.push_back(std::move(name));
  }
  return true;
}

bool ReadSequenceBatchFile(const std::string& fileName, SequenceBatchFile& batch) {
  std::vector<std::string> lines;
  int32_t label = -1;
  // The length test must come before lines[2] is touched. The digit test refuses a label line
  // without any digit, whatever TextToInteger makes of it.
  if (!ReadTextFileLines(fileName, lines) || lines.size() < 3 || !shell::TextToInteger(lines[2], label) ||
      lines[2].find_first_of("0123456789") == std::string::npos || label < 0 || label > 99) {
    platform::ShowError("error during reading file " + fileName);
    return false;
  }
  batch.Folder = lines[0];
  batch.FlowFile = lines[1];
  batch.Label = label;
  batch.Files.clear();
  // Empty names stay in the list here, unlike in ReadChosenFileList, and lines beyond the limit
  // are dropped without a warning.
  for (std::size_t i = 3; i < lines.size() && static_cast<int32_t>(batch.Files.size()) < MaxChosenFiles; ++i) {
    batch.Files.push_back(ChosenFileName(std::move(lines[i])));
  }
  return true;
}

bool WriteSequenceBatchFile(const std::string& fileName, const SequenceBatchFile& batch) {
  std::string content = batch.Folder + "\r\n" + batch.FlowFile + "\r\n" + std::to_string(batch.Label) + "\r\n";
  for (const std::string& name : batch.Files) content += name + "\r\n";
  if (platform::WriteFileAtomically(fileName, content) == 0) return true;
  platform::ShowError("error during writing file " + fileName);
  return false;
}

void KeepEverySecondFile(std::vector<std::string>& names) {
  // Rounds up so that the last name of an odd list survives: 5 names keep indexes 0, 2 and 4, 4
  // names keep 0 and 2. Copying forward in place works because the source index 2 * j is never
  // below j.
  const std::size_t kept = (names.size() + 1) / 2;
  for (std::size_t j = 0; j < kept; ++j) names[j] = names[2 * j];
  names.resize(kept);
}

}  // namespace processing
