// The data mode of the 3D cube window for a 100 x 50 x 500 block (a grid stretched to
// 500 x 500 x 500, 125 million points) beside one plain pass over its 2.5 million stored values
// (the same threshold test on every value), both figures and their ratio from the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "threed/CubePointCloud.h"

namespace {

using CubeBenchClock = std::chrono::steady_clock;

constexpr int32_t kNx = 100;
constexpr int32_t kNy = 50;
constexpr int32_t kNz = 500;

double ElapsedMs(CubeBenchClock::time_point start) {
  return std::chrono::duration<double, std::milli>(CubeBenchClock::now() - start).count();
}

// A block whose values pass a threshold of 1000 at about one point in eight.
const processing::T3DSmallIntArray& BenchBlock() {
  static const processing::T3DSmallIntArray block = [] {
    processing::T3DSmallIntArray b;
    b.Resize(kNx + 1, kNy + 1, kNz + 1);
    for (int32_t a = 1; a <= kNx; ++a) {
      for (int32_t c = 1; c <= kNy; ++c) {
        for (int32_t s = 1; s <= kNz; ++s) b(a, c, s) = static_cast<int16_t>(((a * 7 + c * 13 + s * 29) % 8000) - 4000);
      }
    }
    return b;
  }();
  return block;
}

void BM_CubeDataModeBesideOnePassOverTheBlock(benchmark::State& state) {
  const processing::T3DSmallIntArray& block = BenchBlock();
  const threed::CubeDataRequest request{&block, kNx, kNy, kNz, 3000, threed::CubePositiveAndNegative, 50000, true};
  double cubeMs = 0;
  double passMs = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    auto start = CubeBenchClock::now();
    const threed::CubeDataPoints points = threed::CollectCubeDataPoints(request);
    benchmark::DoNotOptimize(points.Marks.data());
    cubeMs += ElapsedMs(start);
    start = CubeBenchClock::now();
    int64_t passing = 0;
    for (int32_t a = 1; a <= kNx; ++a) {
      for (int32_t c = 1; c <= kNy; ++c) {
        const int16_t* column = block.Data() + a * block.Stride1() + c * block.Stride2();
        for (int32_t s = 1; s <= kNz; ++s) passing += threed::PassesCubeThreshold(column[s], request.Polarity, 3000);
      }
    }
    benchmark::DoNotOptimize(passing);
    passMs += ElapsedMs(start);
    ++runs;
    state.counters["marks"] = static_cast<double>(points.Marks.size());
  }
  state.counters["cube_ms"] = cubeMs / static_cast<double>(runs);
  state.counters["one_pass_ms"] = passMs / static_cast<double>(runs);
  state.counters["cube_per_pass"] = cubeMs / passMs;
}
BENCHMARK(BM_CubeDataModeBesideOnePassOverTheBlock)->Unit(benchmark::kMillisecond);

}  // namespace
