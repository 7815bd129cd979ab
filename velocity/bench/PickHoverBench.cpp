// The hover over the velocity analysis window's analysis image while picking: 1,000 mouse moves
// over a 1600 x 1000 window with a 50-layer model, each computing the model's 50 hyperbolas,
// restoring the gather's picture with them (kept from the first move, as they do not change) and
// drawing the cursor's moveout curve, beside 1,000 plain restores of the gather's picture from its
// clean copy in the same run. The goal: the hover at most 3 times the restores. The gather of 48
// traces of 1000 samples lies in a temporary folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/qt/ImageControl.h"
#include "platform/testing/BenchSupport.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotHeaderServices.h"
#include "plot/PlotOptionSetup.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/SnvNmoForm.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr int32_t kMoves = 1000;
constexpr int32_t kLayers = 50;
constexpr int32_t kTraces = 48;
constexpr uint16_t kSamples = 1000;

std::filesystem::path Folder() {
  static const std::filesystem::path folder = [] {
    const auto path = std::filesystem::temp_directory_path() / "sv_pick_hover_bench";
    std::filesystem::create_directories(path / "ROHDATA");
    shell::Globals.ProjectDir = path.string();
    return path;
  }();
  return folder;
}

// The window of 1600 x 1000 with the gather in window 8, "semblance" on and a 50-layer model;
// the analysis image's scales as a semblance from 500 m/s would leave them.
velocity::TSnvNmoForm& HoverWindow() {
  static velocity::TSnvNmoForm* window = nullptr;
  if (window != nullptr) return *window;
  plot::InstallPlotHeaderServices();
  plot::InitPlotOptionDefaults();
  plot::CreateStandardPalettes(false);
  plot::PlotOptionControls.Exists = true;
  const std::string gather = (Folder() / "ROHDATA" / "CMP.DAT").string();
  shell::SetFileHeaderDefaults();
  shell::FileHeader.PlotMode = "Pointmode";
  shell::FileHeader.TimeDimension = "ms";
  shell::FileHeader.DistanceDimension = "METER";
  shell::testprofile::WriteSyntheticProfile(
      gather, {.traces = kTraces, .samples = kSamples, .timeIncrement = 0.5F},
      [](int32_t t, shell::TTraceRecord&, shell::SampleArray& samples) {
        for (int32_t i = 1; i <= kSamples; ++i) {
          samples[static_cast<size_t>(i)] = shell::testprofile::WanderingWavelet(t, i, kSamples);
        }
      });
  window = new velocity::TSnvNmoForm();
  velocity::SnvNmoForm = window;
  window->FormCreate();
  window->resize(1600, 1000);
  window->show();
  shell::FileHeader.DataFileNames[8] = gather;
  window->Reset1Click();
  velocity::NmoModelState& m = velocity::NmoModel;
  for (int32_t k = 1; k <= kLayers; ++k) {
    const auto top = static_cast<size_t>(2 * k - 1);
    m.ModelDepths[top] = 8.0F * static_cast<float>(k - 1);
    m.ModelDepths[top + 1] = 8.0F * static_cast<float>(k);
    m.ModelVelocities[top] = m.ModelVelocities[top + 1] = 1000 + 30.0F * static_cast<float>(k);
  }
  m.ModelDepths[2 * kLayers + 1] = 8.0F * kLayers;
  m.ModelVelocities[2 * kLayers + 1] = 1000 + 30.0F * kLayers;
  m.ModelPointCount = 2 * kLayers + 1;
  window->SemblanceButton->setChecked(true);
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  window->Win[5].ShownXMin = 500;
  window->Win[5].ShownYMin = 0;
  g.XUnitsPerPixel[5] = 5;
  g.YUnitsPerPixel[5] = 0.5;
  shell::GlobalSettings.PlotDelay = 1;
  return *window;
}

void BM_PickHoverVersusRestoringTheGather(benchmark::State& state) {
  velocity::TSnvNmoForm& window = HoverWindow();
  platform::QtPicture& picture = window.DataImage1->Picture();
  const platform::QtPicture& work = window.DataImage1Work;
  if (picture.Width() < 1600 / 2 || work.Width() != picture.Width()) {
    state.SkipWithError("the gather was not drawn");
    return;
  }
  std::vector<double> hover, restore;
  for (auto _ : state) {
    auto start = BenchClock::now();
    for (int32_t i = 0; i < kMoves; ++i) {
      window.DataImage2MouseMove(window.AnalysisImage, 100 + i % 400, 50 + (i * 7) % 900);
    }
    hover.push_back(SecondsSince(start));
    start = BenchClock::now();
    for (int32_t i = 0; i < kMoves; ++i) {
      picture.GetCanvas().StretchCopy({0, 0, picture.Width(), picture.Height()},
                                      window.DataImage1Work.GetCanvas(), {0, 0, work.Width(), work.Height()},
                                      platform::CopyMode::Copy);
    }
    restore.push_back(SecondsSince(start));
    state.SetIterationTime(hover.back() + restore.back());
  }
  state.counters["hover_s"] = platform::testsupport::Median(hover);
  state.counters["restore_s"] = platform::testsupport::Median(restore);
  state.counters["ratio"] = platform::testsupport::MedianRatio(hover, restore);
}
BENCHMARK(BM_PickHoverVersusRestoringTheGather)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

// The gather goes when the run ends.
struct RemovePickHoverFolder {
  ~RemovePickHoverFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "sv_pick_hover_bench", ignored);
  }
} removePickHoverFolder;

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
