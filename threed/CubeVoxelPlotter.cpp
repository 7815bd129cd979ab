/*
 * Turns one box of grid samples into rotated screen points and lets them compete for pixels.
 * PlotCubePoints widens each sample by the half scales, gets a value from WeightedPointValue, asks
 * CubeValueFilter, projects the point and writes it when it beats the entry in CubeBuffers::Depth.
 * That buffer outlives the call, so boxes plotted one after another hide each other correctly
 * whatever their order. CubeBuffers::Reset has to run before the first box of a picture, because
 * buffers without columns and lines drop every point.
 */
#include "threed/CubeVoxelPlotter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "shell/numeric/GeometryRoutines.h"

namespace threed {
namespace {

constexpr int64_t kCubeLargePlotPoints = 1000000;
constexpr int64_t kCubeProgressEvery = 10000;
constexpr uint8_t kCubeContourIndex = 1;
constexpr int32_t kCubePaletteBase = 10;

// A scale of zero or below gives weight 0 instead of a division by zero, so that axis adds nothing
// to the interpolation.
float CubeReciprocal(double value) { return value > 0 ? static_cast<float>(1.0 / value) : 0.0F; }

// In the default rounding mode halves go to the even pixel: 2.5 gives 2 and 3.5 gives 4.
int32_t RoundToCubePixel(float value) { return static_cast<int32_t>(std::nearbyint(value)); }

int32_t CubeOffsetSign(int32_t value) { return (value > 0) - (value < 0); }

// The interpolation weights of one call: per axis and for the diagonals of two and three axes.
struct CubeWeights {
  float X = 0, Y = 0, Z = 0, XY = 0, XZ = 0, YZ = 0, XYZ = 0;
};

// Each weight is one over the length of a cell's side or diagonal in screen points: scales 3 and 4
// give X = 1/3, Y = 1/4 and XY = 1/5.
CubeWeights CubeWeightsOf(const CubeScales& s) {
  const double x2 = static_cast<double>(s.X) * s.X;
  const double y2 = static_cast<double>(s.Y) * s.Y;
  const double z2 = static_cast<double>(s.Z) * s.Z;
  return {CubeReciprocal(s.X), CubeReciprocal(s.Y), CubeReciprocal(s.Z), CubeReciprocal(std::sqrt(x2 + y2)),
          CubeReciprocal(std::sqrt(x2 + z2)), CubeReciprocal(std::sqrt(y2 + z2)), CubeReciprocal(std::sqrt(x2 + y2 + z2))};
}

// With no axis set this would fall through to Z, so the caller returns before asking when no
// offset counts.
float CubeDiagonalWeight(const CubeWeights& w, bool x, bool y, bool z) {
  if (x && y && z) return w.XYZ;
  if (x && y) return w.XY;
  if (x && z) return w.XZ;
  if (y && z) return w.YZ;
  return x ? w.X : y ? w.Y : w.Z;
}

// An edge is where the boundary planes of at least two axes meet, with no offset along those axes,
// which keeps the line one point thick. In a box one sample thick, From equals To and that axis is
// always at its boundary, so a single cut gets its whole outline.
bool OnCubeBoxEdge(const CubePlotBox& b, int32_t ix, int32_t iy, int32_t iz, int32_t dx, int32_t dy, int32_t dz) {
  const bool atX = (ix == b.XFrom || ix == b.XTo) && dx == 0;
  const bool atY = (iy == b.YFrom || iy == b.YTo) && dy == 0;
  const bool atZ = (iz == b.ZFrom || iz == b.ZTo) && dz == 0;
  return (atX && atY) || (atX && atZ) || (atY && atZ);
}

}  // namespace

// A scale of 5 gives 2, so offsets -2..2 just fill the cell; a scale of 4 also gives 2, and
// neighbouring samples then share the point halfway between them.
int32_t CubeHalfScale(int32_t scale, bool spansSeveralSamples, bool full) {
  return spansSeveralSamples || full ? scale / 2 : 0;
}

// The "picks" choice carries its decision from call to call, so the points of a column have to
// arrive with the first z sample leading.
bool CubeValueFilter::Accepts(float value, bool firstZOfColumn, int32_t traceIndex) {
  if (pickMode_) return value > 0;
  switch (range_.Item) {
    case 0:
      return true;
    case 1:
      return value >= range_.MinValue && value <= range_.MaxValue;
    case 2:
      return value < range_.MinValue || value > range_.MaxValue;
    case 3:
      // For the isoline MaxValue is the level and MinValue the tolerance: 100 and 5 accept 95 to
      // 105.
      return std::abs(value - range_.MaxValue) <= range_.MinValue;
    case 4:
      if (firstZOfColumn) {
        lastPickDecision_ = std::any_of(range_.PickTraces.begin(), range_.PickTraces.end(), [&](int32_t trace) {
          // The distance is strictly below FillTraces: a pick on trace 50 with 3 accepts traces 48
          // to 52, 1 accepts the pick's own trace, and 0 accepts none.
          return std::abs(trace - traceIndex) < range_.FillTraces;
        });
      }
      return lastPickDecision_;
    default:
      return false;
  }
}

namespace {

// Moves linearly from the sample towards one neighbour, the one across the side or diagonal that
// the offset points to, not a blend of all surrounding samples. With scale 4, samples 100 and 200
// and offset 1, the result is 100 + 100 * 1 / 4 = 125. Offset 2 gives 150, the same as offset -2
// from the other sample, so the picture has no step between cells.
float WeightedPointValue(const processing::T3DSmallIntArray& data, const CubeGridFrame& grid, const CubeWeights& weights,
                         const CubePlotBox& box, int32_t ix, int32_t iy, int32_t iz, int32_t dx, int32_t dy,
                         int32_t dz) {
  const float base = data(ix, iy, iz);
  const auto counts = [](int32_t half, int32_t offset, int32_t index, int32_t count) {
    // At the first or last index an outward offset is dropped, which keeps the neighbour's index
    // inside the grid; the other axes still interpolate.
    return half != 0 && offset != 0 && !(index == 1 && offset < 0) && !(index == count && offset > 0);
  };
  const bool cx = counts(box.HX, dx, ix, grid.XCount);
  const bool cy = counts(box.HY, dy, iy, grid.YCount);
  const bool cz = counts(box.HZ, dz, iz, grid.ZCount);
  if (!cx && !cy && !cz) return base;
  const float next = data(ix + (cx ? CubeOffsetSign(dx) : 0), iy + (cy ? CubeOffsetSign(dy) : 0), iz + (cz ? CubeOffsetSign(dz) : 0));
  const double length = std::sqrt((cx ? static_cast<double>(dx) * dx : 0) + (cy ? static_cast<double>(dy) * dy : 0) + (cz ? static_cast<double>(dz) * dz : 0));
  const float weight = CubeDiagonalWeight(weights, cx, cy, cz);
  return base + (next - base) * static_cast<float>(length) * weight;
}

}  // namespace

float CubePointValue(const processing::T3DSmallIntArray& data, const CubeGridFrame& grid, const CubeScales& scales,
                     const CubePlotBox& box, int32_t ix, int32_t iy, int32_t iz, int32_t dx, int32_t dy, int32_t dz) {
  // The weights are worked out anew on each call; PlotCubePoints computes them once and calls the
  // inner function directly.
  return WeightedPointValue(data, grid, CubeWeightsOf(scales), box, ix, iy, iz, dx, dy, dz);
}

void CubeBuffers::Reset(int32_t cubeWidth, int32_t cubeHeight, bool hide, bool withColors, bool withMap) {
  // Pixel positions run up to and including the cube's width and height, so the buffers need more
  // than that many columns and lines.
  Columns = std::max(cubeWidth, 0) + 2;
  Lines = std::max(cubeHeight, 0) + 2;
  const size_t pixels = static_cast<size_t>(Columns) * static_cast<size_t>(Lines);
  // With hiding the smaller depth wins, so the start is huge; otherwise the larger magnitude wins
  // from 0, and a value of exactly 0 is never drawn.
  Depth.assign(pixels, hide ? 1e20F : 0.0F);
  Colors.assign(withColors ? pixels : 0, 0);
  Map.assign(withMap ? pixels * kCubeMapValues : 0, 0.0);
}

void PlotCubePoints(const CubePlotBox& box, const processing::T3DSmallIntArray& data, const CubeProjection& cube,
                    const CubeVoxelSettings& s, platform::PaletteSurface& surface, CubeBuffers& buffers,
                    bool withMap) {
  const CubeGridFrame& g = s.Grid;
  const auto inGrid = [](int32_t from, int32_t to, int32_t count) {
    return from >= 1 && from <= count && to >= 1 && to <= count;
  };
  // The box is rejected as a whole, not clipped; this test is what keeps the sample reads in the
  // loops within the grid.
  if (!inGrid(box.XFrom, box.XTo, g.XCount) || !inGrid(box.YFrom, box.YTo, g.YCount) ||
      !inGrid(box.ZFrom, box.ZTo, g.ZCount)) {
    return;
  }
  // Pick codes are not interpolated; the coordinates of every point follow the scales.
  const CubeWeights w = CubeWeightsOf(s.Scales);
  // The product starts in 64 bits because it outgrows 32: 300 samples per axis with half scales of
  // 2 make 27,000,000 * 125 = 3,375,000,000 points.
  const int64_t points = int64_t{box.XTo - box.XFrom + 1} * (box.YTo - box.YFrom + 1) * (box.ZTo - box.ZFrom + 1) *
                         (2 * box.HX + 1) * (2 * box.HY + 1) * (2 * box.HZ + 1);
  const bool widening = s.Scales.X != 1 || s.Scales.Y != 1 || s.Scales.Z != 1;
  const bool progress = s.Progress && (!withMap || (points > kCubeLargePlotPoints && !s.ScrollDown));
  if (progress) s.Progress("plot " + std::to_string(points) + " points");
  const bool mapOn = withMap && buffers.Map.size() >= static_cast<size_t>(buffers.Columns) * buffers.Lines * kCubeMapValues;
  const bool colorsOn = !buffers.Colors.empty();
  const int32_t width = surface.Width();
  const int32_t height = surface.Height();
  // The filter is built per call, so no pick decision passes from one box to the next.
  CubeValueFilter filter(s.Values, s.PickMode);
  const bool traceAlongX = g.ProfileAlongX;
  int64_t counted = 0;

  // The surface place of a scaled point; false when it lies off the surface.
  struct Placed {
    int32_t PX, PZ, Row;
    float Y;
  };
  const auto place = [&](float x, float y, float z, Placed& p) {
    // The flip mirrors z about the middle of the range and must come before the rotation: with
    // bounds 1 and 100 and scale 2, z = 2 becomes 200.
    if (s.FlipZ) z = static_cast<float>((s.Range.ZMax + s.Range.ZMin) * s.Scales.Z) - z;
    shell::RotatePoint3D(x, y, z, cube.CosX, cube.SinX, cube.CosY, cube.SinY, cube.CosZ, cube.SinZ);
    p.PX = RoundToCubePixel(static_cast<float>((x - cube.ProjMinX) * s.FillScale));
    p.PZ = RoundToCubePixel(static_cast<float>((z - cube.ProjMinZ) * s.FillScale));
    // The surface is addressed by Row but the buffers by PZ, which runs the other way; the two
    // must not be exchanged.
    p.Row = height - p.PZ - 1;
    p.Y = y;
    // Both the surface's and the buffers' limits are tested, since either may be the smaller; the
    // buffer index further down relies on this.
    return p.PX > 0 && p.PX <= cube.Width && p.Row > 0 && p.Row <= cube.Height && p.PZ > 0 && p.PX < width &&
           p.Row < height && p.PX < buffers.Columns && p.PZ < buffers.Lines;
  };

  for (int32_t ix = box.XFrom; ix <= box.XTo; ++ix) {
    for (int32_t iy = box.YFrom; iy <= box.YTo; ++iy) {
      const int32_t trace = traceAlongX ? (iy - 1) * g.XCount + ix : (ix - 1) * g.XCount + iy;
      for (int32_t iz = box.ZFrom; iz <= box.ZTo; ++iz) {
        if (s.PickMode && data(ix, iy, iz) == 0) continue;
        if (s.OnIndividualCut && !s.OnIndividualCut(ix, iy, iz)) continue;
        for (int32_t dx = -box.HX; dx <= box.HX; ++dx) {
          for (int32_t dy = -box.HY; dy <= box.HY; ++dy) {
            for (int32_t dz = -box.HZ; dz <= box.HZ; ++dz) {
              if (progress && widening && ++counted % kCubeProgressEvery == 0) {
                s.Progress("plot " + std::to_string(counted) + " point of " + std::to_string(points) + " points");
              }
              // Codes are taken as they are, because a mix of codes 2 and 4 would read as the
              // different code 3.
              const float value = s.PickMode ? static_cast<float>(data(ix, iy, iz))
                                             : WeightedPointValue(data, g, w, box, ix, iy, iz, dx, dy, dz);
              // The filter runs before the surface test, so a column's pick decision is taken even
              // when its first sample lies off the surface.
              const bool accepted = filter.Accepts(value, iz == box.ZFrom, trace);
              const bool edge = s.Contour && OnCubeBoxEdge(box, ix, iy, iz, dx, dy, dz);
              if (!accepted && !edge) continue;
              Placed p{};
              const bool onSurface =
                  place(static_cast<float>(ix * s.Scales.X + dx), static_cast<float>(iy * s.Scales.Y + dy),
                        static_cast<float>(iz * s.Scales.Z + dz), p);
              if (!onSurface) continue;
              if (accepted) {
                const size_t at = buffers.At(p.PX, p.PZ);
                float& depth = buffers.Depth[at];
                const int32_t index = s.ColorIndexOf ? s.ColorIndexOf(value) : 0;
                bool drawn = false;
                // Pick mode compares nearness whatever Hide says, so its buffers need a Reset with
                // hide set.
                if (s.Hide || s.PickMode) {
                  // On equal depth the point drawn first stays.
                  if (depth > p.Y) {
                    depth = p.Y;
                    drawn = true;
                    if (s.PickMode) {
                      // A pick without a colour still claims the depth and hides what lies behind
                      // it.
                      const std::optional<platform::Color> color = s.PickColorOf ? s.PickColorOf(value) : std::nullopt;
                      if (color && colorsOn) buffers.Colors[at] = *color;
                    } else if (s.ShadingPath && colorsOn) {
                      buffers.Colors[at] = s.PaletteColorOf ? s.PaletteColorOf(index) : 0;
                    } else {
                      // Indices 0..127 become entries 10..137, which fit a byte and stay clear of
                      // the contour's entry.
                      surface.SetPixel(p.PX, p.Row, static_cast<uint8_t>(index + kCubePaletteBase));
                    }
                  }
                } else if (std::abs(value) > depth) {
                  depth = std::abs(value);
                  drawn = true;
                  surface.SetPixel(p.PX, p.Row, static_cast<uint8_t>(index + kCubePaletteBase));
                }
                // Only a point that won its pixel rewrites the map, so the read-out describes what
                // is visible.
                if (drawn && mapOn) {
                  double* entry = buffers.Map.data() + at * kCubeMapValues;
                  const auto ox = static_cast<double>((ix - 1) * s.Scales.X + dx - box.HX);
                  const auto oy = static_cast<double>((iy - 1) * s.Scales.Y + dy - box.HY);
                  const auto oz = static_cast<double>((iz - 1) * s.Scales.Z + dz - box.HZ);
                  entry[0] = g.OriginX + ox * g.XIncrement * w.X;
                  entry[1] = g.OriginY + oy * g.YIncrement * w.Y;
                  entry[2] = g.OriginTime + oz * g.ZIncrement * w.Z;
                  // The clamp keeps the value in the last two of the five numbers; the other
                  // window's value at this pixel is left alone.
                  entry[static_cast<size_t>(std::clamp(s.MapElement, 3, 4))] = value;
                }
              }
              // The contour skips the depth test and comes after the data point, so it covers that
              // colour, though a later point that wins the pixel can cover it in turn.
              if (edge) surface.SetPixel(p.PX, p.Row, kCubeContourIndex);
            }
          }
        }
      }
    }
  }
}

}  // namespace threed
