/*
 * Joins text items into console lines and blank-pads paths to a fixed length.
 */
#include "engines/gridpulse/Console.h"

#include "engines/gridpulse/FileList.h"

namespace gridpulse {

void PrintLine(FDRunState& state, std::initializer_list<std::string> items) {
  std::string line;
  for (const std::string& item : items) {
    // An empty item adds nothing, not even a separating blank.
    if (!line.empty() && !item.empty() && line.back() != ' ' && item.front() != ' ') line += ' ';
    line += item;
  }
  *state.Console << line << '\n';
}

std::string PaddedPath(const std::string& path) {
  // Longer paths are returned whole.
  return path.size() >= PathLength ? path : path + std::string(PathLength - path.size(), ' ');
}

}  // namespace gridpulse
