#include <omp.h>

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "engines/gridpulse/CoefficientRuns.h"
#include "engines/gridpulse/EMTimeLoop.h"
#include "engines/gridpulse/FastEMStepping.h"
#include "engines/gridpulse/FastRows.h"
#include "engines/gridpulse/StabilityCheck.h"

namespace gridpulse::fast {
namespace {

// The single-curl rows of the two-dimensional schemes, in the grouping of the plain routines.
template <int Order, typename Coefficients>
GRIDPULSE_ROW_VERSIONS int HxRow(float* __restrict hx, const float* __restrict ey, std::ptrdiff_t sk,
                                       Coefficients db, float s, int32_t i0, int32_t i1) {
  int nonFinite = 0;
  for (int32_t i = i0; i <= i1; ++i) {
    const float v = (Backward<Order>(ey, i, sk) * db[i]) * s + hx[i];
    hx[i] = v;
    nonFinite |= NotFinite(v);
  }
  return nonFinite;
}

template <int Order, typename Coefficients>
GRIDPULSE_ROW_VERSIONS int HzRow(float* __restrict hz, const float* __restrict ey, Coefficients db, float s,
                                       int32_t i0, int32_t i1) {
  int nonFinite = 0;
  for (int32_t i = i0; i <= i1; ++i) {
    const float v = hz[i] - (Backward<Order>(ey, i, 1) * db[i]) * s;
    hz[i] = v;
    nonFinite |= NotFinite(v);
  }
  return nonFinite;
}

template <int Order, typename Coefficients, typename Decays>
GRIDPULSE_ROW_VERSIONS int ExRow(float* __restrict ex, const float* __restrict hy, std::ptrdiff_t sk,
                                       Coefficients cb, Decays ca, float s, int32_t i0, int32_t i1) {
  int nonFinite = 0;
  for (int32_t i = i0; i <= i1; ++i) {
    const float v = ca[i] * ex[i] - (Forward<Order>(hy, i, sk) * cb[i]) * s;
    ex[i] = v;
    nonFinite |= NotFinite(v);
  }
  return nonFinite;
}

template <int Order, typename Coefficients, typename Decays>
GRIDPULSE_ROW_VERSIONS int EzRow(float* __restrict ez, const float* __restrict hy, Coefficients cb, Decays ca,
                                       float s, int32_t i0, int32_t i1) {
  int nonFinite = 0;
  for (int32_t i = i0; i <= i1; ++i) {
    const float v = (Forward<Order>(hy, i, 1) * cb[i]) * s + ca[i] * ez[i];
    ez[i] = v;
    nonFinite |= NotFinite(v);
  }
  return nonFinite;
}

// The rows of two curls, Hy from Ez and Ex, Ey from Hx and Hz (FastRows.h).
template <int Order, bool Electric, typename Coefficients, typename Decays>
GRIDPULSE_ROW_VERSIONS int TwoCurlRow(float* __restrict f, const float* __restrict a, CurlAxis alongA,
                                            const float* __restrict b, CurlAxis alongB, Coefficients coefficient,
                                            Decays decay, int32_t i0, int32_t i1) {
  return CurlRow<Order, Electric>(f, a, alongA, b, alongB, coefficient, decay, i0, i1);
}

// The plane j = NY of every array, on level 0, with the stretches of its rows over which the
// coefficients of each component are uniform (row k is row k of the plane).
struct Plane {
  Plane(FDRunState& s, int threads)
      : nx(s.NX), nz(s.NZ), sk(static_cast<std::ptrdiff_t>(s.Ey[0].Index(0, 0, 1))),
        base(static_cast<std::ptrdiff_t>(s.Ey[0].Index(0, s.NY, 0))) {
    ex = Field(s.Ex), ey = Field(s.Ey), ez = Field(s.Ez), hx = Field(s.Hx), hy = Field(s.Hy), hz = Field(s.Hz);
    caex = Help(s.CaEx), caey = Help(s.CaEy), caez = Help(s.CaEz), cbex = Help(s.CbEx), cbey = Help(s.CbEy);
    cbez = Help(s.CbEz), dbhx = Help(s.DbHx), dbhy = Help(s.DbHy), dbhz = Help(s.DbHz);
    const auto runs = [&](const float* coefficient, const float* decay) {
      return CoefficientRuns(coefficient, decay, nz + 1, nx + 1, sk, threads);
    };
    hxRuns = runs(dbhx, nullptr), hzRuns = runs(dbhz, nullptr), eyRuns = runs(cbey, caey);
    if (hy != nullptr) hyRuns = runs(dbhy, nullptr), exRuns = runs(cbex, caex), ezRuns = runs(cbez, caez);
  }
  float* Field(TwoLevelField& f) const { return f[0].Exists() ? f[0].Values().data() + base : nullptr; }
  const float* Help(const NodeArray& a) const { return a.Values().data() + base; }

