// The automatic combination of forward and reverse curves that the travel-time window's
// "generate" runs: seconds for 2^18 and 2^20 picks (shots of 64 picks, sources 2 m apart, every
// pick of the refractor) combined between the first and the last shot, medians over the rounds
// taken in turns, and their ratio: about 4 when the branches of all shots come from one pass
// (a pass per shot, as each step of the scan would make on its own, gives about 16).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "modelling/ModellingState.h"
#include "modelling/TravelTimeCombination.h"
#include "modelling/TravelTimeExtents.h"
#include "platform/testing/BenchSupport.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::InAlternateOrder;
using platform::testsupport::Median;
using platform::testsupport::SecondsSince;

constexpr int kRounds = 3;
constexpr int32_t kPicksPerShot = 64;

// Shots along x with receivers every 2 m on both sides, 32 each, sorted by shot and receiver.
picks::TotalLineGraphRecord RefractorShots(int32_t picksWanted) {
  picks::TotalLineGraphRecord set;
  set.LineGraphValues.reserve(static_cast<std::size_t>(picksWanted));
  const int32_t shots = picksWanted / kPicksPerShot;
  for (int32_t shot = 1; shot <= shots; ++shot) {
    const double sourceX = 2.0 * shot + 1.0;
    for (int32_t r = 0; r < kPicksPerShot; ++r) {
      picks::LineGraphValueRecord e{};
      e.SourceX = sourceX;
      e.ReceiverX = sourceX + 2.0 * (r - kPicksPerShot / 2) + 1.0;
      e.Time = 20.0 + 0.5 * std::abs(static_cast<double>(e.ReceiverX) - sourceX);
      e.Code = 2;
      e.ProfileNumber = shot;
      set.LineGraphValues.push_back(e);
    }
  }
  return set;
}

struct CombinationInput {
  picks::TotalLineGraphRecord TravelTimes;
  int32_t Count = 0;
  modelling::TravelTimeWindowState Window;
};

CombinationInput InputOf(int32_t picksWanted) {
  CombinationInput input;
  input.TravelTimes = RefractorShots(picksWanted);
  input.Count = static_cast<int32_t>(input.TravelTimes.LineGraphValues.size());
  modelling::ComputeTravelTimeRanges(input.TravelTimes, input.Count, true, false, input.Window);
  input.Window.ActLayerNumber = 2;
  input.Window.ForwardShotNumber = 1;
  input.Window.ReverseShotNumber = picksWanted / kPicksPerShot;
  return input;
}

void CombineForwardAndReverseCurvesAtTwoSizes(benchmark::State& state) {
  const CombinationInput small = InputOf(1 << 18);
  const CombinationInput large = InputOf(1 << 20);
  std::vector<double> smallSeconds;
  std::vector<double> largeSeconds;
  const auto timed = [](const CombinationInput& input, std::vector<double>& seconds) {
    modelling::TravelTimeWindowState window = input.Window;
    picks::TotalLineGraphRecord combined;
    int32_t combinedCount = 0;
    const auto start = BenchClock::now();
    modelling::GenerateCombinedCurve(true, input.TravelTimes, input.Count, combined, combinedCount, window, false);
    seconds.push_back(SecondsSince(start));
    benchmark::DoNotOptimize(combinedCount);
  };
  for (auto _ : state) {
    InAlternateOrder(kRounds, [&] { timed(small, smallSeconds); }, [&] { timed(large, largeSeconds); });
  }
  state.counters["ms_2^18"] = Median(smallSeconds) * 1e3;
  state.counters["ms_2^20"] = Median(largeSeconds) * 1e3;
  state.counters["ratio_2^20_to_2^18"] = Median(largeSeconds) / Median(smallSeconds);
}

BENCHMARK(CombineForwardAndReverseCurvesAtTwoSizes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
