#pragma once
// One cut of a 3D block of Singles written as the 2D scratch profile DUMMYDAT.DAT with its
// header DUMMYDAT.PAR in the project folder, for a processing step or window that works on the
// cut as an ordinary profile.
#include <cstdint>

#include "signal/SingleArrays.h"

namespace threed {

// The cut kinds: a section along x at one y, a section along y at one x, and a time slice (all
// traces of all lines at one sample).
inline constexpr int32_t XSectionCut = 1;
inline constexpr int32_t YSectionCut = 2;
inline constexpr int32_t TimeSliceCut = 3;

// The block, indexed [time][x][y] from 0 (nt x nx x ny values), and its axes.
struct ThreeDCutSource {
  const processing::T3DSingleArray& Data;
  float Dx = 0;  // trace increment along x
  float Dy = 0;  // line increment along y
  float Dt = 0;  // sample interval
  double X0 = 0;
  double Y0 = 0;
  double T0 = 0;
};

// Writes cut `cutIndex` (from 1) of kind `cutType` in the current data format, with the
// direction letters "X" and "Y":
// - XSectionCut (index along y): nx traces of nt samples, trace increment Dx, sample interval
//   Dt, XStart X0, StartTime T0; trace i holds Data[*][i - 1][cutIndex - 1];
// - YSectionCut (index along x): ny traces of nt samples over Dy and Dt from Y0 and T0; trace i
//   holds Data[*][cutIndex - 1][i - 1];
// - TimeSliceCut (index along t): nx traces of ny samples over Dx and Dy from X0 and Y0; trace i
//   holds Data[cutIndex - 1][i - 1][*].
// Trace i carries trace and ensemble number i and distance and x coordinates (i - 1) times the
// trace increment. The header globals and the output names are as before afterwards. Another
// cut type, an index outside the block or more than 65500 samples write nothing and give false;
// a trace that cannot be written is told (WriteTrace) and gives false, the earlier pair staying
// as it was.
bool Write3DCutAsDummyFile(const ThreeDCutSource& source, int32_t cutIndex, int32_t cutType);

}  // namespace threed
