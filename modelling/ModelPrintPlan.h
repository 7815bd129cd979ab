#pragma once
// Where the modelling window's print puts the model on the printer's page: the plot rectangle
// from the borders, the axis space and the printer's offsets, the axis lengths that a print
// scale asks for, the parts of a background raster that is printed piece by piece, and the
// colour bar right of the plot. All sizes in printer pixels unless named in cm.
#include <cstdint>
#include <vector>

namespace modelling {

// What fixes the plot rectangle on the page.
struct ModelPrintPage {
  float LeftBorderCm = 0, UpperBorderCm = 0;  // page borders of the print dialog
  float LeftAxisCm = 0, TopAxisCm = 0;        // axis space of the layout
  float XAxisLengthCm = 0, YAxisLengthCm = 0;
  float PixelsPerCmX = 0, PixelsPerCmY = 0;
  int32_t OffsetX = 0, OffsetY = 0;  // the printer's unprintable left and top margins
};

// The model plot on the page: top-left corner (never left of or above the printable area) and
// size.
struct ModelPrintRect {
  int32_t X0 = 0, Y0 = 0, Width = 0, Height = 0;
  int32_t Right() const { return X0 + Width; }
  int32_t Bottom() const { return Y0 + Height; }
};

ModelPrintRect ModelPlotRectOnPage(const ModelPrintPage& page);

// The length in cm of an axis showing `range` distance units at the scale 1:`scale`, with
// `unitsPerMeter` distance units in a metre.
float AxisLengthAtScale(double range, double scale, double unitsPerMeter);

// One piece of the background raster: its x range and the columns it fills.
struct RasterPrintPart {
  float XMin = 0, XMax = 0;
  int32_t Left = 0, Width = 0;
};

// The raster over xMin..xMax in `width` columns from `left`, printed in `parts` pieces of
// width div parts columns, each covering exactly the distance its columns show; the range left
// after them goes into the remaining columns (none when no column is left).
std::vector<RasterPrintPart> RasterPrintParts(float xMin, float xMax, int32_t left, int32_t width, int32_t parts);

// The room the colour bar takes right of the plot while the page is laid out, cm.
float ColorBarLayoutCm(float allowanceCm);

// The colour bar 0.25 cm right of the plot, over its middle four fifths.
struct ModelPrintBar {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};
ModelPrintBar ModelPrintColorBar(const ModelPrintRect& plot, float pixelsPerCmX, float allowanceCm);

}  // namespace modelling
