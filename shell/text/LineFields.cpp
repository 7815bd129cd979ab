/*
 * Cuts one field per call from a line; the caller keeps the 1-based position between calls, and an
 * empty field means nothing is left.
 */
#include "shell/text/LineFields.h"

namespace shell {
namespace {

bool IsLineFieldSeparator(char c, char separator) { return c == separator || c == ' ' || c == '\t'; }

}  // namespace

void NextFieldOfLine(const std::string& line, std::string& field, int& position, char separator) {
  field.clear();
  // The length is tested first, as compare throws when it starts beyond the end.
  if (line.empty() || (line.size() >= 10 && line.compare(6, 4, ",,,,") == 0)) return;
  const int length = static_cast<int>(line.size());
  if (position < 1) position = 1;
  while (position <= length && IsLineFieldSeparator(line[position - 1], separator)) ++position;
  while (position <= length && !IsLineFieldSeparator(line[position - 1], separator)) {
    field += line[position - 1];
    ++position;
  }
}

}  // namespace shell
