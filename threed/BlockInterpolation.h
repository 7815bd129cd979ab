#pragma once
// Interpolation of a block of 3D data onto a grid finer by 1, 2, 4 or 8 in each direction:
// zeros are filled in between the wavenumbers and frequencies of its 3D transform.
#include <cstdint>

#include "signal/SingleArrays.h"

namespace threed {

struct BlockInterpolationFactors {
  int32_t X = 1;
  int32_t Y = 1;
  int32_t Z = 1;
};

// The bytes of the transform's work block for nx x ny x nz points (each extended to a power of
// two) and the factors: (fz nz' + 1)(fx nx' + 1) 8 (fy ny' + 1).
int64_t BlockInterpolationMemoryNeed(int32_t nx, int32_t ny, int32_t nz, const BlockInterpolationFactors& f);

// Interpolates points 1..nx, 1..ny, 1..nz of `data` ([x][y][z] from 1) into `result`, sized
// (nx fx + 1) x (ny fy + 1) x (nz fz + 1): `mean` is taken off before the transform and added
// after; values beyond +-32767 are limited to it. The frequency 0 along z is not kept (the
// transform clears it), so each trace's own mean over z is lost. False without a result when
// `stop` is set during the forward transform or the work block cannot be had; the transform's
// work block (processing::VolumeMatrix) is emptied afterwards.
bool InterpolateBlock(const processing::T3DSmallIntArray& data, int32_t nx, int32_t ny, int32_t nz,
                      const BlockInterpolationFactors& f, float mean, processing::T3DSmallIntArray& result, bool& stop);

}  // namespace threed
