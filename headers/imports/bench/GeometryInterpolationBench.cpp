// Interpolation of a geometry of n points onto m traces at their nominal positions, over
// (points, traces) pairs. The cost should grow with n + m (one walk over the points for traces
// in distance order), not with n * m: the complexity fit is over N = n + m, and the rows show
// the time per point-or-trace, which should stay about the same in every row.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "headers/imports/GeometryFileImport.h"
#include "headers/imports/TraceHeaderUpdate.h"

namespace {

// n points along a 3-4-5 line with slightly uneven spacing, over the distances 0..1000.
headerimport::GeometryPointTable MakePoints(int64_t n) {
  headerimport::GeometryPointTable points;
  for (int64_t k = 0; k < n; ++k) {
    const double d = 1000.0 * (static_cast<double>(k) + (k % 3 == 1 ? 0.3 : 0.0)) / static_cast<double>(n - 1);
    points.Add(d, 0.6 * d, 0.8 * d, 1.0, 0.6 * d + 2, 0.8 * d, 2.0);
  }
  return points;
}

void BM_InterpolateGeometryOntoTraces(benchmark::State& state) {
  const int64_t pointCount = state.range(0);
  const auto traceCount = static_cast<int32_t>(state.range(1));
  const headerimport::GeometryPointTable points = MakePoints(pointCount);
  headerimport::TraceUpdateTables tables(traceCount);
  // The traces run a little beyond both ends of the points.
  const double start = -5.0;
  const double increment = 1010.0 / traceCount;
  for (auto _ : state) {
    headerimport::InterpolateGeometryOntoTraces(points, true, start, increment, tables);
    benchmark::DoNotOptimize(tables.Distance.data());
    benchmark::ClobberMemory();
  }
  const int64_t items = pointCount + traceCount;
  state.SetComplexityN(items);
  state.SetItemsProcessed(state.iterations() * items);
  // Seconds per point-or-trace (shown with an SI prefix: "8n" is 8 ns).
  state.counters["time_per_item"] = benchmark::Counter(static_cast<double>(state.iterations() * items),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_InterpolateGeometryOntoTraces)
    ->ArgNames({"points", "traces"})
    ->Args({1000, 100000})
    ->Args({10000, 100000})
    ->Args({1000, 1000000})
    ->Args({10000, 1000000})
    ->Args({100000, 1000000})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
