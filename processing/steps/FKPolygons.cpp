/*
 * Fills the shared table shell::EditValues with the corners of polygons on a wavenumber-frequency
 * plane. The two builders empty the table and append corner after corner, each wavenumber being
 * snapped to a column of the plane. The columns can later be recomputed from the stored
 * wavenumbers for another increment and column count.
 */
#include "processing/steps/FKPolygons.h"

#include <algorithm>
#include <cmath>

#include "shell/numeric/NumericRoutines.h"
#include "shell/scans/ScanState.h"

namespace processing {
namespace {

// A point of the plane: wavenumber and frequency.
struct PlanePoint {
  double kx = 0;
  double f = 0;
};

// The first clamp bounds the quotient before it is rounded to an integer, the second keeps the
// column inside the plane. With Nt = 8, Dk = 1 and Kmax = 4, kx = -4 gives 0, raised to 1, and kx
// = 4 gives 8.
int32_t ColumnOf(const FKPlane& plane, double kx) {
  const double column = std::clamp((kx + plane.Kmax) / plane.Dk, -1e9, 1e9);
  return std::clamp(shell::RoundHalfEven(column), 1, plane.Nt);
}

void AppendColumn(const FKPlane& plane, int32_t column, double f) {
  shell::EditPointTable& table = shell::EditValues;
  const int32_t i = ++table.Count;
  table.TraceNumbers[i] = column;
  table.Values[i] = static_cast<float>(f);
  // Derived from the rounded column, not from the kx asked for, so both entries name the same
  // column.
  table.Values2[i] = static_cast<float>(-plane.Kmax + (column - 1) * static_cast<double>(plane.Dk));
}

void Append(const FKPlane& plane, PlanePoint point) { AppendColumn(plane, ColumnOf(plane, point.kx), point.f); }

// Where the line of apparent velocity v on side `side` (-1 or +1) meets the plane's edge.
PlanePoint EdgePointOf(const FKPlane& plane, double v, int32_t side) {
  if (v == 0) return {side * static_cast<double>(plane.Kmax), 0};
  const double kx = plane.Fmax / v;
  // With Fmax = 100 and Kmax = 0.5, v = 400 ends at (0.25, 100); v = 100 would need kx = 1 and
  // ends at (0.5, 50).
  if (std::abs(kx) <= plane.Kmax) return {kx, plane.Fmax};
  return {v >= 0 ? plane.Kmax : -plane.Kmax, plane.Kmax * std::abs(v)};
}

// One fan: (0, 0), the edge point of `first`, the corner `cornerColumn` when only one of the two
// edge points reaches Fmax, the edge point of `second`, (0, 0).
void AppendFan(const FKPlane& plane, double first, double second, int32_t side, int32_t cornerColumn) {
  const PlanePoint origin{0, 0};
  const PlanePoint a = EdgePointOf(plane, first, side);
  const PlanePoint b = EdgePointOf(plane, second, side);
  Append(plane, origin);
  Append(plane, a);
  // The exact comparison holds because EdgePointOf hands Fmax on unchanged. Without the corner the
  // outline would cut diagonally across the fan.
  if ((a.f == plane.Fmax) != (b.f == plane.Fmax)) AppendColumn(plane, cornerColumn, plane.Fmax);
  Append(plane, b);
  Append(plane, origin);
}

}  // namespace

void BuildHalfPlanePolygon(const FKPlane& plane, bool negative) {
  shell::EditValues.Count = 0;
  const double kx = negative ? -plane.Kmax : plane.Kmax;
  for (const PlanePoint point : {PlanePoint{0, 0}, PlanePoint{0, plane.Fmax}, PlanePoint{kx, plane.Fmax},
                                 PlanePoint{kx, 0}}) {
    Append(plane, point);
  }
}

void BuildVelocityFanPolygons(const FKPlane& plane, const std::array<float, 4>& velocities) {
  shell::EditValues.Count = 0;
  AppendFan(plane, velocities[0], velocities[1], -1, 1);
  AppendFan(plane, velocities[2], velocities[3], 1, plane.Nt);
}

void SetPolygonColumnsFromWavenumbers(float dk, int32_t nt) {
  shell::EditPointTable& table = shell::EditValues;
  for (int32_t i = 1; i <= table.Count; ++i) {
    if (dk <= 0) {
      table.TraceNumbers[i] = 0;
      continue;
    }
    // nt / 2 is an integer division, and the result is not limited to 1..nt here.
    const double column = (table.Values2[i] + static_cast<double>(dk) * (nt / 2)) / dk;
    table.TraceNumbers[i] = shell::RoundHalfEven(std::clamp(column, -1e9, 1e9));
  }
}

}  // namespace processing
