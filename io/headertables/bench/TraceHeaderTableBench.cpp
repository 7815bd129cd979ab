// The trace-header table of a 1,000,000-trace profile in the temporary folder, loaded and saved,
// each timed beside its reference in the same run:
//   - loading the table beside ReadTrace of every trace (goal: at most 3 times);
//   - saving it beside shell::CopyDataFile of the profile (goal: at most 1.5 times).
// The counters show the seconds of each side and their ratio.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "io/headertables/TraceHeaderTable.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr int32_t BenchTraces = 1000000;
constexpr uint16_t BenchSamples = 64;

// A temporary project folder, removed at the end.
class TableBenchFolder {
 public:
  TableBenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sv_header_table_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    shell::Globals.ProjectDir = path_;
  }
  ~TableBenchFolder() {
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A profile of float traces with receivers and shots along a slightly curved line and
// distances with more digits than the table shows.
std::string WriteBenchProfile(const TableBenchFolder& folder) {
  const std::string path = folder.Path() + "/LINE.DAT";
  const shell::testprofile::ProfileShape shape{
      .traces = BenchTraces, .samples = BenchSamples, .traceIncrement = 0.1F, .timeIncrement = 0.1F};
  shell::testprofile::WriteSyntheticProfile(path, shape, [](int32_t t, shell::TTraceRecord& th, shell::SampleArray& trace) {
    th.Distance = t / 3.0;
    th.RecX = 0.1 * t;
    th.RecY = 0.001 * std::sin(0.001 * t);
    th.ShotX = th.RecX + 0.5;
    th.ShotY = th.RecY;
    th.TimeCollect = 36000.0 + t;
    for (int32_t i = 1; i <= BenchSamples; ++i) trace[static_cast<size_t>(i)] = static_cast<float>((i + t) % 97);
  });
  return path;
}

double ReadAllTracesSeconds(const std::string& path) {
  const auto start = BenchClock::now();
  platform::RecordFile file;
  if (!shell::OpenTraceFile(file, path)) return -1;
  for (int32_t t = 1; t <= BenchTraces; ++t) shell::ReadTrace(file, shell::Traces.TraceBuffer, BenchSamples);
  file.Close();
  return SecondsSince(start);
}

void BM_TraceHeaderTableBesideItsReferences1M(benchmark::State& state) {
  const TableBenchFolder folder;
  const std::string path = WriteBenchProfile(folder);
  headers::TraceHeaderTable table;
  for (auto _ : state) {
    const double readSeconds = ReadAllTracesSeconds(path);
    bool allZero = false;
    auto start = BenchClock::now();
    headers::LoadTraceHeaderTable(table, {path}, allZero);
    const double loadSeconds = SecondsSince(start);

    const std::string copy = folder.Path() + "/COPY.DAT";
    start = BenchClock::now();
    shell::CopyDataFile(path, copy, false, 1, 1);
    const double copySeconds = SecondsSince(start);
    std::filesystem::remove(copy);
    bool failed = false;
    start = BenchClock::now();
    headers::RewriteDataFileFromTable(table, path, failed);
    const double saveSeconds = failed ? -1 : SecondsSince(start);

    state.SetIterationTime(loadSeconds + saveSeconds);
    state.counters["s_read"] = readSeconds;
    state.counters["s_load"] = loadSeconds;
    state.counters["load_ratio"] = loadSeconds / readSeconds;
    state.counters["s_copy"] = copySeconds;
    state.counters["s_save"] = saveSeconds;
    state.counters["save_ratio"] = saveSeconds / copySeconds;
  }
}

BENCHMARK(BM_TraceHeaderTableBesideItsReferences1M)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
