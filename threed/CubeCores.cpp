/*
 * Computes the layer bases of a core and the visible parts of a core's line in the 3D cube.
 * CoreLayerBases accumulates thickness and mean velocity downwards and stores the results in the
 * core as it goes, so layers must be handled from the top. CubeCoreSegments walks a line pixel by
 * pixel through the cube's projection and keeps the pieces that lie inside the displayed range and
 * in front of the depth buffer.
 */
#include "threed/CubeCores.h"

#include <algorithm>
#include <cmath>

#include "shell/numeric/GeometryRoutines.h"
#include "velocity/VelocityTraces.h"

namespace threed {

// Codes outside the range share the end slots: 0 gives 1 and 250 gives 100, so the result can
// index a table of 101 entries.
int32_t CoreLayerSlot(int32_t code) { return std::clamp(code, 1, 100); }

std::vector<CoreLayerBase> CoreLayerBases(velocity::CoreDataRecord& core, const CoreLayerRules& r) {
  std::vector<CoreLayerBase> bases;
  // The per-layer arrays are indexed by k, so a count beyond MaxCoreLayers must not reach the
  // loop.
  const int32_t layers = std::clamp(core.NumberOfLayers, 0, velocity::MaxCoreLayers);
  double sum = 0;
  double lastTime = 0;
  // These four carry the running state from one AddLayerToMeanVelocity call to the next and must
  // not be reset between layers.
  float totalTime = 0;
  float intervalTime = 0;
  float mean = 0;
  float velocitySum = 0;
  for (int32_t k = 1; k <= layers; ++k) {
    const auto at = static_cast<size_t>(k);
    CoreLayerBase base;
    base.Slot = CoreLayerSlot(r.UseCode2 ? core.QualityFactor[at] : core.LayerCode[at]);
    sum += core.Thickness[at];
    // The depth of the core top is added once, with the first layer, and so shifts the deeper
    // bases too.
    if (k == 1 && r.DepthAxis && core.Z != 0) sum += r.ElevationAxis ? r.ElevationReference - core.Z : core.Z;
    // The replacement is stored in the core, so later users of the table see it as well.
    if (core.Velocity[at] == 0) core.Velocity[at] = r.AdaptVelocity;
    velocity::AddLayerToMeanVelocity(core.Velocity[at], core.Thickness[at], totalTime, intervalTime, mean, velocitySum,
                                     velocity::AverageVelocityMode);
    core.MeanVelocity[at] = mean;
    const double speed = static_cast<double>(mean) * r.VelocityFactor;
    // Two-way time over the whole depth at the mean velocity: a depth of 200 at 2000 gives 0.2.
    // Without a positive speed the time of the layer above is kept.
    if (speed > 0) lastTime = 2 * sum / speed;
    core.BaseTime[at] = static_cast<float>(lastTime);
    base.Base = r.TimeAxis ? lastTime : sum;
    const double reduction = static_cast<double>(r.ReductionVelocity) * r.VelocityFactor;
    // A core 500 from the shot at a reduction speed of 1000 moves up by 0.5. BaseTime was stored
    // before this and stays unreduced.
    if (r.UseReductionVelocity && reduction != 0) base.Base -= std::abs(core.X - r.ShotPosition) / reduction;
    bases.push_back(base);
  }
  return bases;
}

std::vector<platform::LineSegment> CubeCoreSegments(const CubeProjection& cube, const CubeImagePlace& place,
                                                    const CubeBuffers& buffers, const CubeWorldFrame& frame,
                                                    CubeWorldPoint from, CubeWorldPoint to) {
  std::vector<platform::LineSegment> segments;
  const CubeRange& range = frame.Range;
  const CubeScales& scales = frame.Scales;
  const auto limitZ = [&](CubeGridPoint p) {
    // Cell n spans (n - 1) * scale to n * scale, so cells 1 to 50 at scale 4 reach from 0 to 200.
    // Ends above or below the cube are pulled to its faces.
    p.Z = std::clamp(p.Z, static_cast<float>((range.ZMin - 1) * scales.Z), static_cast<float>(range.ZMax * scales.Z));
    return p;
  };
  const CubeGridPoint a = limitZ(CubeGridUnitsOf(frame, from.X, from.Y, from.Z));
  const CubeGridPoint b = limitZ(CubeGridUnitsOf(frame, to.X, to.Y, to.Z));
  const CubePixel start = CubeImagePixelOf(cube, place, a);
  const CubePixel end = CubeImagePixelOf(cube, place, b);
  // About one step per pixel of length: 30 across and 40 down give 50. When both ends fall on one
  // pixel there are no steps, so the division by steps is never reached.
  const auto steps = static_cast<int32_t>(std::nearbyint(std::hypot(end.X - start.X, end.Z - start.Z)));
  const auto inside = [](float v, int32_t lo, int32_t hi, int32_t scale) {
    return v >= static_cast<float>((lo - 1) * scale) && v <= static_cast<float>(hi * scale);
  };
  platform::Point pen{start.X, start.Z};
  for (int32_t k = 1; k <= steps; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(steps);
    CubeGridPoint g{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y), a.Z + t * (b.Z - a.Z)};
    const CubePixel pixel = CubeImagePixelOf(cube, place, g);
    const platform::Point point{pixel.X, pixel.Z};
    bool drawn = inside(g.X, range.XMin, range.XMax, scales.X) && inside(g.Y, range.YMin, range.YMax, scales.Y) &&
                 inside(g.Z, range.ZMin, range.ZMax, scales.Z);
    if (drawn) {
      // The rotation overwrites g, so the pixel and the range test above must be taken first.
      // Afterwards X and Z give the place in the buffer and Y the depth.
      shell::RotatePoint3D(g.X, g.Y, g.Z, cube.CosX, cube.SinX, cube.CosY, cube.SinY, cube.CosZ, cube.SinZ);
      const auto px = static_cast<int32_t>(std::nearbyint(g.X - cube.ProjMinX));
      const auto pz = static_cast<int32_t>(std::nearbyint(g.Z - cube.ProjMinZ));
      // The size comparison guards the buffer access after it. A point counts as visible when the
      // stored depth is greater than its own.
      drawn = px >= 0 && px < buffers.Columns && pz >= 0 && pz < buffers.Lines &&
              buffers.Depth.size() == static_cast<size_t>(buffers.Columns) * buffers.Lines &&
              buffers.Depth[buffers.At(px, pz)] > g.Y;
    }
    if (drawn) segments.push_back({pen, point});
    // The pen moves on over hidden points too, so a later visible piece does not bridge the gap.
    pen = point;
  }
  return segments;
}

}  // namespace threed
