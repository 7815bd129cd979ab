#pragma once
// The pick surfaces of the 3D cube: the picks of chosen pick files burnt into a volume of the
// size of the 3D data, each pick a small box of grid points carrying its code or its file's layer
// number (0 stays empty), which the cube shades as surfaces.
#include <cstdint>

#include "signal/SingleArrays.h"

namespace threed {

// The grid of the loaded data; for xyz data the depths count back from the z start.
struct PickSurfaceGrid {
  double OriginX = 0, OriginY = 0, OriginTime = 0;
  double IncrementX = 1, IncrementY = 1, IncrementZ = 1;
  int32_t CountX = 0, CountY = 0, CountZ = 0;
  bool XyzData = false;
  double ZStart = 0;
};

// The grid points (1..6) in x, y and z of the box around each pick.
struct PickSurfaceBox {
  int32_t X = 2, Y = 2, Z = 2;
};

// The volume sized to the grid (indices from 1), every element 0; false when the memory cannot
// be had.
bool ResetPickSurfaceVolume(processing::T3DSmallIntArray& volume, const PickSurfaceGrid& grid);

// The volume of no pick surfaces: 1 x 1 x 1.
void DropPickSurfaceVolume(processing::T3DSmallIntArray& volume);

// Sets the box of the pick at (x, y, time) to `value`: from the pick's grid point less
// (size - 1) div 2 to size points on in each direction, as far as it lies inside the grid.
void BurnPickIntoSurfaceVolume(processing::T3DSmallIntArray& volume, const PickSurfaceGrid& grid,
                               const PickSurfaceBox& box, double x, double y, double time, int16_t value);

}  // namespace threed
