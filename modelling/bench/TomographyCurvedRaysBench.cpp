// One curved-ray iteration of the 2D tomography: 500 shots of 100 receivers on 100 x 50 cells.
// Prints, from the same rounds, the seconds of the whole pass (tracing, residuals and
// back-projection) beside those of its 500 tracer runs alone, and of the pass on all threads
// beside the pass on one, with their ratios; the models of both passes must be byte-identical.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "modelling/FDRayTracingRun.h"
#include "modelling/TomographyCurvedRays.h"
#include "modelling/TomographyRays.h"
#include "platform/ParallelParts.h"
#include "platform/testing/BenchSupport.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::InAlternateOrder;
using platform::testsupport::Median;
using platform::testsupport::MedianRatio;
using platform::testsupport::SecondsSince;

constexpr int32_t kCurvedNx = 101, kCurvedNz = 51;  // nodes of 100 x 50 cells
constexpr int32_t kCurvedShots = 500, kCurvedReceivers = 100;
constexpr int kCurvedRounds = 3;

// A seismic run of slowness 1 ms/m with a slow lens in the middle, spacing 1 m.
modelling::TomographyRun CurvedBenchRun() {
  modelling::TTomographyRecord p{};
  p.NX = kCurvedNx - 1;
  p.NZ = kCurvedNz - 1;
  p.SpaceIncrement = 1;
  p.ModelType = 10;
  modelling::TomographyRun run;
  modelling::CreateTomographyRun(run, p);
  for (int32_t i = 1; i <= kCurvedNx; ++i) {
    for (int32_t k = 1; k <= kCurvedNz; ++k) {
      run.Slowness(i, k) = std::hypot(i - 50.0, k - 25.0) < 12 ? 1.25F : 1.0F;
    }
  }
  run.DataClassSigma[1] = 0.1F;
  run.DataClassCount = 1;
  run.Iteration = 1;
  return run;
}

// Shots at 500 depths and x positions along the left edge and the top, each to 100 receivers on
// the right edge; times 10 % above the uniform model's.
modelling::TomographyInputFiles CurvedBenchData(modelling::TomographyRun& run) {
  modelling::TomographyInputFiles files;
  run.ShotStart.assign(1, 0);
  for (int32_t s = 0; s < kCurvedShots; ++s) {
    run.ShotStart.push_back(static_cast<int32_t>(files.DataLines.size()) + 1);
    const double sx = s % 2 == 0 ? 0 : (s / 2) % 90;
    const double sz = s % 2 == 0 ? (s / 2) % 50 : 0;
    for (int32_t r = 0; r < kCurvedReceivers; ++r) {
      const double rz = r * 0.5;
      std::ostringstream line;
      line << 1.1 * std::hypot(100 - sx, rz - sz) << " 1 " << sx << " 0 " << sz << " 100 0 " << rz;
      files.DataLines.push_back(line.str());
    }
  }
  run.ShotCount = kCurvedShots;
  return files;
}

modelling::CurvedRayContext CurvedBenchContext(const modelling::TomographyRun& run) {
  modelling::CurvedRayContext context;
  modelling::InitRayParameters(context.Record);
  modelling::SetupCurvedRayParameters(run.Parameters, context.Record);
  context.TopographyIndex.assign(kCurvedNx + 1, 0);
  context.SecondCoordinate = 1;
  return context;
}

// The pass's sums as bytes, for the comparison of one thread with all.
std::string CurvedSums(const modelling::TomographyRun& run) {
  std::string bytes;
  for (int32_t i = 1; i <= run.Nx; ++i) {
    for (int32_t k = 1; k <= run.Nz; ++k) {
      for (const float v : {run.UpdateSum(i, k), run.Coverage(i, k)}) {
        bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
      }
    }
  }
  const double misfit = run.Statistics.Misfit[1];
  bytes.append(reinterpret_cast<const char*>(&misfit), sizeof misfit);
  return bytes;
}

