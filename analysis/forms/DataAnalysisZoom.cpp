// Zoom of the 2D data analysis window: the manual zoom by a rectangle in window 1 and the
// routine that applies zoom factors and a start position to every display window.
#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <optional>

#include "analysis/AnalysisState.h"
#include "analysis/CursorConversions.h"
#include "analysis/ScrollGeometry.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/Prompter.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "plot/ZoomRectangle.h"
#include "shell/profile/ProfileState.h"

namespace analysis {
namespace {

// The position is limited as a double before the cast, because casting a value that int32_t cannot
// hold is undefined. The inner max covers a bar whose Max lies below Min, which std::clamp does
// not allow; the result is then Min. With Min 0 and Max 40, 57.0 gives 40 and -3.0 gives 0.
int32_t ClampedPosition(const plot::ScrollBarState& bar, double position) {
  return static_cast<int32_t>(std::clamp(position, static_cast<double>(bar.Min), static_cast<double>(std::max(bar.Min, bar.Max))));
}

}  // namespace

void TDataAnalysis::ManualZoom1Click(QObject*) {
  if (plot::PlotGlobals.PixelsPerTrace) {
    platform::ShowWarning("manual zooming not allowed for pointmode PixelsPerTrace");
    SpeedButton9->setChecked(false);
    return;
  }
  Mouse.ManualZoomActive = true;
  SpeedButton9->setChecked(true);
  WorkingInfo->setText(QStringLiteral("Choose zoom range in primary line"));
}

void TDataAnalysis::ManualZoomRectangleStart(int32_t window, int32_t x, int32_t y) {
  MouseState& m = Mouse;
  // Start and last pixel begin equal, so a release without any move hands ManualZoomRectangleEnd a
  // rectangle of zero width and height.
  const CursorValues v = PixelToDataValues(x, y, window, {});
  m.DragStartDistance = v.D;
  m.DragStartTime = v.T;
  m.DragStartPixelX = m.DragLastPixelX = x;
  m.DragStartPixelY = m.DragLastPixelY = y;
  m.MouseDragActive = true;
}

void TDataAnalysis::ManualZoomRectangleEnd() {
  MouseState& m = Mouse;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  m.MouseDragActive = false;
  WorkingInfo->clear();
  const platform::QtPicture& image = Images[1]->Picture();
  const std::optional<plot::ZoomRectangle> zoom = plot::ManualZoomRectangle(
      {.StartX = m.DragStartPixelX, .StartY = m.DragStartPixelY, .EndX = m.DragLastPixelX, .EndY = m.DragLastPixelY,
       .ImageWidth = image.Width(), .ImageHeight = image.Height(), .MarginLeft = g.PlotMarginLeft,
       .MarginRight = g.PlotMarginRight, .MarginTop = g.PlotMarginTop, .MarginBottom = g.PlotMarginBottom,
       .FlipX = plot::IsChecked(plot::PlotOptionControls.FlipXAxis), .FlipY = g.FlipYAxis});
  // Without a rectangle the scales and positions stay as they are and just the zoom mode is ended
  // below.
  if (zoom) {
    const bool reduction = g.UseReductionVelocity;
    // The reduction velocity is off for this one conversion and back on before the replot, which
    // has to draw with the user's setting. The corner is converted first because the call below
    // changes the zoom factors and scroll offsets.
    g.UseReductionVelocity = false;
    const CursorValues corner = PixelToDataValues(zoom->CornerX, zoom->CornerY, 1, {});
    g.UseReductionVelocity = reduction;
    GenerateNewPlotScaleAndPlotData(zoom->XFactor, zoom->YFactor, static_cast<float>(corner.H),
                                    static_cast<float>(corner.V), true, 1);
  }
  m.ManualZoomActive = false;
  SpeedButton9->setChecked(false);
  m.DragLastPixelX = 0;
  m.DragLastPixelY = 0;
  RecentreWebMap();
}

// Works with the XScale and YScale that the globals hold at the moment of the call;
// SetUpSecondaryZoomedWindow relies on this to give a window other scales. When the plot is
// rotated, the distance scale belongs to the vertical bar and the time scale to the horizontal
// one.
void TDataAnalysis::SetUpZoomedWindow(int32_t window) {
  const auto n = static_cast<size_t>(window);
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  (g.Rotate90Degree ? vertBars_[n] : horzBars_[n]).Max = ScrollPositions(g.XScale);
  (g.Rotate90Degree ? horzBars_[n] : vertBars_[n]).Max = ScrollPositions(g.YScale);
  plot::SectionWindowControls controls = ControlsOf(window);
  plot::SetupSectionWindow(controls, AnalysisWindow.Win[n], false, window, shell::FileHeader.DataFileNames[n]);
  AnalysisWindow.WindowBitmapRenewed[n] = false;
}

void TDataAnalysis::SetUpSecondaryZoomedWindow(int32_t window) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const int32_t item = plot::PlotOptionControls.SecondaryZoomBoxIndex;
  const float xScale = g.XScale;
  const float yScale = g.YScale;
  // Item 1 sets both axes to scale 1, item 2 the time axis, item 3 the distance axis, and item 0
  // keeps the zoom of window 1. With XScale 4, YScale 2 and item 3 the window is set up with 1 and
  // 2, and the globals are 4 and 2 again afterwards.
  if (!g.PixelsPerTrace) {
    if (item == 1 || item == 3) g.XScale = 1;
    if (item == 1 || item == 2) g.YScale = 1;
  }
  SetUpZoomedWindow(window);
  if (!g.PixelsPerTrace && item != 0) {
    g.XScale = xScale;
    g.YScale = yScale;
  }
}

