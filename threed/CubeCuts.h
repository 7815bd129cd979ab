#pragma once
// The cuts drawn inside the 3D window's cube: the block carved away at the cut corner and the
// boxes of the cuts of one direction, each fixing its own axis at the cut and spanning the
// others. Called by the cut plan of the 3D window's cube drawing.
#include <cstdint>
#include <string>
#include <vector>

#include "threed/CubeGeometry.h"
#include "threed/CubeVoxelPlotter.h"

namespace threed {

// The block carved from the cut corner (cx, cy, cz) with the cut sizes, and the plane of each
// axis that shows the cut; the x and z planes stay inside the cube's range, the y plane not.
struct CubeCarvedBlock {
  CubeRange Block;
  int32_t PlaneX = 0, PlaneY = 0, PlaneZ = 0;
};
CubeCarvedBlock CarveCubeCorner(const CubeCornerRecord& corner, int32_t sizeX, int32_t sizeY, int32_t sizeZ,
                                const CubeRange& cube);

// Every sample of an axis from `first` to `last`: the cut list of "full" and of the pick
// surfaces (one entry per sample, as many as the axis has).
std::vector<int32_t> EveryCubeCut(int32_t first, int32_t last);
// The cuts of a typed list ("1,2,5-8") with its step.
std::vector<int32_t> ListedCubeCuts(const std::string& text, int32_t step);

// The box of cut `cut` of kind 1 (x), 2 (y) or 3 (z) over `span` (the cube's range, or the
// carved block), with the half scales: an axis is widened when the box spans several samples
// along it or with `full`.
CubePlotBox CubeCutBox(int32_t kind, int32_t cut, const CubeRange& span, const CubeScales& scales, bool full);

}  // namespace threed
