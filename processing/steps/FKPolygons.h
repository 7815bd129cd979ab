#pragma once
// The pass or stop polygons that "fk filter-lineparts" builds itself on the f-k plane of a line
// part, in shell::EditValues: entry i at column TraceNumbers[i] (1..Nt), frequency Values[i]
// and wavenumber Values2[i] = -Kmax + (column - 1) Dk. A wavenumber kx lies in column
// Round((kx + Kmax) / Dk), kept within 1..Nt. Each builder starts a new list.
#include <array>
#include <cstdint>

namespace processing {

// The plane of a transform of Nt wavenumbers of Dk (Kmax = Dk Nt / 2) and frequencies up to
// Fmax.
struct FKPlane {
  int32_t Nt = 0;
  float Dk = 0;
  float Kmax = 0;
  float Fmax = 0;
};

// "neg. kx" (negative) or "pos. kx": the quarter from kx = 0 to -Kmax or +Kmax at all
// frequencies: (0, 0), (0, Fmax), (kx, Fmax), (kx, 0).
void BuildHalfPlanePolygon(const FKPlane& plane, bool negative);

// Two fans of apparent velocities, one each side of kx = 0: velocities[0] and [1] bound the
// negative side, [2] and [3] the positive one (in frequency units times distance units). A
// velocity v meets the plane's edge at kx = Fmax / v, or, where that lies beyond Kmax, at
// (sign(v) Kmax, Kmax |v|); v = 0 lies along the frequency 0 to the side's end. Each fan runs
// from (0, 0) to its two edge points and back, with the corner (column 1 or Nt, Fmax) between
// them when only one of them reaches Fmax.
void BuildVelocityFanPolygons(const FKPlane& plane, const std::array<float, 4>& velocities);

// The columns of the polygon as a line part takes them from the wavenumbers:
// TraceNumbers[i] := Round((Values2[i] + Dk (Nt div 2)) / Dk), 0 when Dk is not positive.
void SetPolygonColumnsFromWavenumbers(float dk, int32_t nt);

}  // namespace processing
