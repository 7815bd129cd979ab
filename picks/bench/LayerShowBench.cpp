// Layer shows from picks. LayerShowFromPicks builds a layer show of 100,000 positions (layer
// velocities summed layer by layer) from 20 pick files, one per layer, holding 2^20 picks in
// all, and the same from 20 files holding 2^18 picks, in turns in the same run, and shows the
// median seconds of both and their ratio (2^20 / 2^18). It also shows the peak memory the
// larger creation takes beyond what the process held before (the peak resident size, reset
// before the creation) beside the 100,000 records of 2808 bytes it needs, and their ratio.
// The project lies in a temporary folder that is removed afterwards.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>


#include "pickfiles/LayerShowFile.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "picks/LayerShowFromPicks.h"
#include "picks/bench/ScratchProject.h"
#include "platform/testing/BenchSupport.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace {

using platform::testsupport::Median;
using platform::testsupport::SecondsSince;
using Clock = platform::testsupport::BenchClock;

constexpr int kRounds = 3;
constexpr int32_t kFiles = 20;
constexpr int32_t kPositions = 100000;

using picks::benchsupport::ScratchProject;

// Writes 20 pick files (layers 1..20, velocity 0.1) holding `total` picks at pseudo-random
// positions, and returns their names.
std::vector<std::string> WritePickFiles(const std::string& prefix, int32_t total) {
  std::vector<std::string> names;
  uint32_t random = 12345;
  for (int32_t f = 1; f <= kFiles; ++f) {
    picks::TotalLineGraphRecord set;
    set.LineGraphHeader.LayerNumber = f;
    set.LineGraphHeader.LayerVelocity = 0.1F;
    int32_t count = total / kFiles + (f <= total % kFiles ? 1 : 0);
    set.LineGraphValues.resize(static_cast<std::size_t>(count));
    for (picks::LineGraphValueRecord& pick : set.LineGraphValues) {
      random = random * 1664525U + 1013904223U;
      pick.Distance = (random >> 8) % kPositions;
      pick.Time = 10.0 * f + (random % 100) * 0.01;
      pick.Amplitude = 1;
    }
    bool failed = false;
    SavePickFile(count, set, failed, prefix + std::to_string(f));
    names.push_back(picks::PickSets.LastPickFileName);
  }
  return names;
}

// Resident-set figures of this process from /proc/self/status, in bytes.
int64_t StatusBytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key + ":", 0) == 0) return std::stoll(line.substr(key.size() + 1)) * 1024;
  return 0;
}

// Starts a new peak of the resident size at the present size; false where the system cannot.
bool ResetPeakResidentSize() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  return static_cast<bool>(clear.flush());
}

void LayerShowFromPicks(benchmark::State& state) {
  ScratchProject project;
  shell::Globals.ProjectDir = project.Folder();
  shell::FileHeader.TimeDimension = "ns";
  shell::FileHeader.DistanceDimension = "METER";
  const std::vector<std::string> largeFiles = WritePickFiles("LARGE", 1 << 20);
  const std::vector<std::string> smallFiles = WritePickFiles("SMALL", 1 << 18);
  picks::LayerShowGlobals& shows = picks::LayerShows;
  shows.LayerShowStart = 0;
  shows.LayerShowEnd = kPositions - 1;
  shows.LayerShowIncrement = 1;
  shows.LayerShowOutputFileName = project.Folder() + "/LINEDATA/BENCH.LAY";
  picks::LayerShowRequest request;
  request.VelocityChoice = picks::LayerSingleVelocity;
  std::vector<double> smallSeconds, largeSeconds;
  double peakRatio = 0;
  double peakMegabytes = 0;
  const auto timed = [&](const std::vector<std::string>& files, std::vector<double>& seconds, bool measurePeak) {
    shows.LayerShowPickFiles = files;
    const int64_t before = StatusBytes("VmRSS");
    const bool peakKnown = measurePeak && ResetPeakResidentSize();
    bool failed = false;
    const auto start = Clock::now();
    picks::CreateLayerShowFromPicks(request, failed);
    seconds.push_back(SecondsSince(start));
    if (failed) state.SkipWithError("the layer show was not created");
    if (peakKnown) {
      const double needed = static_cast<double>(kPositions) * sizeof(picks::LayerShowRecord);
      const auto peak = static_cast<double>(StatusBytes("VmHWM") - before);
      peakMegabytes = peak / 1048576;
      peakRatio = peak / needed;
    }
  };
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      if (round % 2 == 0) {
        timed(smallFiles, smallSeconds, false);
        timed(largeFiles, largeSeconds, round == 0);
      } else {
        timed(largeFiles, largeSeconds, false);
        timed(smallFiles, smallSeconds, false);
      }
    }
  }
  state.counters["s_2^18"] = Median(smallSeconds);
  state.counters["s_2^20"] = Median(largeSeconds);
  state.counters["ratio_2^20_to_2^18"] = Median(largeSeconds) / Median(smallSeconds);
  state.counters["peak_MB"] = peakMegabytes;
  state.counters["records_MB"] = static_cast<double>(kPositions) * sizeof(picks::LayerShowRecord) / 1048576;
  state.counters["peak_to_records"] = peakRatio;
}

BENCHMARK(LayerShowFromPicks)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
