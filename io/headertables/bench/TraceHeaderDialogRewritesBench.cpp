// The whole-file rewrites of the trace header dialog over a 1 GB profile in the temporary
// folder, each timed beside shell::CopyDataFile of the same profile in the same run:
//   - "project z to xy-plane" (goal: at most 1.5 times the copy);
//   - "equidistant" ensembles of 24 traces (goal: at most 1.5 times);
//   - "second profile marker positions" from a second profile of the same size, which it reads
//     as well (goal: at most 2 times).
// The counters show the seconds of each side and their ratios.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "io/headertables/CoordinateProjection.h"
#include "io/headertables/EnsembleNumbering.h"
#include "io/headertables/MarkerPositionTransfer.h"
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

// 1,000,000 float traces of 212 samples: 1006 bytes a record, about 1 GB.
constexpr int32_t BenchTraces = 1000000;
constexpr uint16_t BenchSamples = 212;

// A profile with shots above the receivers along a line and a marker on every 50th trace
// (offset by `markerPhase`).
std::string WriteBenchProfile(const std::string& path, int32_t markerPhase) {
  const shell::testprofile::ProfileShape shape{
      .traces = BenchTraces, .samples = BenchSamples, .traceIncrement = 0.1F, .timeIncrement = 0.1F};
  shell::testprofile::WriteSyntheticProfile(path, shape, [markerPhase](int32_t t, shell::TTraceRecord& th,
                                                                       shell::SampleArray& trace) {
    th.RecX = 0.1 * t, th.RecY = 0.01 * std::sin(0.001 * t), th.RecZ = 0;
    th.ShotX = th.RecX + 0.5, th.ShotY = th.RecY + 0.2, th.ShotZ = 1.5;
    th.Marker = (t + markerPhase) % 50 == 0 ? 1 : 0;
    for (int32_t i = 1; i <= BenchSamples; ++i) trace[static_cast<size_t>(i)] = static_cast<float>((i + t) % 97);
  });
  return path;
}

template <class Run>
double TimedSeconds(const Run& run) {
  const auto start = BenchClock::now();
  bool failed = false;
  run(failed);
  return failed ? -1 : SecondsSince(start);
}

void BM_TraceHeaderDialogRewritesBesideACopy1GB(benchmark::State& state) {
  const platform::testsupport::TempFolder folder;
  shell::Globals.ProjectDir = folder.Path();
  const std::string second = WriteBenchProfile(folder.Path() + "/SECOND.DAT", 7);
  const std::string path = WriteBenchProfile(folder.Path() + "/LINE.DAT", 0);
  for (auto _ : state) {
    const std::string copy = folder.Path() + "/COPY.DAT";
    auto start = BenchClock::now();
    shell::CopyDataFile(path, copy, false, 1, 1);
    const double copySeconds = SecondsSince(start);
    std::filesystem::remove(copy);

    const double projectSeconds = TimedSeconds(
        [&](bool& failed) { headers::ProjectShotReceiverPositions(path, headers::ProjectZOntoXY, failed); });
    const double ensembleSeconds = TimedSeconds(
        [&](bool& failed) { headers::NumberEnsembles(path, headers::EnsembleMode::Equidistant, 24, failed); });
    const double transferSeconds =
        TimedSeconds([&](bool& failed) { headers::TransferMarkerPositions(path, second, failed); });

    state.SetIterationTime(projectSeconds + ensembleSeconds + transferSeconds);
    state.counters["s_copy"] = copySeconds;
    state.counters["s_project"] = projectSeconds;
    state.counters["project_ratio"] = projectSeconds / copySeconds;
    state.counters["s_ensembles"] = ensembleSeconds;
    state.counters["ensemble_ratio"] = ensembleSeconds / copySeconds;
    state.counters["s_transfer"] = transferSeconds;
    state.counters["transfer_ratio"] = transferSeconds / copySeconds;
  }
}

BENCHMARK(BM_TraceHeaderDialogRewritesBesideACopy1GB)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
