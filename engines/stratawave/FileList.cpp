/*
 * Turns the three lines of the list file into usable paths, each cleaned and anchored by ReadPath.
 * The lines carry no labels: their order alone decides which path is which.
 */
#include "engines/stratawave/FileList.h"

#include <algorithm>

#include "engines/stratawave/CardReader.h"
#include "engines/stratawave/InputError.h"

namespace stratawave {

namespace {

constexpr int kPathColumns = 80;

std::string ReadPath(CardReader& list, const std::string& folder) {
  list.Next();
  // A longer path would be cut to another file's name: refuse it.
  if (list.LastColumn() > kPathColumns) {
    throw InputError(list.Path() + ": line " + std::to_string(list.LineNumber()) + ", columns 81-" +
                     std::to_string(list.LastColumn()) + ": the path is longer than 80 characters");
  }
  std::string path = list.Text(1, kPathColumns);
  // For a line of blanks find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole text
  // is erased and the empty check below catches it.
  path.erase(path.find_last_not_of(' ') + 1);
  // Separators are converted before the test for a leading slash, so `\runs\a.dat` counts as
  // absolute too.
  std::replace(path.begin(), path.end(), '\\', '/');
  if (path.empty()) {
    throw InputError(list.Path() + ": line " + std::to_string(list.LineNumber()) + ", columns 1-80: no path");
  }
  if (path[0] != '/') path = folder + "/" + path;
  return path;
}

}  // namespace

FileList ReadFileList(const std::string& folder) {
  CardReader list(folder + "/REFLECT.DAT");
  FileList files;
  // These three calls each consume a line and must stay in this order.
  files.deck = ReadPath(list, folder);
  files.psv = ReadPath(list, folder);
  files.sh = ReadPath(list, folder);
  return files;
}

}  // namespace stratawave
