#include <array>
#include <cstddef>

#include "engines/gridpulse/CoefficientRuns.h"
#include "engines/gridpulse/Console.h"
#include "engines/gridpulse/EMTimeLoop.h"
#include "engines/gridpulse/EMUpdateFormulas.h"
#include "engines/gridpulse/FastEMStepping.h"
#include "engines/gridpulse/FastRows.h"
#include "engines/gridpulse/StabilityCheck.h"

namespace gridpulse::fast {
namespace {

struct Range3 {
  int32_t i0, i1, j0, j1, k0, k1;
  bool HasRow(int32_t j, int32_t k) const { return j >= j0 && j <= j1 && k >= k0 && k <= k1 && i0 <= i1; }
};

// A row of one component (FastRows.h), in the version for the processor.
template <int Order, bool Electric, typename Coefficients, typename Decays>
GRIDPULSE_ROW_VERSIONS int ComponentRow(float* __restrict f, const float* __restrict a, CurlAxis alongA,
                                        const float* __restrict b, CurlAxis alongB, Coefficients coefficient,
                                        Decays decay, int32_t i0, int32_t i1) {
  return CurlRow<Order, Electric>(f, a, alongA, b, alongB, coefficient, decay, i0, i1);
}

// One component's update: the field written, the two fields its curl reads with their
// strides and spacing factors, the coefficients and the stretches over which they are uniform.
struct ComponentUpdate {
  float* field;
  const float* a;
  std::ptrdiff_t strideA;
  float spacingA;
  const float* b;
  std::ptrdiff_t strideB;
  float spacingB;
  const float* coefficient;  // Db, or Cb of an electric component
  const float* decay;        // Ca of an electric component, null for a magnetic one
  Range3 range;
  CoefficientRuns runs;
};

template <int Order>
class Grid3DInPlace {
 public:
  explicit Grid3DInPlace(FDRunState& s) : s_(s) {
    const std::ptrdiff_t sj = static_cast<std::ptrdiff_t>(s.Ex[0].Index(0, 1, 0));
    const std::ptrdiff_t sk = static_cast<std::ptrdiff_t>(s.Ex[0].Index(0, 0, 1));
    sj_ = sj, sk_ = sk;
    const float dx = Order == 4 ? s.InvDX24 : s.InvDX, dy = Order == 4 ? s.InvDY24 : s.InvDY;
    const float dz = Order == 4 ? s.InvDZ24 : s.InvDZ;
    const int32_t nx = s.NX, ny = s.NY, nz = s.NZ;
    // Per axis, a component half a cell back along it (staggered) takes its backward or forward
    // difference from 1..N, any other from 0..N-1; order 4 stays one node further inside.
    const int32_t inset = Order == 4 ? 1 : 0;
    const auto first = [&](bool staggered) { return (staggered ? 1 : 0) + inset; };
    const auto last = [&](int32_t n, bool staggered) { return (staggered ? n : n - 1) - inset; };
    const auto range = [&](bool sx, bool sy, bool sz) {
      return Range3{first(sx), last(nx, sx), first(sy), last(ny, sy), first(sz), last(nz, sz)};
    };
    const bool tooSmall = Order == 4 && (nx < 3 || ny < 3 || nz < 3);
    float* ex = Data(s.Ex), *ey = Data(s.Ey), *ez = Data(s.Ez), *hx = Data(s.Hx), *hy = Data(s.Hy), *hz = Data(s.Hz);
    magnetic_[0] = {hx, ey, sk, dz, ez, sj, dy, s.DbHx.Values().data(), nullptr, range(false, true, true), {}};
    magnetic_[1] = {hy, ez, 1, dx, ex, sk, dz, s.DbHy.Values().data(), nullptr, range(true, false, true), {}};
    magnetic_[2] = {hz, ex, sj, dy, ey, 1, dx, s.DbHz.Values().data(), nullptr, range(true, true, false), {}};
    electric_[0] = {ex, hz, sj, dy, hy, sk, dz, s.CbEx.Values().data(), s.CaEx.Values().data(), range(true, false, false), {}};
    electric_[1] = {ey, hx, sk, dz, hz, 1, dx, s.CbEy.Values().data(), s.CaEy.Values().data(), range(false, true, false), {}};
    electric_[2] = {ez, hy, 1, dx, hx, sj, dy, s.CbEz.Values().data(), s.CaEz.Values().data(), range(false, false, true), {}};
    const int threads = Threaded() ? s.TimeLoopThreads.Count() : 1;
    for (ComponentUpdate* u : Updates()) {
      u->runs = CoefficientRuns(u->coefficient, u->decay, (ny + 1) * (nz + 1), nx + 1, sj, threads);
    }
    if (tooSmall) {
      for (ComponentUpdate* u : Updates()) {
        u->range.i1 = u->range.i0 - 1;
      }
    }
  }

