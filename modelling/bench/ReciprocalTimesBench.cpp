// The reciprocal-time check of the travel-time window: seconds for 2^16 and 2^18 picks (shots of
// 64 receivers 2 m apart around sources 2 m apart, so that most picks have a partner), medians
// over the rounds taken in turns, and their ratio: about 4 with the sources binned once (every
// pick against every later one gives about 16).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "modelling/ReciprocalTimes.h"
#include "platform/testing/BenchSupport.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::InAlternateOrder;
using platform::testsupport::Median;
using platform::testsupport::SecondsSince;

constexpr int kRounds = 3;
constexpr int32_t kReceiversPerShot = 64;

picks::TotalLineGraphRecord ShotsOnALine(int32_t picksWanted) {
  picks::TotalLineGraphRecord set;
  set.LineGraphValues.reserve(static_cast<std::size_t>(picksWanted));
  for (int32_t shot = 1; shot <= picksWanted / kReceiversPerShot; ++shot) {
    const double sourceX = 2.0 * shot;
    for (int32_t r = 0; r < kReceiversPerShot; ++r) {
      picks::LineGraphValueRecord e{};
      e.SourceX = sourceX;
      e.SourceY = 50.0;
      e.ReceiverX = sourceX + 2.0 * (r - kReceiversPerShot / 2);
      e.ReceiverY = 50.0;
      e.Time = 0.5 * std::abs(static_cast<double>(e.ReceiverX) - sourceX) + 0.01 * (shot % 7);
      e.ProfileNumber = shot;
      set.LineGraphValues.push_back(e);
    }
  }
  return set;
}

void CheckReciprocalTimesAtTwoSizes(benchmark::State& state) {
  const picks::TotalLineGraphRecord small = ShotsOnALine(1 << 16);
  const picks::TotalLineGraphRecord large = ShotsOnALine(1 << 18);
  std::vector<double> smallSeconds;
  std::vector<double> largeSeconds;
  const auto timed = [](const picks::TotalLineGraphRecord& set, std::vector<double>& seconds) {
    const auto start = BenchClock::now();
    const modelling::ReciprocalCheck check =
        modelling::FindReciprocalPairs(set, static_cast<int32_t>(set.LineGraphValues.size()), {}, 1.0F);
    seconds.push_back(SecondsSince(start));
    benchmark::DoNotOptimize(check.MeanError);
  };
  for (auto _ : state) {
    InAlternateOrder(kRounds, [&] { timed(small, smallSeconds); }, [&] { timed(large, largeSeconds); });
  }
  state.counters["ms_2^16"] = Median(smallSeconds) * 1e3;
  state.counters["ms_2^18"] = Median(largeSeconds) * 1e3;
  state.counters["ratio_2^18_to_2^16"] = Median(largeSeconds) / Median(smallSeconds);
}

BENCHMARK(CheckReciprocalTimesAtTwoSizes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
