/*
 * Builds the geometry table as rows of text from the CMP geometry arrays, which are only read.
 * GeometryTableRowCount fixes how many rows a choice has, and FillGeometryTable loops to the same
 * count, so a progress display based on it matches. For shots, an ensemble index gathers the
 * traces, which are sorted before the first and last are taken; for the index file, the arrays are
 * copied out trace by trace.
 */
#include "analysis/ShotGeometryTable.h"

#include <algorithm>

#include "plot/GeneralNumberFormat.h"
#include "velocity/EnsembleExtraction.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

std::string General(double value) { return plot::FloatToTextGeneral(value, 7); }

// Traces 1..count of the arrays that every array holds.
int32_t IndexedTraces(int32_t count) {
  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  const auto held = static_cast<int32_t>(std::min({g.ShotNumbers.size(), g.ReceiverNumbers.size(),
                                                   g.CmpNumbers.size(), g.OffsetNumbers.size(),
                                                   g.GeometryShotX.size(), g.GeometryReceiverX.size()}));
  // Element 0 is not a trace, so n elements hold traces 1..n-1: with a count of 500 and 301
  // elements in the shortest array, 300 traces are left. Empty arrays give 0.
  return std::clamp(count, 0, std::max(held - 1, 0));
}

}  // namespace

int32_t GeometryTableRowCount(GeometryTableChoice choice) {
  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  if (choice == GeometryTableChoice::Geometry) return std::max(g.LastShot, 0);
  if (choice == GeometryTableChoice::IndexFile) return IndexedTraces(g.CMPIndexTraceCount);
  return 0;
}

GeometryTableRows FillGeometryTable(GeometryTableChoice choice, const std::function<bool(int32_t row)>& rowDone) {
  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  GeometryTableRows rows;
  // Row numbers that are no multiple of 100 do not reach the callback, and an empty callback means
  // go on.
  const auto goesOn = [&rowDone](int32_t row) { return row % 100 != 0 || !rowDone || rowDone(row); };
  if (choice == GeometryTableChoice::IndexFile) {
    rows.push_back({"trace", "shot", "receiver", "CMP", "offset"});
    const int32_t traces = GeometryTableRowCount(choice);
    for (int32_t t = 1; t <= traces; ++t) {
      const auto i = static_cast<size_t>(t);
      rows.push_back({std::to_string(t), std::to_string(g.ShotNumbers[i]), std::to_string(g.ReceiverNumbers[i]),
                      std::to_string(g.CmpNumbers[i]), std::to_string(g.OffsetNumbers[i])});
      if (!goesOn(t)) break;
    }
    return rows;
  }
  if (choice != GeometryTableChoice::Geometry) return rows;
  rows.push_back({"shot no", "1.trace", "last trace", "shot x", "shot y", "recx start", "recx end", "recy start",
                  "recy end"});
  const int32_t shots = GeometryTableRowCount(choice);
  // The traces of every shot from one pass over the shot numbers.
  const velocity::EnsembleIndex index(velocity::EnsembleKind::Shot, IndexedTraces(g.CMPIndexTraceCount), 1, shots);
  std::vector<velocity::EnsembleEntry> lists;
  for (int32_t s = 1; s <= shots; ++s) {
    velocity::CollectEnsembleTraces(index, s, lists);
    // Element 0 of the list is no trace either, so fewer than two elements mean a shot without
    // traces; the nine zeros match the nine headings.
    if (lists.size() < 2) {
      rows.emplace_back(9, "0");
    } else {
      // The sort must come before first and last are taken: they are the ends of the receiver
      // order, so "1.trace" need not be the smaller trace number.
      velocity::SortEnsembleTraces(velocity::EnsembleKind::Shot, lists);
      const velocity::EnsembleEntry& first = lists[1];
      const velocity::EnsembleEntry& last = lists.back();
      const auto f = static_cast<size_t>(first.TraceNumber);
      const auto l = static_cast<size_t>(last.TraceNumber);
      rows.push_back({std::to_string(first.ShotNumber), std::to_string(first.TraceNumber),
                      std::to_string(last.TraceNumber), General(g.GeometryShotX[f]), General(g.GeometryShotY[f]),
                      General(g.GeometryReceiverX[f]), General(g.GeometryReceiverX[l]),
                      General(g.GeometryReceiverY[f]), General(g.GeometryReceiverY[l])});
    }
    if (!goesOn(s)) break;
  }
  return rows;
}

}  // namespace analysis
