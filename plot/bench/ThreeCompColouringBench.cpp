// A wiggle plot of a 30,000-trace by 1,024-sample three-component profile (10,000 ensembles,
// the components numbered in the trace headers) into a 1600 x 1000 display slot, with the
// wiggles coloured by the polarisation angle in the plane "xy" over a 20-sample window, beside
// the same plot without the colouring, from the same run; the counters give both in ms and
// their ratio. The angles and linearities of 300 ensembles are compared with the per-window
// formula (one covariance and eigen-decomposition per sample over the window): the largest
// differences in degrees and percent, and the time of each for those ensembles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/RecordFile.h"
#include "plot/PlotState.h"
#include "plot/bench/SectionBenchProfile.h"
#include "plot/bench/SectionBenchSlot.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "signal/Polarisation.h"
#include "signal/ThreeComponentPolarisation.h"

namespace {

using plot::benchsupport::Clock;
using plot::benchsupport::Milliseconds;

constexpr int32_t kTraces = 30000;
constexpr int32_t kSamples = 1024;
constexpr float kWindow = 20;  // time units of 1 ns: 20 samples

// Component c (1 x, 2 y, 3 z) of ensemble e at sample s: a wave whose direction in the x-y
// plane turns with the time and the ensemble, with a third of its energy across it.
float Component(int32_t e, int32_t c, int32_t s) {
  const double wave = 2000.0 * std::sin(0.05 * s + 0.01 * e) * std::exp(-0.002 * s);
  const double across = 700.0 * std::cos(0.031 * s + 0.02 * e) * std::exp(-0.002 * s);
  const double direction = 0.004 * s + 0.001 * e;
  if (c == 1) return static_cast<float>(wave * std::cos(direction) - across * std::sin(direction));
  if (c == 2) return static_cast<float>(wave * std::sin(direction) + across * std::cos(direction));
  return static_cast<float>(0.5 * wave + across);
}

const std::string& BenchProfile() {
  static std::string path;
  if (!path.empty()) return path;
  const auto folder = std::filesystem::temp_directory_path() / "sv_three_comp_bench";
  std::filesystem::create_directories(folder);
  path = (folder / "LINE3C.00T").string();
  plot::benchsupport::WriteSectionBenchProfile(
      path, kTraces, kSamples, [](int32_t t, int32_t s) { return Component((t - 1) / 3 + 1, (t - 1) % 3 + 1, s); },
      [](int32_t t, shell::TTraceRecord& h) {
        h.FieldRecordNumber = (t - 1) % 3 + 1;
        h.EnsembleNumber = (t - 1) / 3 + 1;
      });
  // A wiggle display, as the 3-component panel makes it.
  shell::FileHeader.PlotMode = "Wigglemode";
  shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(path);
  shell::WriteFileHeader(false);
  return path;
}

void SetColouring(bool on) {
  plot::PlotHostState& host = plot::PlotHost;
  host.ThreeCompMode = true;
  host.ThreeCompColorAssignment = on;
  host.ThreeCompPlanes = on;
  host.ThreeCompAnalysisWindow = kWindow;
  host.ThreeCompAnalysis = {.Plane = processing::ThreeCompPlaneXY,
                            .AnalysisStart = processing::ThreeCompStartHalfWindowBefore};
  shell::FileHeader.PlotMode = "Wigglemode";
  shell::FileHeader.WiggleFill = 0;
}

// The largest differences of the analysis from the per-window formula over `ensembles`
// ensembles spread over the profile, and the time each of the two takes for them.
struct Comparison {
  double angleDifference = 0;      // degrees
  double linearityDifference = 0;  // percent
  double analysisMs = 0;
  double perWindowMs = 0;
};
Comparison CompareWithPerWindowFormula(int32_t ensembles) {
  Comparison result;
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(BenchProfile());
  shell::ReadFileHeader(1, 1, 0);
  platform::RecordFile file;
  file.Open(BenchProfile(), platform::OpenMode::ReadOnly, shell::TraceRecordLength());
  std::vector<float> angles(kSamples + 1), linearities(kSamples + 1), x(kSamples + 1), y(kSamples + 1);
  std::vector<float> perWindowAngles(kSamples + 1), perWindowLinearities(kSamples + 1);
  const int32_t d = static_cast<int32_t>(kWindow);
  for (int32_t k = 0; k < ensembles; ++k) {
    const int32_t first = 3 * (k * (kTraces / 3 / ensembles)) + 1;
    float window = kWindow;
    auto start = Clock::now();
    processing::Calc3CompAngleAndLinearity(BenchProfile(), file, true, window, first, 1, angles, linearities, false,
                                           plot::PlotHost.ThreeCompAnalysis);
    result.analysisMs += Milliseconds(start);
    start = Clock::now();
    shell::SeekRecord64(file, first - 1);
    shell::ReadTrace(file, x, kSamples);
    shell::ReadTrace(file, y, kSamples);
    for (int32_t l = 1; l <= kSamples; ++l) {
      const int32_t windowStart = l - d / 2;
      float linearity = 0;
      float angle = 0;
      processing::CalcPolarisation2Components(y, x, std::max(windowStart, 1), std::min(windowStart + d, kSamples),
                                              linearity, angle);
      perWindowAngles[static_cast<size_t>(l)] = static_cast<float>(angle * processing::kPolarisationDegreesPerRadian);
      perWindowLinearities[static_cast<size_t>(l)] = linearity * 100;
    }
    result.perWindowMs += Milliseconds(start);
    for (int32_t l = 1; l <= kSamples; ++l) {
      const auto i = static_cast<size_t>(l);
      double difference = std::fabs(double{angles[i]} - perWindowAngles[i]);
      result.angleDifference = std::max(result.angleDifference, std::min(difference, 360 - difference));
      result.linearityDifference =
          std::max(result.linearityDifference, std::fabs(double{linearities[i]} - perWindowLinearities[i]));
    }
  }
  file.Close();
  return result;
}

void BM_ThreeCompColouringVersusPlainWigglePlot(benchmark::State& state) {
  plot::benchsupport::BenchSlot slot(BenchProfile(), kSamples, kTraces - 0.5F, kTraces);
  SetColouring(false);
  slot.Plot(true);  // surfaces and pictures at their size
  double colouredMs = 0;
  double plainMs = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    SetColouring(true);
    auto start = Clock::now();
    slot.Plot(true);
    colouredMs += Milliseconds(start);
    SetColouring(false);
    start = Clock::now();
    slot.Plot(true);
    plainMs += Milliseconds(start);
    ++runs;
  }
  SetColouring(true);
  const Comparison comparison = CompareWithPerWindowFormula(300);
  state.counters["coloured_ms"] = colouredMs / static_cast<double>(runs);
  state.counters["plain_ms"] = plainMs / static_cast<double>(runs);
  state.counters["coloured_per_plain"] = colouredMs / plainMs;
  state.counters["max_angle_diff_deg"] = comparison.angleDifference;
  state.counters["max_linearity_diff_pct"] = comparison.linearityDifference;
  state.counters["analysis_300_ms"] = comparison.analysisMs;
  state.counters["per_window_300_ms"] = comparison.perWindowMs;
}
BENCHMARK(BM_ThreeCompColouringVersusPlainWigglePlot)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
