#include "engines/gridpulse/ConservativeFourthOrder.h"

#include <cstddef>
#include <vector>

#include "engines/gridpulse/FastRows.h"
#include "engines/gridpulse/ScalarWaveUpdate.h"

namespace gridpulse {
namespace {

constexpr float InnerWeight = 27.0f;
constexpr float OneOver576 = 1.0f / 576.0f;  // (1/24)^2

float HarmonicMean(float a, float b) {
  const float sum = a + b;
  return sum == 0.0f ? 0.0f : ((2.0f * a) * b) / sum;
}

// 27 (p1 - p0) - (p2 - pm1): 24 DX times the field's derivative at the staggered node between p0
// and p1.
float StaggeredDifference(float pm1, float p0, float p1, float p2) { return InnerWeight * (p1 - p0) - (p2 - pm1); }

// The flux B du/dz (times 24 DX) at the staggered nodes z + 1/2 of `count` columns, from the
// rows z - 1 to z + 2 of the field and B at z + 1/2.
GRIDPULSE_ROW_VERSIONS void FluxesDown(std::ptrdiff_t count, const float* __restrict up, const float* __restrict at,
                                       const float* __restrict down, const float* __restrict below,
                                       const float* __restrict b, float* __restrict flux) {
  for (std::ptrdiff_t x = 0; x < count; ++x) flux[x] = b[x] * StaggeredDifference(up[x], at[x], down[x], below[x]);
}

// The new level of `count` nodes of row z from the rows z - 1 to z + 3 of the field (p0 at z),
// B at the staggered nodes x + 1/2 of the row (`acrossB`) and z + 3/2 (`downB`) and the fluxes
// at z - 3/2, z - 1/2 and z + 1/2 (above2, above, below). The flux at z + 3/2 is kept in below2
// for the rows after; those along the row are found at each node.
GRIDPULSE_ROW_VERSIONS void NewRow(std::ptrdiff_t count, const float* __restrict p0, const float* __restrict p1,
                                   const float* __restrict p2, const float* __restrict p3,
                                   const float* __restrict acrossB, const float* __restrict downB,
                                   const float* __restrict old, const float* __restrict step,
                                   const float* __restrict above2, const float* __restrict above,
                                   const float* __restrict below, float* __restrict below2, float* __restrict next) {
  const auto across = [&](std::ptrdiff_t x) {
    return acrossB[x] * StaggeredDifference(p0[x - 1], p0[x], p0[x + 1], p0[x + 2]);
  };
  for (std::ptrdiff_t n = 0; n < count; ++n) {
    const float down2 = downB[n] * StaggeredDifference(p0[n], p1[n], p2[n], p3[n]);
    below2[n] = down2;
    const float divergence = (InnerWeight * (across(n) - across(n - 1)) - (across(n + 1) - across(n - 2))) +
                             (InnerWeight * (below[n] - above[n]) - (down2 - above2[n]));
    next[n] = (2.0f * step[n]) * (divergence * OneOver576) + (2.0f * p0[n] - old[n]);
  }
}

}  // namespace

void SetStaggeredFluxCoefficients(FDRunState& s) {
  ScalarWaveState& w = s.Scalar;
  const HaloGrid& b = w.FluxCoef;
  w.FluxX.Allocate(s.NX, s.NZ);
  w.FluxZ.Allocate(s.NX, s.NZ);
  for (int32_t z = -1; z <= s.NZ; ++z) {
    for (int32_t x = -1; x <= s.NX; ++x) {
      w.FluxX(x, z) = HarmonicMean(b(x, z), b(x + 1, z));
      w.FluxZ(x, z) = HarmonicMean(b(x, z), b(x, z + 1));
    }
  }
}

void UpdateConservativeRows(FDRunState& s, int32_t firstRow, int32_t lastRow, int32_t firstColumn, int32_t lastColumn) {
  ScalarWaveState& w = s.Scalar;
  if (firstRow > lastRow || firstColumn > lastColumn) return;
  const std::ptrdiff_t width = lastColumn - firstColumn + 1;
  const auto row = [&](const HaloGrid& g, int32_t z) { return g.Row(z) + firstColumn; };
  const HaloGrid& p = w.WaveNow;
  // The fluxes down at the four staggered rows z + 1/2 a row's update reads (z - 2 to z + 1), by z
  // modulo 4.
  std::vector<float> down(static_cast<std::size_t>(4 * width));
  const auto fluxDown = [&](int32_t z) { return down.data() + (z & 3) * width; };
  for (int32_t z = firstRow - 2; z <= firstRow; ++z) {
    FluxesDown(width, row(p, z - 1), row(p, z), row(p, z + 1), row(p, z + 2), row(w.FluxZ, z), fluxDown(z));
  }
  for (int32_t j = firstRow; j <= lastRow; ++j) {
    NewRow(width, row(p, j), row(p, j + 1), row(p, j + 2), row(p, j + 3), row(w.FluxX, j), row(w.FluxZ, j + 1),
           row(w.WaveOld, j), row(w.StepCoef, j), fluxDown(j - 2), fluxDown(j - 1), fluxDown(j), fluxDown(j + 1),
           w.WaveNew.Row(j) + firstColumn);
  }
}

bool IsConservativeNode(const FDRunState& s, int32_t x, int32_t z) {
  const ScalarWaveState& w = s.Scalar;
  if (ScalarFrameWidth(s) != 2) return false;
  return x >= w.FirstColumn + 2 && x <= w.LastColumn - 2 && z >= w.FirstRow + 2 && z <= w.LastRow - 2;
}

double ConservativeSquaredVelocity(const FDRunState& s, int32_t x, int32_t z) {
  const ScalarWaveState& w = s.Scalar;
  if (!IsConservativeNode(s, x, z)) return 0.0;
  // B at the staggered nodes 3/2 and 1/2 before the node and 1/2 and 3/2 after it, weighted as
  // the outer difference weights them.
  const auto weighted = [](double before2, double before, double after, double after2) {
    return (before2 + after2) + InnerWeight * (before + after);
  };
  const HaloGrid &bx = w.FluxX, &bz = w.FluxZ;
  const double sum = weighted(bx(x - 2, z), bx(x - 1, z), bx(x, z), bx(x + 1, z)) +
                     weighted(bz(x, z - 2), bz(x, z - 1), bz(x, z), bz(x, z + 1));
  // The weights of the inner difference sum to 56 as well; in a uniform medium the sum is 112 B.
  return static_cast<double>(w.StepCoef(x, z)) / w.StepFactor * sum / 112.0;
}

}  // namespace gridpulse
