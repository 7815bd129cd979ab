/*
 * Loads the channel offsets of the current project into the shared offset tables. The text is
 * split into lines, each line into fields, and a field must convert completely to count as a
 * number. Parsing is kept apart from storing: the first reader returns entries with any index, and
 * the second checks the index before it writes.
 */
#include "headers/imports/CorrectOffsetFile.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "shell/project/OffsetFile.h"
#include "shell/project/ProjectState.h"
#include "shell/text/TextRoutines.h"

namespace headerimport {
namespace {

bool IsFieldSeparator(char c) { return c == ' ' || c == '\t'; }

// The next blank- or tab-separated field of `line` from `position` on; empty at the end.
std::string_view NextField(std::string_view line, size_t& position) {
  while (position < line.size() && IsFieldSeparator(line[position])) ++position;
  const size_t start = position;
  while (position < line.size() && !IsFieldSeparator(line[position])) ++position;
  return line.substr(start, position - start);
}

// A whole field as a number (decimal point '.', exponent allowed, a leading '+' accepted).
template <typename T>
std::optional<T> FieldNumber(std::string_view field) {
  // std::from_chars does not accept a leading '+'. A lone "+" is kept and then fails to convert.
  if (field.size() > 1 && field.front() == '+') field.remove_prefix(1);
  T value{};
  const char* end = field.data() + field.size();
  const auto result = std::from_chars(field.data(), end, value);
  // The end check rejects partly numeric fields, such as "12a", or "3.0" where an integer is
  // expected.
  if (field.empty() || result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

bool ReadCorrectOffsetLines(const std::string& path, std::vector<CorrectOffsetLine>& lines) {
  lines.clear();
  std::string content;
  if (platform::ReadWholeFile(path, content) != platform::IoOk) return false;
  for (const std::string& text : shell::SplitTextLines(content)) {
    size_t position = 0;
    const std::string_view first = NextField(text, position);
    if (first.empty()) continue;
    const auto index = FieldNumber<int32_t>(first);
    const auto along = FieldNumber<double>(NextField(text, position));
    const auto across = FieldNumber<double>(NextField(text, position));
    // An unreadable line ends the list, but the entries before it are kept and the result is still
    // true.
    if (!index || !along || !across) break;
    lines.push_back(CorrectOffsetLine{*index, *along, *across});
  }
  return true;
}

bool ReadCorrectOffsetTables() {
  std::vector<CorrectOffsetLine> lines;
  if (!ReadCorrectOffsetLines(shell::CorrectOffsetFileName(), lines)) return false;
  for (const CorrectOffsetLine& line : lines) {
    // Protects the fixed-size tables from an index in the file that lies outside them. For a
    // repeated index the last entry wins.
    if (line.Index < 0 || line.Index > shell::MaxOffsetChannels) continue;
    const auto i = static_cast<size_t>(line.Index);
    shell::CorrectOffsets.CorrectOffsetValues1[i] = static_cast<float>(line.Inline);
    shell::CorrectOffsets.CorrectOffsetValues2[i] = static_cast<float>(line.Transverse);
  }
  return true;
}

}  // namespace headerimport
