// The 2D f-k round trip and the Stolt migration of a 2,048 x 2,048 section, beside the FFTs
// alone (every row and every column transformed once, serially, on contiguous buffers). The
// first benchmark keeps its time per iteration; the others report their ratio to it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <span>
#include <vector>

#include "shell/numeric/Fft.h"
#include "shell/profile/ProcessingStepRecord.h"
#include "signal/FKTransforms.h"
#include "signal/StoltMigration.h"

namespace {

constexpr int32_t FkBenchSize = 2048;
// Written by BM_FFTsAlone and read by ReportRatio, so that benchmark must be registered and run
// first. It stays 0 when a filter leaves it out.
double fftsAloneSeconds = 0;

void FillSection() {
  auto& m = processing::Section.SectionMatrix;
  // Rows and columns count from 1, hence the extra row and pair. Each point takes two floats, the
  // real part at 2 * c - 1: c = 1 goes to column 1, c = 2048 to 4095.
  m.Resize(FkBenchSize + 1, 2 * (FkBenchSize + 1));
  // The fixed seed gives every run the same section.
  std::mt19937 random(1);
  std::uniform_real_distribution<float> uniform(-1, 1);
  for (int32_t r = 1; r <= FkBenchSize; ++r) {
    for (int32_t c = 1; c <= FkBenchSize; ++c) m[r][2 * c - 1] = uniform(random);
  }
}

void ReportRatio(benchmark::State& state, double seconds) {
  state.counters["seconds"] = seconds;
  // Without a baseline the ratio is left out instead of dividing by 0.
  if (fftsAloneSeconds > 0) state.counters["x_ffts_alone"] = seconds / fftsAloneSeconds;
}

void BM_FFTsAlone(benchmark::State& state) {
  // The forward and the inverse transform each run 2 x 2,048 FFTs of 2,048 points.
  std::vector<float> vectors(2 * static_cast<size_t>(FkBenchSize) * FkBenchSize, 0.5F);
  double total = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // Passes 0 and 1 are the rows and columns of the forward transform, 2 and 3 those of the
    // inverse: 4 x 2048 calls in all. Each works in place on 2048 complex points (4096 floats), so
    // an iteration continues from the values the last one left.
    for (int32_t pass = 0; pass < 4; ++pass) {
      for (int32_t v = 0; v < FkBenchSize; ++v) {
        shell::ComplexFFTDynArray(std::span<float>(&vectors[2 * static_cast<size_t>(v) * FkBenchSize],
                                                   2 * static_cast<size_t>(FkBenchSize)),
                                  FkBenchSize, pass < 2 ? 1 : -1);
      }
    }
    benchmark::DoNotOptimize(vectors.data());
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++runs;
  }
  // The framework may call this function several times while it settles the iteration count; the
  // mean of the last call is the one that stands. The loop runs at least once, so runs is not 0.
  fftsAloneSeconds = total / static_cast<double>(runs);
  state.counters["seconds"] = fftsAloneSeconds;
}
BENCHMARK(BM_FFTsAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FkRoundTrip(benchmark::State& state) {
  // Filled once, outside the timed part; later iterations start from what the round trip before
  // them left in the section.
  FillSection();
  double total = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    float maxAmplitude = 0;
    int32_t dummy = 0;
    bool stop = false;
    processing::FKTransformForward(maxAmplitude, FkBenchSize, FkBenchSize, stop);
    processing::FKTransformInverse(dummy, FkBenchSize, FkBenchSize, stop);
    benchmark::DoNotOptimize(maxAmplitude);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++runs;
  }
  ReportRatio(state, total / static_cast<double>(runs));
}
BENCHMARK(BM_FkRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StoltMigration(benchmark::State& state) {
  FillSection();
  // The step parameter is set in the global step before the loop, since it is not among the
  // arguments of StoltMigrateFK.
  shell::StepGlobals.CurrentStep.FloatParams[2] = 0.1F;
  const float dt = 0.1F, dx = 0.02F;
  double total = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // The two increments are the reciprocals of the section's extent: 1 / (2048 * 0.02) is about
    // 0.0244 and 1 / (2048 * 0.1) about 0.0049.
    processing::StoltMigrateFK(FkBenchSize, FkBenchSize, dt, 1 / (FkBenchSize * dx), 1 / (FkBenchSize * dt), 1);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++runs;
  }
  ReportRatio(state, total / static_cast<double>(runs));
}
BENCHMARK(BM_StoltMigration)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
