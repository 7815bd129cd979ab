// The filter window on a 1 GB profile (32,768 traces of 8,192 float samples) beside a 10 MB one
// (320 traces): the first "declipping/max.value" selection, which measures the largest
// amplitude of the file, beside ten further selections of the step each with a parameter
// change (goal: all together at most 1.2 times the first); and the preview redraw after a
// parameter change on both profiles (goal: the 1 GB one at most 1.5 times the 10 MB one). Both
// figures of each pair come from the same run.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "signal/ProcessingState.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr int32_t kSamples = 8192;
constexpr int32_t kLargeTraces = 32768;
constexpr int32_t kSmallTraces = 320;

std::filesystem::path BenchProject() {
  static const std::filesystem::path project = [] {
    const auto path = std::filesystem::temp_directory_path() / "sv_filter_window_bench";
    std::filesystem::create_directories(path / "PROCDATA");
    return path;
  }();
  return project;
}

// A float profile of `traces` traces of decaying oscillations, written once.
std::string BenchProfile(const std::string& name, int32_t traces) {
  const std::string path = (BenchProject() / name).string();
  shell::SetFileHeaderDefaults();
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.NumberOfTraces = traces;
  h.HeaderTraceCount = traces;
  h.NumberOfSamples = kSamples;
  h.DataFormat = 3;
  h.TimeIncrement = 0.1F;
  h.TimeRange = kSamples * 0.1F;
  h.TraceIncrement = 0.05F;
  if (std::filesystem::exists(path) &&
      std::filesystem::file_size(path) == static_cast<uintmax_t>(traces) * shell::TraceRecordLength()) {
    return path;
  }
  shell::testprofile::WriteSyntheticProfile(
      path, {.traces = traces, .samples = kSamples, .traceIncrement = 0.05F, .timeIncrement = 0.1F},
      [](int32_t t, shell::TTraceRecord&, shell::SampleArray& samples) {
        for (int32_t i = 1; i <= kSamples; ++i)
          samples[static_cast<size_t>(i)] = 1000.0F * std::exp(-0.0005F * i) * std::sin(0.3F * i + 0.01F * t);
      });
  return path;
}

// The window open in its declipping group on `profile`.
struct OpenFilterWindow {
  explicit OpenFilterWindow(const std::string& profile) {
    shell::Globals.ProjectDir = BenchProject().string();
    processing::SequenceProcessing = &sequence;
    processing::TraceInterpolationProcessing = &traces;
    window = std::make_unique<processing::TOneDProcessing>();
    processing::OneDProcessing = window.get();
    shell::FileHeader.DataFileNames[1] = profile;
    processing::ProcessingWindowGroups = {};
    processing::ProcessingWindowGroups.FilterGroupDeclip = true;
    shell::StepGlobals.CurrentStep.StepName = "";
    window->show();
    window->ApplyFilterParameterChange->setChecked(true);
  }
  ~OpenFilterWindow() {
    processing::OneDProcessing = nullptr;
    processing::SequenceProcessing = nullptr;
    processing::TraceInterpolationProcessing = nullptr;
  }
  void TypeScaling(int32_t i) {
    QLineEdit* edit = window->FilterEdits[1];
    edit->setText(QString::number(1 + 0.1 * i));
    edit->setModified(true);
    window->Filter1EditExit(1);
  }
  processing::TSequenceProcessing sequence;
  processing::TTraceInterpolationProcessing traces;
  std::unique_ptr<processing::TOneDProcessing> window;
};

void BM_DeclippingMaximumFirstSelectionBesideTenChanges(benchmark::State& state) {
  const std::string profile = BenchProfile("LARGE.DAT", kLargeTraces);
  double first = 0;
  double further = 0;
  for (auto _ : state) {
    OpenFilterWindow open(profile);
    QRadioButton* step = open.window->StepButton("declipping/max.value");
    auto start = BenchClock::now();
    step->click();
    first += SecondsSince(start);
    start = BenchClock::now();
    for (int32_t i = 1; i <= 10; ++i) {
      step->click();
      open.TypeScaling(i);
    }
    further += SecondsSince(start);
  }
  state.counters["first_ms"] = 1000 * first / static_cast<double>(state.iterations());
  state.counters["ten_more_ms"] = 1000 * further / static_cast<double>(state.iterations());
  state.counters["all_per_first"] = (first + further) / first;
}
BENCHMARK(BM_DeclippingMaximumFirstSelectionBesideTenChanges)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Mean seconds of one parameter change with its preview redraw on `profile`.
double PreviewSeconds(const std::string& profile, int32_t changes) {
  OpenFilterWindow open(profile);
  open.window->StepButton("declipping/threshold")->click();
  const auto start = BenchClock::now();
  for (int32_t i = 1; i <= changes; ++i) open.TypeScaling(i);
  return SecondsSince(start) / changes;
}

void BM_PreviewRedrawOneGigabyteBesideTenMegabytes(benchmark::State& state) {
  const std::string large = BenchProfile("LARGE.DAT", kLargeTraces);
  const std::string small = BenchProfile("SMALL.DAT", kSmallTraces);
  double largeSeconds = 0;
  double smallSeconds = 0;
  for (auto _ : state) {
    largeSeconds += PreviewSeconds(large, 50);
    smallSeconds += PreviewSeconds(small, 50);
  }
  state.counters["large_ms"] = 1000 * largeSeconds / static_cast<double>(state.iterations());
  state.counters["small_ms"] = 1000 * smallSeconds / static_cast<double>(state.iterations());
  state.counters["large_per_small"] = largeSeconds / smallSeconds;
}
BENCHMARK(BM_PreviewRedrawOneGigabyteBesideTenMegabytes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
