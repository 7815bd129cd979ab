#pragma once
// The texts of the CMP panel's geometry table: one row per shot with its first and last trace
// and the positions of the shot and of its first and last receiver, or one row per trace with
// its four sorting numbers, from the CMP geometry arrays, for the floating table of the 2D
// window's geometry tab.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace analysis {

// "show geometry": what the table shows.
enum class GeometryTableChoice : int32_t { Geometry = 0, IndexFile = 1, None = 2 };

// Row 0 holds the headings; rows 1.. one shot 1..LastShot ("geometry": "shot no", "1.trace",
// "last trace", "shot x", "shot y", "recx start", "recx end", "recy start", "recy end"; the
// traces of a shot in receiver order, a shot without traces a row of "0") or one trace
// 1..CMPIndexTraceCount ("index file": "trace", "shot", "receiver", "CMP", "offset"). Numbers in
// general format with 7 significant digits. `rowDone` is asked after every 100th row (its
// number) and stops the filling when it returns false. "no" gives no rows at all.
using GeometryTableRows = std::vector<std::vector<std::string>>;
GeometryTableRows FillGeometryTable(GeometryTableChoice choice, const std::function<bool(int32_t row)>& rowDone);

// The rows the choice fills (shots or traces), for the progress of the filling.
int32_t GeometryTableRowCount(GeometryTableChoice choice);

}  // namespace analysis
