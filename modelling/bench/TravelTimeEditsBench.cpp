// The travel-time window's mouse editing on large sets: deleting a shot of 1,000 picks
// ("remove whole shot" in change mode) from sets of 2^18 and 2^20 picks, whose times grow with
// the set (one pass: a ratio near 4), and the nearest-pick search of every click over 2^20
// picks against a plain pass that only measures each pick's pixel distance (ratio at most 2).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "modelling/ModellingState.h"
#include "modelling/TravelTimeEdits.h"
#include "modelling/TravelTimeExtents.h"
#include "modelling/TravelTimeNearest.h"
#include "platform/testing/BenchSupport.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::Median;
using platform::testsupport::SecondsSince;

constexpr int kRounds = 5;
constexpr int32_t kShotSize = 1000;

// Shots of kShotSize picks each, numbered from 1, receivers 1 m apart.
picks::TotalLineGraphRecord ShotsOf(int32_t count) {
  picks::TotalLineGraphRecord set;
  set.LineGraphValues.resize(static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i)];
    const int32_t shot = i / kShotSize + 1;
    e.SourceX = static_cast<double>(shot) * 10;
    e.ReceiverX = static_cast<double>(i % kShotSize);
    e.Time = std::abs(e.ReceiverX - e.SourceX) * 0.5;
    e.ProfileNumber = shot;
  }
  return set;
}

modelling::TravelTimeWindowState View() {
  modelling::TravelTimeWindowState view;
  view.DistancePerPixel = 0.8F;
  view.TimePerPixel = 0.2F;
  return view;
}

void DeleteShotFromTwoSizes(benchmark::State& state) {
  const picks::TotalLineGraphRecord small = ShotsOf(1 << 18);
  const picks::TotalLineGraphRecord large = ShotsOf(1 << 20);
  std::vector<double> smallSeconds;
  std::vector<double> largeSeconds;
  const auto timed = [](const picks::TotalLineGraphRecord& original, std::vector<double>& seconds) {
    picks::TotalLineGraphRecord set = original;
    auto count = static_cast<int32_t>(set.LineGraphValues.size());
    const auto start = BenchClock::now();
    modelling::DeleteTravelTimeShot(set, count, 3);  // a shot near the start: the rest moves up
    seconds.push_back(SecondsSince(start));
    benchmark::DoNotOptimize(count);
  };
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      timed(small, smallSeconds);
      timed(large, largeSeconds);
    }
  }
  state.counters["ms_2^18"] = Median(smallSeconds) * 1e3;
  state.counters["ms_2^20"] = Median(largeSeconds) * 1e3;
  state.counters["ratio_2^20_to_2^18"] = Median(largeSeconds) / Median(smallSeconds);
}

void NearestPickAgainstAPlainPass(benchmark::State& state) {
  const picks::TotalLineGraphRecord set = ShotsOf(1 << 20);
  const auto count = static_cast<int32_t>(set.LineGraphValues.size());
  const modelling::TravelTimeWindowState view = View();
  modelling::TravelTimeSelection selection;
  selection.TieBreak = true;
  std::vector<double> searchSeconds;
  std::vector<double> plainSeconds;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      auto start = BenchClock::now();
      const int32_t found = modelling::FindNearestTravelTimeEntry(set, count, 500, 100, view, selection);
      searchSeconds.push_back(SecondsSince(start));
      benchmark::DoNotOptimize(found);

      start = BenchClock::now();
      float smallest = 1e20F;
      for (const picks::LineGraphValueRecord& e : set.LineGraphValues) {
        const float dx = (modelling::EntryLineDistance(e, view) - 500) / view.DistancePerPixel;
        const float dt = (static_cast<float>(e.Time) - 100) / view.TimePerPixel;
        smallest = std::min(smallest, std::sqrt(dx * dx + dt * dt));
      }
      plainSeconds.push_back(SecondsSince(start));
      benchmark::DoNotOptimize(smallest);
    }
  }
  state.counters["ms_search"] = Median(searchSeconds) * 1e3;
  state.counters["ms_plain_pass"] = Median(plainSeconds) * 1e3;
  state.counters["ratio_search_to_plain"] = Median(searchSeconds) / Median(plainSeconds);
}

BENCHMARK(DeleteShotFromTwoSizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(NearestPickAgainstAPlainPass)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
