// "interpolate to 3D" onto a 512 x 512 grid from 65,536 and from 16,384 scattered picks in the
// same run: the nearest-pick search keeps the larger set's time close to the smaller one's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "threed/PickInterpolation3D.h"

namespace {

using PickBenchClock = std::chrono::steady_clock;

// Picks are drawn between 0 and 511, the distance spanned by 512 grid points one apart.
constexpr int32_t kGridSide = 512;

double ElapsedMs(PickBenchClock::time_point start) {
  return std::chrono::duration<double, std::milli>(PickBenchClock::now() - start).count();
}

std::vector<threed::PickSupportPoint> ScatteredPicks(int32_t count) {
  // The count is the seed, so each run gets the same picks, while the smaller set is a draw of its
  // own and not the start of the larger one.
  std::mt19937 random(static_cast<uint32_t>(count));
  std::uniform_real_distribution<double> position(0.0, kGridSide - 1.0);
  std::vector<threed::PickSupportPoint> picks;
  for (int32_t i = 0; i < count; ++i) {
    const double x = position(random), y = position(random);
    // The values lie on a tilted plane: x = 100 and y = 200 give 50 + 1 + 4 = 55.
    picks.push_back({x, y, 50.0 + 0.01 * x + 0.02 * y});
  }
  return picks;
}

void BM_PickInterpolationOf65536BesideOf16384Picks(benchmark::State& state) {
  const std::vector<threed::PickSupportPoint> many = ScatteredPicks(65536);
  const std::vector<threed::PickSupportPoint> fewer = ScatteredPicks(16384);
  const threed::PickGridSpan grid{0, 0, 1, 1, 1, kGridSide, 1, kGridSide};
  double manyMs = 0, fewerMs = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    auto start = PickBenchClock::now();
    // The temporary result lives until the end of this statement, so its release is part of the
    // measured time.
    benchmark::DoNotOptimize(threed::InterpolateSupportPointsOnGrid(many, grid, threed::PickKernel::Gauss, 1.5).data());
    manyMs += ElapsedMs(start);
    start = PickBenchClock::now();
    benchmark::DoNotOptimize(threed::InterpolateSupportPointsOnGrid(fewer, grid, threed::PickKernel::Gauss, 1.5).data());
    fewerMs += ElapsedMs(start);
    ++runs;
  }
  state.counters["picks_65536_ms"] = manyMs / static_cast<double>(runs);
  state.counters["picks_16384_ms"] = fewerMs / static_cast<double>(runs);
  // There are four times as many picks, so a ratio near 4 would mean time growing with the count,
  // and one near 1 hardly any growth.
  state.counters["ratio"] = manyMs / fewerMs;
}
BENCHMARK(BM_PickInterpolationOf65536BesideOf16384Picks)->Unit(benchmark::kMillisecond);

}  // namespace
