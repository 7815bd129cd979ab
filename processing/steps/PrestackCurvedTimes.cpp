#include "processing/steps/PrestackCurvedTimes.h"

#include <algorithm>
#include <cmath>


namespace processing {
namespace {

// Reads the rows of the used sources of one table for the column: [slot][row], Rows + 1 a slot.
bool ReadSourceRows(PrestackTravelTimes& tables, bool receivers, const std::vector<char>& used, int32_t w,
                    std::vector<float>& rows) {
  const CurvedRayGrid& grid = tables.Grid();
  const auto stride = static_cast<size_t>(grid.Rows) + 1;
  const bool ownTable = receivers && grid.ReceiverLine;
  const int32_t sources = ownTable ? grid.ReceiverSources() : grid.ShotSources();
  rows.assign(used.size() * stride, 0.0F);
  std::vector<float> one;
  for (size_t slot = 0; slot < used.size(); ++slot) {
    const auto s = static_cast<int32_t>(slot) + 1;
    if (used[slot] == 0 || s > sources) continue;
    if (!(ownTable ? tables.ReceiverTimes(w, s, one) : tables.ShotTimes(w, s, one))) return false;
    std::copy(one.begin(), one.end(), rows.begin() + static_cast<std::ptrdiff_t>(slot * stride));
  }
  return true;
}

// The table row (from 1, fractional) of every output sample of column w, 0 beyond the table. In
// depth the sample's depth over the row spacing; in time the depth whose two-way vertical time
// below the column's surface is the sample's time (a crosshole grid, without surface sources,
// takes the sample's value as a depth).
bool OutputRows(PrestackTravelTimes& tables, const PrestackAxis& axis, int32_t w, std::vector<double>& rowOf) {
  const CurvedRayGrid& grid = tables.Grid();
  rowOf.assign(static_cast<size_t>(axis.Samples) + 1, 0.0);
  if (!axis.TimeMigration || grid.ShotLine) {
    for (int32_t f = 1; f <= axis.Samples; ++f) {
      const double row = 1 + (axis.Start + (f - 1) * axis.Increment) / grid.Dx;
      if (row >= 1 && row <= grid.Rows) rowOf[static_cast<size_t>(f)] = row;
    }
    return true;
  }
  std::vector<float> vertical;
  if (!tables.ShotTimes(w, w, vertical)) return false;
  int32_t k = 1;
  for (int32_t f = 1; f <= axis.Samples; ++f) {
    const double t = 0.5 * (axis.InputStart + (f - 1) * axis.InputIncrement);
    if (t < vertical[1]) continue;
    while (k < grid.Rows && vertical[static_cast<size_t>(k) + 1] <= t) ++k;
    if (k == grid.Rows) break;
    const double above = vertical[static_cast<size_t>(k)];
    const double below = vertical[static_cast<size_t>(k) + 1];
    rowOf[static_cast<size_t>(f)] = k + (below > above ? (t - above) / (below - above) : 0);
  }
  return true;
}

// times[slot][F] := the rows of each used source at the output samples' rows, linearly
// interpolated, in input samples; all 0 for a source outside the surface offsets.
void InterpolateSourceRows(const PrestackAxis& axis, const PrestackRules& rules, const CurvedRayGrid& grid,
                           const std::vector<char>& used, double first, double columnX, const std::vector<double>& rowOf,
                           const std::vector<float>& rows, std::vector<float>& times) {
  const auto stride = static_cast<size_t>(grid.Rows) + 1;
  const auto out = static_cast<size_t>(axis.Samples) + 1;
  times.assign(used.size() * out, 0.0F);
  for (size_t slot = 0; slot < used.size(); ++slot) {
    if (used[slot] == 0) continue;
    const double x = first + static_cast<double>(slot) * grid.Dx;
    const double distance = std::abs(columnX - x);
    if (rules.OffsetRestriction != 0 && (distance < rules.MinOffset || distance > rules.MaxOffset)) continue;
    const float* source = rows.data() + slot * stride;
    float* t = times.data() + slot * out;
    for (size_t f = 1; f < out; ++f) {
      const double row = rowOf[f];
      if (row < 1) continue;
      const auto above = static_cast<size_t>(row);
      const double below = above < static_cast<size_t>(grid.Rows) ? source[above + 1] : source[above];
      const double weight = row - static_cast<double>(above);
      // A node no time reached gives no time to the samples next to it.
      if (source[above] <= 0 || (weight > 0 && below <= 0)) continue;
      t[f] = static_cast<float>((source[above] + weight * (below - source[above])) / axis.InputIncrement);
    }
  }
}

}  // namespace

bool FillCurvedRayTimes(PrestackTravelTimes& tables, const PrestackAxis& axis, const PrestackRules& rules,
                        const CurvedRaySources& sources, PrestackColumn& column) {
  std::vector<double> rowOf;
  std::vector<float> rows;
  if (!OutputRows(tables, axis, column.Number, rowOf)) return false;
  if (!ReadSourceRows(tables, false, sources.Shots, column.Number, rows)) return false;
  InterpolateSourceRows(axis, rules, tables.Grid(), sources.Shots, sources.FirstShot, column.X, rowOf, rows,
                        column.ShotTimes);
  if (!ReadSourceRows(tables, true, sources.Receivers, column.Number, rows)) return false;
  InterpolateSourceRows(axis, rules, tables.Grid(), sources.Receivers, sources.FirstReceiver, column.X, rowOf, rows,
                        column.ReceiverTimes);
  return true;
}

}  // namespace processing
