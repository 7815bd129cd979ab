// Placement of m traces on a GPS track of n points by their acquisition times, over (points,
// traces) pairs. With the trace times increasing the search for the track point after a trace
// only moves forward, so the cost should grow with n + m, not with n * m: the complexity fit is
// over N = n + m, and the time per point-or-trace should stay about the same in every row.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "headers/imports/GpsTimeMatching.h"

namespace {

// One point a second from 10:00 on, along a 3-4-5 line at slowly changing speed.
headerimport::GpsTrack MakeTrack(int64_t n) {
  headerimport::GpsTrack track;
  double along = 0;
  for (int64_t k = 0; k < n; ++k) {
    along += 1.0 + 0.2 * static_cast<double>(k % 7);
    const double time = 36000.0 + static_cast<double>(k);
    track.Points.push_back(headerimport::GpsTrackPoint{time, 0.6 * along, 0.8 * along, 400});
  }
  return track;
}

// m traces evenly over the track's time span and a little beyond both ends.
std::vector<headerimport::GpsTimeTrace> MakeTraces(int64_t m, int64_t n) {
  std::vector<headerimport::GpsTimeTrace> traces(1);
  const double span = static_cast<double>(n) + 2;
  for (int64_t i = 0; i < m; ++i) {
    const double time = 35999.0 + span * static_cast<double>(i) / static_cast<double>(m);
    traces.push_back(headerimport::GpsTimeTrace{time, 1, 0, 0, 0});
  }
  return traces;
}

void BM_MatchTracesToGpsTrack(benchmark::State& state) {
  const int64_t pointCount = state.range(0);
  const int64_t traceCount = state.range(1);
  const headerimport::GpsTrack track = MakeTrack(pointCount);
  const std::vector<headerimport::GpsTimeTrace> traces = MakeTraces(traceCount, pointCount);
  headerimport::GpsTimeMatchOptions options;
  options.CheckDeviation = true;
  for (auto _ : state) {
    const headerimport::GpsTimeMatch match = headerimport::MatchTracesToGpsTrack(track, traces, options);
    benchmark::DoNotOptimize(match.Traces.data());
    benchmark::ClobberMemory();
  }
  const int64_t items = pointCount + traceCount;
  state.SetComplexityN(items);
  state.SetItemsProcessed(state.iterations() * items);
  state.counters["ns_per_item"] =
      benchmark::Counter(static_cast<double>(state.iterations() * items) / 1e9,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_MatchTracesToGpsTrack)
    ->ArgNames({"points", "traces"})
    ->Args({1000, 100000})
    ->Args({10000, 100000})
    ->Args({1000, 1000000})
    ->Args({10000, 1000000})
    ->Args({100000, 1000000})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
