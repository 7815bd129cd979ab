// The time slices of the fixed-array window: 40 slices of 128 lines of 1,000 traces of 512
// samples, beside one plain read of all the lines' traces in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ReadAheadFile.h"
#include "platform/testing/BenchSupport.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/FixedArrayLines.h"
#include "threed/FixedArraySlices.h"
#include "threed/ThreeDState.h"

namespace {

// Together 128 x 1000 x 512, or about 65.5 million samples, go through each plain read.
constexpr int32_t kArrayLines = 128;
constexpr int32_t kArrayTraces = 1000;
constexpr uint16_t kArraySamples = 512;
constexpr int32_t kArraySlices = 40;

// The project with the lines in ROHDATA, written once and loaded; the data files of the lines.
const std::vector<std::string>& ArrayBenchLines() {
  static std::vector<std::string> files;
  // A filled list marks the project as written and loaded, so later calls change neither the files
  // nor the header globals.
  if (!files.empty()) return files;
  const auto project = std::filesystem::temp_directory_path() / "sv_threed_fixed_array_bench";
  std::filesystem::create_directories(project / "ROHDATA");
  std::filesystem::create_directories(project / "PROCDATA");
  shell::Globals.ProjectDir = project.string();
  shell::SetFileHeaderDefaults();
  std::vector<std::string> names;
  for (int32_t l = 1; l <= kArrayLines; ++l) {
    // Counting from 1001 to 1128 keeps four digits in each name, so sorting by name gives the
    // order of the lines.
    const std::string name = "LINE" + std::to_string(1000 + l) + ".DAT";
    const double y = l - 1;
    shell::FileHeader.YStart = shell::FileHeader.YEnd = y;
    files.push_back((project / "ROHDATA" / name).string());
    shell::testprofile::WriteSyntheticProfile(
        files.back(), {kArrayTraces, kArraySamples, 3, 0.2F, 0.5F, 0},
        [y](int32_t t, shell::TTraceRecord&, shell::SampleArray& trace) {
          // The phase moves with trace and line as well as with the sample, so neighbouring traces
          // and lines differ; the amplitude stays within 1000.
          for (int32_t s = 1; s <= kArraySamples; ++s) trace[s] = float(1000 * std::sin(0.05 * s + 0.01 * t + y));
        });
    // The loader gets bare names beside the folder, while files keeps the full paths for the plain
    // read.
    names.push_back(name);
  }
  threed::LoadFixedArrayLines((project / "ROHDATA").string(), names);
  return files;
}

// Every trace of every line read once, as a plain pass over the files.
void ReadAllLines(const std::vector<std::string>& files) {
  for (const std::string& data : files) {
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(data);
    // The header is read before the file is opened, because the length passed to Open comes from
    // TraceRecordLength, which depends on the header globals.
    shell::ReadFileHeader(0, shell::HeaderModeKeepDisplay, 0);
    platform::ReadAheadFile input;
    input.Open(data, 0, int64_t{kArrayTraces} * shell::TraceRecordLength());
    // Stops at the first trace that cannot be read; the loss is not reported, and the pass is then
    // merely shorter.
    for (int32_t t = 1; t <= kArrayTraces && shell::ReadTrace(input, shell::Traces.TraceBuffer, kArraySamples); ++t) {
      benchmark::DoNotOptimize(shell::Traces.TraceBuffer[1]);
    }
  }
}

void BM_FortyFixedArraySlicesBesideAPlainReadOfTheLines(benchmark::State& state) {
  // Fetched before the loop, so writing and loading the project stays outside both measured times.
  const std::vector<std::string>& files = ArrayBenchLines();
  const threed::FixedArraySliceRange range{0, 100, 5};
  std::vector<double> slices;
  std::vector<double> reads;
  for (auto _ : state) {
    auto start = platform::testsupport::BenchClock::now();
    // SkipWithError does not leave the loop body: the time is still stored and the plain read
    // still runs, but the benchmark is reported as failed.
    if (!threed::GenerateFixedArraySlices(range, kArraySlices)) state.SkipWithError("the slices failed");
    slices.push_back(platform::testsupport::SecondsSince(start));
    // The clock is restarted here, so the read does not include the slices made just before it.
    start = platform::testsupport::BenchClock::now();
    ReadAllLines(files);
    reads.push_back(platform::testsupport::SecondsSince(start));
  }
  state.counters["slices_ms"] = 1000 * platform::testsupport::Median(slices);
  state.counters["read_ms"] = 1000 * platform::testsupport::Median(reads);
  // Slices against reads: 2 means that the 40 slices take as long as two plain passes over all
  // lines.
  state.counters["slices_per_read"] = platform::testsupport::MedianRatio(slices, reads);
}
BENCHMARK(BM_FortyFixedArraySlicesBesideAPlainReadOfTheLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
