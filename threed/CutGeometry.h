#pragma once
// The geometry of the cuts of the 3D window: which points of the block a cut shows along its two
// image axes, how many cuts lie along the scroll axis, the track bar's range over them, the step
// between the cuts of the windows view and the layouts of that view.
#include <cstdint>
#include <string>
#include <vector>

namespace threed {

enum class CutDirection { XCuts, YCuts, Slices };

// What the cuts are derived from: the block's dimensions and spacings (the header globals).
struct BlockDimensions {
  int32_t TracesPerLine = 0;
  int32_t NumberOfLines = 0;
  int32_t NumberOfSamples = 0;
  double TraceIncrement = 0;
  double LineIncrement = 0;
  double TimeIncrement = 0;
  double ProfileStart = 0;
  double ProfileConstantStart = 0;
  double StartTime = 0;
  bool ProfilesAlongX = false;  // profile direction X, profile constant Y (either case)
  bool ProfilesAlongY = false;  // profile direction Y, profile constant X
  // xyz data: the slices run downward from the top z (ZStart) of the block.
  bool XyzData = false;
  double ZStart = 0;
};

// The cut of a direction: its points and spacings along the image axes, the coordinates of its
// first point, and the cuts along the scroll axis.
struct CutGeometry {
  int32_t PointsX = 0;
  int32_t PointsY = 0;
  int32_t Count = 0;
  double IncrementX = 0;
  double IncrementY = 0;
  double ImageXStart = 0;
  double ImageYStart = 0;
  double ScrollStart = 0;
  double ScrollIncrement = 0;
};
CutGeometry CutGeometryOf(CutDirection direction, const BlockDimensions& block);

// The cut step after a reset: 1 in the scroll and cube views and for fewer than 26 cuts, else
// so large that at most 25 windows are needed (count div 25 + 1).
int32_t ResetCutStep(int32_t cutCount, bool windowsView);

// The number of every CutStep-th cut from start to end: (Round((end - start) / increment) + 1)
// div step; 0 when the step or the increment is 0.
int32_t CutsInRange(double start, double end, double increment, int32_t step);

// The track bar over the scroll range: positions Min..Max of every step-th cut.
struct TrackRange {
  int32_t Min = 1;
  int32_t Max = 1;
};
TrackRange TrackBarRange(int32_t cutCount, int32_t step, double origin, double start, double end, double increment);

// The track position that keeps the cut shown when the step changes from `previous` to `step`.
int32_t TrackPositionForStep(int32_t position, int32_t previous, int32_t step);

// The number of the window in row r and column c (from 1) of the windows view: row by row,
// or column by column.
int32_t WindowNumberAt(int32_t row, int32_t column, int32_t rows, int32_t columns, bool byColumns);

// The layouts "columns/rows" offered for n windows and the most nearly square one, later ones
// winning ties. Empty for n <= 0.
struct WindowCombinationList {
  std::vector<std::string> Texts;
  int32_t Shown = -1;  // the text shown, an index into Texts
  int32_t Columns = 0;
  int32_t Rows = 0;
};
WindowCombinationList WindowCombinationsFor(int32_t windows);

// The first column of a plot from xs of a grid from x0 spaced dx: trunc((xs - x0) / dx), plus
// 1 when xs lies beyond x0. The plot begins with the grid column after it.
int32_t FirstPlottedColumn(double xs, double x0, double dx);

// The point-mode interpolation of a plot rectangle `width` x `height` (right - left, bottom -
// top) showing n columns of m values: each column followed by ix - 1 interpolated ones and each
// value by iy - 1, at least 1; iy is limited so that valuesPerColumn x iy stays within 65500.
struct PointInterpolation {
  int32_t Ix = 1;
  int32_t Iy = 1;
};
PointInterpolation InterpolationFactorsFor(int32_t width, int32_t height, int32_t n, int32_t m,
                                           int32_t valuesPerColumn);

// The source of the plotted columns k = 1, 2, ... of a point-mode plot that begins after grid
// column firstColumn and interpolates ix plotted columns per grid column: each plotted column
// lies Fraction of the way from grid column Source to the next; the first ix div 2 repeat the
// first grid column.
struct PlottedColumn {
  bool Drawn = false;     // the column lies on the grid
  bool Load = false;      // the neighbours change: grid column Source and the next one
  bool NextIsSame = false;  // the second neighbour is the first (the grid's last column, or before its first)
  int32_t Source = 0;
  float Fraction = 0;
  bool FirstOnly = false;  // the first neighbour as it is
};
class PlottedColumns {
 public:
  PlottedColumns(int32_t firstColumn, int32_t ix, int32_t pointsX);
  // Plotted column k; called for k = 1, 2, ... in turn.
  PlottedColumn Next(int32_t k);

 private:
  int32_t first_;
  int32_t ix_;
  int32_t pointsX_;
  int32_t phase_;
  int32_t source_ = 0;
};

// The digits and decimals of a coordinate in the cut titles; with `reduce` one decimal fewer.
struct LabelNumberFormat {
  int32_t Digits = 6;
  int32_t Decimals = 4;
};
LabelNumberFormat ChooseLabelNumberFormat(double value, bool reduce);

}  // namespace threed
