/*
 * Supplies the geometry of the cuts: the block and planes at a cut corner, the sample lists, and
 * the box that a single cut fills. The functions share no state; a caller picks the samples first
 * and then passes them one at a time to CubeCutBox.
 */
#include "threed/CubeCuts.h"

#include <algorithm>
#include <memory>

#include "shell/text/TextRoutines.h"

namespace threed {
namespace {

// Along one axis: the carved samples and the plane that shows the cut.
void CarveCubeAxis(int32_t corner, int32_t size, int32_t& from, int32_t& to, int32_t& plane) {
  // Corner 1 with size 20 gives samples 1..20 and plane 20; corner 100 with size 30 gives 70..100
  // and plane 71. A corner equal to the size takes the second branch, where the lower end is held
  // at 1.
  if (corner < size) {
    from = corner;
    to = size;
    plane = size;
  } else {
    from = std::max(1, corner - size);
    to = corner;
    plane = corner - size + 1;
  }
}

}  // namespace

CubeCarvedBlock CarveCubeCorner(const CubeCornerRecord& corner, int32_t sizeX, int32_t sizeY, int32_t sizeZ,
                                const CubeRange& cube) {
  CubeCarvedBlock carved;
  CubeRange& b = carved.Block;
  CarveCubeAxis(corner.IX, sizeX, b.XMin, b.XMax, carved.PlaneX);
  CarveCubeAxis(corner.IY, sizeY, b.YMin, b.YMax, carved.PlaneY);
  CarveCubeAxis(corner.IZ, sizeZ, b.ZMin, b.ZMax, carved.PlaneZ);
  // The inner max keeps the upper bound from falling below the lower one on an empty range, for
  // which std::clamp is undefined.
  carved.PlaneX = std::clamp(carved.PlaneX, cube.XMin, std::max(cube.XMin, cube.XMax));
  carved.PlaneZ = std::clamp(carved.PlaneZ, cube.ZMin, std::max(cube.ZMin, cube.ZMax));
  return carved;
}

std::vector<int32_t> EveryCubeCut(int32_t first, int32_t last) {
  std::vector<int32_t> cuts;
  for (int32_t c = first; c <= last; ++c) cuts.push_back(c);
  return cuts;
}

std::vector<int32_t> ListedCubeCuts(const std::string& text, int32_t step) {
  int32_t count = 0;
  auto values = std::make_unique<shell::NumberListValues>();
  shell::ParseNumberList(text, count, *values, step);
  // The parsed values count from 1, so entry 0 is skipped; the clamp keeps a negative or too large
  // count from running outside the array.
  return {values->begin() + 1, values->begin() + 1 + std::clamp(count, 0, shell::MaxNumberListValues)};
}

CubePlotBox CubeCutBox(int32_t kind, int32_t cut, const CubeRange& span, const CubeScales& scales, bool full) {
  CubePlotBox box{span.XMin, span.XMax, span.YMin, span.YMax, span.ZMin, span.ZMax};
  if (kind == 1) box.XFrom = box.XTo = cut;
  if (kind == 2) box.YFrom = box.YTo = cut;
  if (kind == 3) box.ZFrom = box.ZTo = cut;
  // The half scales come after the axis is fixed: From then equals To on that axis, so only full
  // can widen it.
  box.HX = CubeHalfScale(scales.X, box.XTo > box.XFrom, full);
  box.HY = CubeHalfScale(scales.Y, box.YTo > box.YFrom, full);
  box.HZ = CubeHalfScale(scales.Z, box.ZTo > box.ZFrom, full);
  return box;
}

}  // namespace threed
