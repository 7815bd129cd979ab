// "full" with "hide" for a 256 x 256 x 256 block (every x-cut, the default view, magnified to
// fill 1000 x 1000 pixels) drawn on all the worker threads beside the same cuts drawn one after
// the other on one thread, in the same run. Picture, depth buffer and coordinate map must be
// byte-identical; the counters give both times and the speed-up.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/ParallelParts.h"
#include "platform/testing/BenchSupport.h"
#include "threed/CubeCutPlan.h"
#include "threed/CubeCutPlotting.h"

namespace {

constexpr int32_t kSide = 256;
constexpr int32_t kPicture = 1000;

const processing::T3DSmallIntArray& BenchBlock() {
  // Built on the first call and kept, so the jobs can hold plain pointers to it.
  static const processing::T3DSmallIntArray block = [] {
    processing::T3DSmallIntArray b;
    // One more than the side in each direction, because the indices run from 1 to kSide.
    b.Resize(kSide + 1, kSide + 1, kSide + 1);
    for (int32_t x = 1; x <= kSide; ++x) {
      for (int32_t y = 1; y <= kSide; ++y) {
        // The sum reaches 12544 at the far corner, so the remainder wraps and the values stay
        // within -4000 to 3999.
        for (int32_t z = 1; z <= kSide; ++z) b(x, y, z) = static_cast<int16_t>(((x * 7 + y * 13 + z * 29) % 8000) - 4000);
      }
    }
    return b;
  }();
  return block;
}

// What one way of drawing produces; each way has its own, so that the results can be compared
// afterwards.
struct CubeBenchPicture {
  platform::PaletteSurface Surface;
  threed::CubeBuffers Buffers;
};

void BM_CubeFullWithHideOnAllCoresBesideOneThread(benchmark::State& state) {
  const processing::T3DSmallIntArray& block = BenchBlock();
  threed::CubeVoxelSettings settings;
  settings.Range = {1, kSide, 1, kSide, 1, kSide};
  settings.Grid = {kSide, kSide, kSide, 1, 1, 1, 0, 0, 0, true};
  // Maps the block's values to the indices 0 to 126: -4000 gives 0, and 3999 gives 126 after the
  // fraction is cut off.
  settings.ColorIndexOf = [](float v) { return static_cast<int32_t>((v + 4000) * 127 / 8000); };
  int32_t corner = 0;
  // This first projection, at magnification 1, only measures the cube. If its longer side came out
  // at 500, the second projection would use 2 to reach kPicture.
  threed::CubeProjection cube = threed::ProjectCube(settings.Range, settings.Scales, {20, 0, 20}, 1, false, corner);
  const float magnification = static_cast<float>(kPicture) / static_cast<float>(std::max(cube.Width, cube.Height));
  cube = threed::ProjectCube(settings.Range, settings.Scales, {20, 0, 20}, magnification, false, corner);
  threed::CubeCutRequest request;
  request.Mode = threed::CubePlaneMode::Full;
  request.Range = settings.Range;
  std::vector<threed::CubeCutJob> jobs;
  for (const threed::PlannedCubeCut& cut : threed::PlanCubeCuts(request)) jobs.push_back({cut.Box, &block});
  // Called before the clock starts in both ways, so allocating and resetting the picture is not
  // part of either time.
  const auto fresh = [&] {
    CubeBenchPicture p;
    p.Surface.Resize(cube.Width + 1, cube.Height + 1);
    p.Buffers.Reset(cube.Width, cube.Height, true, false, true);
    return p;
  };
  CubeBenchPicture serial;
  CubeBenchPicture threaded;
  std::vector<double> threadedTimes;
  std::vector<double> serialTimes;
  for (auto _ : state) {
    platform::testsupport::InAlternateOrder(
        1,
        [&] {
          threaded = fresh();
          const auto start = platform::testsupport::BenchClock::now();
          threed::PlotCubeCutsInParallel(jobs, cube, settings, threaded.Surface, threaded.Buffers, true);
          threadedTimes.push_back(platform::testsupport::SecondsSince(start));
        },
        [&] {
          serial = fresh();
          const auto start = platform::testsupport::BenchClock::now();
          // Takes the same jobs in the same order as the parallel call, so that where cuts overlap
          // the comparison is between like drawings.
          for (const threed::CubeCutJob& job : jobs) {
            threed::PlotCubePoints(job.Box, block, cube, settings, serial.Surface, serial.Buffers, true);
          }
          serialTimes.push_back(platform::testsupport::SecondsSince(start));
        });
  }
  // Each iteration overwrites both pictures, so this compares the pair of the last one. Both
  // surfaces were sized from the same projection, so one byte count serves for the two.
  if (std::memcmp(serial.Surface.Bits(), threaded.Surface.Bits(), serial.Surface.Size()) != 0 ||
      serial.Buffers.Depth != threaded.Buffers.Depth || serial.Buffers.Map != threaded.Buffers.Map) {
    state.SkipWithError("the threads' picture differs from the one-thread picture");
  }
  state.counters["cores"] = platform::ParallelWidth();
  state.counters["surface_px"] = static_cast<double>(serial.Surface.Width()) * serial.Surface.Height();
  state.counters["all_cores_ms"] = 1000 * platform::testsupport::Median(threadedTimes);
  state.counters["one_thread_ms"] = 1000 * platform::testsupport::Median(serialTimes);
  // The ratio is threaded to serial, hence the inversion: 50 ms against 100 ms gives 0.5 and a
  // speed-up of 2.
  state.counters["speed_up"] = 1 / platform::testsupport::MedianRatio(threadedTimes, serialTimes);
}
// Wall time is used because the CPU time of the calling thread would leave out the work of the
// other threads. Three fixed iterations give each median three values.
BENCHMARK(BM_CubeFullWithHideOnAllCoresBesideOneThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
