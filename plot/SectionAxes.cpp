// Margins and axes of a section plotted in a display slot.
#include <string>

#include "plot/Axis.h"
#include "plot/AxisTitles.h"
#include "plot/DepthAxis.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionSetup.h"
#include "plot/SectionPlotSteps.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"

namespace plot {
namespace {

// One DrawAxis call: where the axis starts, its value range and how it is laid out.
struct SectionAxisCall {
  int x0 = 0;
  int y0 = 0;
  double minValue = 0;
  double maxValue = 0;
  double perPixel = 0;
  int side = 1;
  int horizontal = 0;
  int direction = 1;
  bool grid = false;
  // Not owned and null by default: DrawSectionAxisCall dereferences it, so a call needs a title
  // that lives until the axis is drawn.
  const std::string* title = nullptr;
  int marginY = 0;
};

// The plot area and the values the axis rows share.
struct SectionAxisFrame {
  int L, R, T, B, G, PW, PH;
  platform::Canvas& canvas;
};

void DrawSectionAxisCall(const SectionAxisFrame& f, const SectionAxisCall& a, float& increment) {
  DrawAxis(f.canvas,
           {.X0 = a.x0,
            .Y0 = a.y0,
            .Width = f.PW,
            .Height = f.PH,
            .MinValue = static_cast<float>(a.minValue),
            .MaxValue = static_cast<float>(a.maxValue),
            .Side = a.side,
            .Horizontal = a.horizontal != 0,
            .Direction = a.direction,
            .ShowLabels = PlotGlobals.ShowAxis,
            .Grid = a.grid,
            .Title = *a.title,
            .MarginX = f.L,
            .MarginY = a.marginY},
           static_cast<float>(a.perPixel), increment);
}

// The strips follow the axis layout. With y flipped the distance axis sits below the plot, so the
// bottom strip is filled in place of the top one. The depth axis strip is filled only when that
// axis is on; with y not flipped it lies below a rotated plot and to the right of an upright one.
void FillSectionMargins(const SectionAxisFrame& f, platform::Picture& image) {
  platform::Canvas& c = f.canvas;
  c.brush.style = platform::BrushStyle::Solid;
  c.brush.color = PlotGlobals.TotalBackgroundColor;
  const int fullWidth = f.PW + f.L + f.R;
  if (PlotGlobals.FlipYAxis) {
    c.FillRect({0, f.PH, fullWidth, f.PH + f.B});
    c.FillRect({0, 0, f.L, f.PH + f.B});
    if (PlotGlobals.DepthAxis) c.FillRect({f.L + f.PW, 0, f.L + f.R + f.PW, f.B + f.PH});
    return;
  }
  c.FillRect({0, 0, fullWidth, f.T});
  c.FillRect({0, 0, f.L, f.PH + f.T});
  image.Repaint();
  if (PlotGlobals.DepthAxis) {
    if (PlotGlobals.Rotate90Degree) {
      c.FillRect({0, f.T + f.PH, fullWidth, f.T + f.PH + f.B});
    } else {
      c.FillRect({f.L + f.PW, 0, f.L + f.R + f.PW, f.T + f.PH});
    }
  }
}

}  // namespace

void DrawSectionMarginsAndAxes(platform::Picture& image, const SectionWindowState& s, int32_t slot) {
  PlotOptionGlobals& g = PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const auto index = static_cast<size_t>(slot);
  const SectionAxisFrame f{g.PlotMarginLeft,
                    g.PlotMarginRight,
                    g.PlotMarginTop,
                    g.PlotMarginBottom,
                    g.AxisGap,
                    image.Width() - g.PlotMarginRight - g.PlotMarginLeft,
                    image.Height() - g.PlotMarginTop - g.PlotMarginBottom,
                    image.GetCanvas()};
  FillSectionMargins(f, image);
  // Slot 2 over slot 1 (two profiles without a split) has no axes of its own.
  if (slot == 2 && !g.VerticalSplit && !g.HorizontalSplit && g.DataSlotCount == 2) return;

  const bool rotated = g.Rotate90Degree;
  const bool flipX = IsChecked(PlotOptionControls.FlipXAxis);
  const bool elevationAxis = IsCheckedAndEnabled(PlotOptionControls.ElevationAxis);
  float r0 = 0;
  shell::TextToSingle(PlotOptionControls.ElevationReferenceEdit.Text, r0);
  // Equal units on the vertical and the distance axis mean the section is already in depth; only
  // then can the left axis itself show elevations.
  const bool depthData = h.TimeDimension == h.DistanceDimension;
  float f1 = 1;
  float f2 = 1;
  shell::ShortString velocityUnit;
  GetVelocityUnitAndFactors(f1, f2, velocityUnit, true);
  // Depth per unit of two-way time: half the velocity, times the unit factor. With velocity 0.1
  // and f1 = 1, k is 0.05 and a time of 100 becomes a depth of 5. A vertical axis that isn't time
  // keeps its values through k = 1.
  const double k = h.VerticalAxisIsTime ? static_cast<double>(g.DepthAxisVelocity) * 0.5 * f1 : 1.0;
  // A manual increment counts only when it is above 0. Otherwise the time increment is scaled like
  // the values, so 20 with k = 0.05 gives 1 and the depth ticks keep the pixel spacing of the time
  // ticks. It is read before the time axis call, which gets the same global by reference.
  float depthIncrement = IsChecked(PlotOptionControls.ManualAxisIncrements) && g.AxisIncrementZ > 0
                             ? g.AxisIncrementZ
                             : static_cast<float>(g.AxisIncrementY[index] * k);
  std::string depthTitle = g.DepthAxisText;
  BuildDepthAxisTitle(depthTitle, h.VerticalAxisIsTime, 1);

  // The reduction text is appended to the header's own title, so the plain title is kept here; if
  // it were not put back, the next plot would append the text again.
  const std::string savedTimeTitle = h.YAxisText;
  if (g.UseReductionVelocity) AppendReductionVelocityText(h.YAxisText);
  // With a depth axis the grid lines come from that axis, so the time axis leaves them out and two
  // sets don't overlap.
  const bool timeGrid = g.ShowGrid && !g.DepthAxis;
  const double xpp = g.XUnitsPerPixel[index];
  const double ypp = g.YUnitsPerPixel[index];
  const std::string& xTitle = h.XAxisText;
  const std::string& yTitle = h.YAxisText;
  const int L = f.L, T = f.T, B = f.B, G = f.G, PH = f.PH, PW = f.PW;

  // Distance axis.
  SectionAxisCall x;
  // The order of the cases matters: rotation is tested first, then the y flip, then the x flip, so
  // flipX has no effect on this axis in a rotated or y-flipped plot. For elevations the range is
  // turned round: reference 100 with 0 to 30 shown gives 70 to 100, with direction -1.
  if (rotated && elevationAxis) {
    x = {L - G, T, r0 - s.ShownXMax, r0 - s.ShownXMin, xpp, 1, 0, -1, g.ShowGrid, &xTitle, T};
  } else if (rotated) {
    x = {L - G, T, s.ShownXMin, s.ShownXMax, xpp, 1, 0, 1, g.ShowGrid, &xTitle, T};
  } else if (g.FlipYAxis) {
    x = {L, PH + G, s.ShownXMin, s.ShownXMax, xpp, 1, 1, 1, g.ShowGrid, &xTitle, B};
  } else if (flipX) {
    x = {L, T - G, s.ShownXMin, s.ShownXMax, xpp, -1, 1, -1, g.ShowGrid, &xTitle, T};
  } else {
    x = {L, T - G, s.ShownXMin, s.ShownXMax, xpp, -1, 1, 1, g.ShowGrid, &xTitle, T};
  }
  DrawSectionAxisCall(f, x, g.AxisIncrementX[index]);

  // Time axis.
  SectionAxisCall y;
  if (rotated) {
    y = {L, T - G, s.ShownYMin, s.ShownYMax, ypp, -1, 1, 1, timeGrid, &yTitle, T};
  } else if (g.FlipYAxis) {
    y = {L - G, T, s.ShownYMin, s.ShownYMax, ypp, 1, 0, -1, timeGrid, &yTitle, B};
  } else if (flipX) {
    y = {L - G, T, s.ShownYMin, s.ShownYMax, ypp, 1, 0, 1, timeGrid, &yTitle, T};
  } else if (elevationAxis && depthData) {
    // The smallest elevation belongs to the deepest sample, so minimum and maximum change places:
    // reference 50, k = 1 and depths 0 to 20 give 30 to 50.
    y = {L - G, T, r0 - k * s.ShownYMax, r0 - k * s.ShownYMin, k * ypp, 1, 0, -1, timeGrid, &depthTitle, T};
  } else {
    y = {L - G, T, s.ShownYMin, s.ShownYMax, ypp, 1, 0, 1, timeGrid, &yTitle, T};
  }
  DrawSectionAxisCall(f, y, g.AxisIncrementY[index]);
  // Must come before the return below, which ends the function for plots without a depth axis.
  h.YAxisText = savedTimeTitle;

  if (!g.DepthAxis) return;
  // The non-linear axis is drawn only in the plain orientation; otherwise the linear axis below is
  // used despite the setting. It gets the shown range unscaled, where the linear calls multiply by
  // k.
  if (!rotated && !g.FlipYAxis && IsChecked(PlotOptionControls.NonLinearDepthAxis)) {
    DrawDepthAxis(f.canvas,
                  {.X0 = PW + L + G,
                   .Y0 = T,
                   .Width = PW,
                   .Height = PH,
                   .MinValue = static_cast<float>(s.ShownYMin),
                   .MaxValue = static_cast<float>(s.ShownYMax),
                   .Side = -1,
                   .ShowLabels = g.ShowAxis,
                   .Grid = g.ShowGrid,
                   .Title = depthTitle,
                   .MarginX = L,
                   .MarginY = T},
                  depthIncrement);
    return;
  }
  SectionAxisCall d;
  if (rotated) {
    d = {L, T + PH + G, k * s.ShownYMin, k * s.ShownYMax, k * ypp, 1, 1, 1, g.ShowGrid, &depthTitle, T};
  } else if (g.FlipYAxis) {
    d = {PW + L + G, T, k * s.ShownYMin, k * s.ShownYMax, k * ypp, -1, 0, -1, g.ShowGrid, &depthTitle, B};
  } else if (elevationAxis) {
    d = {PW + L + G, T, r0 - k * s.ShownYMax, r0 - k * s.ShownYMin, k * ypp, -1, 0, -1, g.ShowGrid, &depthTitle, T};
  } else {
    d = {PW + L + G, T, k * s.ShownYMin, k * s.ShownYMax, k * ypp, -1, 0, 1, g.ShowGrid, &depthTitle, T};
  }
  DrawSectionAxisCall(f, d, depthIncrement);
}

}  // namespace plot
