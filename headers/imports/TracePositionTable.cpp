/*
 * Copies the geometry of a profile's traces into memory and finds which entry of a value list lies
 * closest to a target. The reading half lets shell::ForEachTrace put one trace header after
 * another into the shared shell::Traces, from which the callback fills the row of that trace. The
 * searching half sorts indices once, on construction, so that a lookup takes a few binary searches
 * instead of a pass over the values.
 */
#include "headers/imports/TracePositionTable.h"

#include <algorithm>
#include <cmath>

#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace headerimport {

bool ReadTracePositionTable(const std::string& dataFile, TracePositionTable& table) {
  const int32_t count = std::max(shell::FileHeader.NumberOfTraces, 0);
  table.assign(static_cast<size_t>(count) + 1, TracePositionRow{});
  int32_t read = 0;
  const bool opened = shell::ForEachTrace(dataFile, count, [&](int32_t t) {
    const shell::TTraceHeader& h = shell::Traces.TraceHeader;
    table[static_cast<size_t>(t)] = TracePositionRow{h.ShotX, h.ShotY, h.ShotZ, h.RecX, h.RecY, h.RecZ, h.CMPX,
                                                     h.CMPY, h.TimeCollect, h.Distance, h.EnsembleNumber};
    read = t;
  });
  // `read` holds the last trace delivered, so a file that ends early fails here; an empty profile
  // passes with 0 == 0.
  return opened && read == count;
}

SortedValueIndex::SortedValueIndex(std::vector<double> values) : values_(std::move(values)) {
  // A value that is not a number is never nearest to anything.
  for (size_t i = 1; i < values_.size(); ++i) {
    if (!std::isnan(values_[i])) order_.push_back(static_cast<int32_t>(i));
  }
  // NaN had to go first because it breaks the ordering a sort needs. Stability keeps equal values
  // in ascending index order, which runEnd relies on.
  std::stable_sort(order_.begin(), order_.end(), [this](int32_t a, int32_t b) {
    return values_[static_cast<size_t>(a)] < values_[static_cast<size_t>(b)];
  });
}

int32_t SortedValueIndex::Nearest(double target, double limit, bool preferLater) const {
  const auto valueOf = [this](int32_t i) { return values_[static_cast<size_t>(i)]; };
  // The run of equal values starting or ending at position `at` of the order: its first or
  // last index (indices stay in ascending order within a run).
  const auto runEnd = [&](std::vector<int32_t>::const_iterator at) {
    const double value = valueOf(*at);
    if (preferLater) {
      return *(std::upper_bound(at, order_.end(), value, [&](double v, int32_t i) { return v < valueOf(i); }) - 1);
    }
    return *std::lower_bound(order_.begin(), at + 1, value, [&](int32_t i, double v) { return valueOf(i) < v; });
  };
  const auto above = std::lower_bound(order_.begin(), order_.end(), target,
                                      [&](int32_t i, double v) { return valueOf(i) < v; });
  int32_t best = 0;
  double bestDistance = limit;
  const auto consider = [&](int32_t candidate) {
    const double distance = std::fabs(valueOf(candidate) - target);
    // With `best` still 0 a distance equal to `limit` is no tie, so the limit stays exclusive. For
    // values 6 and 4 at indices 1 and 2, target 5 gives index 1, or 2 with preferLater.
    const bool tie = best != 0 && distance == bestDistance && (preferLater ? candidate > best : candidate < best);
    if (distance < bestDistance || tie) {
      best = candidate;
      bestDistance = distance;
    }
  };
  if (above != order_.end()) consider(runEnd(above));
  if (above != order_.begin()) consider(runEnd(above - 1));
  return best;
}

}  // namespace headerimport
