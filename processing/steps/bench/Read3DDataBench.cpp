// The reader of 3D data of the 3D window:
// - a 3D-file of 256 lines x 256 traces x 512 16-bit samples read into memory beside two plain
//   reads of the same file trace by trace (the reader scans the file once for its lines and
//   once for its values). Printed: both times and the ratio reader / two reads (goal: at most 1.3).
// - the interpolation of 20,000 scattered points onto a 64 x 64 x 64 grid on every thread beside
//   the same on one thread. Printed: both times, the speed-up (goal: at least 4 on 8 threads),
//   the threads used and whether the grids are byte-identical (1).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/ParallelParts.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "processing/steps/Read3DData.h"
#include "processing/steps/Read3DDataXyz.h"
#include "processing/steps/bench/StepBenchSupport.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/ThreeDState.h"

namespace processing::stepbench {
namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr int32_t kLines = 256;
constexpr int32_t kTracesPerLine = 256;
constexpr uint16_t kSamples = 512;

// The 3D-file in a folder of its own, written once.
const std::string& BlockFile() {
  static const StepBenchFolder folder("svread3d");
  static const std::string file = [] {
    const std::string path = folder.Path() + "/BLOCK.DAT";
    shell::FileHeader = {};
    shell::FileHeader.LineIncrement = 0.5F;
    shell::testprofile::WriteSyntheticProfile(
        path, {.traces = kLines * kTracesPerLine, .samples = kSamples, .format = 2, .traceIncrement = 0.05F},
        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
          header.EnsembleNumber = (t - 1) / kTracesPerLine + 1;
          for (int32_t i = 1; i <= kSamples; ++i) trace[static_cast<size_t>(i)] = static_cast<float>((t * 7 + i * 13) % 2000 - 1000);
        });
    shell::FileHeader.ProfileDirection = "X";
    shell::FileHeader.ProfileConstant = "Y";
    shell::WriteFileHeader(false);
    return path;
  }();
  return file;
}

double TimeReader() {
  std::string file = BlockFile();
  bool error = false;
  const auto start = BenchClock::now();
  threed::Read3DDataIntoRam(file, error, 1, threed::Primary3DData, threed::ThreeDFileFormat, false);
  return SecondsSince(start);
}

double TimeTwoPlainReads() {
  const auto start = BenchClock::now();
  for (int pass = 0; pass < 2; ++pass) {
    platform::RecordFile file;
    shell::OpenTraceFile(file, BlockFile());
    while (shell::ReadTrace(file, shell::Traces.TraceBuffer, kSamples)) benchmark::DoNotOptimize(shell::Traces.TraceBuffer[1]);
  }
  return SecondsSince(start);
}

void BM_Read3DFileBesideTwoPlainReads(benchmark::State& state) {
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(BlockFile());
  TimeStepBeside(state, "two_reads", TimeReader, TimeTwoPlainReads);
}
BENCHMARK(BM_Read3DFileBesideTwoPlainReads)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

void BM_ScatteredPointsOnEveryThreadBesideOne(benchmark::State& state) {
  std::vector<threed::XyzRow> points;
  for (int k = 0; k < 20000; ++k) {
    points.push_back({static_cast<float>((k * 37) % 640) * 0.1F, static_cast<float>((k * 53) % 640) * 0.1F,
                      static_cast<float>((k * 71) % 640) * 0.1F, static_cast<float>(k % 1000)});
  }
  const threed::XyzGrid grid{0, 0, 0, 1, 1, 1, 64, 64, 64};
  std::vector<float> parallel;
  std::vector<float> single;
  double parallelSeconds = 0;
  double singleSeconds = 0;
  for (auto _ : state) {
    auto start = BenchClock::now();
    parallel = threed::InterpolateScatteredPoints(points, grid);
    parallelSeconds = SecondsSince(start);
    start = BenchClock::now();
    single = threed::InterpolateScatteredPoints(points, grid, true);
    singleSeconds = SecondsSince(start);
    state.SetIterationTime(parallelSeconds);
  }
  state.counters["all_threads_s"] = parallelSeconds;
  state.counters["one_thread_s"] = singleSeconds;
  state.counters["speed_up"] = parallelSeconds > 0 ? singleSeconds / parallelSeconds : 0;
  state.counters["threads"] = platform::ParallelWidth();
  state.counters["identical"] =
      parallel.size() == single.size() && std::memcmp(parallel.data(), single.data(), parallel.size() * sizeof(float)) == 0;
}
BENCHMARK(BM_ScatteredPointsOnEveryThreadBesideOne)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace processing::stepbench
