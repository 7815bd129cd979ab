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
  // The zero set here is what the caller gets when the edit text yields no number, so the axes
  // then count from reference 0.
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
  // PlotMarginLeft plus ImageWidth is the right edge of the plot; the gap moves the axis out into
  // the right margin.
  const int x0 = call.ImageWidth + left + g.AxisGap;
  float f1 = 1;
  float f2 = 1;
  shell::ShortString velocityUnit;
  GetVelocityUnitAndFactors(f1, f2, velocityUnit, true);
  // On a time axis the factor turns a time into a depth, the 0.5 halving the two-way travel time.
  // With velocity 0.1 and f1 = 1 it is 0.05, so a range of 0..100 becomes 0..5. A vertical axis
  // that already holds depths keeps its values with factor 1.
  const float factor = h.VerticalAxisIsTime ? g.DepthAxisVelocity * 0.5F * f1 : 1;
  // A manual increment counts only when positive and is taken as a depth. Otherwise the time
  // increment is scaled by the same factor, so depth and time ticks fall at the same heights: 20
  // on the time axis becomes 1 at factor 0.05.
  float increment = IsChecked(PlotOptionControls.ManualAxisIncrements) && g.AxisIncrementZ > 0
                        ? g.AxisIncrementZ
                        : g.AxisIncrementY[slot] * factor;
  std::string title = g.DepthAxisText;
  BuildDepthAxisTitle(title, h.VerticalAxisIsTime, call.Mode == 1 ? 1 : 2);
  const float yPerPixel = g.YUnitsPerPixel[slot];
  // The range is still in units of the vertical axis here. DrawDepthAxis receives it like that,
  // while the linear branches below replace it with scaled values.
  AxisRequest depth{.X0 = x0,
                    .Y0 = top,
                    .Width = call.ImageWidth,
                    .Height = call.ImageHeight,
                    .MinValue = call.YMin,
                    .MaxValue = call.YMax,
                    .Side = -1,
                    .ShowLabels = g.ShowAxis,
                    .Grid = g.ShowGrid,
                    .Title = title,
                    .MarginX = left,
                    .MarginY = top};
  // With a flipped y axis the linear axis is drawn even when the non-linear one is checked.
  if (IsChecked(PlotOptionControls.NonLinearDepthAxis) && !g.FlipYAxis) {
    DrawDepthAxis(canvas, depth, increment);
    return;
  }
  // Elevations fall with depth, so the end of the range gives the minimum: reference 100 and
  // depths 0..5 give 95..100, and Direction -1 goes with this reversed order. Only mode 1 labels
  // the depth axis this way.
  if (call.Mode == 1 && ImageElevationAxisOn()) {
    const float reference = ImageElevationReference();
    depth.MinValue = reference - factor * call.YMax;
    depth.MaxValue = reference - factor * call.YMin;
    depth.Direction = -1;
  } else {
    depth.MinValue = factor * call.YMin;
    depth.MaxValue = factor * call.YMax;
  }
  // The units per pixel need the same factor as the range. Scaling just one of them would change
  // the axis length in pixels and part it from the plot.
  DrawAxis(canvas, depth, factor * yPerPixel, increment);
}

}  // namespace

// Has to run after the traces, markers and overlays, because the margin fills below wipe out
// whatever these have drawn outside the plot area. It relies on the margins and units per pixel
// that PlotSectionToImage has set for the slot.
void DrawImageAxes(const ImagePlotCall& call) {
  PlotOptionGlobals& g = PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  platform::Canvas& canvas = call.Image.GetCanvas();
  // The pen still has the wiggle colour or that of an overlay, so it is reset before the axes use
  // it.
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
  // PlotSectionToImage gives the right margin a width only for the depth axis, so there is no
  // strip to clear without it.
  if (g.DepthAxis) canvas.FillRect({left + width, 0, left + right + width, top + height});

  const float xMin = PlotBlocks.BlockXMin[slot];
  const float xMax = PlotBlocks.BlockXMax[slot];
  const float xPerPixel = g.XUnitsPerPixel[slot];
  const float yPerPixel = g.YUnitsPerPixel[slot];
  // On an unrotated display the depth axis asks for the grid itself, so the time axis leaves its
  // own lines out.
  const bool timeGrid = g.ShowGrid && !g.DepthAxis;
  // The distances run along the top, the times down the left side; rotated, the other way.
  const AxisRequest alongTop{.X0 = left,
                             .Y0 = top - gap,
                             .Width = width,
                             .Height = height,
                             .Side = -1,
                             .Horizontal = true,
                             .ShowLabels = g.ShowAxis,
                             .MarginX = left,
                             .MarginY = top};
  // Both requests hold just the place on the image. Range, grid and title are filled in on the
  // copies below, which lets rotation swap the places while the values stay with their quantity.
  const AxisRequest downLeft{.X0 = left - gap,
                             .Y0 = top,
                             .Width = width,
                             .Height = height,
                             .ShowLabels = g.ShowAxis,
                             .MarginX = left,
                             .MarginY = top};
  AxisRequest distance = g.Rotate90Degree ? downLeft : alongTop;
  distance.MinValue = xMin;
  distance.MaxValue = xMax;
  distance.Grid = g.ShowGrid;
  distance.Title = h.XAxisText;
  // Rotated distances run downwards and can be read as elevations: reference 50 with distances
  // 0..20 gives 30..50, falling down the axis. Unlike on the depth axis, this holds for every
  // mode.
  if (g.Rotate90Degree && ImageElevationAxisOn()) {
    const float reference = ImageElevationReference();
    distance.MinValue = reference - xMax;
    distance.MaxValue = reference - xMin;
    distance.Direction = -1;
  }
  AxisRequest time = g.Rotate90Degree ? alongTop : downLeft;
  time.MinValue = call.YMin;
  time.MaxValue = call.YMax;
  time.Grid = timeGrid;
  time.Title = h.YAxisText;
  // The units per pixel belong to the quantity and not to a screen direction; for a rotated
  // display PlotSectionToImage has already derived them from the exchanged sides of the plot area.
  DrawAxis(canvas, distance, xPerPixel, g.AxisIncrementX[slot]);
  DrawAxis(canvas, time, yPerPixel, g.AxisIncrementY[slot]);
  if (g.Rotate90Degree) return;
  if (g.DepthAxis) DrawImageDepthAxis(call, canvas);
}

}  // namespace plot
