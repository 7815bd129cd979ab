// One iteration of the 3D tomography (trace, residual, back-projection and model update) through
// 60 x 60 x 60 cells: seconds for 250,000 and for 1,000,000 rays between random points, medians
// over rounds taken in turns, and their ratio, near 4 when an iteration grows with the rays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "modelling/Tomography3DRays.h"
#include "modelling/Tomography3DUpdate.h"
#include "platform/testing/BenchSupport.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::InAlternateOrder;
using platform::testsupport::Median;
using platform::testsupport::SecondsSince;

constexpr int kTomographyRounds = 5;
constexpr int32_t kTomographyNodes = 60;

modelling::Tomography3DRun TomographyBenchRun() {
  modelling::TTomographyRecord p{};
  // The record takes one less than the node count, here 59.
  p.NX = p.NY = p.NZ = kTomographyNodes - 1;
  p.SpaceIncrement = 1;
  p.ModelType = 10;
  p.ModelChangeA = 1;
  p.ModelChangeB = 0.5F;
  modelling::Tomography3DRun run;
  modelling::SetTomography3DGrid(run, p);
  modelling::CreateTomography3DCells(run);
  // All three slowness grids start from the same uniform value, and they can be filled only after
  // the cells have been created.
  for (modelling::Tomography3DCells* cells : {&run.StartSlowness, &run.Slowness, &run.BestSlowness}) {
    std::fill(cells->Values().begin(), cells->Values().end(), 1.0F);
  }
  std::fill(run.ChangeLimit.Values().begin(), run.ChangeLimit.Values().end(), 50.0F);
  run.Iteration = 1;
  return run;
}

// The fixed seed repeats the same rays on every run. The smaller set equals the first 250,000 rays
// of the larger one, so the two sizes differ in the number of rays and not in their kind.
std::vector<modelling::Tomography3DRay> TomographyBenchRays(int32_t count) {
  std::mt19937 random(161);
  std::uniform_real_distribution<double> at(0.6, kTomographyNodes + 0.4);
  // Times are drawn independently of the end points, so they generally do not fit the uniform
  // model and leave residuals to project back.
  std::uniform_real_distribution<float> time(20, 90);
  std::vector<modelling::Tomography3DRay> rays(static_cast<std::size_t>(count));
  for (modelling::Tomography3DRay& ray : rays) {
    ray = {time(random), 0.0001F, {at(random), at(random), at(random)}, {at(random), at(random), at(random)}};
  }
  return rays;
}

void Tomography3DIterationAtTwoRayCounts(benchmark::State& state) {
  const std::vector<modelling::Tomography3DRay> small = TomographyBenchRays(250000);
  const std::vector<modelling::Tomography3DRay> large = TomographyBenchRays(1000000);
  std::vector<double> smallSeconds;
  std::vector<double> largeSeconds;
  const auto timed = [](const std::vector<modelling::Tomography3DRay>& rays, std::vector<double>& seconds) {
    // The update changes the run, so each measurement builds a new one, before the clock starts;
    // otherwise later rounds would start from an altered model.
    modelling::Tomography3DRun run = TomographyBenchRun();
    const auto start = BenchClock::now();
    const modelling::Tomography3DPassResult pass = modelling::RunTomography3DPass(run, rays, {});
    // The update belongs to the timed iteration and follows the pass, which works on the same run.
    modelling::UpdateModel3D(run, true);
    seconds.push_back(SecondsSince(start));
    benchmark::DoNotOptimize(pass.Rays);
  };
  for (auto _ : state) {
    InAlternateOrder(kTomographyRounds, [&] { timed(small, smallSeconds); }, [&] { timed(large, largeSeconds); });
  }
  state.counters["ms_250000_rays"] = Median(smallSeconds) * 1e3;
  state.counters["ms_1000000_rays"] = Median(largeSeconds) * 1e3;
  state.counters["ratio_1000000_to_250000"] = Median(largeSeconds) / Median(smallSeconds);
}

// The rounds inside the function do the repeating, so one iteration is enough.
BENCHMARK(Tomography3DIterationAtTwoRayCounts)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
