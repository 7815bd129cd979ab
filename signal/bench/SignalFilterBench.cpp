// Band-pass filtering and spiking deconvolution over a profile of 10,000 traces of 1,024
// samples held in memory. Items per second are samples per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/numeric/RandomNumbers.h"
#include "shell/profile/ProfileState.h"
#include "signal/Deconvolution.h"
#include "signal/FrequencyFilters.h"

namespace {

constexpr int32_t kBenchTraces = 10000;
constexpr int32_t kBenchSamples = 1024;

// A synthetic radargram: a few dipping reflections of a 250 MHz wavelet with noise, dt = 0.1 ns.
const std::vector<float>& SignalBenchProfile() {
  // Built on the first call and kept for the whole run, so both benchmarks work on the same
  // 10,240,000 values.
  static const std::vector<float> profile = [] {
    std::vector<float> values(static_cast<std::size_t>(kBenchTraces) * kBenchSamples);
    shell::SetRandomSeed(12345);
    for (int32_t t = 0; t < kBenchTraces; ++t) {
      for (int32_t s = 0; s < kBenchSamples; ++s) {
        // Noise between -0.025 and 0.025, against a wavelet peak of 1.
        double sample = 0.05 * (shell::Random() - 0.5);
        for (int32_t r = 1; r <= 4; ++r) {
          // Time in ns from the centre of reflection r, which dips by one sample per 100 traces: r
          // = 1 lies at sample 200 in trace 0 and near 300 in the last trace, r = 4 between 800
          // and 900, still within the 1024 samples.
          const double delay = (s - 200.0 * r - 0.01 * t) * 0.1;
          sample += std::exp(-delay * delay / 4) * std::cos(2 * 3.14159265 * 0.25 * delay);
        }
        values[static_cast<std::size_t>(t) * kBenchSamples + s] = static_cast<float>(sample);
      }
    }
    return values;
  }();
  return profile;
}

// Trace numbers count from 0 here, while samples go to 1..1024 of the buffer; element 0 is left
// untouched.
void LoadBenchTrace(int32_t trace, processing::FilterArray& buffer) {
  const float* samples = &SignalBenchProfile()[static_cast<std::size_t>(trace) * kBenchSamples];
  for (int32_t s = 0; s < kBenchSamples; ++s) buffer[s + 1] = samples[s];
}

void PrepareBenchHeader() {
  // Resetting the whole header first keeps settings of an earlier benchmark from leaking in; only
  // the two fields below then differ from the defaults.
  shell::FileHeader = shell::FileHeaderGlobals{};
  shell::FileHeader.NumberOfSamples = kBenchSamples;
  shell::FileHeader.TimeIncrement = 0.1F;
}

void BM_BandPassProfile(benchmark::State& state) {
  // Called for its side effect: the profile is built here and not inside the timed loop.
  SignalBenchProfile();
  PrepareBenchHeader();
  auto input = std::make_unique<processing::FilterArray>();
  auto output = std::make_unique<processing::FilterArray>();
  for (auto _ : state) {
    for (int32_t t = 0; t < kBenchTraces; ++t) {
      // The copy is part of the measured time, as it is in the deconvolution benchmark.
      LoadBenchTrace(t, *input);
      processing::FrequencyFilterTrace(*input, *output, kBenchSamples, 100,
                                       {.F1 = 100, .F2 = 150, .F3 = 400, .F4 = 600});
      benchmark::DoNotOptimize(output->data());
    }
  }
  state.SetItemsProcessed(state.iterations() * int64_t{kBenchTraces} * kBenchSamples);
}

void BM_DeconvolutionProfile(benchmark::State& state) {
  SignalBenchProfile();
  PrepareBenchHeader();
  auto input = std::make_unique<processing::FilterArray>();
  auto output = std::make_unique<processing::FilterArray>();
  shell::ProcessingStep step;
  // Autocorrelation window 10..60 ns (500 samples, transform route), filter 2 ns, 1 % noise.
  step.FloatParams = {0, 10, 60, 2, 1};
  for (auto _ : state) {
    for (int32_t t = 0; t < kBenchTraces; ++t) {
      LoadBenchTrace(t, *input);
      processing::DeconvolutionStepTrace(step, *input, *output, kBenchSamples);
      benchmark::DoNotOptimize(output->data());
    }
  }
  state.SetItemsProcessed(state.iterations() * int64_t{kBenchTraces} * kBenchSamples);
}

}  // namespace

// One iteration is a pass over the whole profile, so the count is fixed at 3, or 30,720,000
// samples, instead of being searched for by the framework.
BENCHMARK(BM_BandPassProfile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DeconvolutionProfile)->Unit(benchmark::kMillisecond)->Iterations(3);
