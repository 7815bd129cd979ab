// The 3D data interpretation window's central replot: one image window (a cut of 3D data
// extracted into the cut grid with smoothing, statistics, automatic scale and the cut shift and
// normalisation, or one of several 2D lines), and every window of the current view.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <string_view>

#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/MapFormsState.h"
#include "platform/Prompter.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotOptionTransfer.h"
#include "plot/PlotState.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/scans/WholeFileScans.h"
#include "threed/CutGrid.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Cube3DForm.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {
namespace {

// Gives the first character in upper case, or '\0' for an empty text, so a comparison with 'X' or
// 'Y' simply fails. The cast to unsigned char is needed because std::toupper is undefined for
// negative char values.
char FirstLetterOf(const shell::ShortString& text) {
  const std::string_view value = text.View();
  return value.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(value.front())));
}

// The plot option "autom.scale" or the profile normalisation asks for the cut's statistics.
bool ProfileNormalizeOn() {
  const plot::CheckBoxControl& box = plot::PlotOptionControls.ProfileNormalize;
  // A ticked box that is disabled does not count, so both flags are tested.
  return box.Checked && box.Enabled;
}

}  // namespace

// Replots one window: a loaded 3D file goes to ReplotCut, otherwise a 2D line goes to
// Replot2DLine. The three early returns stand before FlipYAxis is touched, so a path that changes
// the flag also reaches its restore at the end.
void TSnv3DAnalysis::Replot3DWindows(int32_t cutNumber, bool resetRange, platform::PaletteSurfaceWidget* image,
                                     processing::T3DSmallIntArray& data, int32_t windowIndex) {
  const Analysis3DState& a = Analysis3D;
  if (MapShownInPlaceOf(windowIndex)) return;
  if (a.CubeMode && !a.Primary3DFileLoaded) return;
  // The loaded flag alone is not enough: an array with no first dimension has no cut to extract,
  // so the window keeps its picture.
  if (a.Primary3DFileLoaded && data.Size1() == 0) return;
  // The map shown in window 2 before leaves the window.
  if (image == Image2) Image2->ClearTrueColorOverlay();
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // FlipYAxis is a global option shared with the other plots. It is overridden for slices during
  // this replot alone and put back from this copy.
  const bool savedFlip = g.FlipYAxis;
  if (plot::PlotOptionDialogControls.FlipYAxisOnlyTimeSlices.Checked && a.SlicesMode) g.FlipYAxis = true;
  // The xyz-cuts view draws its x-cut and slice first; window 1 goes on as the y-cut.
  if (SpeedButton25->isChecked()) {
    CutView.CurrentWindow = windowIndex;
    // Window 1 alone starts the other xyz windows. They get the saved flip because the global may
    // already be forced on for a slice, which is not right for the cuts beside it.
    if (image == Image1) ReplotOtherXYZCutWindows(cutNumber, resetRange, savedFlip);
  }
  if (a.Primary3DFileLoaded) {
    ReplotCut(cutNumber, image, data, windowIndex);
    if (Cube3DForm != nullptr) Cube3DForm->LoadDataClick();
  } else {
    Replot2DLine(cutNumber, resetRange, image, windowIndex);
  }
  // The button is set from XYZCutsMode after plotting, since the steps above still read the
  // button's state.
  SpeedButton25->setChecked(CutView.XYZCutsMode);
  g.FlipYAxis = savedFlip;
  // The map shows the slice of window 1.
  if (windowIndex == 1) WebMapStepOfReplot();
}

