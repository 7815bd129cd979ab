#include <cstddef>

#include "engines/gridpulse/EMStep2DOrder4.h"
#include "engines/gridpulse/EMTimeLoop.h"
#include "engines/gridpulse/FastEMStepping.h"
#include "engines/gridpulse/FastRows.h"
#include "engines/gridpulse/StabilityCheck.h"

namespace gridpulse::fast {
namespace {

// The row loops of the plane are built for the baseline and again for 256-bit vectors; the
// version the processor supports is chosen when the program loads. Both do the same operations
// on every value (no fused multiply-add), so the fields do not depend on the choice.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define GRIDPULSE_PLANE_ROW_VERSIONS [[gnu::target_clones("default", "avx2")]]
#endif
#endif
#ifndef GRIDPULSE_PLANE_ROW_VERSIONS
#define GRIDPULSE_PLANE_ROW_VERSIONS
#endif

// The single-curl rows of the two-dimensional schemes, in the grouping of the plain routines.
template <int Order>
GRIDPULSE_PLANE_ROW_VERSIONS int HxRow(float* __restrict hx, const float* __restrict ey, std::ptrdiff_t sk,
                                       const float* __restrict db, float s, int32_t i0, int32_t i1) {
  int nonFinite = 0;
  for (int32_t i = i0; i <= i1; ++i) {
    const float v = (Backward<Order>(ey, i, sk) * db[i]) * s + hx[i];
    hx[i] = v;
    nonFinite |= NotFinite(v);
  }
  return nonFinite;
}

template <int Order>
GRIDPULSE_PLANE_ROW_VERSIONS int HzRow(float* __restrict hz, const float* __restrict ey, const float* __restrict db,
                                       float s, int32_t i0, int32_t i1) {
  int nonFinite = 0;
  for (int32_t i = i0; i <= i1; ++i) {
    const float v = hz[i] - (Backward<Order>(ey, i, 1) * db[i]) * s;
    hz[i] = v;
    nonFinite |= NotFinite(v);
  }
  return nonFinite;
}

template <int Order>
GRIDPULSE_PLANE_ROW_VERSIONS int ExRow(float* __restrict ex, const float* __restrict hy, std::ptrdiff_t sk,
                                       const float* __restrict cb, const float* __restrict ca, float s, int32_t i0,
                                       int32_t i1) {
  int nonFinite = 0;
  for (int32_t i = i0; i <= i1; ++i) {
    const float v = ca[i] * ex[i] - (Forward<Order>(hy, i, sk) * cb[i]) * s;
    ex[i] = v;
    nonFinite |= NotFinite(v);
  }
  return nonFinite;
}

template <int Order>
GRIDPULSE_PLANE_ROW_VERSIONS int EzRow(float* __restrict ez, const float* __restrict hy, const float* __restrict cb,
                                       const float* __restrict ca, float s, int32_t i0, int32_t i1) {
  int nonFinite = 0;
  for (int32_t i = i0; i <= i1; ++i) {
    const float v = (Forward<Order>(hy, i, 1) * cb[i]) * s + ca[i] * ez[i];
    ez[i] = v;
    nonFinite |= NotFinite(v);
  }
  return nonFinite;
}

// The rows of two curls, Hy from Ez and Ex, Ey from Hx and Hz (FastRows.h).
template <int Order, bool Electric>
GRIDPULSE_PLANE_ROW_VERSIONS int TwoCurlRow(float* __restrict f, const float* __restrict a, std::ptrdiff_t strideA,
                                            float spacingA, const float* __restrict b, std::ptrdiff_t strideB,
                                            float spacingB, const float* __restrict coefficient,
                                            const float* __restrict decay, int32_t i0, int32_t i1) {
  return CurlRow<Order, Electric>(f, a, strideA, spacingA, b, strideB, spacingB, coefficient, decay, i0, i1);
}

// The plane j = NY of every array, on level 0.
struct Plane {
  explicit Plane(FDRunState& s)
      : nx(s.NX), nz(s.NZ), sk(static_cast<std::ptrdiff_t>(s.Ey[0].Index(0, 0, 1))),
        base(static_cast<std::ptrdiff_t>(s.Ey[0].Index(0, s.NY, 0))) {
    ex = Field(s.Ex), ey = Field(s.Ey), ez = Field(s.Ez), hx = Field(s.Hx), hy = Field(s.Hy), hz = Field(s.Hz);
    caex = Help(s.CaEx), caey = Help(s.CaEy), caez = Help(s.CaEz), cbex = Help(s.CbEx), cbey = Help(s.CbEy);
    cbez = Help(s.CbEz), dbhx = Help(s.DbHx), dbhy = Help(s.DbHy), dbhz = Help(s.DbHz);
  }
  float* Field(TwoLevelField& f) const { return f[0].Exists() ? f[0].Values().data() + base : nullptr; }
  const float* Help(const NodeArray& a) const { return a.Values().data() + base; }