void TDataAnalysis::FollowWindow1(int32_t window) {
  const auto n = static_cast<size_t>(window);
  const bool rotated = plot::PlotGlobals.Rotate90Degree;
  const int32_t item = plot::PlotOptionControls.SecondaryZoomBoxIndex;
  plot::SectionWindowState& s = AnalysisWindow.Win[n];
  plot::ScrollBarState& distanceBar = rotated ? vertBars_[n] : horzBars_[n];
  plot::ScrollBarState& timeBar = rotated ? horzBars_[n] : vertBars_[n];
  // An axis follows when window 1 scrolls along it and the item does not hold it at scale 1. The
  // bar position is copied, not the offset: it is limited to this window's own bar and turned into
  // an offset with this window's own step.
  if (AnalysisWindow.Win[1].XScrollStep > 0 && item != 1 && item != 3) {
    distanceBar.Position = ClampedPosition(distanceBar, (rotated ? vertBars_[1] : horzBars_[1]).Position);
    s.XScrollOffset = OffsetOf(distanceBar, s.XScrollStep);
  }
  if (AnalysisWindow.Win[1].YScrollStep > 0 && item != 1 && item != 2) {
    timeBar.Position = ClampedPosition(timeBar, (rotated ? horzBars_[1] : vertBars_[1]).Position);
    s.YScrollOffset = OffsetOf(timeBar, s.YScrollStep);
  }
}

void TDataAnalysis::GenerateNewPlotScaleAndPlotData(float rhelpx, float rhelpy, float ActX, float ActY,
                                                    bool GenerateNewActValues, int32_t WindowNumber) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  AnalysisWindowState& w = AnalysisWindow;
  const bool rotated = g.Rotate90Degree;
  const int32_t windowCount = std::clamp(g.DataSlotCount, 1, AnalysisWindowCount);

  // New position: the windows start from the beginning until the position is applied below.
  if (GenerateNewActValues) {
    // Offsets and bars go back to zero before the factors are multiplied, so no position of the
    // old scale is carried into the new one.
    w.Win[static_cast<size_t>(WindowNumber)].XScrollOffset = 0;
    w.Win[static_cast<size_t>(WindowNumber)].YScrollOffset = 0;
    for (size_t n : {1U, 2U}) horzBars_[n].Position = vertBars_[n].Position = 0;
    plot::MultiplyZoomFactors(rhelpx, rhelpy);
  }

  // This sets the bar maxima for the new scales, so it has to run before any position is clamped
  // against them.
  SetUpZoomedWindow(1);
  if (g.ShowSecondLine) SetUpSecondaryZoomedWindow(2);

  // Position of window 1; the others follow its bars.
  plot::SectionWindowState& first = w.Win[1];
  plot::ScrollBarState& distanceBar = rotated ? vertBars_[1] : horzBars_[1];
  plot::ScrollBarState& timeBar = rotated ? horzBars_[1] : vertBars_[1];
  if (first.XScrollStep > 0) {
    // New start values lie along the screen axes, so a rotated plot takes its distance from ActY;
    // subtracting the profile's minimum makes them an offset. Without GenerateNewActValues, ActX
    // and ActY already are the distance and time offsets and are used unswapped.
    const double start = rotated ? ActY : ActX;
    first.XScrollOffset = GenerateNewActValues ? start - g.XMinValues[1] : ActX;
    // The step test above keeps this division from a zero step. A start of 57 with minimum 10 and
    // step 5 gives offset 47 and 9.4 steps, so the bar stands 9 above Min. Unrotated, the offset
    // is then taken again from the bar to match it; rotated, it stays 47.
    distanceBar.Position = ClampedPosition(distanceBar, distanceBar.Min + std::nearbyint(first.XScrollOffset / first.XScrollStep));
    if (!rotated) first.XScrollOffset = OffsetOf(distanceBar, first.XScrollStep);
  }
  if (first.YScrollStep > 0) {
    const double start = rotated ? ActX : ActY;
    first.YScrollOffset = GenerateNewActValues ? start - g.YMinValues[1] : ActY;
    timeBar.Position = ClampedPosition(timeBar, timeBar.Min + std::nearbyint(first.YScrollOffset / first.YScrollStep));
    if (!rotated) first.YScrollOffset = OffsetOf(timeBar, first.YScrollStep);
  }
  FollowWindow1(2);
  for (int32_t n = 3; n <= windowCount; ++n) {
    SetUpSecondaryZoomedWindow(n);
    FollowWindow1(n);
  }
  SyncScrollBarWidgets();

  // Replot at the new positions.
  w.PlotScaleChanged = false;
  // Without the second line just window 1 is replotted, although the bars of the other windows
  // were moved along.
  const int32_t last = g.ShowSecondLine ? windowCount : 1;
  for (int32_t n = 1; n <= last; ++n) {
    PlotDataAndOverlaysIntoImage(n, shell::FileHeader.DataFileNames[static_cast<size_t>(n)], false, false, false, true);
  }
}

}  // namespace analysis
