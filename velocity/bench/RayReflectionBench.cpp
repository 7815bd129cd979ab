// The ray-based reflections of the velocity analysis window's model: the rays of every layer
// bottom of a model of 400 layers against one of 100 in the same round. The sums run on from one
// layer to the next, so a ratio near 4 means the work grows with the layers; summing every
// layer's rays afresh from the surface would give 16.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/testing/BenchSupport.h"
#include "velocity/ModelTravelTimes.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

// Layers of 2 m, all at 2000 m/s (no ray is cut off at a critical angle), over a half-space.
velocity::NmoModelState ModelOfLayers(int32_t layers) {
  velocity::NmoModelState model;
  for (int32_t k = 1; k <= layers; ++k) {
    model.ModelDepths[static_cast<size_t>(2 * k - 1)] = 2.0F * static_cast<float>(k - 1);
    model.ModelDepths[static_cast<size_t>(2 * k)] = 2.0F * static_cast<float>(k);
    model.ModelVelocities[static_cast<size_t>(2 * k - 1)] = model.ModelVelocities[static_cast<size_t>(2 * k)] = 2000;
  }
  model.ModelPointCount = 2 * layers + 1;
  model.ModelDepths[static_cast<size_t>(2 * layers + 1)] = 2.0F * static_cast<float>(layers);
  model.ModelVelocities[static_cast<size_t>(2 * layers + 1)] = 3000;
  velocity::FillLayerVelocitiesAndThicknesses(model, 1000, 1);
  return model;
}

double TimeRays(const velocity::NmoModelState& model) {
  const auto start = BenchClock::now();
  for (int repeat = 0; repeat < 20; ++repeat) benchmark::DoNotOptimize(velocity::ReflectedRayPaths(model));
  return SecondsSince(start);
}

void BM_RayReflectionsGrowWithTheLayers(benchmark::State& state) {
  const velocity::NmoModelState small = ModelOfLayers(100);
  const velocity::NmoModelState large = ModelOfLayers(400);
  std::vector<double> smallTimes, largeTimes;
  for (auto _ : state) {
    smallTimes.push_back(TimeRays(small));
    largeTimes.push_back(TimeRays(large));
    state.SetIterationTime(smallTimes.back() + largeTimes.back());
  }
  state.counters["100_layers_ms"] = 1000 * platform::testsupport::Median(smallTimes);
  state.counters["400_layers_ms"] = 1000 * platform::testsupport::Median(largeTimes);
  state.counters["ratio"] = platform::testsupport::MedianRatio(largeTimes, smallTimes);
}

}  // namespace

BENCHMARK(BM_RayReflectionsGrowWithTheLayers)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
