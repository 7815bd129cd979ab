// The 2D data analysis window at 1600 x 1000 with the same 10,000-trace by 1,024-sample float
// profile in four windows one above the other: the replot of all four windows beside
// ReadTrace over the traces they show (4 x 10,000), and a scroll step of window 1 with the
// automatic scale on, counted in bytes read beside the bytes of the traces it shows. Both
// figures of each pair come from the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QToolButton>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "analysis/AnalysisState.h"
#include "analysis/bench/BenchWindowSetup.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "plot/bench/SectionBenchProfile.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace {

using plot::benchsupport::Clock;
using plot::benchsupport::kSamples;
using plot::benchsupport::kTraces;
using plot::benchsupport::Milliseconds;

// The profile in a temporary project, written once.
const std::string& BenchProfile() {
  static std::string path;
  if (!path.empty()) return path;
  const auto project = std::filesystem::temp_directory_path() / "sv_analysis_replot_bench";
  std::filesystem::create_directories(project / "PROCDATA");
  shell::Globals.ProjectDir = project.string();
  path = (project / "PROCDATA" / "LINE1.00T").string();
  plot::benchsupport::WriteSectionBenchProfile(path, kTraces, kSamples);
  return path;
}

double ReadMilliseconds(int32_t traces) {
  const auto start = Clock::now();
  platform::RecordFile file;
  file.Open(BenchProfile(), platform::OpenMode::ReadOnly, shell::TraceRecordLength());
  for (int32_t t = 1; t <= traces; ++t) shell::ReadTrace(file, shell::Traces.TraceBuffer, kSamples);
  benchmark::DoNotOptimize(shell::Traces.TraceBuffer.data());
  file.Close();
  return Milliseconds(start);
}

// The window with the profile loaded into all four windows, one above the other.
analysis::TDataAnalysis& LoadedWindow() {
  static analysis::TDataAnalysis* window = nullptr;
  if (window != nullptr) return *window;
  analysis::benchsupport::PreparePlotForWindow();
  BenchProfile();
  window = new analysis::TDataAnalysis();
  analysis::DataAnalysis = window;
  window->resize(1600, 1000);
  window->show();
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.VerticalSplit = true;
  g.ShowSecondLine = true;
  g.DataSlotCount = 4;
  for (size_t n = 1; n <= 4; ++n) shell::FileHeader.DataFileNames[n] = BenchProfile();
  window->Reset1Click(window->Reset1);
  return *window;
}

void BM_ReplotFourWindowsVersusReadTrace(benchmark::State& state) {
  analysis::TDataAnalysis& window = LoadedWindow();
  double plotMs = 0;
  double readMs = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    window.LoadDataClick(window.Plot1);
    plotMs += Milliseconds(start);
    readMs += ReadMilliseconds(4 * kTraces);
    ++runs;
  }
  state.counters["replot_ms"] = plotMs / static_cast<double>(runs);
  state.counters["read_ms"] = readMs / static_cast<double>(runs);
  state.counters["replot_per_read"] = plotMs / readMs;
}
BENCHMARK(BM_ReplotFourWindowsVersusReadTrace)->Unit(benchmark::kMillisecond)->UseRealTime();

// Window 1 zoomed 4 times in distance with the automatic scale on; each step moves its bar by
// one position (there and back).
void BM_ScrollStepWithAutoScaleReads(benchmark::State& state) {
  analysis::TDataAnalysis& window = LoadedWindow();
  plot::PlotOptionControls.AutoScale.Checked = true;
  window.Reset1Click(window.Reset1);
  for (int i = 0; i < 15; ++i) window.SpeedButton12Click(window.SpeedButton12);
  QScrollBar* bar = window.HorScrollBars[1];
  int64_t bytes = 0;
  int64_t shownBytes = 0;
  int64_t runs = 0;
  bool forwards = true;
  for (auto _ : state) {
    const int64_t before = platform::testsupport::BytesReadSoFar();
    bar->setValue(bar->value() + (forwards ? 1 : -1));
    bytes += platform::testsupport::BytesReadSoFar() - before;
    const plot::SectionWindowState& s = analysis::AnalysisWindow.Win[1];
    shownBytes += int64_t{s.LastTrace - s.FirstTrace + 1} * shell::TraceRecordLength();
    forwards = !forwards;
    ++runs;
  }
  plot::PlotOptionControls.AutoScale.Checked = false;
  state.counters["read_MB_per_step"] = static_cast<double>(bytes) / 1e6 / static_cast<double>(runs);
  state.counters["shown_MB"] = static_cast<double>(shownBytes) / 1e6 / static_cast<double>(runs);
  state.counters["read_per_shown"] = static_cast<double>(bytes) / static_cast<double>(shownBytes);
}
BENCHMARK(BM_ScrollStepWithAutoScaleReads)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