  int32_t nx, nz;
  std::ptrdiff_t sk, base;
  float *ex, *ey, *ez, *hx, *hy, *hz;
  const float *caex, *caey, *caez, *cbex, *cbey, *cbez, *dbhx, *dbhy, *dbhz;
};

// Inside a parallel region: calls update(r) for the rows k = kFirst..kLast, r = k times the row
// stride, the rows split across the team. No barrier at the end.
template <typename Update>
void SweepRows(const Plane& p, int32_t kFirst, int32_t kLast, Update update) {
#pragma omp for schedule(static) nowait
  for (int32_t k = kFirst; k <= kLast; ++k) update(p.sk * k);
}

void StopIfNotFinite(const FDRunState& s, int nonFinite) {
  if (nonFinite != 0) StopNonFiniteRun(s);
}

}  // namespace

// In two dimensions the polarisations do not couple: Ey, Hx, Hz and Hy, Ex, Ez are updated in
// sweeps of their own, each reading half the arrays, so that the rows a sweep reads again for
// the next row stay in the first-level cache.

void Step2DOrder2(FDRunState& s, bool all) {
  const Plane p(s);
  const float idx = s.InvDX, idz = s.InvDZ;
  const int32_t nx = p.nx, nz = p.nz;
  const bool threaded = p.sk * (p.nz + 1) >= ParallelSweepNodes;
  // The last row takes the backward z difference, the forward one of the row above it; the last
  // column the backward x difference likewise.
  const auto zRow = [&](std::ptrdiff_t r) { return r == p.sk * nz ? r - p.sk : r; };
  RunEMTimeLoop(s, [&] {
    int nonFinite = 0;
    // One team per step: the electric sweeps start when the magnetic ones are complete.
#pragma omp parallel reduction(| : nonFinite) if (threaded)
    {
      SweepRows(p, 0, nz, [&](std::ptrdiff_t r) {
        if (r > 0) nonFinite |= HxRow<2>(p.hx + r, p.ey + r, p.sk, p.dbhx + r, idz, 0, nx);
        nonFinite |= HzRow<2>(p.hz + r, p.ey + r, p.dbhz + r, idx, 1, nx);
      });
      if (all) {
        SweepRows(p, 1, nz, [&](std::ptrdiff_t r) {
          nonFinite |= TwoCurlRow<2, false>(p.hy + r, p.ez + r, 1, idx, p.ex + r, p.sk, idz, p.dbhy + r, nullptr, 1, nx);
        });
      }
#pragma omp barrier
      SweepRows(p, 0, nz, [&](std::ptrdiff_t r) {
        float* ey = p.ey + r;
        const std::ptrdiff_t rz = zRow(r);
        nonFinite |= TwoCurlRow<2, true>(ey, p.hx + rz, p.sk, idz, p.hz + r, 1, idx, p.cbey + r, p.caey + r, 0, nx - 1);
        nonFinite |= TwoCurlRow<2, true>(ey, p.hx + rz, p.sk, idz, p.hz + r - 1, 1, idx, p.cbey + r, p.caey + r, nx, nx);
      });
      if (all) {
        SweepRows(p, 0, nz, [&](std::ptrdiff_t r) {
          nonFinite |= ExRow<2>(p.ex + r, p.hy + zRow(r), p.sk, p.cbex + r, p.caex + r, idz, 1, nx);
          if (r == 0) return;
          nonFinite |= EzRow<2>(p.ez + r, p.hy + r, p.cbez + r, p.caez + r, idx, 0, nx - 1);
          nonFinite |= EzRow<2>(p.ez + r, p.hy + r - 1, p.cbez + r, p.caez + r, idx, nx, nx);
        });
      }
    }
    StopIfNotFinite(s, nonFinite);
  });
}

void Step2DOrder4(FDRunState& s, bool all) {
  const Plane p(s);
  const Order4Plane blocks(s, true);
  const Order4Plane::Block magnetic = blocks.MagneticInterior(), electric = blocks.ElectricInterior();
  const float idx24 = s.InvDX24, idz24 = s.InvDZ24;
  const bool threaded = p.sk * (p.nz + 1) >= ParallelSweepNodes;
  RunEMTimeLoop(s, [&] {
    int nonFinite = 0;
    // One team per step. The interior block and the edges of a phase write different values and
    // read only the other field, so the edges follow the interior without a barrier; the edges
    // are split by rows, each thread with its own Order4Plane.
#pragma omp parallel reduction(| : nonFinite) if (threaded)
    {
      Order4Plane edges(s, true);
      const int32_t m0 = magnetic.iFirst, m1 = magnetic.iLast, e0 = electric.iFirst, e1 = electric.iLast;
      SweepRows(p, magnetic.kFirst, magnetic.kLast, [&](std::ptrdiff_t r) {
        nonFinite |= HxRow<4>(p.hx + r, p.ey + r, p.sk, p.dbhx + r, idz24, m0, m1);
        nonFinite |= HzRow<4>(p.hz + r, p.ey + r, p.dbhz + r, idx24, m0, m1);
      });
      if (all) {
        SweepRows(p, magnetic.kFirst, magnetic.kLast, [&](std::ptrdiff_t r) {
          nonFinite |= TwoCurlRow<4, false>(p.hy + r, p.ez + r, 1, idx24, p.ex + r, p.sk, idz24, p.dbhy + r, nullptr, m0, m1);
        });
      }
#pragma omp for schedule(static)
      for (int32_t k = 0; k <= p.nz; ++k) edges.UpdateMagneticEdges(all, k, k);
      SweepRows(p, electric.kFirst, electric.kLast, [&](std::ptrdiff_t r) {
        nonFinite |= TwoCurlRow<4, true>(p.ey + r, p.hx + r, p.sk, idz24, p.hz + r, 1, idx24, p.cbey + r, p.caey + r, e0, e1);
      });
      if (all) {
        SweepRows(p, electric.kFirst, electric.kLast, [&](std::ptrdiff_t r) {
          nonFinite |= ExRow<4>(p.ex + r, p.hy + r, p.sk, p.cbex + r, p.caex + r, idz24, e0, e1);
          nonFinite |= EzRow<4>(p.ez + r, p.hy + r, p.cbez + r, p.caez + r, idx24, e0, e1);
        });
      }
#pragma omp for schedule(static)
      for (int32_t k = 0; k <= p.nz; ++k) edges.UpdateElectricEdges(all, k, k);
      nonFinite |= edges.TakeNonFinite() ? 1 : 0;
    }
    StopIfNotFinite(s, nonFinite);
  });
}

}  // namespace gridpulse::fast
