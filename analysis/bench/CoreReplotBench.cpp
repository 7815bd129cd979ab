// The replot of a 10,000 x 1,024 profile in window 1 with 500 cores shown, "use xy-traceh.coord."
// on (the core file is read again and the cores assigned to the traces at every replot), beside
// the same replot without cores, both figures of each pair from the same run. The goal: the
// replot with cores takes at most 1.2 times the replot without.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QToolButton>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/bench/BenchWindowSetup.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/testing/BenchSupport.h"
#include "plot/PlotState.h"
#include "plot/bench/SectionBenchProfile.h"
#include "shell/state/ShellState.h"
#include "velocity/VelocityState.h"

// A namespace of its own: the benchmarks of this folder are compiled as one unit.
namespace core_replot_bench {

using Clock = plot::benchsupport::Clock;

constexpr int32_t kTraces = 10000;
constexpr int32_t kSamples = 1024;
constexpr int32_t kCores = 500;
constexpr int32_t kReplots = 3;

std::filesystem::path CoreProject() {
  static const std::filesystem::path project = [] {
    const auto folder = std::filesystem::temp_directory_path() / "sv_analysis_core_bench";
    std::filesystem::create_directories(folder / "PROCDATA");
    std::filesystem::create_directories(folder / "ASCII");
    shell::Globals.ProjectDir = folder.string();
    return folder;
  }();
  return project;
}

// 500 cores of five layers along the profile.
std::string WriteCoreFile() {
  const std::string path = (CoreProject() / "ASCII" / "CORES.COR").string();
  std::ofstream file(path, std::ios::binary);
  for (int32_t i = 0; i < kCores; ++i) {
    file << "CORE " << i << "\r\n" << i * kTraces / kCores << " 0\r\n";
    for (int32_t layer = 1; layer <= 5; ++layer) file << layer << " 0.5 1 0 " << 0.05 * layer << "\r\n";
  }
  return path;
}

int32_t AssignedCores() {
  int32_t assigned = 0;
  for (const velocity::CoreDataRecord& core : velocity::CoreTable.Cores) {
    assigned += core.NumberOfLayers > 0 && core.TraceNumber > 0 ? 1 : 0;
  }
  return assigned;
}

analysis::TDataAnalysis& CoreWindow() {
  static analysis::TDataAnalysis* window = [] {
    analysis::benchsupport::PreparePlotForWindow();
    const std::string path = (CoreProject() / "PROCDATA" / "CORES.00T").string();
    // The receivers along the line (x = the trace's distance), so that every core finds its trace.
    plot::benchsupport::WriteSectionBenchProfile(path, kTraces, kSamples, plot::benchsupport::DampedWave,
                                                 [](int32_t t, shell::TTraceRecord& header) { header.RecX = t - 1; });
    auto* w = new analysis::TDataAnalysis();
    analysis::DataAnalysis = w;
    w->resize(1600, 1000);
    w->show();
    shell::FileHeader.DataFileNames[1] = path;
    w->Reset1Click(w->Reset1);
    return w;
  }();
  return *window;
}

double ReplotMilliseconds(analysis::TDataAnalysis& window) {
  const auto start = Clock::now();
  for (int32_t i = 0; i < kReplots; ++i) window.SpeedButton6Click(window.SpeedButton6);
  return plot::benchsupport::Milliseconds(start);
}

void BM_ReplotWithCoresVersusWithout(benchmark::State& state) {
  analysis::TDataAnalysis& window = CoreWindow();
  velocity::CoreOptions.UseXYTraceHeaderCoordinates = true;
  analysis::AnalysisWindow.CoreFileName = WriteCoreFile();
  std::vector<double> withMs;
  std::vector<double> withoutMs;
  for (auto _ : state) {
    window.Coredata1->setChecked(true);
    withMs.push_back(ReplotMilliseconds(window));
    window.Coredata1->setChecked(false);
    withoutMs.push_back(ReplotMilliseconds(window));
  }
  const double ratio = platform::testsupport::MedianRatio(withMs, withoutMs);
  state.counters["with_cores_ms"] = platform::testsupport::Median(withMs);
  state.counters["without_cores_ms"] = platform::testsupport::Median(withoutMs);
  state.counters["with_per_without"] = ratio;
  state.counters["cores_on_traces"] = AssignedCores();
  std::printf("%d replots: %.1f ms with %d cores (%d on their traces), %.1f ms without, ratio %.2f (goal <= 1.2)\n",
              kReplots, platform::testsupport::Median(withMs), kCores, AssignedCores(),
              platform::testsupport::Median(withoutMs), ratio);
}
BENCHMARK(BM_ReplotWithCoresVersusWithout)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);

struct RemoveCoreProject {
  ~RemoveCoreProject() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "sv_analysis_core_bench", ignored);
  }
} removeCoreProject;

}  // namespace core_replot_bench