  // One team per step: the electric sweep starts when the magnetic one is complete.
  void Update() {
    int nonFinite = 0;
    const bool threaded = Threaded();
    const int threads = threaded ? s_.TimeLoopThreads.Count() : 1;
#pragma omp parallel reduction(| : nonFinite) if (threaded) num_threads(threads)
    {
      nonFinite |= Sweep(magnetic_);
      nonFinite |= Sweep(electric_);
    }
    if (nonFinite != 0) StopNonFiniteRun(s_);
  }

 private:
  static float* Data(TwoLevelField& f) { return f[0].Values().data(); }
  std::array<ComponentUpdate*, 6> Updates() {
    return {&magnetic_[0], &magnetic_[1], &magnetic_[2], &electric_[0], &electric_[1], &electric_[2]};
  }
  bool Threaded() const { return static_cast<std::ptrdiff_t>(s_.Ex[0].Values().size()) >= ParallelSweepNodes; }

  // The rows of one half-step, shared out among the threads of the team that calls it.
  int Sweep(const ComponentUpdate (&updates)[3]) const {
    int nonFinite = 0;
    const int32_t nz = s_.NZ, ny = s_.NY;
#pragma omp for schedule(static)
    for (int32_t k = 0; k <= nz; ++k) {
      for (int32_t j = 0; j <= ny; ++j) {
        const int32_t row = j + (ny + 1) * k;
        const std::ptrdiff_t offset = sj_ * j + sk_ * k;
        for (const ComponentUpdate& u : updates) {
          if (!u.range.HasRow(j, k)) continue;
          nonFinite |= u.decay == nullptr ? Row<false>(u, row, offset) : Row<true>(u, row, offset);
        }
      }
    }
    return nonFinite;
  }

  template <bool Electric>
  static int Row(const ComponentUpdate& u, int32_t row, std::ptrdiff_t offset) {
    const CurlAxis alongA{u.strideA, u.spacingA}, alongB{u.strideB, u.spacingB};
    float* f = u.field + offset;
    const float *a = u.a + offset, *b = u.b + offset;
    return u.runs.ForRow(row, u.range.i0, u.range.i1, u.coefficient + offset, Electric ? u.decay + offset : nullptr,
                         [&](auto coefficients, auto decays, int32_t first, int32_t last) {
                           return ComponentRow<Order, Electric>(f, a, alongA, b, alongB, coefficients, decays, first, last);
                         });
  }

  FDRunState& s_;
  std::ptrdiff_t sj_ = 0, sk_ = 0;
  ComponentUpdate magnetic_[3], electric_[3];
};

template <int Order>
void Run3D(FDRunState& s) {
  Grid3DInPlace<Order> grid(s);
  RunEMTimeLoop(s, [&] { grid.Update(); });
}

}  // namespace

void Step3D(FDRunState& s, int order) {
  if (order == 4) {
    Run3D<4>(s);
  } else {
    PrintLine(s, {"CalculateForO22AbsRange3D"});
    Run3D<2>(s);
  }
}

}  // namespace gridpulse::fast
