/*
 * Reads text line by line from a binary file opened read-only, with SkipLines built on ReadLine
 * and AtEnd so that it stops at the end of the file.
 */
#include "headers/imports/ImportTextFile.h"

#include <optional>

#include "platform/FileSystem.h"
#include "shell/project/FileRoutines.h"

namespace headerimport {

bool ImportTextFile::Open(const std::string& path) {
  std::string name = path;
  if (!platform::FileExists(name)) {
    if (const std::optional<std::string> found = platform::ResolvePathIgnoringCase(path)) name = *found;
  }
  if (!file_.Open(name, platform::OpenMode::ReadOnly)) {
    // Clears the result of the failed open, so that it is not taken for a read error later.
    file_.ClearIoResult();
    return false;
  }
  return true;
}

void ImportTextFile::Close() {
  file_.Close();
  file_.ClearIoResult();
}

bool ImportTextFile::AtEnd() { return !file_.IsOpen() || shell::TextFileAtEnd(file_); }

std::string ImportTextFile::ReadLine() {
  std::string line;
  bool lineFeedMet = false;
  shell::ReadTextLine(file_, line, lineFeedMet);
  // Skips only when the read has not already met the line end; an unconditional skip would lose
  // the next line.
  if (!lineFeedMet) shell::SkipTextLine(file_);
  return line;
}

void ImportTextFile::SkipLines(int count) {
  for (int i = 0; i < count && !AtEnd(); ++i) ReadLine();
}

}  // namespace headerimport
