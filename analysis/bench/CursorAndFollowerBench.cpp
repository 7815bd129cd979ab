// The 2D data analysis window's cursor read-out and phase follower against plain trace reads,
// both figures of each pair from the same run:
// - 10,000 cursor moves over window 1 showing a profile of about 1 GB (4,096 traces of 65,000
//   float samples) with the amplitude read-out on, beside 10,000 seeks and reads of one trace
//   each (the same traces) in a file opened once;
// - the phase follower from a click on trace 1 over a 10,000-trace profile shown whole, beside
//   reading those traces once in order.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/CursorConversions.h"
#include "analysis/bench/BenchWindowSetup.h"
#include "analysis/forms/DataAnalysis.h"
#include "pickfiles/PickState.h"
#include "platform/RecordFile.h"
#include "plot/PlotState.h"
#include "plot/bench/SectionBenchProfile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace {

using plot::benchsupport::Clock;
using plot::benchsupport::Milliseconds;

constexpr int32_t kLargeTraces = 4096;
constexpr int32_t kLargeSamples = 65000;
constexpr int32_t kMoves = 10000;
constexpr int32_t kFollowedTraces = 10000;

std::filesystem::path Project() {
  static const std::filesystem::path project = [] {
    const auto folder = std::filesystem::temp_directory_path() / "sv_analysis_cursor_bench";
    std::filesystem::create_directories(folder / "PROCDATA");
    shell::Globals.ProjectDir = folder.string();
    return folder;
  }();
  return project;
}

// A damped wave the same on every trace: its phases lie flat.
float FlatWave(int32_t, int32_t s) { return static_cast<float>(2000.0 * std::sin(0.05 * s) * std::exp(-0.0001 * s)); }

std::string WriteFlatPhaseProfile(const std::string& name, int32_t traces, int32_t samples) {
  const std::string path = (Project() / "PROCDATA" / name).string();
  plot::benchsupport::WriteSectionBenchProfile(path, traces, samples, FlatWave);
  return path;
}

// About 1 GB.
const std::string& LargeProfile() {
  static const std::string path = WriteFlatPhaseProfile("LARGE.00T", kLargeTraces, kLargeSamples);
  return path;
}

const std::string& FollowedProfile() {
  static const std::string path = WriteFlatPhaseProfile("FOLLOW.00T", kFollowedTraces, 1024);
  return path;
}

analysis::TDataAnalysis& WindowShowing(const std::string& profile) {
  static analysis::TDataAnalysis* window = nullptr;
  if (window == nullptr) {
    analysis::benchsupport::PreparePlotForWindow();
    window = new analysis::TDataAnalysis();
    analysis::DataAnalysis = window;
    window->resize(1600, 1000);
    window->show();
  }
  if (shell::FileHeader.DataFileNames[1] != profile) {
    shell::FileHeader.DataFileNames[1] = profile;
    window->Reset1Click(window->Reset1);
  }
  return *window;
}

// Plain reads: trace t of `path` for each t of `traces`, the file opened once.
double SeekAndReadMilliseconds(const std::string& path, const std::vector<int32_t>& traces) {
  shell::ReadDataFileHeader(path);
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  const auto start = Clock::now();
  platform::RecordFile file;
  file.Open(path, platform::OpenMode::ReadOnly, shell::TraceRecordLength());
  for (const int32_t t : traces) {
    shell::SeekRecord64(file, t - 1);
    shell::ReadTrace(file, shell::Traces.TraceBuffer, samples);
  }
  benchmark::DoNotOptimize(shell::Traces.TraceBuffer.data());
  file.Close();
  return Milliseconds(start);
}

void BM_CursorMovesWithAmplitudeVersusSeekAndRead(benchmark::State& state) {
  analysis::TDataAnalysis& window = WindowShowing(LargeProfile());
  window.ShowAmplitudes->setChecked(true);
  QWidget* image = window.Images[1];
  std::mt19937 random(7);
  std::vector<QPoint> pixels;
  for (int32_t i = 0; i < kMoves; ++i) {
    pixels.emplace_back(static_cast<int>(random() % static_cast<unsigned>(image->width())),
                        static_cast<int>(random() % static_cast<unsigned>(image->height())));
  }
  double moveMs = 0;
  double readMs = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    std::vector<int32_t> traces;
    const auto start = Clock::now();
    for (const QPoint p : pixels) {
      window.Image1MouseMove(image, Qt::NoButton, p.x(), p.y());
      traces.push_back(std::max(analysis::CursorReadOut.ReadOutTraceNo, 1));
    }
    moveMs += Milliseconds(start);
    readMs += SeekAndReadMilliseconds(LargeProfile(), traces);
    ++runs;
  }
  window.ShowAmplitudes->setChecked(false);
  state.counters["moves_ms"] = moveMs / static_cast<double>(runs);
  state.counters["seek_read_ms"] = readMs / static_cast<double>(runs);
  state.counters["moves_per_seek_read"] = moveMs / readMs;
}
BENCHMARK(BM_CursorMovesWithAmplitudeVersusSeekAndRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PhaseFollowerVersusReadingTheTraces(benchmark::State& state) {
  analysis::TDataAnalysis& window = WindowShowing(FollowedProfile());
  window.SpeedPick->setChecked(true);
  window.PhaseFollower->setChecked(true);
  std::vector<int32_t> traces;
  for (int32_t t = 1; t <= kFollowedTraces; ++t) traces.push_back(t);
  double followMs = 0;
  double readMs = 0;
  int64_t runs = 0;
  int32_t picked = 0;
  for (auto _ : state) {
    picks::PickSets.ActLineGraphPointCount = 0;
    picks::PickSets.ActLineGraph.LineGraphValues.clear();
    window.SetButton->setChecked(true);
    // On the first trace, on a crest of the wave.
    int32_t x = 0;
    int32_t y = 0;
    analysis::DataToPixel(x, y, 1, 0.0, 282.0);
    const auto start = Clock::now();
    window.Image1MouseDown(window.Images[1], Qt::LeftButton, x, y);
    followMs += Milliseconds(start);
    picked = picks::PickSets.ActLineGraphPointCount;
    readMs += SeekAndReadMilliseconds(FollowedProfile(), traces);
    ++runs;
  }
  state.counters["picks"] = picked;
  state.counters["follow_ms"] = followMs / static_cast<double>(runs);
  state.counters["read_ms"] = readMs / static_cast<double>(runs);
  state.counters["follow_per_read"] = followMs / readMs;
}
BENCHMARK(BM_PhaseFollowerVersusReadingTheTraces)->Unit(benchmark::kMillisecond)->UseRealTime();

// The profiles are large: they go when the run ends.
struct RemoveProject {
  ~RemoveProject() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "sv_analysis_cursor_bench", ignored);
  }
} removeProject;

}  // namespace
