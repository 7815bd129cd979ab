#pragma once
// The tools of the trace-header table that act on one column ("edit single column") and the
// plane projective transformation of its shot and receiver coordinates by four point pairs.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "io/headertables/TraceHeaderTable.h"

namespace headers {

// Reads a two-column file (trace number, value per line, blanks between) for a table of
// `traceCount` rows: lines whose trace number lies in 1..traceCount give that trace its value,
// the others are skipped; the traces between are interpolated linearly, those before the first
// and after the last extrapolated. Fewer than two given traces leave the values 0 where none was
// given. False when the file cannot be opened.
bool ReadColumnFile(const std::string& path, int32_t traceCount, std::vector<double>& values);

// Every row of `column` := values[r - 1].
void SetColumn(TraceHeaderTable& table, int32_t column, const std::vector<double>& values);
// Every row of `column` plus `value`, times `value`.
void AddToColumn(TraceHeaderTable& table, int32_t column, double value);
void MultiplyColumn(TraceHeaderTable& table, int32_t column, double value);

// The rows named by a channel list ("1-12" or "1,2,3,4") put in reverse order within `column`:
// the k-th and the k-th last named rows are exchanged when both are trace rows.
void ReverseRows(TraceHeaderTable& table, int32_t column, const std::string& channels);

// Four reference point pairs, [pair][0..3] = x, y, x', y'.
using PointPairs = std::array<std::array<double, 4>, 4>;

// Reads up to four lines of four numbers (x, y, x', y') into pairs 0..3 in order, stopping at
// the end of the file or a line without four numbers; `read` is the number of pairs read. False
// when the file cannot be opened.
bool ReadPointPairs(const std::string& path, PointPairs& pairs, int32_t& read);

struct ProjectiveTableResult {
  // The reference points give no transformation; nothing changed.
  bool Singular = false;
  // Rows whose shot or receiver lies where the transformation goes to infinity; those points
  // keep their coordinates.
  std::vector<int32_t> UnmappedRows;
};

// Maps shot (x, y) and receiver (x, y) of every row by the projective transformation that takes
// each pair's (x, y) onto its (x', y').
ProjectiveTableResult TransformTableProjectively(TraceHeaderTable& table, const PointPairs& pairs);

}  // namespace headers
