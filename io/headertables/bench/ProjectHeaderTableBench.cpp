// The project file-header table on many small profiles in the temporary folder:
//   - "save" of 1000 profiles with "calculate distancies" (every header written, every trace
//     file rewritten), beside shell::CopyDataFile of the same 1000 trace files in the same run
//     (goal: at most 1.5 times the copies);
//   - filling the table from the headers of 5000 profiles beside 1250 (goal: at most 5 times,
//     that is, linear in the files).
// The counters show the seconds of each side and their ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/headertables/HeadersState.h"
#include "io/headertables/ProjectHeaderSave.h"
#include "io/headertables/ProjectHeaderTable.h"
#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

// 500 float traces of 128 samples a profile: about 0.3 MB.
constexpr int32_t BenchTraces = 500;
constexpr uint16_t BenchSamples = 128;

std::string WriteBenchProfile(const std::string& path) {
  const shell::testprofile::ProfileShape shape{
      .traces = BenchTraces, .samples = BenchSamples, .traceIncrement = 0.05F, .timeIncrement = 0.1F};
  shell::testprofile::WriteSyntheticProfile(path, shape, [](int32_t t, shell::TTraceRecord& th, shell::SampleArray& trace) {
    th.RecX = th.ShotX = 0.05 * (t - 1);
    for (int32_t i = 1; i <= BenchSamples; ++i) trace[static_cast<size_t>(i)] = static_cast<float>((i + t) % 97);
  });
  return path;
}

// `count` profiles LINE<n>.DAT in `folder` (only their headers without `withData`), chosen into
// the table's file list.
void WriteAndChoose(const std::string& folder, int32_t count, bool withData) {
  platform::CreateFolder(folder);
  std::vector<std::string> chosen;
  const std::string first = WriteBenchProfile(folder + "/LINE00001.DAT");
  for (int32_t i = 1; i <= count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "/LINE%05d.DAT", i);
    const std::string path = folder + name;
    if (i > 1) {
      if (withData) std::filesystem::copy_file(first, path);
      std::filesystem::copy_file(shell::HeaderFileNameFor(first), shell::HeaderFileNameFor(path));
    }
    chosen.push_back(path);
  }
  headers::StoreChosenFiles(chosen);
  headers::MultiFileChoice.MultiFileDir = folder + "/";
}

double FillSeconds(const std::string& folder, int32_t count) {
  WriteAndChoose(folder, count, false);
  headers::ProjectHeaderTable table;
  const auto start = BenchClock::now();
  headers::LoadHeadersIntoTable(table);
  const double seconds = SecondsSince(start);
  benchmark::DoNotOptimize(table.Rows.data());
  return seconds;
}

void BM_ProjectTableSaveBesideCopies1000(benchmark::State& state) {
  const platform::testsupport::TempFolder project;
  shell::Globals.ProjectDir = project.Path();
  const std::string folder = project.Path() + "/ROHDATA";
  WriteAndChoose(folder, 1000, true);
  const io::ImportConversionState& c = io::ImportConversion;
  for (auto _ : state) {
    auto start = BenchClock::now();
    for (int32_t i = 1; i <= c.ImportFileCount; ++i) {
      shell::FileHeader.HeaderFileName = headers::ListedHeaderFile(i);
      shell::ReadFileHeader(1, 1, 0);
      const std::string source = headers::ListedDataFile(i);
      shell::CopyDataFile(source, project.Path() + "/COPY.DAT", false, 1, 1);
    }
    const double copySeconds = SecondsSince(start);
    std::filesystem::remove(project.Path() + "/COPY.DAT");

    headers::ProjectHeaderTable table;
    headers::LoadHeadersIntoTable(table);
    headers::ProjectSaveOptions save;
    headers::ProjectUpdateOptions updates;
    updates.CalculateDistancies = true;
    start = BenchClock::now();
    const headers::ProjectSaveResult result = headers::SaveProjectHeaders(table, save, updates);
    const double saveSeconds = SecondsSince(start);
    if (result.Written != 1000) state.SkipWithError("not every header was written");

    state.SetIterationTime(saveSeconds);
    state.counters["s_copies"] = copySeconds;
    state.counters["s_save"] = saveSeconds;
    state.counters["save_ratio"] = saveSeconds / copySeconds;
  }
}

void BM_ProjectTableFill5000Beside1250(benchmark::State& state) {
  const platform::testsupport::TempFolder project;
  shell::Globals.ProjectDir = project.Path();
  for (auto _ : state) {
    const double small = FillSeconds(project.Path() + "/SMALL", 1250);
    const double large = FillSeconds(project.Path() + "/LARGE", 5000);
    state.SetIterationTime(large);
    state.counters["s_1250"] = small;
    state.counters["s_5000"] = large;
    state.counters["fill_ratio"] = large / small;
  }
}

BENCHMARK(BM_ProjectTableSaveBesideCopies1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ProjectTableFill5000Beside1250)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
