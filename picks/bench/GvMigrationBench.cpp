// The G+V migration. GvMigration migrates 10,000 picks along a borehole axis of 65,500 points
// (6,550 traces at 10 axis points each) once as one reflector class and once as ten classes of
// 1,000 picks, in turns in the same run, and shows the median seconds of both and their ratio
// (ten classes to one). The borehole axis is sampled once per migration and copied for each
// class, so that ten classes cost about what one class costs. The project lies in a temporary
// folder that is removed afterwards.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pickfiles/PickRecord.h"
#include "picks/GvMigration.h"
#include "picks/bench/ScratchProject.h"
#include "platform/testing/BenchSupport.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "shell/text/FieldTexts.h"

namespace {

using platform::testsupport::Median;
using platform::testsupport::SecondsSince;
using Clock = platform::testsupport::BenchClock;

constexpr int kRounds = 3;
constexpr int32_t kTraces = 6550;
constexpr int32_t kAxisPointsPerTrace = 10;
constexpr int32_t kPicks = 10000;

using picks::benchsupport::ScratchProject;

// Picks on pseudo-random traces; `classes` groups of codes 0, 25, 50, ...
picks::TotalLineGraphRecord PicksInClasses(int32_t classes) {
  picks::TotalLineGraphRecord set;
  set.LineGraphValues.resize(kPicks);
  uint32_t random = 12345;
  for (int32_t j = 0; j < kPicks; ++j) {
    random = random * 1664525U + 1013904223U;
    picks::LineGraphValueRecord& pick = set.LineGraphValues[static_cast<size_t>(j)];
    pick.TraceNumber = static_cast<int32_t>((random >> 8) % kTraces) + 1;
    pick.Distance = pick.TraceNumber - 1.0;
    pick.Time = 100 + (random % 400);
    pick.Code = (j % classes) * 25;
  }
  return set;
}

void GvMigration(benchmark::State& state) {
  ScratchProject project;
  shell::Globals.ProjectDir = project.Folder();
  std::filesystem::create_directory(project.Folder() + "/ASCII");
  picks::GvMigrationRequest request;
  request.DataFileName = project.Folder() + "/HOLE.DAT";
  if (!shell::testprofile::WriteSyntheticProfile(request.DataFileName, {.traces = kTraces, .samples = 1},
                                                 [](int32_t, auto&, auto&) {})) {
    state.SkipWithError("the profile was not written");
    return;
  }
  request.BoreholeLineFileName = project.Folder() + "/hole.txt";
  {
    std::ofstream hole(request.BoreholeLineFileName, std::ios::binary);
    for (int k = 0; k <= 10; ++k) {
      hole << std::string(48, ' ') << shell::FixedField(0.3 * k * k, 12, 3) << shell::FixedField(700.0 * k, 12, 3)
           << shell::FixedField(-5.0 * k, 10, 3) << "\r\n";
    }
  }
  request.OutputFileName = project.Folder() + "/ASCII/BENCH.GVZ";
  request.Velocity = 0.1F;
  request.Resolution = kAxisPointsPerTrace;
  request.MaxCode = 249;
  request.Angles[2] = 90;
  const picks::TotalLineGraphRecord oneClass = PicksInClasses(1);
  const picks::TotalLineGraphRecord tenClasses = PicksInClasses(10);
  std::vector<double> oneSeconds, tenSeconds;
  const auto timed = [&](const picks::TotalLineGraphRecord& source, std::vector<double>& seconds) {
    picks::TotalLineGraphRecord set = source;
    int32_t count = kPicks;
    bool failed = true;
    int32_t notMigrated = 0;
    const auto start = Clock::now();
    picks::MigrateGVPicks(count, set, failed, request, notMigrated);
    seconds.push_back(SecondsSince(start));
    if (failed) state.SkipWithError("the migration failed");
  };
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      if (round % 2 == 0) {
        timed(oneClass, oneSeconds);
        timed(tenClasses, tenSeconds);
      } else {
        timed(tenClasses, tenSeconds);
        timed(oneClass, oneSeconds);
      }
    }
  }
  state.counters["s_1_class"] = Median(oneSeconds);
  state.counters["s_10_classes"] = Median(tenSeconds);
  state.counters["ratio_10_to_1"] = Median(tenSeconds) / Median(oneSeconds);
}

BENCHMARK(GvMigration)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
