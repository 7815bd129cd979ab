// Time slices from parallel 2D lines: 20 slices of 100 lines of 500 traces of 512 samples,
// beside one plain read of all the lines' traces in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Progress.h"
#include "platform/ReadAheadFile.h"
#include "platform/testing/BenchSupport.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/ThreeDState.h"
#include "threed/TimeSliceGeneration.h"

namespace {

constexpr int32_t kSliceLines = 100;
constexpr int32_t kSliceTraces = 500;
constexpr uint16_t kSliceSamples = 512;
constexpr int32_t kSlices = 20;

// The project with the lines in ROHDATA, written once; the names of the lines.
const std::vector<std::string>& SliceBenchLines() {
  // The list is static, so later calls in the same process return at once and write nothing.
  // Folder and project settings are therefore made on the first call only.
  static std::vector<std::string> names;
  if (!names.empty()) return names;
  const auto project = std::filesystem::temp_directory_path() / "sv_threed_slice_bench";
  std::filesystem::create_directories(project / "ROHDATA");
  std::filesystem::create_directories(project / "PROCDATA");
  shell::Globals.ProjectDir = project.string();
  shell::SetFileHeaderDefaults();
  for (int32_t l = 1; l <= kSliceLines; ++l) {
    const std::string name = "LINE" + std::to_string(l) + ".DAT";
    const double y = l - 1;
    shell::FileHeader.YStart = shell::FileHeader.YEnd = y;
    shell::testprofile::WriteSyntheticProfile(
        (project / "ROHDATA" / name).string(), {kSliceTraces, kSliceSamples, 3, 0.2F, 0.5F, 0},
        [y](int32_t t, shell::TTraceRecord&, shell::SampleArray& trace) {
          for (int32_t s = 1; s <= kSliceSamples; ++s) trace[s] = float(1000 * std::sin(0.05 * s + 0.01 * t + y));
        });
    names.push_back(name);
  }
  // The list holds bare names, and ReadAllLines joins them with this folder, so it has to be set
  // before the first read.
  threed::TimeSliceRun.SliceDataFolder = (project / "ROHDATA").string();
  return names;
}

// Every trace of every line read once, as a plain pass over the files.
void ReadAllLines(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const std::string data = threed::TimeSliceRun.SliceDataFolder + "/" + name;
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(data);
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
    platform::ReadAheadFile input;
    // Every line was written with kSliceTraces traces, so the constant serves as the trace count
    // here instead of the header's value.
    input.Open(data, 0, int64_t{kSliceTraces} * shell::TraceRecordLength());
    // A failed read ends the pass over this line, and the loop goes on with the next one.
    for (int32_t t = 1; t <= kSliceTraces && shell::ReadTrace(input, shell::Traces.TraceBuffer, kSliceSamples); ++t) {
      benchmark::DoNotOptimize(shell::Traces.TraceBuffer[1]);
    }
  }
}

void BM_TwentySlicesBesideAPlainReadOfTheLines(benchmark::State& state) {
  const std::vector<std::string>& names = SliceBenchLines();
  threed::TimeSliceParameterSet& p = threed::TimeSliceParameters;
  p.RasterXStart = 0;
  p.RasterXEnd = 100;
  p.RasterYStart = 0;
  p.RasterYEnd = 99;
  // A step of 0.5 from 0 to 100 gives 201 positions in x, against 100 positions in y with a step
  // of 1.
  p.XRasterIncrement = 0.5F;
  p.YRasterIncrement = 1;
  p.XInterpolation = 1;
  p.YInterpolation = 3;
  p.TimeBegin = 10;
  p.TimeEnd = 210;
  p.Summing = threed::SumAbsAmplitude;
  // The position of a line comes from its file header, which is why SliceBenchLines writes a y
  // into each.
  p.Sorting = threed::FileHeaderCoordinates;
  shell::FileHeader.FileNameSpec = "automatic name";
  threed::TimeSliceRunWindow window;
  window.ListedFiles = names;
  std::vector<double> slices;
  std::vector<double> reads;
  for (auto _ : state) {
    // The slice count, the line count and the failure flag are set anew before each run, so
    // nothing a run does to them can carry over into the next.
    p.SliceCount = kSlices;
    int32_t count = kSliceLines;
    bool failed = false;
    auto start = platform::testsupport::BenchClock::now();
    threed::GenerateTimeSlices(window, count, "X", "Y", true, failed);
    slices.push_back(platform::testsupport::SecondsSince(start));
    // After a failure the plain read still runs, so both vectors hold one time per iteration.
    if (failed) state.SkipWithError("the slices failed");
    start = platform::testsupport::BenchClock::now();
    ReadAllLines(names);
    reads.push_back(platform::testsupport::SecondsSince(start));
  }
  state.counters["slices_ms"] = 1000 * platform::testsupport::Median(slices);
  state.counters["read_ms"] = 1000 * platform::testsupport::Median(reads);
  state.counters["slices_per_read"] = platform::testsupport::MedianRatio(slices, reads);
}
// Wall time includes waiting for the files and work on other threads. With three fixed iterations
// the medians pick the middle value.
BENCHMARK(BM_TwentySlicesBesideAPlainReadOfTheLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
