#pragma once
// Bringing two 3D-files of one site onto one raster: their extents, the common extents and
// raster increment proposed for them, and the zero traces and zero lines that pad a file out to
// the common extents.
#include <cstdint>
#include <functional>
#include <string>

namespace threed {

// The extents of a 3D-file. x runs along the lines for X/Y sorting (Sorting 0) and across them
// for any other sorting (Sorting 1); last = first + (count - 1) increment.
struct ThreeDFileExtents {
  double XFirst = 0, XLast = 0;
  double YFirst = 0, YLast = 0;
  double ZFirst = 0, ZLast = 0;
  double Dx = 0, Dy = 0, Dz = 0;
  int32_t Nx = 0, Ny = 0, Nz = 0;
  int32_t Sorting = 0;
};

// The extents of the 3D-file `file` from its header and its line structure (a line ends where
// the trace-header EnsembleNumber changes). The header stays in the header globals (the plot
// settings kept), a LineIncrement of 0 taken as TraceIncrement. False when the header or the
// trace file cannot be read.
bool Get3DFileExtents(const std::string& file, ThreeDFileExtents& extents);

// The raster both files are brought onto: the x and y ranges and one increment for both axes.
struct AdjustmentRaster {
  double XStart = 0, XEnd = 0;
  double YStart = 0, YEnd = 0;
  double Increment = 0;
};

// The raster increment proposed for a file of these increments: the line increment divided by
// u = the nearest whole number of trace increments in it, or by (u div 10) 10 when u is above 10
// (by 1 when u is 0), so that it divides the line spacing.
double ProposedRasterIncrement(double lineIncrement, double traceIncrement);

// The union of both files' extents with the raster increment proposed for the first file.
AdjustmentRaster ProposeAdjustment(const ThreeDFileExtents& first, double firstLineIncrement,
                                   double firstTraceIncrement, const ThreeDFileExtents& second);

// True when the line increment is a whole multiple of the raster increment (within 1e-6).
bool RasterDividesLineIncrement(double lineIncrement, double increment);

// Zero traces (or lines) before and after the `count` points of a file from `first` to `last`
// at increment `dx` so that they fill the `target` points from targetStart to targetEnd.
struct AxisPadding {
  int32_t Before = 0;
  int32_t After = 0;
};
AxisPadding BalancedPadding(double first, double last, double targetStart, double targetEnd, double dx, int32_t count,
                            int32_t target);

// Pads the 3D-file `file` (after its resampling onto the raster: TraceIncrement is the raster
// increment on both axes) with zero traces and zero lines out to the raster's extents, the
// header's start and end coordinates set to them. The file is replaced only when the padded
// file is complete; false (the message shown, the file unchanged) otherwise. Progress lines go
// to `progress` when it is set.
bool PadThreeDFileToRaster(const std::string& file, const AdjustmentRaster& raster,
                           const std::function<void(const std::string& line)>& progress = {});

}  // namespace threed
