// The quick-2D geometry and processing dialog's activations on a SEG-Y line of about 1 GB
// (250,000 traces of 1,000 float samples) beside a plain read of the line, all in one run: the
// first activation of a freshly loaded line measures it and takes its trace positions in one
// pass (goal: at most 1.3 times the read), a second one of the unchanged line keeps that
// measurement (goal: at most 0.05 times the read). The line lies in the temporary folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "analysis/forms/Sonvexw2DQuickGeometryProcessing.h"
#include "headers/IoState.h"
#include "plot/PlotOptionSetup.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

using QuickBenchClock = std::chrono::steady_clock;

constexpr int32_t kQuickLineTraces = 250000;
constexpr uint16_t kQuickLineSamples = 1000;

std::filesystem::path QuickBenchProject() {
  return std::filesystem::temp_directory_path() / "sv_quick_geometry_bench";
}

// The converted line, written once.
const std::string& QuickBenchLine() {
  static const std::string line = [] {
    const std::filesystem::path project = QuickBenchProject();
    std::filesystem::create_directories(project / "ROHDATA");
    std::filesystem::create_directories(project / "PROCDATA");
    const std::string path = (project / "ROHDATA" / "Sonvex2DQuick.DAT").string();
    shell::SetFileHeaderDefaults();
    shell::FileHeader.TimeDimension = "ns";
    shell::testprofile::WriteSyntheticProfile(
        path, {.traces = kQuickLineTraces, .samples = kQuickLineSamples, .traceIncrement = 0.05F, .timeIncrement = 0.1F},
        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
          header.RecX = 0.05 * t;
          for (int32_t i = 1; i <= kQuickLineSamples; ++i) samples[i] = std::sin(0.3F * i + 0.01F * t) * 1000;
        });
    return path;
  }();
  return line;
}

double QuickBenchSeconds(QuickBenchClock::time_point start) {
  return std::chrono::duration<double>(QuickBenchClock::now() - start).count();
}

void BM_QuickGeometryActivationsVersusPlainRead(benchmark::State& state) {
  plot::InitPlotOptionDefaults();
  const std::string& line = QuickBenchLine();
  shell::Globals.ProjectDir = QuickBenchProject().string();
  shell::Globals.Quick2DMode = true;
  io::ImportSettings.InputFormatName = "SEGY";
  io::ImportRun.ImportBaseName = "/field/line1.sgy";
  io::ImportConversion.ConvertedDataFile = line;
  double readSeconds = 0;
  double firstSeconds = 0;
  double secondSeconds = 0;
  for (auto _ : state) {
    auto start = QuickBenchClock::now();
    shell::ReadDataFileHeader(line);
    shell::ForEachTrace(line, shell::FileHeader.NumberOfTraces, [](int32_t) {});
    readSeconds += QuickBenchSeconds(start);

    const auto dialog = std::make_unique<analysis::TSonvexw2DQuickGeometry_Processing>();
    shell::FileHeader.DataFileNames[1] = line;
    shell::Globals.QuickLoadPending = true;
    start = QuickBenchClock::now();
    dialog->FormActivate();
    const double first = QuickBenchSeconds(start);
    firstSeconds += first;
    start = QuickBenchClock::now();
    dialog->FormActivate();
    secondSeconds += QuickBenchSeconds(start);
    state.SetIterationTime(first);
  }
  const double megabytes = static_cast<double>(kQuickLineTraces) * (158 + 4 * kQuickLineSamples) / 1e6;
  state.counters["line_MB"] = megabytes;
  state.counters["read_s"] = readSeconds / static_cast<double>(state.iterations());
  state.counters["first_s"] = firstSeconds / static_cast<double>(state.iterations());
  state.counters["second_s"] = secondSeconds / static_cast<double>(state.iterations());
  state.counters["first_per_read"] = firstSeconds / readSeconds;
  state.counters["second_per_read"] = secondSeconds / readSeconds;
}
BENCHMARK(BM_QuickGeometryActivationsVersusPlainRead)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(3);

struct RemoveQuickBenchProject {
  ~RemoveQuickBenchProject() {
    std::error_code ignored;
    std::filesystem::remove_all(QuickBenchProject(), ignored);
  }
} removeQuickBenchProject;

}  // namespace
