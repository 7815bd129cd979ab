// Margins and axes of the image of PlotSectionToImage.
#include "plot/Axis.h"
#include "plot/AxisTitles.h"
#include "plot/DepthAxis.h"
#include "plot/PlotState.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionSetup.h"
#include "plot/SectionImagePlotSteps.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"
#include "shell/profile/ShortString.h"

namespace plot {
namespace {

bool ImageElevationAxisOn() { return IsCheckedAndEnabled(PlotOptionControls.ElevationAxis); }

// The number of ElevationReferenceEdit; 0 when it holds none.
float ImageElevationReference() {
  float reference = 0;
  shell::TextToSingle(PlotOptionControls.ElevationReferenceEdit.Text, reference);
  return reference;
}

// The depth axis along the right edge of the plot: linear through the depth-axis velocity, or
// through the velocity model with the non-linear depth axis.
void DrawImageDepthAxis(const ImagePlotCall& call, platform::Canvas& canvas) {
  PlotOptionGlobals& g = PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const int slot = call.Slot;
  const int left = g.PlotMarginLeft;
  const int top = g.PlotMarginTop;
  const int x0 = call.ImageWidth + left + g.AxisGap;
  float f1 = 1;
  float f2 = 1;
  shell::ShortString velocityUnit;
  GetVelocityUnitAndFactors(f1, f2, velocityUnit, true);
  const float factor = h.VerticalAxisIsTime ? g.DepthAxisVelocity * 0.5F * f1 : 1;
  float increment = IsChecked(PlotOptionControls.ManualAxisIncrements) && g.AxisIncrementZ > 0
                        ? g.AxisIncrementZ
                        : g.AxisIncrementY[slot] * factor;
  std::string title = g.DepthAxisText;
  BuildDepthAxisTitle(title, h.VerticalAxisIsTime, call.Mode == 1 ? 1 : 2);
  const float yPerPixel = g.YUnitsPerPixel[slot];
  if (IsChecked(PlotOptionControls.NonLinearDepthAxis) && !g.FlipYAxis) {
    int marginX = left;
    int marginY = top;
    DrawDepthAxis(x0, top, call.ImageWidth, call.ImageHeight, call.YMin, call.YMax, yPerPixel, factor, increment, -1,
                  0, 1, g.ShowAxis, g.ShowGrid, title, canvas, marginX, marginY, false);
  } else if (call.Mode == 1 && ImageElevationAxisOn()) {
    const float reference = ImageElevationReference();
    DrawAxis(x0, top, call.ImageWidth, call.ImageHeight, reference - factor * call.YMax,
             reference - factor * call.YMin, factor * yPerPixel, increment, -1, 0, -1, g.ShowAxis, g.ShowGrid, title,
             canvas, left, top, false);
  } else {
    DrawAxis(x0, top, call.ImageWidth, call.ImageHeight, factor * call.YMin, factor * call.YMax, factor * yPerPixel,
             increment, -1, 0, 1, g.ShowAxis, g.ShowGrid, title, canvas, left, top, false);
  }
}

}  // namespace

void DrawImageAxes(const ImagePlotCall& call) {
  PlotOptionGlobals& g = PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  platform::Canvas& canvas = call.Image.GetCanvas();
  canvas.pen.color = platform::clBlack;
  canvas.pen.width = 1;
  // Slot 2 without a split lies over slot 1, whose axes are already there.
  if (!g.ShowAxis || (!g.VerticalSplit && !g.HorizontalSplit && call.Slot == 2)) return;

  const int slot = call.Slot;
  const int left = g.PlotMarginLeft;
  const int right = g.PlotMarginRight;
  const int top = g.PlotMarginTop;
  const int gap = g.AxisGap;
  const int width = call.ImageWidth;
  const int height = call.ImageHeight;
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.brush.color = platform::clWhite;
  canvas.FillRect({0, 0, width + left + right, top});
  canvas.FillRect({0, 0, left, height + top});
  if (g.DepthAxis) canvas.FillRect({left + width, 0, left + right + width, top + height});

  const float xMin = PlotBlocks.BlockXMin[slot];
  const float xMax = PlotBlocks.BlockXMax[slot];
  const float xPerPixel = g.XUnitsPerPixel[slot];
  const float yPerPixel = g.YUnitsPerPixel[slot];
  const bool timeGrid = g.ShowGrid && !g.DepthAxis;
  if (g.Rotate90Degree) {
    if (ImageElevationAxisOn()) {
      const float reference = ImageElevationReference();
      DrawAxis(left - gap, top, width, height, reference - xMax, reference - xMin, xPerPixel, g.AxisIncrementX[slot], 1,
               0, -1, g.ShowAxis, g.ShowGrid, h.XAxisText, canvas, left, top, false);
    } else {
      DrawAxis(left - gap, top, width, height, xMin, xMax, xPerPixel, g.AxisIncrementX[slot], 1, 0, 1, g.ShowAxis,
               g.ShowGrid, h.XAxisText, canvas, left, top, false);
    }
    DrawAxis(left, top - gap, width, height, call.YMin, call.YMax, yPerPixel, g.AxisIncrementY[slot], -1, 1, 1,
             g.ShowAxis, timeGrid, h.YAxisText, canvas, left, top, false);
    return;
  }
  DrawAxis(left, top - gap, width, height, xMin, xMax, xPerPixel, g.AxisIncrementX[slot], -1, 1, 1, g.ShowAxis,
           g.ShowGrid, h.XAxisText, canvas, left, top, false);
  DrawAxis(left - gap, top, width, height, call.YMin, call.YMax, yPerPixel, g.AxisIncrementY[slot], 1, 0, 1,
           g.ShowAxis, timeGrid, h.YAxisText, canvas, left, top, false);
  if (g.DepthAxis) DrawImageDepthAxis(call, canvas);
}

}  // namespace plot
