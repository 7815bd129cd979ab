#include <cstddef>

#include "engines/gridpulse/EMStep2DOrder4.h"
#include "engines/gridpulse/EMTimeLoop.h"
#include "engines/gridpulse/FastEMStepping.h"
#include "engines/gridpulse/FastRows.h"
#include "engines/gridpulse/StabilityCheck.h"

namespace gridpulse::fast {
namespace {

// The single-curl rows of the two-dimensional schemes, in the grouping of the plain routines.
template <int Order>
int HxRow(float* __restrict hx, const float* __restrict ey, std::ptrdiff_t sk, const float* __restrict db, float s,
          int32_t i0, int32_t i1) {
  int nonFinite = 0;
  for (int32_t i = i0; i <= i1; ++i) {
    const float v = (Backward<Order>(ey, i, sk) * db[i]) * s + hx[i];
    hx[i] = v;
    nonFinite |= NotFinite(v);
  }
  return nonFinite;
}

template <int Order>
int HzRow(float* __restrict hz, const float* __restrict ey, const float* __restrict db, float s, int32_t i0, int32_t i1) {
  int nonFinite = 0;
  for (int32_t i = i0; i <= i1; ++i) {
    const float v = hz[i] - (Backward<Order>(ey, i, 1) * db[i]) * s;
    hz[i] = v;
    nonFinite |= NotFinite(v);
  }
  return nonFinite;
}

template <int Order>
int ExRow(float* __restrict ex, const float* __restrict hy, std::ptrdiff_t sk, const float* __restrict cb,
          const float* __restrict ca, float s, int32_t i0, int32_t i1) {
  int nonFinite = 0;
  for (int32_t i = i0; i <= i1; ++i) {
    const float v = ca[i] * ex[i] - (Forward<Order>(hy, i, sk) * cb[i]) * s;
    ex[i] = v;
    nonFinite |= NotFinite(v);
  }
  return nonFinite;
}

template <int Order>
int EzRow(float* __restrict ez, const float* __restrict hy, const float* __restrict cb, const float* __restrict ca,
          float s, int32_t i0, int32_t i1) {
  int nonFinite = 0;
  for (int32_t i = i0; i <= i1; ++i) {
    const float v = (Forward<Order>(hy, i, 1) * cb[i]) * s + ca[i] * ez[i];
    ez[i] = v;
    nonFinite |= NotFinite(v);
  }
  return nonFinite;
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

void StopIfNotFinite(const FDRunState& s, int nonFinite) {
  if (nonFinite != 0) StopNonFiniteRun(s);
}

}  // namespace

void Step2DOrder2(FDRunState& s, bool all) {
  const Plane p(s);
  const float idx = s.InvDX, idz = s.InvDZ;
  const bool threaded = p.sk * (p.nz + 1) >= ParallelSweepNodes;
  RunEMTimeLoop(s, [&] {
    int nonFinite = 0;
    // One team per step: the electric sweep starts when the magnetic one is complete.
#pragma omp parallel reduction(| : nonFinite) if (threaded)
    {
#pragma omp for schedule(static)
      for (int32_t k = 0; k <= p.nz; ++k) {
        const std::ptrdiff_t r = p.sk * k;
        if (k >= 1) nonFinite |= HxRow<2>(p.hx + r, p.ey + r, p.sk, p.dbhx + r, idz, 0, p.nx);
        nonFinite |= HzRow<2>(p.hz + r, p.ey + r, p.dbhz + r, idx, 1, p.nx);
        if (all && k >= 1) {
          nonFinite |= CurlRow<2, false>(p.hy + r, p.ez + r, 1, idx, p.ex + r, p.sk, idz, p.dbhy + r, nullptr, 1, p.nx);
        }
      }
#pragma omp for schedule(static)
      for (int32_t k = 0; k <= p.nz; ++k) {
        const std::ptrdiff_t r = p.sk * k;
        // The last row takes the backward z difference, the forward one of the row above it.
        const std::ptrdiff_t rz = k == p.nz ? r - p.sk : r;
        float* ey = p.ey + r;
        nonFinite |= CurlRow<2, true>(ey, p.hx + rz, p.sk, idz, p.hz + r, 1, idx, p.cbey + r, p.caey + r, 0, p.nx - 1);
        // The last column takes the backward x difference likewise.
        nonFinite |= CurlRow<2, true>(ey, p.hx + rz, p.sk, idz, p.hz + r - 1, 1, idx, p.cbey + r, p.caey + r, p.nx, p.nx);
        if (!all) continue;
        nonFinite |= ExRow<2>(p.ex + r, p.hy + rz, p.sk, p.cbex + r, p.caex + r, idz, 1, p.nx);
        if (k >= 1) {
          nonFinite |= EzRow<2>(p.ez + r, p.hy + r, p.cbez + r, p.caez + r, idx, 0, p.nx - 1);
          nonFinite |= EzRow<2>(p.ez + r, p.hy + r - 1, p.cbez + r, p.caez + r, idx, p.nx, p.nx);
        }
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
#pragma omp for schedule(static) nowait
      for (int32_t k = magnetic.kFirst; k <= magnetic.kLast; ++k) {
        const std::ptrdiff_t r = p.sk * k;
        const int32_t i0 = magnetic.iFirst, i1 = magnetic.iLast;
        nonFinite |= HxRow<4>(p.hx + r, p.ey + r, p.sk, p.dbhx + r, idz24, i0, i1);
        nonFinite |= HzRow<4>(p.hz + r, p.ey + r, p.dbhz + r, idx24, i0, i1);
        if (all) {
          nonFinite |= CurlRow<4, false>(p.hy + r, p.ez + r, 1, idx24, p.ex + r, p.sk, idz24, p.dbhy + r, nullptr, i0, i1);
        }
      }
#pragma omp for schedule(static)
      for (int32_t k = 0; k <= p.nz; ++k) edges.UpdateMagneticEdges(all, k, k);
#pragma omp for schedule(static) nowait
      for (int32_t k = electric.kFirst; k <= electric.kLast; ++k) {
        const std::ptrdiff_t r = p.sk * k;
        const int32_t i0 = electric.iFirst, i1 = electric.iLast;
        nonFinite |= CurlRow<4, true>(p.ey + r, p.hx + r, p.sk, idz24, p.hz + r, 1, idx24, p.cbey + r, p.caey + r, i0, i1);
        if (all) {
          nonFinite |= ExRow<4>(p.ex + r, p.hy + r, p.sk, p.cbex + r, p.caex + r, idz24, i0, i1);
          nonFinite |= EzRow<4>(p.ez + r, p.hy + r, p.cbez + r, p.caez + r, idx24, i0, i1);
        }
      }
#pragma omp for schedule(static)
      for (int32_t k = 0; k <= p.nz; ++k) edges.UpdateElectricEdges(all, k, k);
      nonFinite |= edges.TakeNonFinite() ? 1 : 0;
    }
    StopIfNotFinite(s, nonFinite);
  });
}

}  // namespace gridpulse::fast
