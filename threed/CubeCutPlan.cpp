/*
 * Turns a cut request into an ordered list of boxes to plot. PlanCubeCuts first asks CubeDrawsCuts
 * whether there is anything to draw, then walks the cut kinds in rising order, gathers the samples
 * of each kind and has CubeCutBox build one box per sample. No state is kept between calls.
 */
#include "threed/CubeCutPlan.h"

namespace threed {
namespace {

int32_t AxisMin(const CubeRange& r, int32_t axis) { return axis == 1 ? r.XMin : axis == 2 ? r.YMin : r.ZMin; }
int32_t AxisMax(const CubeRange& r, int32_t axis) { return axis == 1 ? r.XMax : axis == 2 ? r.YMax : r.ZMax; }
int32_t CarvedPlane(const CubeCarvedBlock& c, int32_t axis) {
  return axis == 1 ? c.PlaneX : axis == 2 ? c.PlaneY : c.PlaneZ;
}

}  // namespace

bool CubeDrawsCuts(const CubeCutRequest& request) {
  const bool faces = request.Mode == CubePlaneMode::Front || request.Mode == CubePlaneMode::Back;
  return !faces || request.CutComplete;
}

std::vector<PlannedCubeCut> PlanCubeCuts(const CubeCutRequest& r) {
  std::vector<PlannedCubeCut> cuts;
  if (!CubeDrawsCuts(r)) return cuts;
  const bool full = r.Mode == CubePlaneMode::Full;
  const bool cutMode = r.Mode == CubePlaneMode::Front || r.Mode == CubePlaneMode::Back;
  // With front or back the boxes span the carved block instead of the cube's range, so the planes
  // do not reach beyond the cut corner.
  const CubeRange& span = cutMode ? r.Carved.Block : r.Range;
  const int32_t firstKind = full ? r.FullKind : 1;
  const int32_t lastKind = full ? r.FullKind : r.Mode == CubePlaneMode::Scroll ? 4 : 3;
  for (int32_t kind = firstKind; kind <= lastKind; ++kind) {
    // Kind 4 borrows its axis: ScrollKind 3 with ScrollCut 40 fixes z at 40, while the entry still
    // reports kind 4.
    const int32_t axis = kind == 4 ? r.ScrollKind : kind;
    std::vector<int32_t> samples;
    if (full) {
      samples = EveryCubeCut(AxisMin(r.Range, axis), AxisMax(r.Range, axis));
    } else if (cutMode) {
      samples = {CarvedPlane(r.Carved, axis)};
    } else if (kind == 4) {
      samples = {r.ScrollCut};
    } else {
      samples = ListedCubeCuts(r.Lists[static_cast<size_t>(kind - 1)], r.ListStep);
    }
    for (const int32_t sample : samples) cuts.push_back({kind, axis, CubeCutBox(axis, sample, span, r.Scales, full)});
  }
  return cuts;
}

}  // namespace threed
