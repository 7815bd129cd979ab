// The cross sections under the cursor: while the cursor moves over the cut of window 1 ("show
// timeslice in add."), window 2 shows the section crossing that cut at the cursor, taken from the
// time-slice data, and marks the cursor in it; where window 1 itself shows that section, window
// 2 shows the two other sections through the cursor side by side, taken from the first array.
#include <QAction>
#include <QCheckBox>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <cmath>

#include "platform/Prompter.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "plot/BitmapTools.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/SurfaceCanvas.h"

namespace threed {
namespace {

// Matches the beginning of the text only: "FD-Snapshots 3D" counts, a text with the words further
// on does not.
bool IsFDSnapshotData() { return shell::FileHeader.SortingType.Str().rfind("FD-Snapshots", 0) == 0; }

// Changes the mode flags alone. The three direction buttons keep their state and serve
// ShowCrossSectionsAtCursor as the record of window 1's direction.
void SetDirection(bool x, bool y, bool slices) {
  Analysis3DState& a = Analysis3D;
  a.XCutsMode = x;
  a.YCutsMode = y;
  a.SlicesMode = slices;
}

}  // namespace

// Turns data coordinates, u across and v down the plot, into pixels with the limits and scales
// stored for window 2. It must therefore run while these still describe the section that is to be
// marked. With a left limit of 0 and 0.5 units per pixel, u = 20 lies 40 pixels right of the
// margin.
void TSnv3DAnalysis::MarkCursorInWindow2(double u, double v) {
  const CutViewState& c = CutView;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // A scale of 0 would be divided by below; no mark is drawn then.
  if (c.WindowUnitsPerPixelX[2] == 0 || c.WindowUnitsPerPixelY[2] == 0) return;
  const int32_t px = c.WindowOffsetX + c.PlotMarginLeft3D +
                     static_cast<int32_t>(std::nearbyint((u - c.WindowXMin[2]) / c.WindowUnitsPerPixelX[2]));
  // The mark follows the flip of the slice plotted (also the one of "FlipYAxis only slices").
  const bool upwards = (g.FlipYAxis || (plot::PlotOptionDialogControls.FlipYAxisOnlyTimeSlices.Checked &&
                                        Analysis3D.SlicesMode)) &&
                       (!SpeedButton25->isChecked() || Analysis3D.SlicesMode);
  // A flipped axis counts from its upper limit. For limits 0 to 100, v = 30 and 0.5 units per
  // pixel the mark lies 140 rows down when flipped and 60 rows down otherwise.
  const double rows = upwards ? (c.WindowYMax[2] - v) / c.WindowUnitsPerPixelY[2]
                              : (v - c.WindowYMin[2]) / c.WindowUnitsPerPixelY[2];
  const int32_t py = c.WindowOffsetY + g.PlotMarginTop + static_cast<int32_t>(std::nearbyint(rows));
  {
    SurfaceCanvas painter(Image2->DIBSurface());
    plot::DrawCrossMark(painter.Canvas(), px, py);
  }
  Image2->update();
}

// Borrows the shared view state for window 2: it turns the direction, plots the crossing section
// or the pair of sections, then restores direction, buttons and slider and replots window 1. The
// plotting code reads these globals, so the order of the steps matters.
void TSnv3DAnalysis::ShowCrossSectionsAtCursor(QObject* sender, double& posX, double& posY) {
  Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  CutMouseState& m = CutMouse;
  m.SideBySideCrossSections = false;
  // Kept as the direction of window 1, because the mode flags are overwritten below.
  const bool down1 = SpeedButton1->isChecked();
  const bool down2 = SpeedButton2->isChecked();
  const bool down3 = SpeedButton3->isChecked();
  const bool snapshots = IsFDSnapshotData();
  // Window 1 already shows the crossing section when it holds a y-cut of snapshot data or a time
  // slice of other data; these two cases lead to the pair side by side. Otherwise one section is
  // enough: a y-cut for snapshots, a time slice for the rest.
  if (snapshots && a.YCutsMode) {
    SetDirection(true, false, false);
    m.SideBySideCrossSections = true;
    m.CurrentSampleIndex = m.CursorTraceIndex;
  } else if (snapshots) {
    SetDirection(false, true, false);
  } else if (a.SlicesMode) {
    SetDirection(false, true, false);
    m.SideBySideCrossSections = true;
    m.CurrentSampleIndex = m.CursorLineIndex;
  } else {
    SetDirection(false, false, true);
  }
  v.CrossSectionsShown = true;
  const int savedPosition = TrackBar2->value();
  // Adapting the controls to the other direction can move the slider. Changes stay switched off
  // until the slider has its old position again.
  v.TrackBarChangeEnabled = false;
  Update3DViewControls(sender, 1, 0, 1, 2);
  if (m.SideBySideCrossSections) {
    PlotCrossSectionsSideBySide(sender, posX, posY);
  } else {
    Replot3DWindows(0, true, Image2, Secondary3DData, 2);
  }
  v.CrossSectionsShown = false;
  SpeedButton1->setChecked(down1);
  SpeedButton2->setChecked(down2);
  SpeedButton3->setChecked(down3);
  // Back to the direction of window 1, which the four tests below ask for.
  SetDirection(down1, down2, down3);
  if (!m.SideBySideCrossSections) {
    if (snapshots && a.XCutsMode) MarkCursorInWindow2(v.CurrentPointX, posY);
    if (snapshots && a.SlicesMode) MarkCursorInWindow2(posX, v.CurrentPointTime);
    // In an x-cut the cursor's horizontal coordinate is a y position, which is the vertical one in
    // the time slice; the x comes from the cut itself. In a y-cut it is the other way round.
    if (!snapshots && a.XCutsMode) MarkCursorInWindow2(v.CurrentPointX, posX);
    if (!snapshots && a.YCutsMode) MarkCursorInWindow2(posX, v.CurrentPointY);
  }
  Update3DViewControls(sender, 1, 0, 1, 1);
  TrackBar2->setValue(savedPosition);
  // Set together with the slider, so that the two agree when changes are allowed again.
  v.PreviousTrackPosition = savedPosition;
  v.TrackBarChangeEnabled = true;
  // After the pair, window 1 holds the time slice and is drawn from the time-slice array,
  // otherwise from the first array. The flag is read here and so may be cleared only afterwards.
  Replot3DWindows(0, true, Image1, m.SideBySideCrossSections ? Secondary3DData : Primary3DData, 1);
  m.SideBySideCrossSections = false;
}

// Divides window 2 into two cells and plots one section into each by way of the shared offsets,
// scales and margins. The caller puts the direction flags back; the layout is undone by
// RestoreSingleCellLayout on both ways out.
void TSnv3DAnalysis::PlotCrossSectionsSideBySide(QObject* sender, double posX, double posY) {
  Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  const CutMouseState& m = CutMouse;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  v.WindowRects = {};
  v.WindowCount = 2;
  a.WindowsMode = true;
  a.ScrollMode = false;
  // With window 2 to the right of window 1 the cells lie one above the other, otherwise side by
  // side.
  a.WindowColumns = g.HorizontalSplit ? 1 : 2;
  a.WindowRows = g.HorizontalSplit ? 2 : 1;
  v.ZoomedPlot = false;
  v.PlotMarginLeft3D = g.PlotMarginRight = g.PlotMarginTop = g.PlotMarginBottom = 0;
  const bool xyzUp = !SpeedButton25->isChecked();
  if (g.ShowAxis) {
    v.PlotMarginLeft3D = g.DefaultMarginLeft;
    if (g.DepthAxis && !a.SlicesMode) g.PlotMarginRight = g.DefaultMarginLeft;
    (g.FlipYAxis && xyzUp ? g.PlotMarginBottom : g.PlotMarginTop) = g.DefaultMarginTop;
  }
  v.ZoomedPlot = true;
  // A cell whose cut lies before the grid stays empty: no earlier picture shows through.
  Image2->DIBSurface().Clear();
  const bool snapshots = IsFDSnapshotData();
  const int32_t boxWidth = ScrollBox2->width() - 4;
  const int32_t boxHeight = ScrollBox2->height() - 4;
  for (int32_t r = 1; r <= a.WindowRows; ++r) {
    for (int32_t c = 1; c <= a.WindowColumns; ++c) {
      // The product is formed before the division: in a box 600 wide with two columns the cells
      // start at 0 and 300.
      v.WindowOffsetY = (r - 1) * boxHeight / a.WindowRows;
      v.WindowOffsetX = (c - 1) * boxWidth / a.WindowColumns;
      const int32_t w = (r - 1) * a.WindowColumns + c;
      v.CurrentWindow = w;
      g.XScale = 1.0F / static_cast<float>(a.WindowColumns);
      g.YScale = 1.0F / static_cast<float>(a.WindowRows);
      // The axis takes its room at the lower edge in a flipped plot and at the upper edge
      // otherwise; the height loses that one margin.
      const int32_t margin = g.FlipYAxis && (xyzUp || a.SlicesMode) ? g.PlotMarginBottom : g.PlotMarginTop;
      CutWindowRect& rect = v.WindowRects[static_cast<size_t>(w)];
      rect.Left = v.PlotMarginLeft3D + v.WindowOffsetX;
      rect.Top = g.PlotMarginTop + v.WindowOffsetY;
      if (g.PixelsPerTrace) {
        rect.Right = rect.Left + static_cast<int32_t>(std::nearbyint(v.CutPointsX * g.XPixelScale)) - v.PlotMarginLeft3D;
        rect.Bottom = rect.Top + static_cast<int32_t>(std::nearbyint(v.CutPointsY * g.YPixelScale)) - margin;
      } else {
        // For a box 600 wide, two columns and a left margin of 50 the first cell runs from 50 to
        // 300 and the second from 350 to 600.
        rect.Right = rect.Left + static_cast<int32_t>(std::nearbyint(g.XScale * boxWidth)) - v.PlotMarginLeft3D -
                     g.PlotMarginRight;
        rect.Bottom = rect.Top + static_cast<int32_t>(std::nearbyint(g.YScale * boxHeight)) - margin;
      }
      v.WindowPlotWidth = rect.Right - rect.Left + 1;
      v.WindowPlotHeight = rect.Bottom - rect.Top + 1;
      if (DistortionFree->isChecked() && a.DistanceAxes3D && a.Primary3DFileLoaded && !a.CubeMode &&
          v.WindowPlotWidth > 0 && v.WindowPlotHeight > 0 && ScrollBox2->height() > a.WindowRows * g.PlotMarginTop + 4 &&
          v.CutExtentX > 0 && v.CutExtentY > 0) {
        const auto n = static_cast<float>(g.Rotate90Degree ? v.WindowPlotWidth / v.CutExtentY : v.WindowPlotWidth / v.CutExtentX);
        const auto mm =
            static_cast<float>(g.Rotate90Degree ? v.WindowPlotHeight / v.CutExtentX : v.WindowPlotHeight / v.CutExtentY);
        // Both values are pixels per unit of distance, and the larger one is brought down to the
        // smaller. 300 pixels over 100 units against 200 over 100 gives 3 and 2, so the width
        // shrinks to 200. The scale is then formed anew with the margins included, as it refers to
        // the whole box.
        if (n > mm) {
          v.WindowPlotWidth = static_cast<int32_t>(std::nearbyint(v.WindowPlotWidth * mm / n));
          g.XScale = static_cast<float>(v.WindowPlotWidth + v.PlotMarginLeft3D + g.PlotMarginRight) / boxWidth;
        } else {
          v.WindowPlotHeight = static_cast<int32_t>(std::nearbyint(v.WindowPlotHeight * n / mm));
          g.YScale = static_cast<float>(v.WindowPlotHeight + margin) / boxHeight;
        }
        rect.Right = rect.Left + v.WindowPlotWidth - 1;
        rect.Bottom = rect.Top + v.WindowPlotHeight - 1;
      }
      // No room is left for a plot. The layout must be restored here as well, or the window would
      // stay in its two-cell mode.
      if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return RestoreSingleCellLayout();
      const bool first = w == 1;
      int32_t cut = 0;
      if (snapshots) {
        cut = first ? m.CursorTraceIndex : m.CursorLineIndex;
        SetDirection(first, false, !first);
        Update3DViewControls(sender, 1, 0, 0, w);
      } else {
        // Cell 1 shows the y-cut at the cursor's line and cell 2 the x-cut at its trace. Snapshot
        // data shows the x-cut at the trace and then the slice at the line.
        cut = first ? m.CursorLineIndex : m.CursorTraceIndex;
        SetDirection(!first, first, false);
        Update3DViewControls(sender, 1, 0, 0, 2);
      }
      // Cuts count from 1. The cell stays blank and the loop goes on to the next one.
      if (cut <= 0) continue;
      Replot3DWindows(cut, true, Image2, Primary3DData, 2);
      if (snapshots) {
        MarkCursorInWindow2(first ? v.CurrentPointY : posX, first ? posY : v.CurrentPointY);
      } else {
        MarkCursorInWindow2(first ? posX : posY, v.CurrentPointTime);
      }
    }
  }
  RestoreSingleCellLayout();
}

// Returns to one cell that fills the window. The margins and the direction flags are not touched
// here.
void TSnv3DAnalysis::RestoreSingleCellLayout() {
  Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  a.WindowsMode = false;
  a.ScrollMode = true;
  a.WindowColumns = a.WindowRows = 1;
  g.XScale = g.YScale = 1;
  v.WindowOffsetX = v.WindowOffsetY = 0;
  v.ZoomedPlot = false;
}

// Switching on loads the data and sets up window 2; switching off hands over to Second3DFileClick.
void TSnv3DAnalysis::ShowTimeSliceInAdditionClick() {
  if (Analysis3D.SlicesFromSecondArray && ShowTimeSliceInAddition->isChecked()) {
    // The box is cleared before the message, so the test below takes the way for switching off.
    ShowTimeSliceInAddition->setChecked(false);
    platform::ShowError(
        "option not available if the option envelope timeslice only has been chosen within the Snv3DProcessingForm "
        "menu");
  }
  if (ShowTimeSliceInAddition->isChecked()) {
    LoadDataClick(ShowTimeSliceInAddition);
    Update3DViewControls(ShowTimeSliceInAddition, 0, 1, 0, 2);
  } else {
    Second3DFileClick();
  }
}

}  // namespace threed
