// The complex and real FFT against FFTW (single precision, measured plans) in the same run.
// Each iteration times a batch of our transforms and a batch of FFTW's on the same input;
// the row shows both times per transform and their ratio (ours / FFTW), its label the vector
// loops our transforms chose on this processor.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "shell/numeric/Fft.h"

namespace {

constexpr int kBatch = 4;

using BenchClock = std::chrono::steady_clock;

std::vector<float> RandomFloats(std::size_t count) {
  std::mt19937 random(1);
  std::uniform_real_distribution<float> value(-1.0F, 1.0F);
  std::vector<float> values(count);
  for (float& v : values) v = value(random);
  return values;
}

// Runs `ours` and `reference` kBatch times per iteration (each after `reset`) and reports
// the times per transform and their ratio; the iteration time is ours.
template <typename Reset, typename Ours, typename Reference>
void CompareWithFftw(benchmark::State& state, Reset reset, Ours ours, Reference reference) {
  double oursSeconds = 0.0;
  double fftwSeconds = 0.0;
  int64_t transforms = 0;
  for (auto _ : state) {
    double elapsedOurs = 0.0;
    for (int i = 0; i < kBatch; ++i) {
      reset();
      const auto start = BenchClock::now();
      ours();
      elapsedOurs += std::chrono::duration<double>(BenchClock::now() - start).count();
    }
    for (int i = 0; i < kBatch; ++i) {
      reset();
      const auto start = BenchClock::now();
      reference();
      fftwSeconds += std::chrono::duration<double>(BenchClock::now() - start).count();
    }
    oursSeconds += elapsedOurs;
    transforms += kBatch;
    state.SetIterationTime(elapsedOurs / kBatch);
  }
  state.counters["ours_us"] = oursSeconds / static_cast<double>(transforms) * 1e6;
  state.counters["fftw_us"] = fftwSeconds / static_cast<double>(transforms) * 1e6;
  state.counters["ratio"] = oursSeconds / fftwSeconds;
  state.SetLabel(shell::FftLoopsName(shell::ChosenFftLoops()));
}

void BM_ComplexFFTvsFftw(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  const std::size_t floats = 2 * static_cast<std::size_t>(n);
  const std::vector<float> input = RandomFloats(floats);
  std::vector<float> ours(floats + 1);
  auto* reference = fftwf_alloc_complex(static_cast<std::size_t>(n));
  // FFTW_BACKWARD is the exp(+2*pi*i*k*n/N) transform, our isign = +1.
  fftwf_plan plan = fftwf_plan_dft_1d(n, reference, reference, FFTW_BACKWARD, FFTW_MEASURE);
  auto* referenceFloats = reinterpret_cast<float*>(reference);
  CompareWithFftw(
      state,
      [&] {
        std::copy(input.begin(), input.end(), ours.begin() + 1);
        std::copy(input.begin(), input.end(), referenceFloats);
      },
      [&] { shell::ComplexFFT(ours, n, 1); }, [&] { fftwf_execute(plan); });
  benchmark::DoNotOptimize(ours.data());
  fftwf_destroy_plan(plan);
  fftwf_free(reference);
}

void BM_RealFFTvsFftw(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  const std::vector<float> input = RandomFloats(static_cast<std::size_t>(n));
  std::vector<float> ours(static_cast<std::size_t>(n) + 1);
  float* referenceIn = fftwf_alloc_real(static_cast<std::size_t>(n));
  auto* referenceOut = fftwf_alloc_complex(static_cast<std::size_t>(n) / 2 + 1);
  fftwf_plan plan = fftwf_plan_dft_r2c_1d(n, referenceIn, referenceOut, FFTW_MEASURE);
  CompareWithFftw(
      state,
      [&] {
        std::copy(input.begin(), input.end(), ours.begin() + 1);
        std::copy(input.begin(), input.end(), referenceIn);
      },
      [&] { shell::RealFFT(ours, n, 1); }, [&] { fftwf_execute(plan); });
  benchmark::DoNotOptimize(ours.data());
  fftwf_destroy_plan(plan);
  fftwf_free(referenceOut);
  fftwf_free(referenceIn);
}

}  // namespace

BENCHMARK(BM_ComplexFFTvsFftw)->Arg(4096)->Arg(65536)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RealFFTvsFftw)->Arg(4096)->Arg(65536)->UseManualTime()->Unit(benchmark::kMicrosecond);