  int32_t nx, nz;
  std::ptrdiff_t sk, base;
  float *ex, *ey, *ez, *hx, *hy, *hz;
  const float *caex, *caey, *caez, *cbex, *cbey, *cbez, *dbhx, *dbhy, *dbhz;
  CoefficientRuns hxRuns, hzRuns, hyRuns, eyRuns, exRuns, ezRuns;
};

// Inside a parallel region: this thread's slab of consecutive rows of the rows 0..nz, stepped
// in one pass. An electric row k reads the magnetic rows k - Lag + 1 .. k + Lag at most, a
// magnetic row k the electric rows k - Lag .. k + Lag - 1 at most. Pass(magnetic, electric)
// calls magnetic(k) for the rows of the slab in order and electric(k - Lag) right after it, when
// the magnetic rows that electric row reads are new and no magnetic row still to come reads its
// old values, so that a step reads its rows from memory once rather than once in each half-step.
// The electric rows that read the next slab's magnetic rows (the last Lag) or whose old values
// the previous slab's magnetic rows read (the first) are left to Rest, called after the team's
// barrier.
template <int Lag>
class SlabPass {
 public:
  explicit SlabPass(int32_t nz) {
    const int32_t rows = nz + 1, team = omp_get_num_threads(), member = omp_get_thread_num();
    first_ = static_cast<int32_t>(int64_t{rows} * member / team);
    end_ = static_cast<int32_t>(int64_t{rows} * (member + 1) / team);
  }
  template <typename Magnetic, typename Electric>
  void Pass(Magnetic magnetic, Electric electric) const {
    for (int32_t k = first_; k < end_; ++k) {
      magnetic(k);
      if (InPass(k - Lag)) electric(k - Lag);
    }
  }
  template <typename Electric>
  void Rest(Electric electric) const {
    for (int32_t k = first_; k < end_; ++k) {
      if (!InPass(k)) electric(k);
    }
  }

