// A point-mode section plot of a 10,000-trace by 1,024-sample float profile into a 1600 x 1000
// display slot with axes, beside the time ReadTrace alone needs for the same 10,000 traces; and
// a scroll of a slot showing half the profile by one screen width (to the other half and
// back), beside ReadTrace over the 5,000 traces that come into view; and a colour change of the
// whole profile in view beside a full replot. Each pair of figures comes from the same run; the
// counters give them in ms and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/PaletteSurface.h"
#include "platform/RecordFile.h"
#include "plot/bench/SectionBenchProfile.h"
#include "plot/bench/SectionBenchSlot.h"
#include "platform/qt/QtPicture.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotOptionSetup.h"
#include "plot/SectionWindow.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace {

using plot::benchsupport::Clock;
using plot::benchsupport::EnsureBenchApplication;
using plot::benchsupport::kSamples;
using plot::benchsupport::kTraces;
using plot::benchsupport::Milliseconds;

// The profile, written once into a temporary folder; the header globals describe it.
const std::string& BenchProfile() {
  static std::string path;
  if (!path.empty()) return path;
  const auto folder = std::filesystem::temp_directory_path() / "sv_section_plot_bench";
  std::filesystem::create_directories(folder);
  path = (folder / "LINE1.00T").string();
  plot::benchsupport::WriteSectionBenchProfile(path, kTraces, kSamples);
  return path;
}

// ReadTrace alone over traces first..last.
double ReadMilliseconds(int32_t first, int32_t last) {
  const auto start = Clock::now();
  platform::RecordFile file;
  file.Open(BenchProfile(), platform::OpenMode::ReadOnly, shell::TraceRecordLength());
  shell::SeekRecord64(file, first - 1);
  for (int32_t t = first; t <= last; ++t) shell::ReadTrace(file, shell::Traces.TraceBuffer, kSamples);
  benchmark::DoNotOptimize(shell::Traces.TraceBuffer.data());
  file.Close();
  return Milliseconds(start);
}

// One display slot of the profile.
struct BenchSlot : plot::benchsupport::BenchSlot {
  BenchSlot(float xMax, float xRange) : plot::benchsupport::BenchSlot(BenchProfile(), kSamples, xMax, xRange) {}
};

void Report(benchmark::State& state, double plotMs, double readMs, int64_t runs) {
  state.counters["plot_ms"] = plotMs / static_cast<double>(runs);
  state.counters["read_ms"] = readMs / static_cast<double>(runs);
  state.counters["plot_per_read"] = plotMs / readMs;
}

void BM_PointModePlotVersusReadTrace(benchmark::State& state) {
  BenchSlot slot(kTraces - 0.5F, kTraces);
  slot.Plot(true);  // surfaces and pictures at their size
  double plotMs = 0;
  double readMs = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    slot.Plot(true);
    plotMs += Milliseconds(start);
    readMs += ReadMilliseconds(1, kTraces);
    ++runs;
  }
  Report(state, plotMs, readMs, runs);
}
BENCHMARK(BM_PointModePlotVersusReadTrace)->Unit(benchmark::kMillisecond)->UseRealTime();

// Half the profile in view; each step scrolls one screen width to the other half and back.
void BM_ScrollOneScreenVersusReadTrace(benchmark::State& state) {
  constexpr int32_t kShown = kTraces / 2;
  BenchSlot slot(kShown - 0.5F, kTraces);
  slot.Plot(true);
  double plotMs = 0;
  double readMs = 0;
  int64_t runs = 0;
  bool right = true;
  for (auto _ : state) {
    slot.state.XScrollOffset = right ? kShown : 0;
    auto start = Clock::now();
    slot.Plot(false);
    plotMs += Milliseconds(start);
    if (slot.state.DrawLastTrace - slot.state.DrawFirstTrace < kShown) state.SkipWithError("the scroll drew no new screen");
    readMs += right ? ReadMilliseconds(kShown + 1, kTraces) : ReadMilliseconds(1, kShown);
    right = !right;
    ++runs;
  }
  Report(state, plotMs, readMs, runs);
}
BENCHMARK(BM_ScrollOneScreenVersusReadTrace)->Unit(benchmark::kMillisecond)->UseRealTime();

// A colour change on the whole profile in view: the kept point picture shown in the changed
// palette, beside a full replot of the same slot in the same run.
void BM_ColourChangeVersusReplot(benchmark::State& state) {
  BenchSlot slot(kTraces - 0.5F, kTraces);
  plot::PlotGlobals.ShowWiggle = false;
  plot::PlotGlobals.ShowMarker = false;
  slot.Plot(true);
  plot::SectionWindowControls c{slot.image, slot.bitmap, slot.horz, slot.vert, slot.paintBox, slot.rawPaintBox,
                                slot.palette, nullptr, nullptr};
  plot::SectionPlotRequest request;
  request.Slot = 1;
  double recolourMs = 0;
  double replotMs = 0;
  int64_t runs = 0;
  uint8_t shade = 0;
  for (auto _ : state) {
    shade = static_cast<uint8_t>(shade + 37);
    plot::Palettes.ColorTable.SetEntry(64, platform::RgbColor(shade, 0, 255 - shade));
    plot::FillPaletteFromColorTable(slot.palette);
    auto start = Clock::now();
    if (!plot::RecolorPointPicture(c, slot.state, request)) state.SkipWithError("no point picture kept");
    recolourMs += Milliseconds(start);
    start = Clock::now();
    slot.Plot(true);
    replotMs += Milliseconds(start);
    ++runs;
  }
  state.counters["recolour_ms"] = recolourMs / static_cast<double>(runs);
  state.counters["replot_ms"] = replotMs / static_cast<double>(runs);
  state.counters["recolour_per_replot"] = recolourMs / replotMs;
}
BENCHMARK(BM_ColourChangeVersusReplot)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
