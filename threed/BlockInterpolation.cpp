#include "threed/BlockInterpolation.h"

#include <algorithm>
#include <cmath>

#include "shell/numeric/NumericRoutines.h"
#include "signal/Fk3D.h"
#include "signal/ProcessingState.h"

namespace threed {
namespace {

// Moves the upper half of a transformed axis of n points (the Nyquist point and the negative
// frequencies, n/2 + 1 .. n) to the top of the axis of factor n points, clearing it where it
// stood; `at(i)` is the element pair of point i.
template <class At>
void OpenAxis(int32_t n, int32_t factor, At at) {
  if (factor <= 1) return;
  const int32_t offset = (factor - 1) * n;
  for (int32_t i = n; i >= n / 2 + 1; --i) {
    float* from = at(i);
    float* to = at(i + offset);
    to[0] = from[0];
    to[1] = from[1];
    from[0] = from[1] = 0;
  }
}

}  // namespace

int64_t BlockInterpolationMemoryNeed(int32_t nx, int32_t ny, int32_t nz, const BlockInterpolationFactors& f) {
  return (int64_t{f.Z} * shell::NextPowerOfTwo(nz) + 1) * (int64_t{f.X} * shell::NextPowerOfTwo(nx) + 1) * 8 *
         (int64_t{f.Y} * shell::NextPowerOfTwo(ny) + 1);
}

bool InterpolateBlock(const processing::T3DSmallIntArray& data, int32_t nx, int32_t ny, int32_t nz,
                      const BlockInterpolationFactors& f, float mean, processing::T3DSmallIntArray& result, bool& stop) {
  processing::T3DSingleArray& work = processing::VolumeMatrix;
  int32_t tz = shell::NextPowerOfTwo(nz);
  int32_t tx = shell::NextPowerOfTwo(nx);
  int32_t ty = shell::NextPowerOfTwo(ny);
  const auto release = [&work] { work = {}; };
  if (!work.Resize(f.Z * tz + 1, f.X * tx + 1, 2 * f.Y * ty + 1)) return false;
  // y innermost: the work block is contiguous along it, and the lines of `data` it touches for
  // one x stay in the cache from one z to the next.
  for (int32_t x = 1; x <= nx; ++x) {
    for (int32_t z = 1; z <= nz; ++z) {
      for (int32_t y = 1; y <= ny; ++y) work(z, x, 2 * y - 1) = static_cast<float>(data(x, y, z)) - mean;
    }
  }
  float largest = 0;
  processing::FKTransform3DForward(largest, tz, tx, ty, stop);
  if (stop) {
    release();
    return false;
  }
  // The complex point (t, x, y) is the pair at [t][x][2y - 1].
  for (int32_t x = 1; x <= tx; ++x) {
    for (int32_t y = 1; y <= ty; ++y) OpenAxis(tz, f.Z, [&](int32_t t) { return &work(t, x, 2 * y - 1); });
  }
  tz *= f.Z;
  for (int32_t y = 1; y <= ty; ++y) {
    for (int32_t t = 1; t <= tz; ++t) OpenAxis(tx, f.X, [&](int32_t x) { return &work(t, x, 2 * y - 1); });
  }
  tx *= f.X;
  for (int32_t x = 1; x <= tx; ++x) {
    for (int32_t t = 1; t <= tz; ++t) OpenAxis(ty, f.Y, [&](int32_t y) { return &work(t, x, 2 * y - 1); });
  }
  ty *= f.Y;
  int32_t unused = 0;
  bool noStop = false;
  processing::FKTransform3DInverse(unused, tz, tx, ty, noStop);
  const int32_t mx = nx * f.X;
  const int32_t my = ny * f.Y;
  const int32_t mz = nz * f.Z;
  if (!result.Resize(mx + 1, my + 1, mz + 1)) {
    release();
    return false;
  }
  const double gain = std::sqrt(static_cast<double>(f.X) * f.Y * f.Z);
  for (int32_t x = 1; x <= mx; ++x) {
    for (int32_t z = 1; z <= mz; ++z) {
      for (int32_t y = 1; y <= my; ++y) {
        const double v = std::clamp(gain * work(z, x, 2 * y - 1) + mean, -32767.0, 32767.0);
        result(x, y, z) = std::isnan(v) ? int16_t{0} : static_cast<int16_t>(std::nearbyint(v));
      }
    }
  }
  release();
  return true;
}

}  // namespace threed