 private:
  bool InPass(int32_t k) const { return k > first_ && k < end_ - Lag; }
  int32_t first_ = 0, end_ = 0;
};

// The nodes first..last of a row (none when first > last).
struct Span {
  int32_t first, last;
};
inline constexpr Span NoNodes{1, 0};

// Calls row(order, a, b) over the nodes iFirst..iLast of a row, in order of i: order (an
// integral_constant) 4 on the nodes `fourth` (inside iFirst..iLast), 2 on the others.
template <typename Row>
void ByStencil(int32_t iFirst, int32_t iLast, Span fourth, Row row) {
  using SecondOrder = std::integral_constant<int, 2>;
  using FourthOrder = std::integral_constant<int, 4>;
  if (fourth.first > fourth.last) {
    row(SecondOrder{}, iFirst, iLast);
    return;
  }
  row(SecondOrder{}, iFirst, fourth.first - 1);
  row(FourthOrder{}, fourth.first, fourth.last);
  row(SecondOrder{}, fourth.last + 1, iLast);
}

void StopIfNotFinite(const FDRunState& s, int nonFinite) {
  if (nonFinite != 0) StopNonFiniteRun(s);
}

// Both schemes, row by row. The fourth-order scheme takes the fourth-order stencil where the
// plain routines do (EMStep2DOrder4.h) and second order near the last rows and columns, with the
// same formulas, so that whole rows, edges included, run through the vectorised row loops. In
// two dimensions the polarisations do not couple: Ey, Hx, Hz and Hy, Ex, Ez are stepped in
// passes of their own (SlabPass), each reading half the arrays, so that the rows a pass reads
// again for the next rows stay in the core's caches.
template <int Order>
void Step2D(FDRunState& s, bool all) {
  const bool threaded = static_cast<std::ptrdiff_t>(s.Ey[0].Index(0, 0, 1)) * (s.NZ + 1) >= ParallelSweepNodes;
  const Plane p(s, threaded ? s.TimeLoopThreads.Count() : 1);
  const int32_t nx = p.nx, nz = p.nz;
  const float idx = s.InvDX, idz = s.InvDZ, idx24 = s.InvDX24, idz24 = s.InvDZ24;
  const auto spacingX = [&](int order) { return order == 4 ? idx24 : idx; };
  const auto spacingZ = [&](int order) { return order == 4 ? idz24 : idz; };
  // The nodes of row k with the fourth-order stencil: `columns` in the rows kFirst..kLast.
  const auto fourth = [](int32_t k, int32_t kFirst, int32_t kLast, Span columns) {
    return Order == 4 && k >= kFirst && k <= kLast ? columns : NoNodes;
  };
  // The last row takes the backward z difference, the forward one of the row above it; the last
  // column the backward x difference likewise (second order only).
  const auto zRow = [&](int32_t k) { return p.sk * (k == nz ? k - 1 : k); };
  // The rows of the two polarisations, Ey, Hx, Hz and Hy, Ex, Ez.
  const auto magneticRowsEy = [&](int32_t k, int& nonFinite) {
    const std::ptrdiff_t r = p.sk * k;
    if (k >= 1) {
      ByStencil(0, nx, fourth(k, 2, nz - 1, {0, nx - 2}), [&](auto order, int32_t a, int32_t b) {
        constexpr int O = decltype(order)::value;
        nonFinite |= p.hxRuns.ForRow(k, a, b, p.dbhx + r, nullptr, [&](auto db, auto, int32_t x, int32_t y) {
          return HxRow<O>(p.hx + r, p.ey + r, p.sk, db, spacingZ(O), x, y);
        });
      });
    }
    ByStencil(1, nx, fourth(k, 0, nz - 2, {2, nx - 1}), [&](auto order, int32_t a, int32_t b) {
      constexpr int O = decltype(order)::value;
      nonFinite |= p.hzRuns.ForRow(k, a, b, p.dbhz + r, nullptr, [&](auto db, auto, int32_t x, int32_t y) {
        return HzRow<O>(p.hz + r, p.ey + r, db, spacingX(O), x, y);
      });
    });
  };
  const auto magneticRowsHy = [&](int32_t k, int& nonFinite) {
    const std::ptrdiff_t r = p.sk * k;
    if (k == 0) return;
    ByStencil(1, nx, fourth(k, 2, nz - 1, {2, nx - 1}), [&](auto order, int32_t a, int32_t b) {
      constexpr int O = decltype(order)::value;
      nonFinite |= p.hyRuns.ForRow(k, a, b, p.dbhy + r, nullptr, [&](auto db, auto none, int32_t x, int32_t y) {
        return TwoCurlRow<O, false>(p.hy + r, p.ez + r, {1, spacingX(O)}, p.ex + r, {p.sk, spacingZ(O)}, db, none, x,
                                    y);
      });
    });
  };
  const auto electricRowsEy = [&](int32_t k, int& nonFinite) {
    const std::ptrdiff_t r = p.sk * k;
    float* ey = p.ey + r;
    const float* hx = p.hx + zRow(k);
    ByStencil(0, nx, fourth(k, 1, nz - 2, {1, nx - 2}), [&](auto order, int32_t a, int32_t b) {
      constexpr int O = decltype(order)::value;
      const float sx = spacingX(O), sz = spacingZ(O);
      nonFinite |= p.eyRuns.ForRow(k, a, std::min(b, nx - 1), p.cbey + r, p.caey + r,
                                   [&](auto cb, auto ca, int32_t x, int32_t y) {
                                     return TwoCurlRow<O, true>(ey, hx, {p.sk, sz}, p.hz + r, {1, sx}, cb, ca, x, y);
                                   });
      if (O == 2 && b == nx) {
        nonFinite |= TwoCurlRow<2, true>(ey, hx, {p.sk, sz}, p.hz + r - 1, {1, sx}, NodeValues{p.cbey + r},
                                         NodeValues{p.caey + r}, nx, nx);
      }
    });
  };
  const auto electricRowsHy = [&](int32_t k, int& nonFinite) {
    const std::ptrdiff_t r = p.sk * k;
    ByStencil(1, nx, fourth(k, 1, nz - 2, {1, nx - 1}), [&](auto order, int32_t a, int32_t b) {
      constexpr int O = decltype(order)::value;
      nonFinite |= p.exRuns.ForRow(k, a, b, p.cbex + r, p.caex + r, [&](auto cb, auto ca, int32_t x, int32_t y) {
        return ExRow<O>(p.ex + r, p.hy + zRow(k), p.sk, cb, ca, spacingZ(O), x, y);
      });
    });
    if (k == 0) return;
    ByStencil(0, nx, fourth(k, 1, nz - 1, {1, nx - 2}), [&](auto order, int32_t a, int32_t b) {
      constexpr int O = decltype(order)::value;
      const float sx = spacingX(O);
      nonFinite |= p.ezRuns.ForRow(k, a, std::min(b, nx - 1), p.cbez + r, p.caez + r,
                                   [&](auto cb, auto ca, int32_t x, int32_t y) {
                                     return EzRow<O>(p.ez + r, p.hy + r, cb, ca, sx, x, y);
                                   });
      if (O == 2 && b == nx) {
        nonFinite |= EzRow<2>(p.ez + r, p.hy + r - 1, NodeValues{p.cbez + r}, NodeValues{p.caez + r}, sx, nx, nx);
      }
    });
  };
  RunEMTimeLoop(s, [&] {
    int nonFinite = 0;
    const int threads = threaded ? s.TimeLoopThreads.Count() : 1;
#pragma omp parallel reduction(| : nonFinite) if (threaded) num_threads(threads)
    {
      const SlabPass<Order / 2> slab(nz);
      const auto rows = [&](const auto& rowsOfComponents) {
        return [&](int32_t k) { rowsOfComponents(k, nonFinite); };
      };
      slab.Pass(rows(magneticRowsEy), rows(electricRowsEy));
      if (all) slab.Pass(rows(magneticRowsHy), rows(electricRowsHy));
#pragma omp barrier
      slab.Rest(rows(electricRowsEy));
      if (all) slab.Rest(rows(electricRowsHy));
    }
    StopIfNotFinite(s, nonFinite);
  });
}

}  // namespace

void Step2DOrder2(FDRunState& s, bool all) { Step2D<2>(s, all); }

void Step2DOrder4(FDRunState& s, bool all) { Step2D<4>(s, all); }

}  // namespace gridpulse::fast
