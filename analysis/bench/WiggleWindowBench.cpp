// The wiggle window's "2. line" view following the cursor: 1,000 beats over a line of 200
// traces of 4,096 float samples beside one drawing of that line, both from the same run. The
// line's picture does not change with the cursor, so the beats should cost little more than
// the one drawing.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QFrame>

#include <filesystem>
#include <string>

#include "analysis/WigglePlot.h"
#include "analysis/forms/WiggleWindowForm.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotOptionSetup.h"
#include "plot/PlotState.h"
#include "plot/bench/SectionBenchProfile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace {

using plot::benchsupport::Clock;
using plot::benchsupport::Milliseconds;

constexpr int32_t kLineTraces = 200;
constexpr int32_t kLineSamples = 4096;
constexpr int32_t kBeats = 1000;

std::filesystem::path Project() {
  // Runs once, at the first call. SecondLine calls Project before it writes the line, so the
  // folder and ProjectDir are ready by then.
  static const std::filesystem::path project = [] {
    const auto folder = std::filesystem::temp_directory_path() / "sv_analysis_wiggle_bench";
    std::filesystem::create_directories(folder / "PROCDATA");
    shell::Globals.ProjectDir = folder.string();
    return folder;
  }();
  return project;
}

const std::string& SecondLine() {
  static const std::string path = [] {
    const std::string name = (Project() / "PROCDATA" / "LINE2.00T").string();
    plot::benchsupport::WriteSectionBenchProfile(name, kLineTraces, kLineSamples);
    return name;
  }();
  return path;
}

void BM_SecondLineBeatsVersusOneDrawing(benchmark::State& state) {
  plot::InitPlotOptionDefaults();
  plot::PlotGlobals.PlotMarginTop = 20;
  const std::string& line = SecondLine();
  analysis::TWiggleWindowForm window;
  window.resize(810, window.Panel1->maximumHeight() + 600);
  window.show();
  window.RadioGroup1->SetItemIndex(analysis::WiggleSecondLine);
  window.TraceNormalize->setChecked(true);
  window.OpenFileDialog1FileName = line;
  // The range runs from 0 to 4095, one unit for each interval between the 4,096 samples.
  const float lastTime = static_cast<float>(kLineSamples - 1);
  double drawMs = 0;
  double beatsMs = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    // The range is set anew in each iteration, so the timed drawing covers the whole line whatever
    // the beats before it left in the state.
    window.State.FirstValue = 0;
    window.State.LastValue = lastTime;
    auto start = Clock::now();
    window.PlotWiggleWindowTraces(shell::Traces.TraceBuffer, false, "LINE2.00T", 0, 1, true);
    drawMs += Milliseconds(start);
    start = Clock::now();
    for (int32_t beat = 0; beat < kBeats; ++beat) {
      // Only the third argument moves, from 0 to 999; the range and the last argument stay fixed,
      // so there is no reason to draw the line again. The modulo would matter from 4,096 beats on,
      // where it keeps the cursor on the line.
      window.ActualizeImage(0, lastTime, static_cast<float>(beat % kLineSamples), 1);
    }
    beatsMs += Milliseconds(start);
    ++runs;
  }
  benchmark::DoNotOptimize(window.State.AmplitudeScale);
  state.counters["columns"] = window.State.ColumnCount;
  state.counters["draw_ms"] = drawMs / static_cast<double>(runs);
  state.counters["beats_ms"] = beatsMs / static_cast<double>(runs);
  // All 1,000 beats together are set against one drawing: 5 ms of beats beside a drawing of 10 ms
  // give 0.5.
  state.counters["beats_per_draw"] = beatsMs / drawMs;
}
BENCHMARK(BM_SecondLineBeatsVersusOneDrawing)->Unit(benchmark::kMillisecond)->UseRealTime();

struct RemoveProject {
  ~RemoveProject() {
    std::error_code ignored;
    // The path is spelled out because this destructor runs at program exit, after the static
    // inside Project has been destroyed, or, if no benchmark ran, would create the folder just to
    // remove it. The error_code overload keeps a failed removal from throwing here.
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "sv_analysis_wiggle_bench", ignored);
  }
} removeProject;

}  // namespace
