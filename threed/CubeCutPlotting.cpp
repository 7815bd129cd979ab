/*
 * Plots cuts in two parallel passes. The first gives each run of consecutive jobs a private
 * surface and buffers; the second merges these parts into the shared picture by columns, and may
 * start only when the first has finished. Neither pass needs a lock, because a run writes only its
 * own part and a merge only its own columns. Small or special requests take the one-by-one route
 * straight into the shared buffers.
 */
#include "threed/CubeCutPlotting.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/ParallelParts.h"

namespace threed {
namespace {

// What the runs' own buffers may take together.
constexpr size_t kCubePartMemory = size_t{768} << 20;
// Runs per thread: a thread slowed by other work leaves its later runs to the others.
constexpr size_t kCubeRunsPerThread = 1;

struct CubeCutPart {
  platform::PaletteSurface Surface;
  CubeBuffers Buffers;
};

void PlotCutsOneAfterTheOther(std::span<const CubeCutJob> jobs, const CubeProjection& cube,
                              const CubeVoxelSettings& settings, platform::PaletteSurface& surface,
                              CubeBuffers& buffers, bool withMap) {
  for (const CubeCutJob& job : jobs) PlotCubePoints(job.Box, *job.Data, cube, settings, surface, buffers, withMap);
}

// The target's own sizes serve as the estimate, since a part is laid out like the target.
size_t BytesOfPart(const platform::PaletteSurface& surface, const CubeBuffers& buffers) {
  return surface.Size() + buffers.Depth.size() * sizeof(float) + buffers.Colors.size() * sizeof(platform::Color) +
         buffers.Map.size() * sizeof(double);
}

// Lays the parts over the picture in order, for the buffer columns [from, to).
void MergeCubeParts(const std::vector<std::unique_ptr<CubeCutPart>>& parts, const CubeVoxelSettings& s,
                    platform::PaletteSurface& surface, CubeBuffers& buffers, bool withMap, int32_t from, int32_t to) {
  const bool hide = s.Hide || s.PickMode;
  // A part's depth still at this value means that none of its cuts reached the pixel, so it has to
  // match the start value the depth buffer gets for the same hide setting.
  const float untouched = hide ? 1e20F : 0.0F;
  const bool mapOn = withMap && !buffers.Map.empty();
  const bool colorsOn = !buffers.Colors.empty();
  const auto element = static_cast<size_t>(std::clamp(s.MapElement, 3, 4));
  const int32_t height = surface.Height();
  for (int32_t px = from; px < to; ++px) {
    for (int32_t pz = 0; pz < buffers.Lines; ++pz) {
      const size_t at = buffers.At(px, pz);
      // Starting from the shared depth lets whatever was drawn before the call compete: with hide,
      // an existing depth of 5 keeps its pixel against a part's 7.
      float best = buffers.Depth[at];
      const CubeCutPart* winner = nullptr;
      for (const auto& part : parts) {
        const float depth = part->Buffers.Depth[at];
        if (depth == untouched) continue;
        if (hide ? depth < best : depth > best) {
          best = depth;
          winner = part.get();
        }
      }
      if (winner == nullptr) continue;
      buffers.Depth[at] = best;
      const int32_t row = height - pz - 1;
      // On the shading path with hide the surface is left alone; depth and colours are still
      // merged, and those are what ShadeCubePicture reads.
      if (!(hide && s.ShadingPath)) surface.SetPixel(px, row, winner->Surface.ReadPixel(px, row));
      if (colorsOn) buffers.Colors[at] = winner->Buffers.Colors[at];
      if (mapOn) {
        const double* source = winner->Buffers.Map.data() + at * kCubeMapValues;
        double* target = buffers.Map.data() + at * kCubeMapValues;
        // Only the first three values and the chosen element (3 or 4) are copied, so the other
        // element keeps what an earlier plot stored there.
        std::memcpy(target, source, 3 * sizeof(double));
        target[element] = source[element];
      }
    }
  }
}

}  // namespace

void PlotCubeCutsInParallel(std::span<const CubeCutJob> jobs, const CubeProjection& cube,
                            const CubeVoxelSettings& settings, platform::PaletteSurface& surface,
                            CubeBuffers& buffers, bool withMap) {
  CubeVoxelSettings s = settings;
  s.Progress = nullptr;
  const size_t partBytes = BytesOfPart(surface, buffers);
  // Parts of 100 MiB allow 7 runs at most; a part size of 0 gives 0 and so leads to the one-by-one
  // route.
  const size_t memoryParts = partBytes > 0 ? kCubePartMemory / partBytes : 0;
  const auto count = static_cast<int32_t>(
      std::min({jobs.size(), kCubeRunsPerThread * static_cast<size_t>(platform::ParallelWidth()), memoryParts}));
  if (count < 2 || s.Contour || s.PickMode) {
    PlotCutsOneAfterTheOther(jobs, cube, s, surface, buffers, withMap);
    return;
  }
  std::vector<std::unique_ptr<CubeCutPart>> parts(static_cast<size_t>(count));
  platform::RunParallelParts(count, [&](int index) {
    auto part = std::make_unique<CubeCutPart>();
    part->Surface.Resize(surface.Width(), surface.Height());
    // The merge reads the parts with the target's index, so their columns and lines must agree
    // with the target's; Reset takes the size without the 2 extra ones.
    part->Buffers.Reset(buffers.Columns - 2, buffers.Lines - 2, s.Hide, !buffers.Colors.empty(),
                        withMap && !buffers.Map.empty());
    // Integer division spreads the remainder: 10 jobs in 4 runs start at 0, 2, 5 and 7. As count
    // never exceeds the number of jobs, no run is empty.
    const size_t first = jobs.size() * static_cast<size_t>(index) / static_cast<size_t>(count);
    const size_t last = jobs.size() * static_cast<size_t>(index + 1) / static_cast<size_t>(count);
    PlotCutsOneAfterTheOther(jobs.subspan(first, last - first), cube, s, part->Surface, part->Buffers, withMap);
    parts[static_cast<size_t>(index)] = std::move(part);
  });
  platform::RunParallelParts(count, [&](int index) {
    const int32_t from = buffers.Columns * index / count;
    const int32_t to = buffers.Columns * (index + 1) / count;
    MergeCubeParts(parts, s, surface, buffers, withMap, from, to);
  });
}

}  // namespace threed
