// AGC and Hilbert envelope over a whole profile held in memory: 10,000 traces of 1,024
// samples. Reports samples per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "shell/profile/ProfileState.h"
#include "signal/Attributes.h"
#include "signal/Gains.h"

namespace {

constexpr int kGainBenchTraces = 10000;
constexpr int kGainBenchSamples = 1024;

// Decaying oscillations with a different phase per trace.
const std::vector<float>& GainBenchProfile() {
  static const std::vector<float> profile = [] {
    std::vector<float> samples(static_cast<size_t>(kGainBenchTraces) * kGainBenchSamples);
    for (int t = 0; t < kGainBenchTraces; ++t) {
      for (int i = 0; i < kGainBenchSamples; ++i) {
        // The amplitude falls from 1000 at the first sample to about 17 at the last (exp(-4.09)),
        // which gives a gain a wide range to level out. The phase moves by 0.001 rad per trace,
        // about 10 rad over the profile.
        samples[static_cast<size_t>(t) * kGainBenchSamples + i] =
            1000.0F * std::exp(-0.004F * i) * std::sin(0.2F * i + 0.001F * t);
      }
    }
    return samples;
  }();
  return profile;
}

// Sets just these three fields and leaves the rest of the global header as it is.
void PrepareGainBenchHeader() {
  shell::FileHeader.TimeIncrement = 0.1F;
  shell::FileHeader.NumberOfSamples = kGainBenchSamples;
  shell::FileHeader.DataFormat = 3;
}

// Runs `kernel` on every trace of the profile, copied into a trace array.
template <class Kernel>
void RunOverGainBenchProfile(benchmark::State& state, Kernel kernel) {
  PrepareGainBenchHeader();
  // Fetched before the loop, so the first call's building of the profile is not timed.
  const auto& profile = GainBenchProfile();
  auto trace = std::make_unique<processing::FilterArray>();
  auto result = std::make_unique<processing::FilterArray>();
  for (auto _ : state) {
    for (int t = 0; t < kGainBenchTraces; ++t) {
      const float* samples = profile.data() + static_cast<size_t>(t) * kGainBenchSamples;
      // Samples start at element 1 of a trace array. The copy counts towards the measured time of
      // every kernel alike.
      std::copy(samples, samples + kGainBenchSamples, trace->begin() + 1);
      kernel(*trace, *result);
      // Touching one sample in the middle, element 512, is enough to keep the result from being
      // optimised away.
      benchmark::DoNotOptimize((*result)[kGainBenchSamples / 2]);
    }
  }
  // Given as a total, 10,240,000 per iteration; kIsRate makes the framework divide it by the
  // measured time.
  state.counters["samples/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kGainBenchTraces * kGainBenchSamples, benchmark::Counter::kIsRate);
}

void BM_AgcGainProfile(benchmark::State& state) {
  RunOverGainBenchProfile(state, [](const processing::FilterArray& in, processing::FilterArray& out) {
    // Local to the call, so each trace starts from 1 and not from a value left by the trace
    // before.
    float scale = 1;
    processing::ApplyAGCGain(in, out, 5.0F, scale, kGainBenchSamples, 1000, 0, false);
  });
}
BENCHMARK(BM_AgcGainProfile)->Unit(benchmark::kMillisecond);

void BM_HilbertEnvelopeProfile(benchmark::State& state) {
  RunOverGainBenchProfile(state, [](const processing::FilterArray& in, processing::FilterArray& out) {
    // A fresh flag for each trace, so that no call sees the state of an earlier one.
    bool error = false;
    processing::CalcHilbertAttribute(in, out, kGainBenchSamples, 100, "envelope", error);
  });
}
BENCHMARK(BM_HilbertEnvelopeProfile)->Unit(benchmark::kMillisecond);

}  // namespace
