#pragma once
// The cut shown in the 3D window's data window 1 written as a profile file pair, refined in
// traces and samples, and the names and world file of the single-cut exports.
#include <cstdint>
#include <string>

#include "threed/CutGeometry.h"
#include "threed/CutGrid.h"

namespace threed {

// Where the cut of the grid lies and how finely its profile is written.
struct CutProfileGeometry {
  CutDirection Direction = CutDirection::XCuts;
  double IncrementX = 0;  // spacing of the grid's points along the image x axis (traces)
  double IncrementY = 0;  // along the image y axis (samples)
  double OriginX = 0;     // coordinate of point 1 along the image x axis
  double OriginY = 0;     // along the image y axis: the start time of the profile
  double CutPosition = 0; // the cut's coordinate across its plane
  int32_t TraceFactor = 1;   // traces per grid column step (at least 1)
  int32_t SampleFactor = 1;  // samples per grid point (at least 1)
  std::string Description;   // the cut description: comment line 2 and comment pieces 7..12
};

// Refined sizes of the profile of `grid`: (PointsX - 1) fT + 1 traces of PointsY fS samples.
int32_t RefinedTraceCount(const CutGrid& grid, const CutProfileGeometry& geometry);
int32_t RefinedSampleCount(const CutGrid& grid, const CutProfileGeometry& geometry);

// Writes `grid` as the profile Globals.OutputFileName with its header
// FileHeader.OutputHeaderFileName in the current data format. Trace m fT + 1 is column m + 1;
// the traces between two columns blend them linearly, and inside a column the samples between
// two points blend them (the last point repeated fS times). An x-cut runs along y at x = the
// cut position; a y-cut, or a slice of an FD-snapshot file (SortingType), along x at y = the
// position; a slice, or a y-cut of FD snapshots, along x at z = the position with DataType 4.
// Afterwards the saved header globals and the profile letters, XStart and YStart are as before;
// XEnd, YEnd, ZStart, ZEnd, DataType, TimeDimension and the comments stay as set for the cut.
// False, and nothing under either name (the files that stood there unchanged), when the
// refined profile exceeds 65500 samples or 8192 columns or a write fails.
bool WriteCutGridAsDataFile(const CutGrid& grid, const CutProfileGeometry& geometry);

// The export base name: the upper-case name of `fileName` without folder and extension, "_" and
// `cutLabel`, with every ',', '.', '/' and ':' made '_'.
std::string CutExportBaseName(const std::string& fileName, const std::string& cutLabel);
// The same for a profile in ROHDATA: the name part is cut so that name, "_" and label stay
// within 76 characters.
std::string CutProfileBaseName(const std::string& fileName, const std::string& cutLabel);

// The six lines of the world file of a picture of `width` x `height` pixels showing a cut of
// `pointsH` x `pointsV` grid points spaced `dh` and `dv` whose first points lie at `hs` and
// `vs` (the picture drawn with the vertical axis rising). Lines 5 and 6 give the centre of the
// upper-left pixel, so that the picture's outer edges are the cut's edges hs - dh/2 and
// vs + dv nv - dv/2.
std::string CutWorldFileText(int32_t width, int32_t height, int32_t pointsH, int32_t pointsV, double dh, double dv,
                             double hs, double vs);

}  // namespace threed
