/*
 * Links picks given in world coordinates with the pixels of the drawn cube. PlacePickInCube
 * converts a pick to grid units, turns it with the projection's stored cosines and sines, and
 * looks up the map cell under the resulting pixel to decide visibility. NearestPickInCube repeats
 * this for a list and keeps the closest visible one. The projection, placement and map must
 * therefore belong to the same drawing.
 */
#include "threed/CubePicks.h"

#include <cmath>

#include "shell/numeric/GeometryRoutines.h"

namespace threed {
namespace {

float GridUnits(int32_t scale, double offset, double increment) {
  // The added scale puts offset 0 at sample 1: scale 3, offset 50 and increment 25 give 6 + 3 = 9,
  // which is sample 3. A zero increment falls back to sample 1.
  const double steps = increment != 0 ? scale * offset / increment : 0;
  return static_cast<float>(std::nearbyint(steps) + scale);
}

}  // namespace

CubeGridPoint CubeGridUnitsOf(const CubeWorldFrame& f, double x, double y, double z) {
  CubeGridPoint p;
  p.X = GridUnits(f.Scales.X, x - f.OriginX, f.IncrementX);
  p.Y = GridUnits(f.Scales.Y, y - f.OriginY, f.IncrementY);
  p.Z = GridUnits(f.Scales.Z, z - f.OriginTime, f.IncrementZ);
  // Mirrors within the range: for samples 1 to 10 at scale 2, position 2 becomes 22 - 2 = 20.
  if (f.FlipZ) p.Z = static_cast<float>((f.Range.ZMax + f.Range.ZMin) * f.Scales.Z) - p.Z;
  return p;
}

CubePixel CubeImagePixelOf(const CubeProjection& cube, const CubeImagePlace& place, CubeGridPoint point) {
  shell::RotatePoint3D(point.X, point.Y, point.Z, cube.CosX, cube.SinX, cube.CosY, cube.SinY, cube.CosZ, cube.SinZ);
  const double m = cube.Magnification;
  return {static_cast<int32_t>(std::nearbyint((point.X - cube.ProjMinX) * m)) + place.Left,
          static_cast<int32_t>(std::nearbyint((point.Z - cube.ProjMinZ) * m)) + place.Top};
}

const double* CubeMapCellAt(const CubeBuffers& map, const CubeImagePlace& place, double magnification, int32_t x,
                            int32_t z) {
  if (magnification <= 0) return nullptr;
  const auto i = static_cast<int32_t>(std::nearbyint((x - place.Left) / magnification));
  const auto j = static_cast<int32_t>(std::nearbyint((z - place.Top) / magnification));
  if (i < 1 || i > map.Columns - 1 || j < 1 || j > map.Lines - 1) return nullptr;
  if (map.Map.size() < static_cast<size_t>(map.Columns) * map.Lines * kCubeMapValues) return nullptr;
  // Points into map.Map, so it holds until that storage is changed.
  return map.Map.data() + map.At(i, j) * kCubeMapValues;
}

CubePickPlace PlacePickInCube(const CubeProjection& cube, const CubeImagePlace& place, const CubeBuffers& map,
                              const CubeWorldFrame& frame, const CubePickPoint& pick, bool full) {
  CubePickPlace result;
  const double pickZ = frame.XyzData ? frame.ZStart - pick.Time - frame.OriginTime : pick.Time;
  result.Pixel = CubeImagePixelOf(cube, place, CubeGridUnitsOf(frame, pick.X, pick.Y, pickZ));
  const double* cell = CubeMapCellAt(map, place, cube.Magnification, result.Pixel.X, result.Pixel.Z);
  result.OverMap = cell != nullptr;
  if (!result.OverMap) return result;
  // Without full, a cell holding the coordinates of another part of the cube hides the pick; a
  // difference of exactly one spacing already counts as hidden.
  result.Visible = full || (std::abs(cell[0] - pick.X) < frame.IncrementX &&
                            std::abs(cell[1] - pick.Y) < frame.IncrementY && std::abs(cell[2] - pickZ) < frame.IncrementZ);
  return result;
}

CubeNearestPick NearestPickInCube(const CubeProjection& cube, const CubeImagePlace& place, const CubeBuffers& map,
                                  const CubeWorldFrame& frame, const std::vector<CubePickPoint>& picks, bool full,
                                  int32_t mouseX, int32_t mouseY) {
  CubeNearestPick nearest;
  double best = 1e20;
  for (size_t k = 0; k < picks.size(); ++k) {
    const CubePickPlace p = PlacePickInCube(cube, place, map, frame, picks[k], full);
    if (!p.Visible) continue;
    const double distance = std::hypot(mouseX - p.Pixel.X, mouseY - p.Pixel.Z);
    // The strict comparison lets the earlier pick win a tie.
    if (distance < best) {
      best = distance;
      nearest = {static_cast<int32_t>(k) + 1, p.Pixel};
    }
  }
  return nearest;
}

}  // namespace threed
