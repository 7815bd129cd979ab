// The geometry tools of the trace-header table on tables of 1,000,000 and 100,000 rows in one
// run: the receiver-coordinate check, the x/y and z smoothings (window 5), and the
// acquisition-time order check with its reset of the rows out of order. Each tool's counter
// "<tool>_ratio" is its time on the large table over its time on the small one (goal: at most
// 12, that is, no worse than linear with some slack), each the fastest of fifteen rounds, as the
// machine is shared. Each round starts with the table out of the caches (a copy of the small one
// would otherwise still be in them, the large one not), so that the ratio shows how a tool grows
// with the table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "io/headertables/TableGeometryTools.h"
#include "platform/testing/BenchSupport.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr int32_t LargeRows = 1000000;
constexpr int32_t SmallRows = 100000;
constexpr int Rounds = 15;

// A gently curved line with a breakout every 1000 rows and acquisition times that step back
// now and then.
headers::TraceHeaderTable BenchTable(int32_t rows) {
  headers::TraceHeaderTable table;
  table.Reset(11);
  table.Resize(rows);
  for (int32_t r = 1; r <= rows; ++r) {
    table.SetValue(headers::ColumnRecX, r, 0.25 * r + (r % 1000 == 500 ? 90 : 0));
    table.SetValue(headers::ColumnRecY, r, 0.001 * std::sin(0.001 * r));
    table.SetValue(headers::ColumnRecZ, r, 100 + std::sin(0.01 * r));
    table.SetValue(headers::ColumnTimeCollect, r, 36000.0 + r - (r % 777 == 0 ? 5 : 0));
  }
  return table;
}

// Pushes the tables out of the processor's caches by writing a buffer larger than them.
void EvictCaches() {
  static std::vector<char> sweep(64 << 20);
  for (size_t i = 0; i < sweep.size(); i += 64) ++sweep[i];
  benchmark::ClobberMemory();
}

struct Tool {
  const char* name;
  std::function<void(headers::TraceHeaderTable&)> run;
};

void BM_TableGeometryToolsLargeBesideSmall(benchmark::State& state) {
  const Tool tools[] = {
      {"check", [](headers::TraceHeaderTable& t) { benchmark::DoNotOptimize(headers::FindReceiverBreakouts(t, 2)); }},
      {"smooth_xy",
       [](headers::TraceHeaderTable& t) { headers::SmoothColumnPair(t, headers::ColumnRecX, headers::ColumnRecY, 2); }},
      {"smooth_z", [](headers::TraceHeaderTable& t) { headers::SmoothZColumn(t, headers::ColumnRecZ, 2); }},
      {"time_order", [](headers::TraceHeaderTable& t) { benchmark::DoNotOptimize(headers::CountUnorderedTimes(t)); }},
      {"time_reset", [](headers::TraceHeaderTable& t) { headers::ZeroUnorderedTimes(t); }},
  };
  const headers::TraceHeaderTable large = BenchTable(LargeRows);
  const headers::TraceHeaderTable small = BenchTable(SmallRows);
  for (auto _ : state) {
    double total = 0;
    for (const Tool& tool : tools) {
      std::vector<double> largeSeconds, smallSeconds;
      for (int round = 0; round < Rounds; ++round) {
        headers::TraceHeaderTable table = large;
        EvictCaches();
        auto start = BenchClock::now();
        tool.run(table);
        largeSeconds.push_back(SecondsSince(start));
        table = small;
        EvictCaches();
        start = BenchClock::now();
        tool.run(table);
        smallSeconds.push_back(SecondsSince(start));
      }
      const double largeFastest = *std::min_element(largeSeconds.begin(), largeSeconds.end());
      const double smallFastest = *std::min_element(smallSeconds.begin(), smallSeconds.end());
      total += largeFastest;
      state.counters[std::string("s_") + tool.name] = largeFastest;
      state.counters[std::string(tool.name) + "_ratio"] = largeFastest / smallFastest;
    }
    state.SetIterationTime(total);
  }
}

BENCHMARK(BM_TableGeometryToolsLargeBesideSmall)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
