#pragma once
// The cuts of one cube picture drawn on the worker threads. Each thread draws a run of
// consecutive cuts into buffers of its own; the runs are then laid over the picture in cut
// order, a pixel going to a later run only when it lies strictly nearer (with "hide", else
// strictly larger in magnitude). So the picture, the buffers and the coordinate map are those
// of drawing the cuts one after the other on one thread, ties going to the earlier cut.
#include <span>

#include "platform/PaletteSurface.h"
#include "signal/SingleArrays.h"
#include "threed/CubeGeometry.h"
#include "threed/CubeVoxelPlotter.h"

namespace threed {

struct CubeCutJob {
  CubePlotBox Box;
  const processing::T3DSmallIntArray* Data = nullptr;
};

// Draws the jobs in order as PlotCubePoints would one after the other. The box edges
// (`Contour`) and the pick mode are drawn on the calling thread alone, as are runs too large for
// the memory the threads' own buffers may take. `Progress` is not called.
void PlotCubeCutsInParallel(std::span<const CubeCutJob> jobs, const CubeProjection& cube,
                            const CubeVoxelSettings& settings, platform::PaletteSurface& surface,
                            CubeBuffers& buffers, bool withMap);

}  // namespace threed