// Chooses the cut, extracts it into cutGrid_, scales and corrects the grid, then plots it and lays
// the image effects over it. The cube view branches off before the extraction.
void TSnv3DAnalysis::ReplotCut(int32_t cutNumber, platform::PaletteSurfaceWidget* image,
                               processing::T3DSmallIntArray& data, int32_t windowIndex) {
  const Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  Image1Info->show();
  // The grid is a member reused from replot to replot, so it takes the size of the present cut
  // before the extraction is given it.
  cutGrid_.Resize(v.CutPointsX, v.CutPointsY);
  // The cross sections under the cursor take the cut of the cursor's sample or line.
  const bool crossSection = v.CrossSectionsShown && a.ScrollMode;
  const bool xyzView = SpeedButton25->isChecked() && a.ScrollMode;
  // The first mode that applies decides. cutNumber counts in the windows view alone; the scroll
  // view passes 0 and takes the track bar times the step, so position 7 with step 3 gives cut 21.
  const int32_t cut = a.WindowsMode    ? cutNumber
                      : xyzView      ? XYZTrackCut()
                      : crossSection ? CutMouse.CurrentSampleIndex
                                     : TrackBar2->value() * a.CutStep;
  std::string position;
  FormatCutPositionText(cut, position);
  // Cross sections follow the cursor, so they leave the memo on the cut chosen with the track bar.
  const bool memo = (a.ScrollMode || a.CubeMode) && !crossSection;
  if (a.CubeMode) {
    if (memo) FillScrollMemo(position, cut);
    Plot3DCube(image, data, windowIndex, false);
    return;
  }
  CutSmoothing smoothing;
  smoothing.Direction = CurrentDirection();
  smoothing.Cut = cut;
  smoothing.Smoothing = a.CutSmoothing;
  smoothing.CutCount = v.CutCount;
  smoothing.UseMaxValue = ScrollSmoothingOnlyMax->isChecked();
  // The y-cut of the xyz-cuts view comes from the primary file whatever its slices come from.
  const processing::T3DSmallIntArray& cutData = xyzView && a.YCutsMode ? Primary3DData : data;
  // The memo is filled while the cut is read.
  SliceSlabCache* slabs = &cutData == &Secondary3DData ? &secondarySlabs_ : &primarySlabs_;
  // The slab cache passed here was picked by the array's address, so slabs of the secondary array
  // do not mix with those of the primary one. Grid and statistics may be used once Finish() has
  // returned.
  CutExtraction extraction(cutData, smoothing, cutGrid_, slabs);
  if (memo) FillScrollMemo(position, cut);
  // The statistics describe the cut as extracted, before shift, normalisation and filters change
  // the grid.
  const CutStatistics stats = extraction.Finish();
  ScaleAndCorrectCut(cut, windowIndex, stats);
  const auto w = static_cast<size_t>(windowIndex);
  CutPlotCall call;
  call.Image = image;
  call.Box = windowIndex == 2 ? ScrollBox2 : windowIndex == 3 ? ScrollBox3 : ScrollBox1;
  call.FileName = a.Data3DFileNames[1];
  call.Xs = v.WindowXMin[w];
  call.Xe = v.WindowXMax[w];
  call.Ys = v.WindowYMin[w];
  call.Ye = v.WindowYMax[w];
  call.X0 = v.WindowXOrigin[w];
  call.Y0 = v.WindowYOrigin[w];
  call.Dx = v.CutIncrementX;
  call.Dy = v.CutIncrementY;
  // For a cut, units and data use the same window number. Replot2DLine passes two different
  // numbers here.
  call.UnitsWindow = windowIndex;
  call.DataWindow = windowIndex;
  PlotCutInWindow(call);
  LayImageEffectsOverCut(call);
  // A cross section is redrawn while the cursor moves, so the position icon and the closing steps
  // are left out.
  if (crossSection) return;
  DrawCubePositionIcon(cut, true);
  FinishCutReplot(windowIndex);
}

