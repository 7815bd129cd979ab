// The travel-time tables of "curved ray fast" for 200 surface sources on a grid of 200 x 100
// nodes, on one thread and on all cores (goal: at least 5 x faster on 8 cores; "identical" is 1
// when both tables are the same byte for byte), and "prestack migration" of 5 shots x 48
// receivers over a point scatterer along curved rays beside the same migration along straight
// rays (goal: the curved-ray run without the building of its tables at most 2 x the straight-ray
// run; the tables' time is taken by building them alone for the same grid in the same round).
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "modelling/TravelTimeGrid.h"
#include "platform/ParallelParts.h"
#include "platform/testing/BenchSupport.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/PrestackTravelTimes.h"
#include "processing/steps/bench/StepBenchSupport.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "velocity/VelocityState.h"

// Named apart from the other step benchmarks.
namespace processing::curvedraybench {
namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;
using P = PrestackMigrationParams;

// Runs `task` with every parallel part on the calling thread while the kept workers serve the run
// around it; seconds.
template <typename Task>
double OnOneThread(const Task& task) {
  double seconds = 0;
  platform::RunParallelParts(2, [&](int part) {
    if (part == 0) seconds = task();
  });
  return seconds;
}

// A velocity that grows with depth and along x: no two sources share a field.
modelling::TravelTimeGrid Slowness(int32_t columns, int32_t rows) {
  modelling::TravelTimeGrid grid = modelling::MakeTravelTimeGrid(columns, rows, 0.1);
  for (int32_t x = 1; x <= columns; ++x) {
    for (int32_t z = 1; z <= rows; ++z) grid.S[x][z] = static_cast<float>(1.0 / (0.08 + 0.0004 * z + 0.0001 * x));
  }
  modelling::CopySlownessIntoGuards(grid);
  return grid;
}

std::vector<float> AllTimes(PrestackTravelTimes& tables) {
  std::vector<float> all;
  std::vector<float> rows;
  for (int32_t s = 1; s <= tables.Grid().ShotSources(); ++s) {
    for (int32_t w = 1; w <= tables.Grid().Columns; ++w) {
      tables.ShotTimes(w, s, rows);
      all.insert(all.end(), rows.begin(), rows.end());
    }
  }
  return all;
}

void BM_CurvedRayFastTablesOnAllCores(benchmark::State& state) {
  CurvedRayGrid grid;
  grid.Columns = 200;
  grid.Rows = 100;
  grid.Dx = 0.1;
  grid.SurfaceRows.assign(201, 1);
  const modelling::TravelTimeGrid slowness = Slowness(grid.Columns, grid.Rows);
  const TracingProgress goOn = [](const char*, int32_t, int32_t) { return true; };
  PrestackTravelTimes single;
  PrestackTravelTimes threaded;
  const auto build = [&](PrestackTravelTimes& tables) {
    const auto start = BenchClock::now();
    tables.Build(grid, slowness, "", goOn);
    return SecondsSince(start);
  };
  std::vector<double> one;
  std::vector<double> all;
  bool identical = true;
  for (auto _ : state) {
    one.push_back(OnOneThread([&] { return build(single); }));
    all.push_back(build(threaded));
    identical = identical && AllTimes(single) == AllTimes(threaded);
    state.SetIterationTime(all.back());
  }
  state.counters["one_thread_s"] = platform::testsupport::Median(one);
  state.counters["all_cores_s"] = platform::testsupport::Median(all);
  state.counters["speed_up"] = platform::testsupport::MedianRatio(one, all);
  state.counters["identical"] = identical ? 1 : 0;
  state.counters["threads"] = platform::ParallelWidth();
}
BENCHMARK(BM_CurvedRayFastTablesOnAllCores)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

// The shot gathers of the tests: receivers 0.1 m apart from 0 to 4.7 m, shots at five of them,
// samples 0.25 ns apart, a scatterer 1 m below x = 2.4 m in 0.1 m/ns.
constexpr double kShots[] = {0, 1.2, 2.4, 3.5, 4.7};
constexpr int32_t kReceivers = 48;
constexpr uint16_t kSamples = 400;

std::string WriteScattererGathers(const std::string& folder) {
  const std::string data = folder + "/GATHERS.DAT";
  shell::FileHeader = {};
  shell::FileHeader.TimeDimension = "ns";
  shell::FileHeader.DistanceDimension = "METER";
  shell::FileHeader.DataType = 1;
  shell::testprofile::WriteSyntheticProfile(
      data, {.traces = 5 * kReceivers, .samples = kSamples, .traceIncrement = 0.1F, .timeIncrement = 0.25F},
      [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
        header.TraceNumber = t;
        header.EnsembleNumber = (t - 1) / kReceivers + 1;
        header.ShotX = kShots[(t - 1) / kReceivers];
        header.RecX = ((t - 1) % kReceivers) * 0.1;
        const double r = std::hypot(header.ShotX - 2.4, 1.0) + std::hypot(header.RecX - 2.4, 1.0);
        for (int32_t s = 1; s <= kSamples; ++s) {
          const double a = std::pow(3.14159 * 0.08 * ((s - 1) * 0.25 - r / 0.1), 2);
          trace[static_cast<size_t>(s)] = static_cast<float>((1 - 2 * a) * std::exp(-a));
        }
      });
  return data;
}

void BM_CurvedRayMigrationBesideStraightRays(benchmark::State& state) {
  const stepbench::StepBenchFolder folder("sv_curved_ray_bench_");
  const std::string data = WriteScattererGathers(folder.Path());
  platform::CreateFolder(folder.Path() + "/ROHDATA");
  std::ofstream(folder.Path() + "/ROHDATA/LEFT.VEL", std::ios::binary) << "l\r\nMETER\r\n-10 0\r\n0 0.1\r\n50 0.1\r\n";
  std::ofstream(folder.Path() + "/ROHDATA/RIGHT.VEL", std::ios::binary) << "r\r\nMETER\r\n10 0\r\n0 0.1\r\n50 0.1\r\n";
  shell::ProcessingStep step;
  step.StepName = "prestack migration";
  step.IntParams[P::Type] = P::DepthMigration;
  step.FloatParams = {0, 7.98F, 0.1F, 0, 100};
  const auto migrate = [&](int32_t travelTimes) {
    shell::Globals.ProjectDir = folder.Path();
    velocity::TwoDModelNames = {"LEFT.VEL", "RIGHT.VEL"};
    step.IntParams[P::TravelTimes] = travelTimes;
    return stepbench::TimeFilterStep(data, step);
  };
  // The tables of that run alone: 48 columns 0.1 m apart, 81 rows down to 7.98 m, 0.1 m/ns.
  CurvedRayGrid grid;
  grid.Columns = kReceivers;
  grid.Rows = 81;
  grid.Dx = 0.1;
  grid.ModelType = 5;
  grid.SurfaceRows.assign(kReceivers + 1, 1);
  modelling::TravelTimeGrid slowness = modelling::MakeTravelTimeGrid(grid.Columns, grid.Rows, grid.Dx);
  slowness.S.Fill(10.0F);
  const TracingProgress goOn = [](const char*, int32_t, int32_t) { return true; };
  std::vector<double> straight;
  std::vector<double> curved;
  std::vector<double> tables;
  for (auto _ : state) {
    straight.push_back(migrate(P::ConstantVelocity));
    curved.push_back(migrate(P::CurvedRayFast));
    PrestackTravelTimes alone;
    const auto start = BenchClock::now();
    alone.Build(grid, slowness, "", goOn);
    tables.push_back(SecondsSince(start));
    state.SetIterationTime(curved.back());
  }
  std::vector<double> summed(curved.size());
  for (size_t i = 0; i < curved.size(); ++i) summed[i] = curved[i] - tables[i];
  state.counters["straight_s"] = platform::testsupport::Median(straight);
  state.counters["curved_s"] = platform::testsupport::Median(curved);
  state.counters["tables_s"] = platform::testsupport::Median(tables);
  state.counters["curved_without_tables/straight"] = platform::testsupport::MedianRatio(summed, straight);
  state.counters["threads"] = platform::ParallelWidth();
}
BENCHMARK(BM_CurvedRayMigrationBesideStraightRays)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace processing::curvedraybench
