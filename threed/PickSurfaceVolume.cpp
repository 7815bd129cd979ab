/*
 * Marks picks in a volume with the dimensions of the 3D grid by writing a value into a small box
 * of elements around each one. The volume has to be sized by the reset before picks are burnt.
 * Index 0 of each direction stays unused, as grid indices count from 1.
 */
#include "threed/PickSurfaceVolume.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace threed {

namespace {

// The grid index (from 1) of c on a grid from `origin` spaced by `increment`, 0 without a spacing.
int64_t GridIndex(double c, double origin, double increment) {
  if (!(increment > 0)) return 0;
  const double index = std::nearbyint((c - origin) / increment);
  // The clamp keeps the cast to an integer in range for coordinates far off the grid.
  return static_cast<int64_t>(std::clamp(index, -1e9, 1e9)) + 1;
}

}  // namespace

bool ResetPickSurfaceVolume(processing::T3DSmallIntArray& volume, const PickSurfaceGrid& grid) {
  return volume.Resize(grid.CountX + 1, grid.CountY + 1, grid.CountZ + 1);
}

void DropPickSurfaceVolume(processing::T3DSmallIntArray& volume) { volume.Resize(1, 1, 1); }

void BurnPickIntoSurfaceVolume(processing::T3DSmallIntArray& volume, const PickSurfaceGrid& grid,
                               const PickSurfaceBox& box, double x, double y, double time, int16_t value) {
  const auto t = static_cast<double>(static_cast<float>(time));
  const double z = grid.XyzData ? grid.ZStart - t - grid.OriginTime : t;
  const int64_t ix = GridIndex(x, grid.OriginX, grid.IncrementX);
  const int64_t iy = GridIndex(y, grid.OriginY, grid.IncrementY);
  const int64_t iz = GridIndex(z, grid.OriginTime, grid.IncrementZ);
  // The box's first and last index, clipped to the grid and to the volume held.
  const auto span = [](int64_t centre, int32_t size, int32_t count, int32_t held) {
    // Size 2 covers centre to centre + 1, size 5 centre - 2 to centre + 2, size 6 centre - 2 to
    // centre + 3.
    const int64_t first = std::max<int64_t>(centre - (size - 1) / 2, 1);
    // The highest index held is held - 1. A dropped volume gives last 0 below first 1, so the
    // loops do not run.
    const int64_t last = std::min<int64_t>({centre + size / 2, count, held - 1});
    return std::pair<int64_t, int64_t>{first, last};
  };
  const auto [x1, x2] = span(ix, box.X, grid.CountX, volume.Size1());
  const auto [y1, y2] = span(iy, box.Y, grid.CountY, volume.Size2());
  const auto [z1, z2] = span(iz, box.Z, grid.CountZ, volume.Size3());
  for (int64_t a = x1; a <= x2; ++a) {
    for (int64_t b = y1; b <= y2; ++b) {
      for (int64_t c = z1; c <= z2; ++c) {
        // Where boxes overlap, the pick burnt last wins.
        volume(static_cast<int32_t>(a), static_cast<int32_t>(b), static_cast<int32_t>(c)) = value;
      }
    }
  }
}

}  // namespace threed
