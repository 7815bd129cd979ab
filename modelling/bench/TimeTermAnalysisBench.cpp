// The time-term analysis: seconds to solve complete tables of 1,000 x 1,000 and 2,000 x 2,000
// cells and to number the receivers of 2^18 and 2^20 picks, medians over the rounds taken in
// turns, and the ratios of the 4-fold sizes (about 4 with the row and column sums taken once
// and one sort for the numbers; every cell's whole row and column give 8, the numbering by
// passes 16).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "modelling/TimeTermAnalysis.h"
#include "platform/testing/BenchSupport.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::InAlternateOrder;
using platform::testsupport::Median;
using platform::testsupport::SecondsSince;

constexpr int kTimeTermRounds = 3;

std::vector<modelling::TimeTermCell> CompleteTable(int32_t size) {
  std::vector<modelling::TimeTermCell> cells;
  cells.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  for (int32_t s = 0; s < size; ++s) {
    for (int32_t r = 0; r < size; ++r) {
      const float offset = std::abs(2.0F * static_cast<float>(s) - static_cast<float>(r));
      cells.push_back({s, r, 10 + 0.01F * static_cast<float>((s * 13 + r * 7) % 101) + offset / 2, offset, false});
    }
  }
  return cells;
}

// Receivers on a grid of 512 x lines, shuffled through the set, every position used twice.
picks::TotalLineGraphRecord ScatteredReceivers(int32_t picksWanted) {
  picks::TotalLineGraphRecord set;
  set.LineGraphValues.resize(static_cast<std::size_t>(picksWanted));
  for (int32_t i = 0; i < picksWanted; ++i) {
    const int32_t position = static_cast<int32_t>((static_cast<int64_t>(i) * 40503) % (picksWanted / 2));
    picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i)];
    e.ReceiverX = 2.0 * (position % 512);
    e.ReceiverY = 5.0 * (position / 512);
  }
  return set;
}

void SolveAndNumberAtTwoSizes(benchmark::State& state) {
  const std::vector<modelling::TimeTermCell> small = CompleteTable(1000);
  const std::vector<modelling::TimeTermCell> large = CompleteTable(2000);
  picks::TotalLineGraphRecord fewPicks = ScatteredReceivers(1 << 18);
  picks::TotalLineGraphRecord manyPicks = ScatteredReceivers(1 << 20);
  std::vector<double> smallSeconds, largeSeconds, fewSeconds, manySeconds;
  const auto solve = [](const std::vector<modelling::TimeTermCell>& cells, int32_t size, std::vector<double>& seconds) {
    const auto start = BenchClock::now();
    const modelling::TimeTermSolution solution = modelling::SolveTimeTerms(size, size, cells);
    seconds.push_back(SecondsSince(start));
    benchmark::DoNotOptimize(solution.Velocity);
  };
  const auto number = [](picks::TotalLineGraphRecord& set, std::vector<double>& seconds) {
    const auto start = BenchClock::now();
    const int32_t receivers =
        modelling::NumberReceiverPositions(set, static_cast<int32_t>(set.LineGraphValues.size()));
    seconds.push_back(SecondsSince(start));
    benchmark::DoNotOptimize(receivers);
  };
  for (auto _ : state) {
    InAlternateOrder(kTimeTermRounds, [&] { solve(small, 1000, smallSeconds); }, [&] { solve(large, 2000, largeSeconds); });
    InAlternateOrder(kTimeTermRounds, [&] { number(fewPicks, fewSeconds); }, [&] { number(manyPicks, manySeconds); });
  }
  state.counters["solve_ms_1000"] = Median(smallSeconds) * 1e3;
  state.counters["solve_ms_2000"] = Median(largeSeconds) * 1e3;
  state.counters["solve_ratio"] = Median(largeSeconds) / Median(smallSeconds);
  state.counters["number_ms_2^18"] = Median(fewSeconds) * 1e3;
  state.counters["number_ms_2^20"] = Median(manySeconds) * 1e3;
  state.counters["number_ratio"] = Median(manySeconds) / Median(fewSeconds);
}

BENCHMARK(SolveAndNumberAtTwoSizes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