// Sets the amplitude scale first and then changes cutGrid_ in place: shift, normalisation,
// filters. The order matters, as each correction works on the result of the one before.
void TSnv3DAnalysis::ScaleAndCorrectCut(int32_t cut, int32_t windowIndex, const CutStatistics& stats) {
  const Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const plot::PlotOptionControlState& options = plot::PlotOptionControls;
  auto& means = plot::DisplayProcessing.ProfileMeanAmplitudes;
  // Guards the table of mean amplitudes: a window number outside 1 to EnergyDecaySlotCount is
  // still scaled, but its mean is not stored.
  const bool slot = windowIndex >= 1 && windowIndex <= plot::EnergyDecaySlotCount;
  // Any of the three switches asks for the statistics, but only AutoScale goes on to change zero
  // level and scale.
  if (ProfileNormalizeOn() || options.AutoScale.Checked || minmaxvalues1->isChecked()) {
    // Cleared first, so an empty cut leaves a mean of 0 and not that of the cut plotted before.
    if (slot) means[static_cast<size_t>(windowIndex)] = 0;
    if (v.CutPointsX > 0 && v.CutPointsY > 0) {
      v.CutMeanAbs = stats.MeanAbs;
      v.CutMin = stats.Min;
      v.CutMax = stats.Max;
      if (slot) means[static_cast<size_t>(windowIndex)] = static_cast<float>(v.CutMeanAbs);
    }
    if (options.AutoScale.Checked) {
      // Makes the range symmetric about zero by the larger magnitude: -300 to 500 becomes -500 to
      // 500, and -800 to 500 becomes -800 to 800.
      if (options.AutoScaleSymmetry.Checked) {
        if (std::abs(v.CutMax) > std::abs(v.CutMin)) {
          v.CutMin = -std::abs(v.CutMax);
        } else if (std::abs(v.CutMax) < std::abs(v.CutMin)) {
          v.CutMax = std::abs(v.CutMin);
        }
      }
      // The zero level is the middle of the range, and half the range is scaled to 2048. A range
      // of 0 to 1000 gives zero level 500 and scale 2048 / 500 = 4.096.
      h.AmplitudeZeroLevel = static_cast<float>((v.CutMin + v.CutMax) * 0.5);
      // In a constant cut the middle equals the minimum. The division by zero is skipped and
      // PlotScale keeps its value.
      if (h.AmplitudeZeroLevel != v.CutMin) h.PlotScale = static_cast<float>(2048 / (h.AmplitudeZeroLevel - v.CutMin));
      UpdatePaletteListAndAmplScale(&autoScaleSender_);
    }
  } else if (ShiftPaletteForSlices->isChecked()) {
    // Reached only when none of the three statistics switches is on. The call stands first because
    // PointMaxValue is read right after it.
    plot::SyncPointScaleAndRange(false);
    // Slices use 0 to the maximum, x- and y-cuts a range symmetric about 0. With PointMaxValue
    // 1000 a slice gets zero level 500 and scale 4.096, a cut zero level 0 and scale 2.048.
    if (a.SlicesMode) {
      g.PointMinValue = 0;
      h.AmplitudeZeroLevel = g.PointMaxValue * 0.5F;
    } else {
      g.PointMinValue = -g.PointMaxValue;
      h.AmplitudeZeroLevel = 0;
    }
    if (h.AmplitudeZeroLevel - g.PointMinValue != 0) h.PlotScale = 2048 / (h.AmplitudeZeroLevel - g.PointMinValue);
    UpdatePaletteListAndAmplScale(&autoScaleSender_);
  }
  // The automatic shift of the second file works in window 2 even when the shift switch is off.
  const bool secondFileShift = Reader3D.AutoShift3D && windowIndex == 2;
  if (Shift3DCutActive->isChecked() || secondFileShift) {
    // Replaces entry 1 of the shared shift table with the reader's start difference; this must
    // happen before ShiftCutLines reads the table.
    if (secondFileShift) CutShifts.CutShiftTable[1] = {1, Max3DPointsPerDirection, Reader3D.StartDifference3D, 1};
    CutShiftRequest request;
    request.Direction = CurrentDirection();
    request.Cut = cut;
    // Each axis letter goes over as a pair of flags. An empty or other direction text leaves both
    // flags of its pair false.
    request.ProfileDirectionX = FirstLetterOf(h.ProfileDirection) == 'X';
    request.ProfileDirectionY = FirstLetterOf(h.ProfileDirection) == 'Y';
    request.ProfileConstantX = FirstLetterOf(h.ProfileConstant) == 'X';
    request.ProfileConstantY = FirstLetterOf(h.ProfileConstant) == 'Y';
    request.TraceIncrement = h.TraceIncrement;
    ShiftCutLines(CutShifts, request, cutGrid_);
  }
  // Runs after the shift, so the normalisation sees the lines where they will be drawn.
  if (Normalize3DCutActive->isChecked()) NormaliseCut(CutNormalisation, CurrentDirection(), cut, cutGrid_);
  ApplyCutFilters();
}

