/*
 * Reads columns of numbers from a text file into points. ReadTwoColumnPoints loads the whole file,
 * cuts it into lines and lets ReadLineColumns parse each; a line that fails is dropped without
 * ending the reading. GetAdd2ColumDataRange runs the same reader on the file named in the shared
 * TwoColumnData state and adds the error message, which the reader leaves to its callers.
 */
#include "analysis/TwoColumnData.h"

#include <algorithm>
#include <string_view>

#include "analysis/AnalysisState.h"
#include "pickfiles/PickTextScan.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"

namespace analysis {
namespace {

// The numbers of columns 1..count of `line`; false when the line has fewer or one of them is no
// number.
bool ReadLineColumns(std::string_view line, int32_t count, std::vector<double>& values) {
  values.clear();
  size_t position = 0;
  while (static_cast<int32_t>(values.size()) < count) {
    position = line.find_first_not_of(" \t\r", position);
    if (position == std::string_view::npos) return false;
    // The last token has no separator behind it, and min turns the npos into the line's length.
    // Text behind the needed columns is not looked at, so "1 2 abc" passes for two columns.
    const size_t end = std::min(line.find_first_of(" \t\r", position), line.size());
    double value = 0;
    if (!picks::ParseRealToken(line.substr(position, end - position), value)) return false;
    values.push_back(value);
    position = end;
  }
  return true;
}

}  // namespace

TwoColumnChoice ChooseTwoColumns(bool multiColumn, int32_t first, int32_t second) {
  if (!multiColumn) return {};
  first = std::max(first, 1);
  // (3, 3) gives columns 3 and 4, and (0, 0) gives 1 and 2.
  return {first, second > first ? second : first + 1};
}

bool ReadTwoColumnPoints(const std::string& name, const TwoColumnChoice& columns, std::vector<TwoColumnPoint>& points) {
  points.clear();
  std::string content;
  if (name.empty() || platform::ReadWholeFile(name, content) != 0) return false;
  const std::string_view text = content;
  const int32_t needed = std::max({columns.PositionColumn, columns.ValueColumn, 1});
  std::vector<double> values;
  size_t start = 0;
  // Skipped lines count toward the limit as well.
  for (int32_t line = 1; line <= MaxTwoColumnLines && start < text.size(); ++line) {
    const size_t end = std::min(text.find('\n', start), text.size());
    if (ReadLineColumns(text.substr(start, end - start), needed, values)) {
      points.push_back({values[static_cast<size_t>(columns.PositionColumn - 1)],
                        values[static_cast<size_t>(columns.ValueColumn - 1)]});
    }
    start = end + 1;
  }
  return true;
}

void GetAdd2ColumDataRange(float& minimum, float& maximum, bool& error, bool multiColumn, int32_t valueColumn) {
  error = false;
  const int32_t column = multiColumn ? std::max(valueColumn, 2) : 2;
  std::vector<TwoColumnPoint> points;
  const std::string& name = TwoColumnData.FileName;
  // The value column serves as position too, so a line needs numbers only up to that column.
  if (!ReadTwoColumnPoints(name, {column, column}, points)) {
    platform::ShowError("error during assignment of file " + name);
    error = true;
    return;
  }
  for (size_t i = 0; i < points.size(); ++i) {
    const auto value = static_cast<float>(points[i].Value);
    // The first point replaces whatever the caller passed in.
    minimum = i == 0 ? value : std::min(minimum, value);
    maximum = i == 0 ? value : std::max(maximum, value);
  }
}

}  // namespace analysis
