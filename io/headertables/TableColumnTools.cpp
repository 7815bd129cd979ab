/*
 * Edits single columns of the trace-header table and maps its shot and receiver points by a
 * projective transformation. A column file is first turned into a vector with one value per trace,
 * which can then be set as a column; the point pairs are likewise read separately from being
 * applied. Rows count from 1 in the table, while the value vectors start at index 0, so the code
 * shifts by one between them.
 */
#include "io/headertables/TableColumnTools.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "headers/TextLineInput.h"
#include "shell/numeric/ProjectiveTransform.h"
#include "shell/scans/RefinedCopies.h"
#include "shell/text/TextRoutines.h"

namespace headers {

bool ReadColumnFile(const std::string& path, int32_t traceCount, std::vector<double>& values) {
  io::TextLineInput input;
  if (!input.Open(path)) return false;
  const auto n = static_cast<size_t>(std::max(traceCount, 0));
  // Entry 0 stays unused so that trace numbers index directly; a trace without a line in the file
  // keeps marker 0.
  std::vector<int32_t> traces(n + 1, 0);
  std::vector<double> given(n + 1, 0.0);
  std::string line;
  while (input.ReadLine(line)) {
    const std::vector<double> numbers = io::LeadingNumbers(line, 2);
    // A line starting with 2.5 is skipped, not rounded to a trace. The range is then tested on the
    // double, before the cast to int32_t could overflow.
    if (numbers.size() < 2 || numbers[0] != std::trunc(numbers[0])) continue;
    if (numbers[0] < 1 || numbers[0] > traceCount) continue;
    const auto trace = static_cast<int32_t>(numbers[0]);
    // When a trace is named twice, the later line wins.
    traces[static_cast<size_t>(trace)] = trace;
    given[static_cast<size_t>(trace)] = numbers[1];
  }
  shell::InterpolateBetweenMarkers(traces, given, traceCount);
  // Drops the unused entry 0, so trace 1 lands at index 0, where SetColumn looks for it.
  values.assign(given.begin() + 1, given.end());
  return true;
}

void SetColumn(TraceHeaderTable& table, int32_t column, const std::vector<double>& values) {
  // With fewer values than rows, the remaining rows keep what they hold; surplus values are
  // ignored.
  const int32_t rows = std::min(table.TraceCount(), static_cast<int32_t>(values.size()));
  for (int32_t r = 1; r <= rows; ++r) table.SetValue(column, r, values[static_cast<size_t>(r - 1)]);
}

void AddToColumn(TraceHeaderTable& table, int32_t column, double value) {
  for (int32_t r = 1; r <= table.TraceCount(); ++r) table.SetValue(column, r, table.Value(column, r) + value);
}

void MultiplyColumn(TraceHeaderTable& table, int32_t column, double value) {
  for (int32_t r = 1; r <= table.TraceCount(); ++r) table.SetValue(column, r, table.Value(column, r) * value);
}

void ReverseRows(TraceHeaderTable& table, int32_t column, const std::string& channels) {
  int32_t count = 0;
  auto rows = std::make_unique<shell::NumberListValues>();
  shell::ParseNumberList(channels, count, *rows, 1);
  // For "1-5" the count is 5 and k runs to 2: rows 1 and 5 are exchanged, then 2 and 4, and row 3
  // stays. Running on to count would undo the exchanges.
  for (int32_t k = 1; k <= count / 2; ++k) {
    const int32_t a = (*rows)[static_cast<size_t>(k)];
    const int32_t b = (*rows)[static_cast<size_t>(count + 1 - k)];
    if (a < 1 || b < 1 || a > table.TraceCount() || b > table.TraceCount()) continue;
    const double value = table.Value(column, a);
    table.SetValue(column, a, table.Value(column, b));
    table.SetValue(column, b, value);
  }
}

bool ReadPointPairs(const std::string& path, PointPairs& pairs, int32_t& read) {
  read = 0;
  io::TextLineInput input;
  if (!input.Open(path)) return false;
  std::string line;
  // Pairs from index `read` onward keep the caller's contents, so the count has to be checked
  // before the pairs are used.
  while (read < 4 && input.ReadLine(line)) {
    const std::vector<double> numbers = io::LeadingNumbers(line, 4);
    if (numbers.size() < 4) break;
    for (size_t i = 0; i < 4; ++i) pairs[static_cast<size_t>(read)][i] = numbers[i];
    ++read;
  }
  return true;
}

namespace {

// Maps (x, y) of `columnX`, `columnY` in row `row`; false when the point lies where the map goes
// to infinity (its denominator vanishes up to the rounding of the fitted parameters).
bool MapPoint(TraceHeaderTable& table, const shell::ProjectiveTransform& t, int32_t columnX, int32_t columnY,
              int32_t row) {
  const double x = table.Value(columnX, row), y = table.Value(columnY, row);
  const double scale = std::fabs(t[7] * x) + std::fabs(t[8] * y) + std::fabs(t[9]);
  // The limit is relative to the size of the terms. With t[7] = 1, x = 500000, t[8] = 0 and t[9] =
  // -500000, scale is 1e6 and a denominator up to 1e-6 counts as zero. A fixed limit would not
  // suit both small local and large map coordinates.
  if (std::fabs(t[7] * x + t[8] * y + t[9]) <= 1e-12 * scale) return false;
  double xOut = x, yOut = y;
  shell::ApplyProjectiveTransform(t, x, y, xOut, yOut);
  table.SetValue(columnX, row, xOut);
  table.SetValue(columnY, row, yOut);
  return true;
}

}  // namespace

ProjectiveTableResult TransformTableProjectively(TraceHeaderTable& table, const PointPairs& pairs) {
  ProjectiveTableResult result;
  shell::ControlPointCoordinates srcX{}, srcY{}, dstX{}, dstY{};
  for (size_t k = 0; k < 4; ++k) {
    // The transformation routine takes its points at entries 1..4, hence the shift by one.
    srcX[k + 1] = pairs[k][0];
    srcY[k + 1] = pairs[k][1];
    dstX[k + 1] = pairs[k][2];
    dstY[k + 1] = pairs[k][3];
  }
  shell::ProjectiveTransform t{};
  shell::ProjectiveTransformFromPoints(srcX, srcY, dstX, dstY, t, result.Singular);
  if (result.Singular) return result;
  for (int32_t r = 1; r <= table.TraceCount(); ++r) {
    // Both calls are made before their results are tested. Joined directly by || in the condition,
    // a shot that fails would keep the receiver from being mapped.
    const bool shotMapped = MapPoint(table, t, ColumnShotX, ColumnShotY, r);
    const bool receiverMapped = MapPoint(table, t, ColumnRecX, ColumnRecY, r);
    if (!shotMapped || !receiverMapped) result.UnmappedRows.push_back(r);
  }
  return result;
}

}  // namespace headers
