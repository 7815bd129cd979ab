// Saving the comment-marker editor's list into the trace headers of a 1 GB profile ("save",
// markers matched by trace number, and "distance based"), timed beside shell::CopyDataFile of
// the same profile in the same run (goal: at most 1.3 times, one pass over the profile). The
// counters show the seconds of each side and their ratio.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/CommentMarkerList.h"
#include "analysis/forms/CommentMarkerSave.h"
#include "platform/FileSystem.h"
#include "platform/testing/BenchSupport.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

// 1,000,000 16-bit traces of 422 samples: 1000 bytes a record, 1 GB; a marker every 100 traces.
constexpr int32_t MarkerTraces = 1000000;
constexpr uint16_t MarkerSamples = 422;
constexpr int32_t MarkerSpacing = 100;

void WriteMarkerProfile(const std::string& path) {
  shell::testprofile::WriteSyntheticProfile(
      path, {.traces = MarkerTraces, .samples = MarkerSamples, .format = 2, .timeIncrement = 0.1F},
      [](int32_t t, shell::TTraceRecord& h, shell::SampleArray& s) {
        h.Marker = t % 1000 == 0 ? 5 : 0;
        for (int32_t i = 1; i <= MarkerSamples; ++i) {
          s[static_cast<size_t>(i)] = shell::testprofile::WanderingWavelet(t, i, MarkerSamples);
        }
      });
}

void FillMarkerList() {
  analysis::ResetCommentMarkerList();
  for (int32_t t = MarkerSpacing; t <= MarkerTraces && shell::EditValues.Count < shell::EditPointCapacity;
       t += MarkerSpacing) {
    analysis::AppendCommentMarker(t, 1, static_cast<float>(t - 1), "km " + std::to_string(t / 10000));
  }
}

void BM_CommentMarkerSaveBesideACopy1GB(benchmark::State& state) {
  const platform::testsupport::TempFolder folder;
  shell::Globals.ProjectDir = folder.Path();
  platform::CreateFolder(folder.Path() + "/PROCDATA");
  const std::string path = folder.Path() + "/PROCDATA/LINE.00T";
  WriteMarkerProfile(path);
  FillMarkerList();
  const bool distanceBased = state.range(0) != 0;
  for (auto _ : state) {
    const std::string copy = folder.Path() + "/PROCDATA/COPY.00T";
    auto start = BenchClock::now();
    shell::CopyDataFile(path, copy, false, 1, 1);
    const double copySeconds = SecondsSince(start);
    std::filesystem::remove(copy);

    bool failed = false;
    start = BenchClock::now();
    analysis::SaveCommentMarkersIntoFile(path, {.DistanceBased = distanceBased, .ReplaceAll = true}, failed);
    const double saveSeconds = failed ? -1 : SecondsSince(start);

    state.SetIterationTime(saveSeconds);
    state.counters["s_copy"] = copySeconds;
    state.counters["s_save"] = saveSeconds;
    state.counters["save_ratio"] = saveSeconds / copySeconds;
  }
}

BENCHMARK(BM_CommentMarkerSaveBesideACopy1GB)
    ->ArgName("distance_based")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
