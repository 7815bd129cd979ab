// The line map redrawing 300 lines of 25,000 traces each from their trace-header coordinates,
// twice in one run: the first redraw reads the trace headers, the second finds them kept (the
// files unchanged). Both figures and their ratio come from the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/LineMapRequest.h"
#include "platform/testing/BenchSupport.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

constexpr int32_t kLineTraces = 25000;
constexpr int kLineCount = 300;

// One profile on disk, listed 300 times under names of its own (links to it).
std::vector<std::string> WriteLineMapLines(const platform::testsupport::TempFolder& folder) {
  shell::testprofile::ProfileShape shape;
  shape.traces = kLineTraces;
  shape.samples = 1;
  const std::string first = folder / "L000.00T";
  shell::testprofile::WriteSyntheticProfile(first, shape, [](int32_t t, shell::TTraceRecord& h, shell::SampleArray&) {
    h.RecX = t * 0.04;
    h.RecY = 10 + (t % 7) * 0.01;
  });
  std::vector<std::string> names{"L000.00T"};
  for (int i = 1; i < kLineCount; ++i) {
    const std::string name = "L" + std::to_string(100 + i);
    std::filesystem::create_symlink(first, folder / (name + ".00T"));
    std::filesystem::create_symlink(shell::HeaderFileNameFor(first), folder / (name + ".00R"));
    names.push_back(name + ".00T");
  }
  return names;
}

void BM_LineMapRedrawsKeptTracks(benchmark::State& state) {
  const platform::testsupport::TempFolder folder;
  maps::LineMapRequest request;
  request.Opener = maps::LineMapOpener::ThreeDLinesGenerate;
  request.Generation3DFolder = folder.Path() + "/";
  request.GenerationLines = WriteLineMapLines(folder);
  request.GenerationUsesTraceHeaderCoordinates = true;
  std::vector<double> first;
  std::vector<double> second;
  for (auto _ : state) {
    maps::TIntChoiceForm map;
    map.resize(1000, 700);
    auto start = platform::testsupport::BenchClock::now();
    map.FormShow(request);
    first.push_back(platform::testsupport::SecondsSince(start));
    start = platform::testsupport::BenchClock::now();
    map.SpeedButton5Click();
    second.push_back(platform::testsupport::SecondsSince(start));
  }
  state.counters["first_s"] = platform::testsupport::Median(first);
  state.counters["second_s"] = platform::testsupport::Median(second);
  state.counters["ratio"] = platform::testsupport::MedianRatio(second, first);
}
BENCHMARK(BM_LineMapRedrawsKeptTracks)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
