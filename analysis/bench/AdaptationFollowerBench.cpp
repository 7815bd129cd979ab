// The adaptation curve that follows the cursor over a 1600 x 1000 window 1 that holds 500 stored
// hyperbolas of width 50: 1,000 follower beats (window 1 back with its stored curves, the curve
// at the cursor) beside 1,000 restores of window 1 from its work copy, both figures of each pair
// from the same run. The goal: the beats take at most 3 times the restores.
#include <benchmark/benchmark.h>

#include <QToolButton>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/bench/BenchWindowSetup.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/testing/BenchSupport.h"
#include "plot/PlotState.h"
#include "plot/bench/SectionBenchProfile.h"
#include "shell/state/ShellState.h"
#include "velocity/AdaptationTable.h"
#include "velocity/VelocityState.h"

// A namespace of its own: the benchmarks of this folder are compiled as one unit.
namespace adaptation_follower_bench {

using Clock = plot::benchsupport::Clock;

constexpr int32_t kBeats = 1000;
constexpr int32_t kEntries = 500;
constexpr int32_t kFollowerTraces = 400;
constexpr int32_t kFollowerSamples = 512;

std::filesystem::path AdaptationProject() {
  static const std::filesystem::path project = [] {
    const auto folder = std::filesystem::temp_directory_path() / "sv_analysis_adaptation_bench";
    std::filesystem::create_directories(folder / "PROCDATA");
    shell::Globals.ProjectDir = folder.string();
    return folder;
  }();
  return project;
}

float StripedWave(int32_t t, int32_t s) { return static_cast<float>((t * 7 + s * 13) % 200 - 100); }

analysis::TDataAnalysis& AdaptationWindow() {
  static analysis::TDataAnalysis* window = [] {
    analysis::benchsupport::PreparePlotForWindow();
    plot::PlotGlobals.ShowAxis = false;
    const std::string path = (AdaptationProject() / "PROCDATA" / "ADAPT.00T").string();
    plot::benchsupport::WriteSectionBenchProfile(path, kFollowerTraces, kFollowerSamples, StripedWave);
    auto* w = new analysis::TDataAnalysis();
    analysis::DataAnalysis = w;
    w->resize(1600, 1000);
    w->show();
    shell::FileHeader.DataFileNames[1] = path;
    w->Reset1Click(w->Reset1);
    w->SpeedVelAdaptation->click();
    return w;
  }();
  return *window;
}

void BM_AdaptationFollowerVersusRestores(benchmark::State& state) {
  analysis::TDataAnalysis& window = AdaptationWindow();
  shell::GlobalSettings.PlotDelay = 1;
  // 500 hyperbolas of width 50 spread over the profile.
  velocity::ResetAdaptations();
  const double distancePerTrace = shell::FileHeader.TraceIncrement;
  for (int32_t i = 0; i < kEntries; ++i) {
    velocity::EditAdaptationTable({.Add = true,
                                   .Window = 1,
                                   .X = static_cast<float>((i * 37 % kFollowerTraces) * distancePerTrace),
                                   .T = static_cast<float>(20 + i * 53 % (kFollowerSamples - 40)),
                                   .Velocity = 0.1F,
                                   .Angle = 90,
                                   .Width = 50});
  }
  QWidget* image = window.Images[1];
  std::vector<double> beatsMs;
  std::vector<double> restoresMs;
  for (auto _ : state) {
    auto start = Clock::now();
    for (int32_t beat = 0; beat < kBeats; ++beat) {
      window.AdaptationFollower(image, 100 + beat % 1400, 100 + beat % 800);
    }
    beatsMs.push_back(plot::benchsupport::Milliseconds(start));
    start = Clock::now();
    for (int32_t restore = 0; restore < kBeats; ++restore) window.RestoreFromWorkCopy(1);
    restoresMs.push_back(plot::benchsupport::Milliseconds(start));
  }
  const double ratio = platform::testsupport::MedianRatio(beatsMs, restoresMs);
  state.counters["beats_ms"] = platform::testsupport::Median(beatsMs);
  state.counters["restores_ms"] = platform::testsupport::Median(restoresMs);
  state.counters["beats_per_restores"] = ratio;
  std::printf("follower: %.1f ms for %d beats, %.1f ms for %d restores, ratio %.2f (goal <= 3)\n",
              platform::testsupport::Median(beatsMs), kBeats, platform::testsupport::Median(restoresMs), kBeats,
              ratio);
}
BENCHMARK(BM_AdaptationFollowerVersusRestores)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

struct RemoveAdaptationProject {
  ~RemoveAdaptationProject() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "sv_analysis_adaptation_bench", ignored);
  }
} removeAdaptationProject;

}  // namespace adaptation_follower_bench
