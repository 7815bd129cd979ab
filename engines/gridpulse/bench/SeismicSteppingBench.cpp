// The time steps of the seismic schemes beside the same step without the terms their stability
// asks for, each pair measured in one run on one thread:
// - elastic: a model of 1000 x 500 nodes of 1 m under a free surface (vp 2000 m/s, vs 1000 m/s,
//   a signal of 10 ms, so a margin of 20 nodes) with the absorbing edges of boundary type 2 and
//   their damped margin, beside the same model with reflecting edges (no margin);
// - acoustic fourth order: 1000 x 1000 nodes whose density changes from node to node (the
//   conservative form with the flux coefficient at the staggered nodes), beside a uniform density
//   (the flux coefficient times the fourth-order Laplacian).
// Counters: ms per step of the scheme and of its baseline, and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "engines/gridpulse/ConservativeFourthOrder.h"
#include "engines/gridpulse/ElasticMargin.h"
#include "engines/gridpulse/ElasticRun.h"
#include "engines/gridpulse/ScalarWaveRun.h"
#include "engines/gridpulse/ScalarWaveSetup.h"

namespace gridpulse {
namespace {

constexpr float Spacing = 1.0f, TimeStep = 0.1f;  // m, ms
constexpr int32_t TimedSteps = 40;

// A smooth field without zero or subnormal values.
void FillField(HaloGrid& grid) {
  std::vector<float>& v = grid.Values();
  for (std::size_t n = 0; n < v.size(); ++n) v[n] = 1e-3f * (1.0f + 0.5f * std::sin(0.001f * float(n % 4099)));
}

// The state of a run past its set-up, the source off and the field bound out of reach.
void SetRunScalars(FDRunState& s, int32_t nx, int32_t nz, int32_t boundaryType) {
  s.NX = nx, s.NZ = nz, s.DX = s.DXCopy = Spacing, s.DT = s.DTCopy = TimeStep;
  s.BoundaryType = boundaryType, s.FreeSurface = 1, s.SignalType = 2, s.SignalPeriod = 10.0f;
  s.NT = std::numeric_limits<int32_t>::max(), s.SignalSteps = 0;
  s.Scalar.StepFactor = ((1.0f / (s.DX * s.DX)) * (s.DT * s.DT)) * 0.5f;
  s.Scalar.InjectedTotal = std::numeric_limits<double>::max();
}

struct ElasticRun {
  FDRunState s;
  ElasticRun(int32_t boundaryType) {
    const int32_t nx = 1000, nz = 500;
    SetRunScalars(s, nx, nz, boundaryType);
    ElasticState& e = s.Elastic;
    for (HaloGrid* grid : {&e.DispXNew, &e.DispXNow, &e.DispXOld, &e.DispZNew, &e.DispZNow, &e.DispZOld, &e.LameLambda,
                           &e.ShearModulus, &e.ElasticStepCoef}) {
      grid->Allocate(nx, nz);
    }
    const float vp = 2.0f, vs = 1.0f, rho = 2.0f;
    for (int32_t z = 0; z <= nz; ++z) {
      for (int32_t x = 0; x <= nx; ++x) {
        e.ShearModulus(x, z) = vs * vs * rho;
        e.LameLambda(x, z) = (vp * vp - 2.0f * vs * vs) * rho;
        e.ElasticStepCoef(x, z) = s.Scalar.StepFactor / rho;
      }
    }
    e.EdgePTop = e.EdgePBottom = std::vector<float>(nx + 1, vp);
    e.EdgeSTop = e.EdgeSBottom = std::vector<float>(nx + 1, vs);
    e.EdgePLeft = e.EdgePRight = std::vector<float>(nz + 1, vp);
    e.EdgeSLeft = e.EdgeSRight = std::vector<float>(nz + 1, vs);
    SetScalarUpdateRange(s);
    AddElasticMargin(s);
    for (HaloGrid* level : {&e.DispXNow, &e.DispXOld, &e.DispZNow, &e.DispZOld}) FillField(*level);
  }
  void Step() { StepElasticField(s); }
};

struct AcousticRun {
  FDRunState s;
  AcousticRun(bool densityVaries) {
    const int32_t n = 1000;
    SetRunScalars(s, n, n, 1);
    s.ModelType = 11, s.SchemeOrder = 4;
    ScalarWaveState& w = s.Scalar;
    for (HaloGrid* grid : {&w.WaveNew, &w.WaveNow, &w.WaveOld, &w.FluxCoef, &w.StepCoef}) grid->Allocate(n, n);
    const float v = 2.0f;
    for (int32_t z = 0; z <= n; ++z) {
      for (int32_t x = 0; x <= n; ++x) {
        const float rho = densityVaries ? 1.5f + 0.5f * float((x * 7 + z * 3) % 5) : 2.0f;
        w.FluxCoef(x, z) = 1.0f / rho;
        w.StepCoef(x, z) = ((v * v) * rho) * w.StepFactor;
      }
    }
    w.FluxCoef.CopyEdgesIntoHalo();
    w.StepCoef.CopyEdgesIntoHalo();
    w.FluxCoefVaries = densityVaries;
    w.EdgeVelocityTop = w.EdgeVelocityBottom = w.EdgeVelocityLeft = w.EdgeVelocityRight = std::vector<float>(n + 1, v);
    SetScalarUpdateRange(s);
    if (densityVaries) SetStaggeredFluxCoefficients(s);
    FillField(w.WaveNow);
    FillField(w.WaveOld);
  }
  void Step() { StepScalarField(s); }
};

// Milliseconds per step of `run`, the best of five passes of TimedSteps steps.
template <typename Run>
double MillisecondsPerStep(Run& run) {
  double best = std::numeric_limits<double>::infinity();
  for (int pass = 0; pass < 5; ++pass) {
    const auto start = std::chrono::steady_clock::now();
    for (int32_t n = 0; n < TimedSteps; ++n) {
      ++run.s.TimeStep;
      run.Step();
    }
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return best / TimedSteps;
}

template <typename Run>
void Report(benchmark::State& state, Run& scheme, Run& baseline) {
  double ms = 0, baselineMs = 0;
  for ([[maybe_unused]] auto _ : state) {
    ms = MillisecondsPerStep(scheme);
    baselineMs = MillisecondsPerStep(baseline);
  }
  state.counters["ms/step"] = ms;
  state.counters["baseline_ms/step"] = baselineMs;
  state.counters["ratio"] = ms / baselineMs;
}

// The baseline is set up first: the margin's set-up frees the arrays it widens, and a baseline
// placed in their memory after it leaves the arrays of the margin's run at addresses that slow
// its loads by about 30 % (a run of the program has only one set-up).
void ElasticAbsorbingMargin(benchmark::State& state) {
  ElasticRun reflecting(0), absorbing(2);
  Report(state, absorbing, reflecting);
}

void AcousticFourthOrderOverVaryingDensity(benchmark::State& state) {
  AcousticRun uniform(false), varying(true);
  Report(state, varying, uniform);
}

BENCHMARK(ElasticAbsorbingMargin)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(AcousticFourthOrderOverVaryingDensity)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace gridpulse
