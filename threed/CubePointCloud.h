#pragma once
// The point sets of the 3D cube window, as marks in the coordinates of its rotatable box: the
// 3D block in memory as the points above an amplitude threshold on a grid stretched to about
// the same number of points on every axis, picks on that grid, and the box that holds points
// of real coordinates (profile geometry, borehole paths, rays) with the "no distortion" choice.
// The box's x axis carries the vertical quantity (sample, time, depth), its y axis the second
// horizontal coordinate and its z axis the first.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "signal/SingleArrays.h"

namespace threed {

// A block of nx x ny x nz stored points stretched to about m = max(nx, ny, nz) points on each
// axis: factor f = Round(m / n), N = n * f stretched points.
struct CubeStretch {
  int32_t fx = 1;
  int32_t fy = 1;
  int32_t fz = 1;
  int32_t Nx = 0;
  int32_t Ny = 0;
  int32_t Nz = 0;
};
CubeStretch StretchOfCube(int32_t nx, int32_t ny, int32_t nz);

// The stored index (1..n) that stretched index i (1..n * f) shows: min(n, i div f + 1) for
// f >= 2, else i.
int32_t StoredIndexOfStretched(int32_t i, int32_t f, int32_t n);

// The polarity choices of the threshold test, by item of the window's polarity box.
inline constexpr int32_t CubePositive = 0;
inline constexpr int32_t CubeNegative = 1;
inline constexpr int32_t CubePositiveAndNegative = 2;

// The threshold test: |v| > |threshold| and v of the chosen sign; never for another item.
bool PassesCubeThreshold(double v, int32_t polarity, double threshold);

// The thinning step that keeps every step-th of `count` points: count div maxPoints, at least 1.
// maxPoints must be positive.
int32_t CubeThinningStep(int64_t count, int32_t maxPoints);

// The colour-table entry (1..128) of a passing value of magnitude `magnitude`:
// 8 * Round((magnitude - threshold) * factor), above 128 taken as 128, 0 or below as 1.
int32_t CubePaletteEntry(double magnitude, double threshold, double factor);

// A mark of the box at (X, Y, Z) (the chart's x, y and z argument). Key: the colour-table entry
// of a data point (0 for the mark colour), the code of a pick.
struct CubeMark {
  double X = 0;
  double Y = 0;
  double Z = 0;
  int32_t Key = 0;
  friend bool operator==(const CubeMark&, const CubeMark&) = default;
};

// The data mode: the block `Data` holds stored point (a, b, c) at index (a, b, c) from 1, a along
// the first axis (nx points), b the second (ny), c the samples (nz).
struct CubeDataRequest {
  const processing::T3DSmallIntArray* Data = nullptr;
  int32_t nx = 0;
  int32_t ny = 0;
  int32_t nz = 0;
  double Threshold = 0;
  int32_t Polarity = CubePositiveAndNegative;
  int32_t MaxPoints = 50000;  // must be positive
  bool PaletteColors = false;  // "act palette": Key is the colour-table entry, else 0
};

struct CubeDataPoints {
  CubeStretch Stretch;
  int64_t PassingCount = 0;  // stretched grid points that pass the threshold test
  int32_t Largest = 0;       // their largest |v| (0 when none passes)
  int32_t Step = 1;
  // Every Step-th passing point of the stretched grid in the order i (first axis, outer),
  // j, k (samples, inner), marked at (k - 1, j - 1, i - 1).
  std::vector<CubeMark> Marks;
};

// The marks of the data mode. Every stored column stands for fx x fy stretched columns whose
// points repeat its stored values, so the passing points are counted and thinned from the
// stored columns, giving the marks a pass over every stretched point would give.
CubeDataPoints CollectCubeDataPoints(const CubeDataRequest& request);

// A pick for the pick modes: its first and second horizontal coordinate and its time.
struct CubePick {
  double X = 0;
  double Y = 0;
  double Time = 0;
  int32_t Code = 0;
};

// The stretched grid of the block with the starts and increments of its three axes.
struct CubeGrid {
  CubeStretch Stretch;
  double Sx = 0;
  double Sy = 0;
  double Sz = 0;
  double Dx = 0;
  double Dy = 0;
  double Dz = 0;
};

// The marks of every step-th of `picks` (step = count div maxPoints, at least 1) on the
// stretched grid, Key the pick's code: p = Trunc(f * (coordinate - start) / increment) + f per
// axis, the time measured down from `xyzZStart` (ZStart - Time) when `xyzData`.
std::vector<CubeMark> CubePickMarks(std::span<const CubePick> picks, const CubeGrid& grid, bool xyzData,
                                    double xyzZStart, int32_t maxPoints);

// The extents of points of real coordinates.
struct CubeExtents {
  double XMin = 0;
  double XMax = 0;
  double YMin = 0;
  double YMax = 0;
  double ZMin = 0;
  double ZMax = 0;
  // Extents that any point replaces (min 1e20, max -1e20).
  static CubeExtents Open();
  // The point alone.
  static CubeExtents Of(double x, double y, double z);
  void Include(double x, double y, double z);
};

// The "no distortion" choices.
inline constexpr int32_t CubeDistortionNo = 0;
inline constexpr int32_t CubeDistortionXY = 1;
inline constexpr int32_t CubeDistortionXYZ = 2;

// The box range of every axis: its start (for z the end as well) and its extent.
struct CubeBox {
  double XMin = 0;
  double Hx = 1;
  double YMin = 0;
  double Hy = 1;
  double ZMin = 0;
  double ZMax = 0;
  double Hz = 1;
};

// The box of `extents` (each extent not positive taken as 1) with the distortion choice: "XYZ"
// widens the shorter extents about their centres to the longest, "XY" the shorter of x and y
// to the longer (only when neither is 1). With `zDown`, z is drawn downwards from ZMax, which
// "XYZ" moves instead of ZMin.
CubeBox FitCubeBox(const CubeExtents& extents, int32_t distortion, bool zDown);

// The mark of point (x, y, z) in a box of `boxSize`: (boxSize * (z - ZMin) / Hz,
// boxSize * (y - YMin) / Hy, boxSize * (x - XMin) / Hx); with `zDown` the first coordinate is
// boxSize * (ZMax - z) / Hz.
CubeMark CubeBoxMark(const CubeBox& box, double boxSize, double x, double y, double z, bool zDown);

// The apparent velocity of a straight ray of `length` and travel time t: length / t, 0 when
// t <= 0, times 1000 for a seismic model (times in ms).
double RayApparentVelocity(double length, double travelTime, bool seismic);

// The colour-table index of velocity v between vmin and vmax: base + Round((v - vmin) / dv) with
// dv = (vmax - vmin) / 128, base when dv <= 0, limited to base..base + 127.
int32_t RayVelocityIndex(double v, double vmin, double vmax, int32_t base);

// The colour of velocity class `index` div 16: 0 black, 1 blue, 2 cyan, 3 and 4 green, 5
// yellow, 6 magenta, 7 red; a higher class keeps `previous`.
platform::Color RayClassColor(int32_t index, platform::Color previous);

// The numbers at the start of a text line, separated by blanks or tabs, up to the first text
// that is no number.
std::vector<double> NumbersOfLine(const std::string& line);

}  // namespace threed
