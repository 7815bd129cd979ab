// The geometry table and the CMP coverage of the CMP panel for 2,500 and for 10,000 shots of 48
// traces each in one run: their ratio shows how the filling and the counting grow with the
// traces (goal: 4 times the traces in at most 5 times the time).
#include <benchmark/benchmark.h>

#include <vector>

#include "analysis/CmpCoverage.h"
#include "analysis/ShotGeometryTable.h"
#include "platform/testing/BenchSupport.h"
#include "velocity/VelocityState.h"

namespace {

constexpr int32_t kTableTracesPerShot = 48;

// Shots along a line with their 48 receivers; the traces of the shots interleaved.
void SetTableGeometry(int32_t shots) {
  velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  const int32_t n = shots * kTableTracesPerShot;
  for (auto* v : {&g.GeometryShotX, &g.GeometryShotY, &g.GeometryReceiverX, &g.GeometryReceiverY}) {
    v->assign(static_cast<size_t>(n) + 1, 0);
  }
  for (auto* v : {&g.ShotNumbers, &g.ReceiverNumbers, &g.CmpNumbers, &g.OffsetNumbers}) {
    v->assign(static_cast<size_t>(n) + 1, 0);
  }
  for (int32_t t = 1; t <= n; ++t) {
    const auto i = static_cast<size_t>(t);
    const int32_t shot = (t - 1) % shots + 1;
    const int32_t receiver = (t - 1) / shots + 1;
    g.ShotNumbers[i] = shot;
    g.ReceiverNumbers[i] = kTableTracesPerShot + 1 - receiver;
    // Shots one receiver spacing apart: midpoints every half spacing.
    g.CmpNumbers[i] = 2 * shot + receiver - 2;
    g.GeometryShotX[i] = shot;
    g.GeometryReceiverX[i] = shot + receiver;
    g.GeometryReceiverY[i] = receiver;
  }
  g.CMPIndexTraceCount = n;
  g.LastShot = shots;
  g.FirstCmp = 1;
  g.LastCmp = 2 * shots + kTableTracesPerShot - 2;
}

double SecondsOfTableAndCoverage(int32_t shots) {
  SetTableGeometry(shots);
  const auto start = platform::testsupport::BenchClock::now();
  const analysis::GeometryTableRows rows = analysis::FillGeometryTable(analysis::GeometryTableChoice::Geometry, {});
  const std::vector<int32_t> coverage = analysis::CountCMPCoverage(shots * kTableTracesPerShot);
  benchmark::DoNotOptimize(rows.data());
  benchmark::DoNotOptimize(coverage.data());
  return platform::testsupport::SecondsSince(start);
}

void BM_ShotGeometryTableAndCoverageOfTwoSizes(benchmark::State& state) {
  std::vector<double> small;
  std::vector<double> large;
  for (auto _ : state) {
    small.push_back(SecondsOfTableAndCoverage(2500));
    large.push_back(SecondsOfTableAndCoverage(10000));
  }
  state.counters["shots_2500_s"] = platform::testsupport::Median(small);
  state.counters["shots_10000_s"] = platform::testsupport::Median(large);
  state.counters["ratio"] = platform::testsupport::MedianRatio(large, small);
}
BENCHMARK(BM_ShotGeometryTableAndCoverageOfTwoSizes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