// Plots one 2D line from its file. Reading the file header fills the header globals, and
// increments, point counts and ranges below are taken from them, so the read must come first.
void TSnv3DAnalysis::Replot2DLine(int32_t cutNumber, bool resetRange, platform::PaletteSurfaceWidget* image,
                                  int32_t windowIndex) {
  const Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Stays empty when the line number is out of range or its table entry is empty; header read and
  // automatic scale are then skipped.
  CutView.CurrentDataFileName.clear();
  int32_t line = 0;
  // In the scroll view the lines share range slot 1. In the windows view a line uses the slot of
  // its own number.
  int32_t slotOfLine = 1;
  if (a.ScrollMode) {
    Image1Info->show();
    // The track bar position is the line number itself here; unlike for 3D cuts it is not
    // multiplied by the step.
    line = TrackBar2->value();
  } else {
    Image1Info->hide();
    line = cutNumber;
    if (line >= 1 && line <= Max2DFilesIn3DWindow) slotOfLine = line;
  }
  if (line >= 1 && line <= Max2DFilesIn3DWindow) CutView.CurrentDataFileName = a.TwoDFileNames[static_cast<size_t>(line)];
  const std::string file = CutView.CurrentDataFileName;
  if (!file.empty()) {
    h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(file);
    // Item 2 takes all settings from the header of the line. Otherwise the current display and
    // range settings are kept.
    const bool eachFile = plot::PlotOptionDialogControls.LoadFromFileHeader.ItemIndex == 2;
    shell::ReadFileHeader(1, eachFile ? shell::HeaderModeAll : shell::HeaderModeKeepDisplayAndRange, 3);
  }
  const plot::PlotOptionControlState& options = plot::PlotOptionControls;
  if (!file.empty() && (ProfileNormalizeOn() || options.AutoScale.Checked)) {
    float mean = 0;
    shell::CalcMeanAmplitudeAndAutoScale(file, mean, true, {options.AutoScale.Checked, options.AutoScaleSymmetry.Checked});
    // Means are filed under the window number, while the view ranges below are filed under
    // slotOfLine.
    if (windowIndex >= 1 && windowIndex <= plot::EnergyDecaySlotCount) {
      plot::DisplayProcessing.ProfileMeanAmplitudes[static_cast<size_t>(windowIndex)] = mean;
    }
    if (options.AutoScale.Checked) UpdatePaletteListAndAmplScale(&autoScaleSender_);
  }
  if (a.ScrollMode) {
    Image1Info->setText(QString::fromStdString(file) + QStringLiteral(" / traces: ") + QString::number(h.NumberOfTraces) +
                        QStringLiteral(" / samples: ") + QString::number(h.NumberOfSamples));
    Image1Info->repaint();
  }
  v.CutIncrementX = h.TraceIncrement;
  v.CutIncrementY = h.TimeIncrement;
  v.CutPointsX = h.NumberOfTraces;
  v.CutPointsY = h.NumberOfSamples;
  const auto w = static_cast<size_t>(slotOfLine);
  if (resetRange) {
    v.WindowXOrigin[w] = h.ProfileStart;
    v.WindowYOrigin[w] = h.StartTime;
    // The range starts half an increment before the first trace, so that trace has its full width.
    // 200 traces from 0 at 0.05 give -0.025 to 9.975.
    v.WindowXMin[w] = h.ProfileStart - v.CutIncrementX / 2;
    v.WindowYMin[w] = h.StartTime - v.CutIncrementY / 2;
    v.WindowXMax[w] = v.WindowXMin[w] + v.CutPointsX * v.CutIncrementX;
    v.WindowYMax[w] = v.WindowYMin[w] + v.CutPointsY * v.CutIncrementY;
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    // Manual limits replace the range from the header before the zoom is applied, so the zoom
    // works within them.
    if (g.ManualScaling) {
      v.WindowXMin[w] = g.XMinValues[1];
      v.WindowXMax[w] = g.XMaxValues[1];
      v.WindowYMin[w] = g.YMinValues[1];
      v.WindowYMax[w] = g.YMaxValues[1];
    }
    // Start and extent are copied first because the window limits are overwritten below. With a
    // range of 0 to 10, zoom fractions 0.25 and 0.75 give 2.5 to 7.5.
    const auto x0 = static_cast<float>(v.WindowXMin[w]);
    const auto y0 = static_cast<float>(v.WindowYMin[w]);
    const auto extentX = static_cast<float>(v.WindowXMax[w] - v.WindowXMin[w]);
    const auto extentY = static_cast<float>(v.WindowYMax[w] - v.WindowYMin[w]);
    if (extentX > 0 && extentY > 0) {
      v.WindowXMin[w] = x0 + extentX * v.ZoomXStart;
      v.WindowXMax[w] = x0 + extentX * v.ZoomXEnd;
      v.WindowYMin[w] = y0 + extentY * v.ZoomYStart;
      v.WindowYMax[w] = y0 + extentY * v.ZoomYEnd;
    }
  }
  CutPlotCall call;
  call.Image = image;
  call.Box = windowIndex == 2 ? ScrollBox2 : windowIndex == 3 ? ScrollBox3 : ScrollBox1;
  call.FileName = file;
  call.Xs = v.WindowXMin[w];
  call.Xe = v.WindowXMax[w];
  call.Ys = v.WindowYMin[w];
  call.Ye = v.WindowYMax[w];
  call.X0 = v.WindowXOrigin[w];
  call.Y0 = v.WindowYOrigin[w];
  call.Dx = v.CutIncrementX;
  call.Dy = v.CutIncrementY;
  call.UnitsWindow = slotOfLine;
  // cutGrid_ is not filled on this path, so the plot is told to take its data from the file.
  call.FromFile = true;
  call.DataWindow = windowIndex;
  PlotCutInWindow(call);
  LayImageEffectsOverCut(call);
  Show3DStateInControls();
}

