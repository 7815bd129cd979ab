// The 2D data analysis window's large cross hair and magnifier against plain trace reads, both
// figures from the same run: 1,000 cursor moves over window 1 (1600 x 1000) showing a profile of
// 10,000 traces of 1,024 samples with the cross hair on and the magnifier at "* 2" in x and
// "full" in y, beside reading, for each move, the traces its zoom plot shows in a file opened
// once. The goal is at most twice the reads.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QComboBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/bench/BenchWindowSetup.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/DataZoomForm.h"
#include "platform/RecordFile.h"
#include "platform/qt/ImageControl.h"
#include "plot/PlotState.h"
#include "plot/bench/SectionBenchProfile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace {

using plot::benchsupport::Clock;
using plot::benchsupport::Milliseconds;

constexpr int32_t kMoves = 1000;

std::filesystem::path Project() {
  static const std::filesystem::path project = [] {
    const auto folder = std::filesystem::temp_directory_path() / "sv_analysis_crosshair_bench";
    std::filesystem::create_directories(folder / "PROCDATA");
    shell::Globals.ProjectDir = folder.string();
    shell::Globals.ParameterDir = folder.string();
    return folder;
  }();
  return project;
}

const std::string& BenchProfile() {
  static const std::string path = [] {
    const std::string file = (Project() / "PROCDATA" / "SECTION.00T").string();
    plot::benchsupport::WriteSectionBenchProfile(file, plot::benchsupport::kTraces, plot::benchsupport::kSamples);
    return file;
  }();
  return path;
}

// Plain reads: traces first..last of each range of `path`, the file opened once.
double ReadRangesMilliseconds(const std::string& path, const std::vector<std::pair<int32_t, int32_t>>& ranges) {
  shell::ReadDataFileHeader(path);
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  const auto start = Clock::now();
  platform::RecordFile file;
  file.Open(path, platform::OpenMode::ReadOnly, shell::TraceRecordLength());
  for (const auto& [first, last] : ranges) {
    shell::SeekRecord64(file, std::max(first, 1) - 1);
    for (int32_t t = std::max(first, 1); t <= std::min(last, traces); ++t) {
      shell::ReadTrace(file, shell::Traces.TraceBuffer, samples);
    }
  }
  benchmark::DoNotOptimize(shell::Traces.TraceBuffer.data());
  file.Close();
  return Milliseconds(start);
}

// The window with the profile in window 1, the cross hair on and the magnifier down; made once.
analysis::TDataAnalysis& MagnifyingWindow() {
  static analysis::TDataAnalysis* window = nullptr;
  if (window != nullptr) return *window;
  analysis::benchsupport::PreparePlotForWindow();
  const std::string& profile = BenchProfile();
  window = new analysis::TDataAnalysis();
  analysis::DataAnalysis = window;
  auto* zoom = new analysis::TDataZoomForm();
  analysis::DataZoomForm = zoom;
  window->resize(1600, 1000);
  window->show();
  shell::FileHeader.DataFileNames[1] = profile;
  window->Reset1Click(window->Reset1);
  zoom->FormCreate();
  zoom->ComboBox1Change();  // "* 2" in x, "full" in y
  zoom->show();
  window->Arrow1Click(window->LargeCross1);
  window->StatGlassButton->setChecked(true);
  shell::GlobalSettings.PlotDelay = 1;
  return *window;
}

void BM_CrossHairAndMagnifierVersusReadingTheZoomedTraces(benchmark::State& state) {
  analysis::TDataAnalysis& window = MagnifyingWindow();
  const std::string& profile = BenchProfile();
  const analysis::TDataZoomForm& zoom = *analysis::DataZoomForm;
  QWidget* image = window.Images[1];
  std::mt19937 random(11);
  std::vector<QPoint> pixels;
  for (int32_t i = 0; i < kMoves; ++i) {
    pixels.emplace_back(static_cast<int>(random() % static_cast<unsigned>(image->width())),
                        static_cast<int>(random() % static_cast<unsigned>(image->height())));
  }
  // The traces each zoom plot shows: the zoom image's width less its margin, halved, around the
  // cursor.
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const int32_t zoomWidth = zoom.Image1->Picture().Width();
  const int32_t halfWidth = static_cast<int32_t>(std::nearbyint((zoomWidth - g.PlotMarginLeft) * 0.5)) / 2;
  std::vector<std::pair<int32_t, int32_t>> ranges;
  const plot::SectionWindowState& shown = analysis::AnalysisWindow.Win[1];
  const double perPixel = g.XUnitsPerPixel[1];
  const double increment = shell::FileHeader.TraceIncrement;
  for (const QPoint p : pixels) {
    const double left = shown.ShownXMin + (p.x() - halfWidth - g.PlotMarginLeft) * perPixel;
    const double right = shown.ShownXMin + (p.x() + halfWidth - g.PlotMarginLeft) * perPixel;
    ranges.emplace_back(static_cast<int32_t>(std::trunc(left / increment)) + 1,
                        static_cast<int32_t>(std::trunc(right / increment)) + 1);
  }

  double moveMs = 0;
  double readMs = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (const QPoint p : pixels) window.Image1MouseMove(image, Qt::NoButton, p.x(), p.y());
    moveMs += Milliseconds(start);
    readMs += ReadRangesMilliseconds(profile, ranges);
    ++runs;
  }
  state.counters["zoomed_traces"] = ranges.front().second - ranges.front().first + 1;
  state.counters["moves_ms"] = moveMs / static_cast<double>(runs);
  state.counters["zoom_reads_ms"] = readMs / static_cast<double>(runs);
  state.counters["moves_per_reads"] = moveMs / readMs;
}
BENCHMARK(BM_CrossHairAndMagnifierVersusReadingTheZoomedTraces)->Unit(benchmark::kMillisecond)->UseRealTime();

// The profile goes when the run ends.
struct RemoveProject {
  ~RemoveProject() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "sv_analysis_crosshair_bench", ignored);
  }
} removeProject;

}  // namespace
