#pragma once
// Contour lines (isolines) of a whole section drawn over its point-mode plot, with optional
// value labels. Each grid cell is split into four triangles around its centre, and every
// triangle that a level crosses contributes one straight segment.
//
// The section is read from Section.SectionMatrix, element [t - 1][s - 1] = sample s of trace t.
// The plot options the drawing follows come in as an IsolineOptions value, the plot geometry as
// an IsolinePlotGeometry value, so that any window or printer page can pass its own.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "signal/FKTransforms.h"

namespace processing {

struct IsolineOptions {
  bool pointMode = false;                   // the section is drawn in point (colour) mode
  std::optional<float> levelStep;           // no isolines unless set and positive
  std::optional<float> firstLevel;          // unset: pointMinValue
  std::optional<float> lastLevel;           // unset: pointMaxValue
  std::optional<float> labelStep;           // unset: the level step
  bool showValues = false;                  // write level values along the lines
  float pointMinValue = 0;                  // colour range of the point mode
  float pointMaxValue = 0;
  bool flipXAxis = false;
  bool flipYAxis = false;
  bool rotate90Degree = false;              // time runs along the pixel x axis
  platform::Font symbolFont;                // pen colour, pen width (2 when bold only), label font
};

// Where the section lies on the canvas: the distance range xMinimum..xMaximum and the time
// range yMinimum..yMaximum, their units per pixel and the pixel of the minimum; nothing is drawn
// outside `clip` (its edges included).
struct IsolinePlotGeometry {
  double xMinimum = 0;
  double xMaximum = 0;
  double yMinimum = 0;
  double yMaximum = 0;
  double xUnitsPerPixel = 1;
  double yUnitsPerPixel = 1;
  int leftPixel = 0;
  int topPixel = 0;
  platform::Rect clip;
};

// Draws the isolines of a section. With a data file name, the file's header is read into the
// header globals (slot 1, keeping the display settings) and all its traces into
// Section.SectionMatrix (traces + 1 rows by samples + 1 columns); without one, the matrix and
// the header globals must already describe the section. Levels run
// from the first to the last level in level steps; trace i lies at ProfileStart + i *
// TraceIncrement and sample j at StartTime + j * TimeIncrement (i, j from 0). Afterwards
// the matrix is shrunk to 1 x 1. Nothing is drawn unless the options are in point mode with a
// positive level step, nor when the header or the traces cannot be read.
void PlotIsolines(platform::Canvas& canvas, const std::string& dataFileName, const IsolinePlotGeometry& geometry,
                  const IsolineOptions& options);

// The cells of a section ([trace][sample]) that ContourSection draws: traces
// FirstTrace..LastTrace by samples FirstSample..LastSample (0-based indices, limited to the
// matrix); X[i] and Y[j] are the coordinates of trace i and sample j.
struct ContourCells {
  int32_t FirstTrace = 0;
  int32_t LastTrace = 0;
  int32_t FirstSample = 0;
  int32_t LastSample = 0;
  std::span<const double> X{};
  std::span<const double> Y{};
};

// Draws the contours of `cells` of `section` for the given levels. Cells with a corner exactly 0
// are left out, as are levels not above the cell's minimum or above its maximum. Pen and font
// must be set; labels need a label step.
void ContourSection(platform::Canvas& canvas, const SingleMatrix& section, const ContourCells& cells,
                    const std::vector<double>& levels, const IsolinePlotGeometry& geometry,
                    const IsolineOptions& options, float labelStep);

// Coordinate of the level crossing on the edge between two vertices with heights h1, h2
// (relative to the level) and coordinates x1, x2 (or y1, y2).
double ContourIntersectX(double h1, double h2, double x1, double x2);
double ContourIntersectY(double h1, double h2, double y1, double y2);

}  // namespace processing