// Replots the current view: cubes, scroll windows or the grid of windows, tested in that order.
// The button stays down while the plot runs.
void TSnv3DAnalysis::PlotButtonClick(QObject* sender) {
  const Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  v.CurrentWindow = 1;
  // The line map shows the picks as they now stand.
  if (PickShowXYProjection->isChecked() && maps::IntChoiceForm != nullptr) {
    maps::IntChoiceForm->UpdateInteractiveChoice(true, false, "", "", 0);
  }
  v.LastReadOutFileWindow = 0;
  SpeedButton16->setDown(true);
  // Typed range limits are stored before plotting, so they take effect at once. For 2D lines the
  // edits are not read here.
  if (a.Primary3DFileLoaded) ReadViewRangeEdits(sender);
  if (a.CubeMode) {
    RedrawCubes(false);
  } else if (a.ScrollMode) {
    ReplotScrollWindows();
  } else {
    PlotWindowsView(sender);
  }
  SpeedButton16->setDown(false);
}

// Divides the area of ScrollBox1 into rows and columns and draws one cut in each cell, all into
// Image1. The options panel is hidden meanwhile, so each way out after that calls restore().
void TSnv3DAnalysis::PlotWindowsView(QObject* sender) {
  Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const bool optionsShown = ScrollGroupBox->isVisible();
  ScrollGroupBox->hide();
  // The options panel lies over the windows at the left.
  const auto restore = [this, optionsShown] {
    ScrollGroupBox->setVisible(optionsShown);
    ScrollGroupBox->raise();
  };
  // The increment is the divisor in the next line, so zero or a negative value ends here.
  if (v.ScrollIncrement <= 0) return restore();
  // Counts the cuts between the first cut of the data and the chosen start: origin 0, start 5 and
  // increment 0.5 give 10. Rounding absorbs small floating-point errors.
  const int32_t first = shell::RoundHalfEven((v.ScrollStart - v.ScrollOrigin) / v.ScrollIncrement);
  // Cleared so that no rectangle of an earlier, larger layout remains.
  v.WindowRects = {};
  v.WindowCount = std::min(v.WindowCount, MaxCutWindows);
  if (a.WindowColumns <= 0 || a.WindowRows <= 0) return restore();
  v.ZoomedPlot = false;
  v.PlotMarginLeft3D = g.PlotMarginRight = g.PlotMarginTop = g.PlotMarginBottom = 0;
  // The axis margin moves to the bottom when the y axis is flipped. The slice option is tested
  // here too, because Replot3DWindows sets the flip only while it runs.
  const bool flipped = g.FlipYAxis || (plot::PlotOptionDialogControls.FlipYAxisOnlyTimeSlices.Checked && a.SlicesMode);
  if (g.ShowAxis) {
    v.PlotMarginLeft3D = g.DefaultMarginLeft;
    if (g.DepthAxis && !a.SlicesMode) g.PlotMarginRight = g.DefaultMarginLeft;
    (flipped ? g.PlotMarginBottom : g.PlotMarginTop) = g.DefaultMarginTop;
  }
  const int32_t boxWidth = ScrollBox1->width() - 4;
  const int32_t boxHeight = ScrollBox1->height() - 4;
  const bool byColumns = SortGroup1->ItemIndex() != 0;
  for (int32_t r = 1; r <= a.WindowRows; ++r) {
    for (int32_t c = 1; c <= a.WindowColumns; ++c) {
      // Set anew for each cell, because the distortion-free step below may have reduced the scales
      // for the cell before.
      g.XScale = 1.0F / static_cast<float>(a.WindowColumns);
      g.YScale = 1.0F / static_cast<float>(a.WindowRows);
      // Multiplying before dividing keeps the rounding from adding up: with 1000 pixels and 7
      // columns the last one starts at 857, not at 6 * 142 = 852.
      v.WindowOffsetY = (r - 1) * boxHeight / a.WindowRows;
      v.WindowOffsetX = (c - 1) * boxWidth / a.WindowColumns;
      const int32_t w = WindowNumberAt(r, c, a.WindowRows, a.WindowColumns, byColumns);
      v.CurrentWindow = w;
      // A grid can have more cells than MaxCutWindows. The surplus cells stay empty, and the test
      // keeps the index inside WindowRects.
      if (w > MaxCutWindows) continue;
      CutWindowRect& rect = v.WindowRects[static_cast<size_t>(w)];
      rect.Left = v.PlotMarginLeft3D + v.WindowOffsetX;
      rect.Top = g.PlotMarginTop + v.WindowOffsetY;
      int32_t t = 0;
      // With a fixed pixel size per trace the rectangle follows the number of points; otherwise it
      // takes its share of the box less the margins.
      if (g.PixelsPerTrace) {
        rect.Right = rect.Left + shell::RoundHalfEven(v.CutPointsX * g.XPixelScale) - v.PlotMarginLeft3D;
        t = shell::RoundHalfEven(v.CutPointsY * g.YPixelScale);
      } else {
        rect.Right = rect.Left + shell::RoundHalfEven(g.XScale * boxWidth) - v.PlotMarginLeft3D - g.PlotMarginRight;
        t = shell::RoundHalfEven(g.YScale * boxHeight);
      }
      const int32_t m = flipped ? g.PlotMarginBottom : g.PlotMarginTop;
      rect.Bottom = rect.Top + t - m;
      v.WindowPlotWidth = rect.Right - rect.Left + 1;
      v.WindowPlotHeight = t - m + 1;
      if (DistortionFree->isChecked() && a.DistanceAxes3D && a.Primary3DFileLoaded && !a.CubeMode &&
          v.WindowPlotWidth > 0 && v.WindowPlotHeight > 0 && ScrollBox1->height() > a.WindowRows * g.PlotMarginTop + 4 &&
          v.CutExtentX > 0 && v.CutExtentY > 0) {
        ReadViewRangeEdits(sender);
        v.CutExtentX = v.WindowXMax[1] - v.WindowXMin[1];
        v.CutExtentY = v.WindowYMax[1] - v.WindowYMin[1];
        // Pixels per unit in both directions; the larger one is reduced to the smaller. A plot of
        // 800 by 300 pixels over 10 by 10 units has 80 and 30, so the width shrinks to 300.
        // Rotation swaps the two extents.
        const double n = g.Rotate90Degree ? v.WindowPlotWidth / v.CutExtentY : v.WindowPlotWidth / v.CutExtentX;
        const double mm = g.Rotate90Degree ? v.WindowPlotHeight / v.CutExtentX : v.WindowPlotHeight / v.CutExtentY;
        if (n > mm) {
          v.WindowPlotWidth = shell::RoundHalfEven(mm / n * v.WindowPlotWidth);
          // The margins are added back because the scale covers the whole cell, as in the
          // calculation of rect.Right above.
          g.XScale = static_cast<float>(v.WindowPlotWidth + v.PlotMarginLeft3D + g.PlotMarginRight) / boxWidth;
        } else {
          v.WindowPlotHeight = shell::RoundHalfEven(n / mm * v.WindowPlotHeight);
          g.YScale = static_cast<float>(v.WindowPlotHeight + m) / boxHeight;
        }
        rect.Right = rect.Left + v.WindowPlotWidth - 1;
        rect.Bottom = rect.Top + v.WindowPlotHeight - 1;
      }
      // One cell without room ends the whole loop; cells already drawn stay.
      if (rect.Left >= rect.Right || rect.Top >= rect.Bottom) {
        platform::ShowError("windows too small - please change window combinations");
        return restore();
      }
      // Window numbers start at 1, so with step 5 and first 10 the windows show cuts 15, 20 and
      // 25.
      const int32_t cut = w * a.CutStep + first;
      Replot3DWindows(cut, true, Image1, SliceAwarePrimaryData(), 1);
      if (Second3DFile->isChecked()) Replot3DWindows(cut, true, Image2, Secondary3DData, 2);
      // False for the first window and true for the later ones, which are added to the same image.
      v.ZoomedPlot = true;
    }
  }
  restore();
}

// Computes one smoothed value straight from the 3D array. cutGrid_ is not read, so the result is
// without shift, normalisation and filters. Without a cut direction it returns 0.
float TSnv3DAnalysis::GetSmoothedCutValue(int32_t cutNumber, int32_t pointX, int32_t pointY, int32_t fileWindow) {
  const Analysis3DState& a = Analysis3D;
  const CutViewState& v = CutView;
  if (!a.XCutsMode && !a.YCutsMode && !a.SlicesMode) return 0;
  // The xyz-cuts view reads from the primary array even when window 2 is asked for.
  const processing::T3DSmallIntArray& data = fileWindow == 2 && !v.XYZCutsMode ? Secondary3DData : Primary3DData;
  CutSmoothing smoothing;
  smoothing.Direction = CurrentDirection();
  // In the scroll view the track bar decides and the cutNumber argument is ignored.
  smoothing.Cut = a.ScrollMode ? TrackBar2->value() * a.CutStep : cutNumber;
  smoothing.Smoothing = a.CutSmoothing;
  smoothing.CutCount = v.CutCount;
  return SmoothedCutValue(data, smoothing, v.CutPointsX, v.CutPointsY, pointX, pointY);
}

}  // namespace threed
