// "prestack migration" of 20 shots x 96 receivers x 1,000 samples onto 400 columns in depth with
// a constant velocity and Kirchhoff weights, on one thread and on all cores, beside a plain stack
// of the same input traces into the same columns (every input sample added once to every output
// sample, no travel times). Goals: one thread at most 8 x the stack, at least 5 x faster on 8
// cores. "identical" is 1 when the one-thread output equals the threaded one byte for byte.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/ParallelParts.h"
#include "platform/testing/BenchSupport.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/bench/StepBenchSupport.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

// Named apart from the other step benchmarks.
namespace processing::prestackbench {
namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;
using P = PrestackMigrationParams;

constexpr int32_t kShots = 20;
constexpr int32_t kReceivers = 96;
constexpr int32_t kTraces = kShots * kReceivers;
constexpr uint16_t kSamples = 1000;
constexpr int32_t kColumns = 400;
constexpr double kDx = 0.1;

// Position of the i-th of `count` points spread over the 400 columns.
double OnGrid(int32_t i, int32_t count) { return kDx * std::round(i * (kColumns - 1.0) / (count - 1)); }

// Reflections and scatterers of 0.1 m/ns (samples 0.1 ns apart) over noise.
float Sample(int32_t t, int32_t s) {
  return static_cast<float>(1000 * std::exp(-0.01 * std::pow(s - 300 - 0.2 * (t % kReceivers), 2)) +
                            30 * std::sin(0.37 * t * s));
}

std::string WriteGathers(const std::string& folder) {
  const std::string data = folder + "/GATHERS.DAT";
  shell::FileHeader = {};
  shell::FileHeader.TimeDimension = "ns";
  shell::FileHeader.DistanceDimension = "METER";
  shell::FileHeader.DataType = 1;
  shell::testprofile::WriteSyntheticProfile(
      data, {.traces = kTraces, .samples = kSamples, .traceIncrement = static_cast<float>(kDx), .timeIncrement = 0.1F},
      [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
        header.TraceNumber = t;
        header.EnsembleNumber = (t - 1) / kReceivers + 1;
        header.ShotX = OnGrid((t - 1) / kReceivers, kShots);
        header.RecX = OnGrid((t - 1) % kReceivers, kReceivers);
        for (int32_t s = 1; s <= kSamples; ++s) trace[static_cast<size_t>(s)] = Sample(t, s);
      });
  return data;
}

std::string OutputBytes() {
  std::string bytes;
  platform::ReadWholeFile(shell::Globals.OutputFileName, bytes);
  return bytes;
}

void BM_PrestackMigrationBesideStack(benchmark::State& state) {
  const stepbench::StepBenchFolder folder("sv_prestack_bench_");
  const std::string data = WriteGathers(folder.Path());
  shell::ProcessingStep step;
  step.StepName = "prestack migration";
  step.IntParams[P::TravelTimes] = P::ConstantVelocity;
  step.IntParams[P::Type] = P::DepthMigration;
  step.IntParams[P::Boxes] = P::KirchhoffBox;
  step.FloatParams = {0, 5.0F, 0.1F, 0, 1000};
  const auto migrate = [&] {
    shell::Globals.ProjectDir = folder.Path();
    return stepbench::TimeFilterStep(data, step);
  };
  // The one-thread run: every parallel part on the calling thread while the kept workers serve
  // the run around it.
  const auto migrateOnOneThread = [&] {
    double seconds = 0;
    platform::RunParallelParts(2, [&](int part) {
      if (part == 0) seconds = migrate();
    });
    return seconds;
  };
  std::vector<std::vector<float>> section(kTraces, std::vector<float>(kSamples));
  for (int32_t t = 0; t < kTraces; ++t) {
    for (int32_t s = 0; s < kSamples; ++s) section[t][s] = Sample(t + 1, s + 1);
  }
  std::vector<float> out(kSamples);
  const auto stack = [&] {
    const auto start = BenchClock::now();
    double check = 0;
    for (int32_t w = 0; w < kColumns; ++w) {
      std::fill(out.begin(), out.end(), 0.0F);
      for (const std::vector<float>& trace : section) {
        for (int32_t s = 0; s < kSamples; ++s) out[s] += trace[s];
      }
      check += out[w % kSamples];
    }
    benchmark::DoNotOptimize(check);
    return SecondsSince(start);
  };
  std::vector<double> one;
  std::vector<double> all;
  std::vector<double> stacks;
  bool identical = true;
  for (auto _ : state) {
    stacks.push_back(stack());
    one.push_back(migrateOnOneThread());
    const std::string single = OutputBytes();
    all.push_back(migrate());
    identical = identical && !single.empty() && OutputBytes() == single;
    state.SetIterationTime(all.back());
  }
  state.counters["one_thread_s"] = platform::testsupport::Median(one);
  state.counters["all_cores_s"] = platform::testsupport::Median(all);
  state.counters["stack_s"] = platform::testsupport::Median(stacks);
  state.counters["speed_up"] = platform::testsupport::MedianRatio(one, all);
  state.counters["one_thread/stack"] = platform::testsupport::MedianRatio(one, stacks);
  state.counters["identical"] = identical ? 1 : 0;
  state.counters["threads"] = platform::ParallelWidth();
}
BENCHMARK(BM_PrestackMigrationBesideStack)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace processing::prestackbench
