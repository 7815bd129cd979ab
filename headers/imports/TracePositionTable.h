#pragma once
// The stored positions, times and ensembles of every trace of a profile, read once before a
// trace-header update whose rule for one trace needs other traces as they were read, and the
// nearest-value searches over them through sorted indices.
#include <cstdint>
#include <string>
#include <vector>

namespace headerimport {

struct TracePositionRow {
  double ShotX = 0, ShotY = 0, ShotZ = 0, RecX = 0, RecY = 0, RecZ = 0, CMPX = 0, CMPY = 0;
  double TimeCollect = 0, Distance = 0;
  int32_t EnsembleNumber = 0;
};

// Rows 1..NumberOfTraces (row 0 unused).
using TracePositionTable = std::vector<TracePositionRow>;

// The rows of `dataFile` described by the current header globals. False when the file cannot
// be opened or holds fewer traces.
bool ReadTracePositionTable(const std::string& dataFile, TracePositionTable& table);

// Indices 1..n of `values` (index 0 unused) sorted by value, for nearest-value searches; values
// that are not numbers are left out.
class SortedValueIndex {
 public:
  explicit SortedValueIndex(std::vector<double> values);
  // The index whose value is nearest to `target`, |value - target| < `limit` (0 when none):
  // among equal distances the first index, or the last with `preferLater`.
  int32_t Nearest(double target, double limit, bool preferLater) const;

 private:
  std::vector<double> values_;
  std::vector<int32_t> order_;
};

}  // namespace headerimport
