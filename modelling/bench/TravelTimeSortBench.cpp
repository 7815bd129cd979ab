// The sort of travel-time sets that the travel-time window runs after every change: seconds for
// 2^18 and 2^20 random picks (shots of 48 receivers, sources shot twice, repeated receivers
// and codes, in random order), medians over the rounds taken in turns, and their ratio: a
// little over 4 when the time grows like n log n (the plain exchange passes would give 16).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "modelling/TravelTimeSort.h"
#include "platform/testing/BenchSupport.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::InAlternateOrder;
using platform::testsupport::Median;
using platform::testsupport::SecondsSince;

constexpr int kRounds = 3;
constexpr int kReceiversPerShot = 48;

picks::TotalLineGraphRecord RandomShots(int32_t picksWanted) {
  std::mt19937 random(20240611);
  picks::TotalLineGraphRecord set;
  set.LineGraphValues.reserve(static_cast<std::size_t>(picksWanted));
  const int32_t shots = picksWanted / kReceiversPerShot;
  for (int32_t shot = 0; shot < shots; ++shot) {
    // Every source is shot twice; sources lie 2 m apart along a line 4000 m from the origin.
    const double sourceX = 4000.0 + 2.0 * static_cast<double>(shot / 2);
    for (int r = 0; r < kReceiversPerShot; ++r) {
      picks::LineGraphValueRecord e{};
      e.SourceX = sourceX;
      e.SourceY = 100.0;
      e.ReceiverX = sourceX + 5.0 * static_cast<double>(random() % kReceiversPerShot) - 120.0;
      e.ReceiverY = 100.0;
      e.Time = std::abs(static_cast<double>(e.ReceiverX) - sourceX) / 2.0 + static_cast<double>(random() % 4);
      e.Code = static_cast<int32_t>(random() % 4);
      set.LineGraphValues.push_back(e);
    }
  }
  std::shuffle(set.LineGraphValues.begin(), set.LineGraphValues.end(), random);
  return set;
}

void SortTravelTimePointsAtTwoSizes(benchmark::State& state) {
  const picks::TotalLineGraphRecord small = RandomShots(1 << 18);
  const picks::TotalLineGraphRecord large = RandomShots(1 << 20);
  std::vector<double> smallSeconds;
  std::vector<double> largeSeconds;
  const auto timed = [](const picks::TotalLineGraphRecord& source, std::vector<double>& seconds) {
    picks::TotalLineGraphRecord set = source;
    auto count = static_cast<int32_t>(set.LineGraphValues.size());
    const auto start = BenchClock::now();
    modelling::SortTravelTimePoints(set, count, true, true, false);
    seconds.push_back(SecondsSince(start));
    benchmark::DoNotOptimize(count);
  };
  for (auto _ : state) {
    InAlternateOrder(kRounds, [&] { timed(small, smallSeconds); }, [&] { timed(large, largeSeconds); });
  }
  state.counters["ms_2^18"] = Median(smallSeconds) * 1e3;
  state.counters["ms_2^20"] = Median(largeSeconds) * 1e3;
  state.counters["ratio_2^20_to_2^18"] = Median(largeSeconds) / Median(smallSeconds);
}

BENCHMARK(SortTravelTimePointsAtTwoSizes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
