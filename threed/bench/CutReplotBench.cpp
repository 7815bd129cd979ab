// The 3D window's replot of the scroll view (smoothing 3, the cut's statistics and automatic
// scale, a 1000 x 800 picture) for an x-cut, a y-cut and a time slice of a 1024 x 1024 x 512
// block, each beside the 2D window's section replot of a 1024 x 512 profile at the same picture
// size, both figures from the same run.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "plot/PlotState.h"
#include "plot/bench/SectionBenchSlot.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDAxisRanges.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/ThreeDFormsState.h"

namespace {

using plot::benchsupport::Clock;
using plot::benchsupport::Milliseconds;

constexpr int32_t kBlockSide = 1024;
constexpr int32_t kBlockSamples = 512;
constexpr int32_t kPictureWidth = 1000;
constexpr int32_t kPictureHeight = 800;

// The 2D window's section of a 1024 x 512 profile in a 1000 x 800 picture.
plot::benchsupport::BenchSlot& ProfileSlot() {
  static plot::benchsupport::BenchSlot* slot = nullptr;
  if (slot != nullptr) return *slot;
  const auto folder = std::filesystem::temp_directory_path() / "sv_threed_cut_bench";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "LINE1.00T").string();
  plot::benchsupport::WriteSectionBenchProfile(path, kBlockSide, kBlockSamples);
  slot = new plot::benchsupport::BenchSlot(path, kBlockSamples, kBlockSide - 0.5F, kBlockSide);
  slot->image.SetSize(kPictureWidth, kPictureHeight);
  slot->Plot(true);
  return *slot;
}

// The header globals of the block, which the profile's replot replaces with its own.
shell::FileHeaderGlobals& BlockHeader() {
  static shell::FileHeaderGlobals header;
  return header;
}

// The window holding the block, in the scroll view with a 1000 x 800 picture.
threed::TSnv3DAnalysis& BlockWindow() {
  static threed::TSnv3DAnalysis* window = nullptr;
  if (window != nullptr) return *window;
  ProfileSlot();  // the header globals of the block follow those of the profile
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.ProfileDirection = "X";
  h.ProfileConstant = "Y";
  h.NumberOfSamples = kBlockSamples;
  h.TraceIncrement = h.LineIncrement = 1;
  h.TimeIncrement = 1;
  threed::TracesPerLine3D = threed::LineCount3D = kBlockSide;
  processing::T3DSmallIntArray& data = threed::Primary3DData;
  data.Resize(kBlockSide + 1, kBlockSide + 1, kBlockSamples + 1);
  for (int32_t x = 1; x <= kBlockSide; ++x) {
    for (int32_t y = 1; y <= kBlockSide; ++y) {
      for (int32_t s = 1; s <= kBlockSamples; ++s) {
        data(x, y, s) = static_cast<int16_t>(plot::benchsupport::DampedWave(x + y, s));
      }
    }
  }
  threed::Set3DAxisRanges();
  BlockHeader() = h;
  window = new threed::TSnv3DAnalysis();
  threed::Snv3DAnalysis = window;
  window->resize(1300, 1000);
  window->show();
  threed::Analysis3D.Primary3DFileLoaded = true;
  threed::Analysis3D.Data3DFileNames[1] = ProfileSlot().path;
  plot::PlotOptionControls.AutoScale.Checked = true;
  window->Update3DViewControls(window, 1, 1, 1, 1);
  window->ScrollBox1->resize(kPictureWidth + 4, kPictureHeight + 4);
  return *window;
}

void BM_ScrollViewReplotBesideTheProfileReplot(benchmark::State& state) {
  threed::TSnv3DAnalysis& window = BlockWindow();
  plot::benchsupport::BenchSlot& profile = ProfileSlot();
  threed::Analysis3DState& a = threed::Analysis3D;
  const shell::FileHeaderGlobals& blockHeader = BlockHeader();
  shell::FileHeader = blockHeader;
  a.XCutsMode = state.range(0) == 0;
  a.YCutsMode = state.range(0) == 1;
  a.SlicesMode = state.range(0) == 2;
  window.Update3DViewControls(&window, 1, 0, 1, 1);
  window.ScrollBox1->resize(kPictureWidth + 4, kPictureHeight + 4);
  // A cut without increments returns before it plots anything.
  if (threed::CutView.CutIncrementX <= 0 || threed::CutView.CutIncrementY <= 0) {
    state.SkipWithError("the cut has no increments: nothing would be plotted");
    return;
  }
  a.CutSmoothing = 3;
  window.TrackBar2->blockSignals(true);
  window.TrackBar2->setValue(window.TrackBar2->maximum() / 2);
  double cutMs = 0;
  double profileMs = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    shell::FileHeader = blockHeader;
    auto start = Clock::now();
    window.Replot3DWindows(0, true, window.Image1, threed::Primary3DData, 1);
    cutMs += Milliseconds(start);
    start = Clock::now();
    profile.Plot(true);
    profileMs += Milliseconds(start);
    ++runs;
  }
  state.counters["cut_ms"] = cutMs / static_cast<double>(runs);
  state.counters["profile_ms"] = profileMs / static_cast<double>(runs);
  state.counters["cut_per_profile"] = cutMs / profileMs;
}
BENCHMARK(BM_ScrollViewReplotBesideTheProfileReplot)
    ->ArgName("xcut0_ycut1_slice2")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A user scrolling through the time slices one after the other from the one shown: the mean
// replot, and the slowest, that of a slice whose neighbours are not held yet.
void BM_TimeSlicesScrolledOneByOne(benchmark::State& state) {
  threed::TSnv3DAnalysis& window = BlockWindow();
  threed::Analysis3DState& a = threed::Analysis3D;
  const shell::FileHeaderGlobals& blockHeader = BlockHeader();
  shell::FileHeader = blockHeader;
  a.XCutsMode = a.YCutsMode = false;
  a.SlicesMode = true;
  window.Update3DViewControls(&window, 1, 0, 1, 1);
  window.ScrollBox1->resize(kPictureWidth + 4, kPictureHeight + 4);
  a.CutSmoothing = 3;
  window.TrackBar2->blockSignals(true);
  int32_t slice = window.TrackBar2->maximum() / 4;
  // The slice shown before scrolling starts.
  window.TrackBar2->setValue(slice - 1);
  window.Replot3DWindows(0, true, window.Image1, threed::Primary3DData, 1);
  double totalMs = 0;
  double slowestMs = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    shell::FileHeader = blockHeader;
    window.TrackBar2->setValue(slice);
    const auto start = Clock::now();
    window.Replot3DWindows(0, true, window.Image1, threed::Primary3DData, 1);
    const double ms = Milliseconds(start);
    totalMs += ms;
    slowestMs = std::max(slowestMs, ms);
    ++runs;
    slice = slice < window.TrackBar2->maximum() - 1 ? slice + 1 : 2;
  }
  state.counters["mean_ms"] = totalMs / static_cast<double>(runs);
  state.counters["slowest_ms"] = slowestMs;
}
BENCHMARK(BM_TimeSlicesScrolledOneByOne)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(64);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
