// Both travel-time solvers of the ray-tracing run on a two-layer grid (a slow layer over a fast
// half-space, source on the surface) of 1,025 x 1,025 and 2,049 x 2,049 nodes: seconds of each
// size, medians over the rounds taken in turns, and their ratio, which stays near 4 when the
// work grows with the node count.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "modelling/CellTravelTimeSolver.h"
#include "modelling/ExpandingSquareSolver.h"
#include "modelling/TravelTimeGrid.h"
#include "platform/testing/BenchSupport.h"

namespace {

using modelling::GridNode;
using modelling::TravelTimeGrid;
using platform::testsupport::BenchClock;
using platform::testsupport::InAlternateOrder;
using platform::testsupport::Median;
using platform::testsupport::SecondsSince;

constexpr int kRounds = 3;
constexpr int32_t kFitRadius = 40;  // the ray panel's start value
constexpr int32_t kIterations = 1;

TravelTimeGrid TwoLayerGrid(int32_t nodes) {
  TravelTimeGrid grid = modelling::MakeTravelTimeGrid(nodes, nodes, 1.0);
  for (int32_t x = 1; x <= nodes; ++x) {
    for (int32_t z = 1; z <= nodes; ++z) grid.S[x][z] = z <= nodes / 4 ? 0.5F : 0.25F;
  }
  modelling::CopySlownessIntoGuards(grid);
  return grid;
}

template <typename Solve>
void SolveAtTwoSizes(benchmark::State& state, Solve solve) {
  TravelTimeGrid small = TwoLayerGrid(1025);
  TravelTimeGrid large = TwoLayerGrid(2049);
  std::vector<double> smallSeconds;
  std::vector<double> largeSeconds;
  const auto timed = [&](TravelTimeGrid& grid, std::vector<double>& seconds) {
    const auto start = BenchClock::now();
    solve(grid, GridNode{grid.NXn / 3, 1});
    seconds.push_back(SecondsSince(start));
    benchmark::DoNotOptimize(grid.T[static_cast<std::size_t>(grid.NXn)][1]);
  };
  for (auto _ : state) {
    InAlternateOrder(kRounds, [&] { timed(small, smallSeconds); }, [&] { timed(large, largeSeconds); });
  }
  state.counters["ms_1025"] = Median(smallSeconds) * 1e3;
  state.counters["ms_2049"] = Median(largeSeconds) * 1e3;
  state.counters["ratio_2049_to_1025"] = Median(largeSeconds) / Median(smallSeconds);
}

void ExpandingSquaresOnTwoLayers(benchmark::State& state) {
  SolveAtTwoSizes(state, [](TravelTimeGrid& grid, GridNode source) {
    modelling::ExpandingSquareSolver(grid, kFitRadius).Solve(source);
  });
}

void CellSchemeOnTwoLayers(benchmark::State& state) {
  SolveAtTwoSizes(state, [](TravelTimeGrid& grid, GridNode source) {
    modelling::CellTravelTimeSolver(grid, kFitRadius, kIterations).Solve(source);
  });
}

BENCHMARK(ExpandingSquaresOnTwoLayers)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CellSchemeOnTwoLayers)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
