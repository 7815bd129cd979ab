#pragma once
// The voxel plotter of the 3D window's cube: one box of grid samples widened by the axis scales
// into screen points, each with a value interpolated towards its neighbour, filtered by the
// value range, rotated and projected like the cube's corners and written into the 8-bit cube
// surface (or the colour buffer of the shading path) when it wins the depth test; drawn points
// also fill the coordinate map that the read-out and the picking use. Called by the 3D window's
// cube drawing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/PaletteSurface.h"
#include "signal/SingleArrays.h"
#include "threed/CubeGeometry.h"

namespace threed {

// The samples of one box (inclusive) and how far each is widened on each side.
struct CubePlotBox {
  int32_t XFrom = 1, XTo = 1, YFrom = 1, YTo = 1, ZFrom = 1, ZTo = 1;
  int32_t HX = 0, HY = 0, HZ = 0;
};

// The half scale of an axis: scale div 2 when the box spans more than one sample along it or
// every cut of a direction is drawn ("full"), else 0.
int32_t CubeHalfScale(int32_t scale, bool spansSeveralSamples, bool full);

// The grid the samples lie on.
struct CubeGridFrame {
  int32_t XCount = 0, YCount = 0, ZCount = 0;
  float XIncrement = 1, YIncrement = 1, ZIncrement = 1;
  double OriginX = 0, OriginY = 0, OriginTime = 0;
  bool ProfileAlongX = true;  // the lines run along x at constant y: traces count along x
};

// The "value range" choice: 0 "all", 1 "inside", 2 "outside", 3 "isoline", 4 "picks".
struct CubeValueRange {
  int32_t Item = 0;
  float MinValue = 0;
  float MaxValue = 0;
  std::vector<int32_t> PickTraces;  // trace numbers of the picks ("picks")
  int32_t FillTraces = 0;           // "fill traces"
};

// The value-range filter of one box. "picks" decides at the box's first z sample of a column
// and keeps that decision for the rest of it.
class CubeValueFilter {
 public:
  CubeValueFilter(const CubeValueRange& range, bool pickMode) : range_(range), pickMode_(pickMode) {}
  bool Accepts(float value, bool firstZOfColumn, int32_t traceIndex);

 private:
  const CubeValueRange& range_;
  bool pickMode_;
  bool lastPickDecision_ = false;
};

// The value of a widened point: the sample, moved towards the neighbour in the direction of
// each offset component that counts (half scale and offset non-zero, neighbour inside the grid)
// by the length of the counting offset over the scale (or the diagonal of the scales).
float CubePointValue(const processing::T3DSmallIntArray& data, const CubeGridFrame& grid, const CubeScales& scales,
                     const CubePlotBox& box, int32_t ix, int32_t iy, int32_t iz, int32_t dx, int32_t dy, int32_t dz);

// The per-pixel buffers of one cube picture, indexed [PX][PZ] over the cube's size plus 2.
struct CubeBuffers {
  int32_t Columns = 0;
  int32_t Lines = 0;
  std::vector<float> Depth;             // nearest depth ("hide"), else the largest |value|
  std::vector<platform::Color> Colors;  // the shading path and the pick surfaces
  std::vector<double> Map;              // world x, y, z, value of window 1, of window 2
  void Reset(int32_t cubeWidth, int32_t cubeHeight, bool hide, bool withColors, bool withMap);
  size_t At(int32_t px, int32_t pz) const { return static_cast<size_t>(px) * static_cast<size_t>(Lines) + pz; }
};
inline constexpr size_t kCubeMapValues = 5;

struct CubeVoxelSettings {
  CubeScales Scales;
  CubeRange Range;       // the cube's range (its z bounds flip the z axis)
  CubeGridFrame Grid;
  CubeValueRange Values;
  float FillScale = 1;
  bool FlipZ = false;
  bool Hide = true;
  bool ShadingPath = false;  // colours into the colour buffer for the depth shading
  bool PickMode = false;     // the samples are pick codes of the pick surfaces
  bool Contour = false;      // the box's edges in black
  bool ScrollDown = false;   // "scroll": no progress lines for large plots
  int32_t MapElement = 3;    // 3 for window 1, 4 for window 2
  std::function<int32_t(float)> ColorIndexOf;                          // 0..127 above the base
  std::function<platform::Color(int32_t)> PaletteColorOf;              // shading path
  std::function<std::optional<platform::Color>(float)> PickColorOf;    // pick mode
  std::function<bool(int32_t, int32_t, int32_t)> OnIndividualCut;      // empty: every sample
  std::function<void(const std::string&)> Progress;                    // the progress lines
};

// Draws `box` of `data` into `surface` (rows bottom-up) and the buffers. A box outside the grid
// draws nothing; points outside the surface are dropped.
void PlotCubePoints(const CubePlotBox& box, const processing::T3DSmallIntArray& data, const CubeProjection& cube,
                    const CubeVoxelSettings& settings, platform::PaletteSurface& surface, CubeBuffers& buffers,
                    bool withMap);

}  // namespace threed