double TimedCurvedPass(int32_t threads, std::string& sums) {
  modelling::TomographyRun run = CurvedBenchRun();
  modelling::TomographyInputFiles files = CurvedBenchData(run);
  modelling::CurvedRayContext context = CurvedBenchContext(run);
  const auto start = BenchClock::now();
  modelling::RunCurvedPass(run, files, context, false, {}, threads);
  const double seconds = SecondsSince(start);
  sums = CurvedSums(run);
  return seconds;
}

// The 500 tracer runs of the pass alone, one after the other on this thread.
double TimedTracerRuns() {
  const modelling::TomographyRun run = CurvedBenchRun();
  modelling::TomographyRun scratch = CurvedBenchRun();
  modelling::TomographyInputFiles files = CurvedBenchData(scratch);
  modelling::CurvedRayContext context = CurvedBenchContext(run);
  std::vector<std::vector<modelling::GridNode>> shots;
  std::string errorText;
  for (int32_t s = 1; s <= kCurvedShots; ++s) {
    std::vector<modelling::GridNode> nodes(1);
    for (int32_t r = 0; r < kCurvedReceivers; ++r) {
      modelling::ReadTravelTimeLine(scratch, files, 1, errorText);
      nodes.push_back({static_cast<int32_t>(std::lround(scratch.Ray.Rx)), static_cast<int32_t>(std::lround(scratch.Ray.Rz))});
      nodes[0] = {static_cast<int32_t>(std::lround(scratch.Ray.Sx)), static_cast<int32_t>(std::lround(scratch.Ray.Sz))};
    }
    shots.push_back(std::move(nodes));
  }
  modelling::GridTable times;
  modelling::RayPaths paths;
  const auto start = BenchClock::now();
  for (const std::vector<modelling::GridNode>& nodes : shots) {
    times.Assign(kCurvedNx + 2, kCurvedNz + 2, 0.0F);
    for (int32_t i = 1; i <= kCurvedNx; ++i) {
      for (int32_t k = 1; k <= kCurvedNz; ++k) times[static_cast<std::size_t>(i)][k] = run.Slowness(i, k);
    }
    modelling::TRayTracingRecord record = context.Record;
    modelling::FDRayTracingCall call;
    call.TravelTimes = &times;
    call.Nodes = nodes;
    call.Rays = &paths;
    call.Type = modelling::TableRayRun;
    bool error = false;
    modelling::CalcFDRayTracing(record, call, error);
  }
  return SecondsSince(start);
}

void CurvedRayIterationBesideItsTracerRuns(benchmark::State& state) {
  std::vector<double> oneThread, allThreads, tracer;
  bool identical = true;
  for (auto _ : state) {
    InAlternateOrder(
        kCurvedRounds,
        [&] {
          std::string one, all;
          oneThread.push_back(TimedCurvedPass(1, one));
          allThreads.push_back(TimedCurvedPass(0, all));
          identical = identical && one == all;
        },
        [&] { tracer.push_back(TimedTracerRuns()); });
  }
  const double overTracer = MedianRatio(oneThread, tracer);
  const double speedUp = 1 / MedianRatio(allThreads, oneThread);
  std::printf("curved iteration, 500 shots x 100 receivers, 100 x 50 cells:\n");
  std::printf("  pass on one thread %.3f s, its tracer runs alone %.3f s, ratio %.2f (goal at most 1.5)\n",
              Median(oneThread), Median(tracer), overTracer);
  std::printf("  pass on %d threads %.3f s, speed-up %.2f (goal at least 4 on 8 cores); models %s\n",
              platform::ParallelWidth(), Median(allThreads), speedUp, identical ? "byte-identical" : "DIFFERENT");
  state.counters["pass_over_tracer"] = overTracer;
  state.counters["speed_up"] = speedUp;
  if (!identical) state.SkipWithError("the models of one thread and all threads differ");
}
BENCHMARK(CurvedRayIterationBesideItsTracerRuns)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
