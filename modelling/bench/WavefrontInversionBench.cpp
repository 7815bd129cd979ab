// The travel-time fields of the wavefront inversion: 2 x 200 surface points on a two-layer grid
// of 400 x 100 intervals, on every worker thread and on one thread in the same run. Prints both
// times, the speed-up and whether the two pairs of fields are byte-identical (each node keeps
// its least time whatever the order of the points).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "modelling/RasterFileText.h"
#include "modelling/WavefrontInversion.h"
#include "platform/FileSystem.h"
#include "platform/ParallelParts.h"
#include "platform/testing/BenchSupport.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/ShellState.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr int32_t kNX = 400;
constexpr int32_t kNZ = 100;
constexpr int32_t kPointsPerSide = 200;

// The grid has 400 x 100 intervals of 1 m and therefore 401 x 101 nodes. ModelName has to match
// the raster that WriteVelocityRaster puts under MODEL.
modelling::TRayTracingRecord Grid() {
  modelling::TRayTracingRecord r;
  modelling::InitRayParameters(r);
  r.XMin = r.ZMin = 0;
  r.XMax = kNX;
  r.ZMax = kNZ;
  r.DeltaX = 1;
  r.NX = kNX;
  r.NZ = kNZ;
  r.ModelType = 10;
  r.ModelName = "VEL";
  r.OutputName = "OUT";
  return r;
}

// MODEL/VEL.FDP: 1000 m/s above 30 m, 2500 m/s below.
void WriteVelocityRaster(const platform::testsupport::TempFolder& project) {
  std::string text;
  std::vector<float> column;
  // One value per node, so each loop runs one past the interval count: 401 columns of 101 values.
  // Since z counts from 1, node 30 is the last slow one.
  for (int32_t z = 1; z <= kNZ + 1; ++z) column.push_back(z <= 30 ? 1000.0F : 2500.0F);
  for (int32_t x = 1; x <= kNX + 1; ++x) modelling::AppendRasterColumnText(text, column, 12, 4);
  platform::CreateFolder(project / "MODEL");
  project.Write("MODEL/VEL.FDP", text);
}

void WavefrontFieldsOnAllCoresAndOneThread(benchmark::State& state) {
  platform::testsupport::TempFolder project;
  // The project folder is global state, so it is set before the timed runs.
  shell::Globals.ProjectDir = project.Path();
  WriteVelocityRaster(project);
  const modelling::TRayTracingRecord grid = Grid();
  std::vector<modelling::WavefrontPoint> points;
  std::vector<modelling::TRayTracingRecord> records;
  for (int side = 0; side < 2; ++side) {
    for (int32_t i = 0; i < kPointsPerSide; ++i) {
      const float x = 2.0F * static_cast<float>(i);
      // Distance from the end of the line the side belongs to: x = 100 gives 100 for side 0 and
      // 300 for side 1. At 2.5 m/ms plus 20 ms, their times are 60 and 140.
      const float offset = side == 0 ? x : kNX - x;
      points.push_back({x, offset / 2.5F + 20, side == 0});
      // Points and records are parallel lists, so entry n of one belongs to entry n of the other.
      records.push_back(modelling::WavefrontPointRecord(grid, x));
    }
  }
  // The largest time of any point: side 1 at x = 0 gives 400 / 2.5 + 20 = 180, while side 0 ends
  // at 179.2 for x = 398.
  const float maxTime = kNX / 2.5F + 20;
  const modelling::FDRayTracingCall base;
  const auto run = [&](int threads, modelling::WavefrontFields& fields, double& seconds) {
    // The fields are set up before the clock starts, so only the tracing and merging are timed.
    fields.Assign(grid);
    const auto start = BenchClock::now();
    const bool done = modelling::AddWavefrontPointFields(records, points, maxTime, maxTime, base, fields, threads);
    seconds = SecondsSince(start);
    if (!done) state.SkipWithError("a ray-tracer run was refused");
  };
  const int width = platform::ParallelWidth();
  for (auto _ : state) {
    modelling::WavefrontFields parallel;
    modelling::WavefrontFields serial;
    double parallelSeconds = 0;
    double serialSeconds = 0;
    run(width, parallel, parallelSeconds);
    run(1, serial, serialSeconds);
    const auto same = [](const modelling::WavefrontTimeTable& a, const modelling::WavefrontTimeTable& b) {
      // The sizes are compared first so that memcmp cannot read past the shorter table. Comparing
      // bytes is stricter than comparing floats: 0.0 and -0.0 count as different.
      return a.Times.size() == b.Times.size() &&
             std::memcmp(a.Times.data(), b.Times.data(), a.Times.size() * sizeof(float)) == 0;
    };
    const bool identical = same(parallel.Forward, serial.Forward) && same(parallel.Reverse, serial.Reverse);
    state.counters["threads"] = width;
    state.counters["s_all_threads"] = parallelSeconds;
    state.counters["s_one_thread"] = serialSeconds;
    state.counters["speed_up"] = serialSeconds / parallelSeconds;
    state.counters["fields_identical"] = identical ? 1 : 0;
  }
}

// One iteration is enough, as the body times both runs itself and a further iteration would
// overwrite the counters.
BENCHMARK(WavefrontFieldsOnAllCoresAndOneThread)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
