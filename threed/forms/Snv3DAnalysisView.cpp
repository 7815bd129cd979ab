// The 3D data interpretation window's view controls: the direction and arrangement buttons, the
// cut geometry of the view with its range labels, information line and track bar, the range,
// smoothing and step edits, the reset, the plot options and the picture options.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/Prompter.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"
#include "plot/forms/PlotOptionsHosts.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/text/NumberFormat.h"
#include "threed/CutGeometry.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Cube3DForm.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/XYZCutsPanel.h"

namespace threed {
namespace {

// An empty text gives '\0', which matches no axis letter. The character is made unsigned first
// because std::toupper accepts no negative values other than EOF.
char FirstLetterUpper(const shell::ShortString& text) {
  const std::string_view value = text.View();
  return value.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(value.front())));
}

// One number format for the information line, the smoothing and step texts and the range edits
// that are written back.
QString General7(double value) { return QString::fromStdString(shell::FormatGeneral(value, 7)); }

// The block of the header globals as the cuts see it.
BlockDimensions CurrentBlock() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const Analysis3DState& a = Analysis3D;
  BlockDimensions b;
  // Trace and line counts come from the 3D globals, not from the header; the increments and start
  // values come from the header.
  b.TracesPerLine = TracesPerLine3D;
  b.NumberOfLines = LineCount3D;
  b.NumberOfSamples = h.NumberOfSamples;
  b.TraceIncrement = h.TraceIncrement;
  b.LineIncrement = h.LineIncrement;
  b.TimeIncrement = h.TimeIncrement;
  b.ProfileStart = h.ProfileStart;
  b.ProfileConstantStart = h.ConstantStart;
  b.StartTime = h.StartTime;
  const char direction = FirstLetterUpper(h.ProfileDirection);
  const char constant = FirstLetterUpper(h.ProfileConstant);
  // Both letters must fit together. If they do not, both flags stay false, and CutGeometryOf gets
  // a block with neither orientation marked.
  b.ProfilesAlongX = direction == 'X' && constant == 'Y';
  b.ProfilesAlongY = direction == 'Y' && constant == 'X';
  b.XyzData = a.Data3DFormats[1] == XyzGridFormat;
  b.ZStart = Reader3D.ZStart3D[1];
  return b;
}

// The captions of the range labels: x start, x end, y start, y end, scroll start, scroll end.
std::array<const char*, 6> RangeCaptions(CutDirection direction, const std::string& sorting) {
  // The texts must match exactly. The caller cuts the sorting type to 12 characters, which is just
  // the length of "FD-Snapshots".
  const bool snapshots = sorting == "FD-Snapshots";
  const bool xyz = sorting == "xyz-data";
  switch (direction) {
    case CutDirection::XCuts:
      if (snapshots) return {"TimeStart:", "TimeEnd:", "ZStart:", "ZEnd:", "XStart:", "XEnd:"};
      if (xyz) return {"YStart:", "YEnd:", "ZStart:", "ZEnd:", "XStart:", "XEnd:"};
      return {"YStart:", "YEnd:", "TimeStart:", "TimeEnd:", "XStart:", "XEnd:"};
    case CutDirection::YCuts:
      if (snapshots) return {"XStart:", "XEnd:", "YStart:", "YEnd:", "TimeStart:", "TimeEnd:"};
      if (xyz) return {"XStart:", "XEnd:", "ZStart:", "ZEnd:", "YStart:", "YEnd:"};
      return {"XStart:", "XEnd:", "TimeStart:", "TimeEnd:", "YStart:", "YEnd:"};
    case CutDirection::Slices:
      // Slices leave the switch and use the returns below it, so the function returns a value
      // after the switch in any case.
      break;
  }
  if (snapshots) return {"XStart:", "XEnd:", "TimeStart:", "TimeEnd:", "ZStart:", "ZEnd:"};
  if (xyz) return {"XStart:", "XEnd:", "YStart:", "YEnd:", "ZStart:", "ZEnd:"};
  return {"XStart:", "XEnd:", "YStart:", "YEnd:", "TimeStart:", "TimeEnd:"};
}

}  // namespace

// Turns the mode flags into one value. X-cuts are also the answer when no flag is set, so callers
// that must tell "no direction" apart test the flags themselves, as GetSmoothedCutValue does.
CutDirection TSnv3DAnalysis::CurrentDirection() const {
  const Analysis3DState& a = Analysis3D;
  if (a.YCutsMode) return CutDirection::YCuts;
  if (a.SlicesMode) return CutDirection::Slices;
  return CutDirection::XCuts;
}

void TSnv3DAnalysis::ShowInformationLine(int32_t cuts, double spacing) {
  const Analysis3DState& a = Analysis3D;
  const CutViewState& v = CutView;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Slices are stacked along time, so their spacing carries the time unit; x- and y-cuts carry the
  // distance unit.
  const std::string unit = a.SlicesMode ? h.TimeDimension.Str() : h.DistanceDimension.Str();
  QString line = QString::fromStdString(shell::ExtractFileNameUpper(a.Data3DFileNames[1])) + QStringLiteral(": ") +
                 QString::number(cuts) + QStringLiteral(" lines from ") + General7(v.ScrollStart) +
                 QStringLiteral(" to ") + General7(v.ScrollEnd) + QStringLiteral(" with ") + General7(spacing) +
                 QStringLiteral(" ") + QString::fromStdString(unit);
  // The second name needs both the switch and a file name, so a ticked box without a loaded name
  // adds nothing.
  if (Second3DFile->isChecked() && !a.Data3DFileNames[2].empty()) {
    line += QStringLiteral("  //  2.file: ") + QString::fromStdString(shell::ExtractFileNameUpper(a.Data3DFileNames[2]));
  }
  Image1Info->setText(line);
  // repaint() draws at once, so the new text is visible before a long replot starts.
  Image1Info->repaint();
}

// Shows the two counts as distances along the scroll axis: an increment of 0.5 with smoothing 3
// reads 1.5.
void TSnv3DAnalysis::ShowSmoothingAndStepTexts() {
  const Analysis3DState& a = Analysis3D;
  SmoothingText->setText(General7(CutView.ScrollIncrement * a.CutSmoothing));
  StepEditText->setText(General7(CutView.ScrollIncrement * a.CutStep));
}

// Brings controls and view state in line. A nonzero resetRanges rebuilds the geometry for slot
// windowIndex, arrangeLayout places the image windows, and makeWindowList counts the windows of
// the windows view. Geometry comes first because track bar, window list and information line are
// computed from it.
void TSnv3DAnalysis::Update3DViewControls(QObject* sender, int32_t resetRanges, int32_t arrangeLayout,
                                          int32_t makeWindowList, int32_t windowIndex) {
  // While the xyz-cuts view is on, other senders merely rearrange its windows. Code that leaves
  // that view must therefore uncheck the button before calling this method.
  if (SpeedButton25->isChecked() && sender != SpeedButton25) {
    ArrangeXYZCutWindows();
    return;
  }
  Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  const bool loaded = a.Primary3DFileLoaded;
  const bool crossSections = v.CrossSectionsShown && ShowTimeSliceInAddition->isChecked();
  WindowCombinations->setEnabled(a.WindowsMode);
  SortGroup1->setEnabled(a.WindowsMode);
  SortGroup2->setVisible(!loaded && !a.CubeMode);
  for (QToolButton* button :
       {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton19, SpeedButton24, SpeedButton25, Apply3DProcessing}) {
    button->setEnabled(loaded);
  }
  SpeedButton6->setVisible(loaded);
  if (loaded) ScrollGroupBox->setVisible(!a.CubeMode && SpeedButton6->isChecked());
  Cube3DOptions->setVisible(a.CubeMode);
  XYZCutsGroupBox->setVisible(SpeedButton25->isChecked());
  ScrollGroupBox1->setVisible(!SpeedButton25->isChecked());
  // Clamped because the value indexes the range tables of the windows.
  const auto w = static_cast<size_t>(std::clamp(windowIndex, 1, MaxCutWindows));
  // Needs the new CutCount, so both branches call it after the count has been set.
  const auto resetSmoothingAndStep = [&a, &v] {
    a.CutSmoothing = 1;
    a.CutStep = ResetCutStep(v.CutCount, a.WindowsMode);
  };
  if (loaded && resetRanges != 0) {
    Set3DAxisTitles();
    const CutDirection direction = CurrentDirection();
    // One geometry for the three directions; points, increments and scroll axis are copied from
    // it, so direction and header must be current at this point.
    const CutGeometry g = CutGeometryOf(direction, CurrentBlock());
    v.CutPointsX = g.PointsX;
    v.CutPointsY = g.PointsY;
    v.CutCount = g.Count;
    v.CutIncrementX = g.IncrementX;
    v.CutIncrementY = g.IncrementY;
    v.ScrollStart = g.ScrollStart;
    v.ScrollIncrement = g.ScrollIncrement;
    // X-cuts set both factors to 1 and slices set 4 and 8. Y-cuts keep the factors that were set
    // last.
    if (direction == CutDirection::XCuts) v.TraceInterpolationFactor = v.SampleInterpolationFactor = 1;
    if (direction == CutDirection::Slices) {
      v.TraceInterpolationFactor = 4;
      v.SampleInterpolationFactor = 8;
    }
    v.WindowXOrigin[w] = g.ImageXStart;
    v.WindowYOrigin[w] = g.ImageYStart;
    // The range runs half an increment beyond the first and last point: 101 points from 0 at 0.1
    // give -0.05 to 10.05.
    v.WindowXMin[w] = g.ImageXStart - g.IncrementX / 2;
    v.WindowYMin[w] = g.ImageYStart - g.IncrementY / 2;
    v.WindowXMax[w] = v.WindowXMin[w] + g.PointsX * g.IncrementX;
    v.WindowYMax[w] = v.WindowYMin[w] + g.PointsY * g.IncrementY;
    const auto captions = RangeCaptions(direction, shell::FileHeader.SortingType.Str().substr(0, 12));
    // With the time slice in addition the labels belong to the slice, so they are not rewritten
    // for it.
    const bool keepSliceLabels = direction == CutDirection::Slices && crossSections;
    if (!keepSliceLabels) {
      QLabel* labels[] = {XStartLabel, XEndLabel, YStartLabel, YEndLabel, ScrollStartLabel, ScrollEndLabel};
      for (size_t i = 0; i < 6; ++i) labels[i]->setText(QString::fromLatin1(captions[i]));
    }
    // The last cut lies count minus one increments after the first: 51 cuts from 0 at 0.2 end at
    // 10.
    v.ScrollEnd = v.ScrollStart + (v.CutCount - 1) * v.ScrollIncrement;
    // ScrollStart can be edited later, while ScrollOrigin keeps the position of the first cut. Cut
    // numbers are counted from the difference of the two.
    v.ScrollOrigin = v.ScrollStart;
    // Measured from first to last point, so it is one increment shorter than the window range
    // above.
    v.CutExtentX = (v.CutPointsX - 1) * v.CutIncrementX;
    v.CutExtentY = (v.CutPointsY - 1) * v.CutIncrementY;
    if (!a.Data3DFileNames[1].empty() && !crossSections) ShowInformationLine(v.CutCount, v.ScrollIncrement);
    if (arrangeLayout != 0) Arrange3DImageWindows();
    // A block without cuts stops here, before a step, a track bar range or a window list is
    // derived from the count.
    if (v.CutCount < 1) return;
    resetSmoothingAndStep();
    Show3DStateInControls();
  } else if (loaded) {
    if (arrangeLayout != 0) Arrange3DImageWindows();
  } else {
    a.DepthAxisAllowed3D = true;
    a.DistanceAxes3D = false;
    if (resetRanges != 0) {
      shell::FileHeaderGlobals& h = shell::FileHeader;
      // Zeroed first, because the loop below collects maxima.
      TracesPerLine3D = v.CutPointsX = v.CutPointsY = 0;
      // The file count is limited to the size of the name table.
      for (int32_t i = 1; i <= std::min(a.IntChoiceFileCount, Max2DFilesIn3DWindow); ++i) {
        const std::string& file = a.TwoDFileNames[static_cast<size_t>(i)];
        CutView.CurrentDataFileName = file;
        if (file.empty()) continue;
        h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(file);
        // The header globals are overwritten by each file in turn, so after the loop they describe
        // the last file that was read.
        shell::ReadFileHeader(1, shell::HeaderModeKeepDisplayAndRange, 3);
        // The view is made wide and high enough for the longest line and the largest number of
        // samples.
        TracesPerLine3D = v.CutPointsX = std::max(v.CutPointsX, h.NumberOfTraces);
        v.CutPointsY = std::max<int32_t>(v.CutPointsY, h.NumberOfSamples);
      }
      // For 2D lines the scroll axis counts files: with start 1 and increment 1, ScrollEnd equals
      // the number of files.
      v.ScrollStart = 1;
      v.CutCount = a.IntChoiceFileCount;
      v.ScrollIncrement = 1;
      v.ScrollEnd = v.ScrollStart + (v.CutCount - 1) * v.ScrollIncrement;
      v.ScrollOrigin = v.ScrollStart;
      resetSmoothingAndStep();
      Show3DStateInControls();
    }
    if (arrangeLayout != 0) Arrange3DImageWindows();
  }
  if (!crossSections) DistortionFree->setEnabled(a.DistanceAxes3D || !loaded);
  if (v.CutCount > 0 && a.CutStep > 0) {
    if (a.ScrollMode || a.CubeMode) {
      Panel5->setVisible(!v.XYZCutsMode);
      TrackBar2->setVisible(!v.XYZCutsMode);
      if (!crossSections && !v.XYZCutsMode) {
        const TrackRange range =
            TrackBarRange(v.CutCount, a.CutStep, v.ScrollOrigin, v.ScrollStart, v.ScrollEnd, v.ScrollIncrement);
        // Without the blocker, setRange and setValue would emit signals for a move the user did
        // not make and could start a replot in the middle of this update.
        const QSignalBlocker blocker(TrackBar2);
        // Read before setRange, which may clamp the value to the new limits.
        const int32_t previous = TrackBar2->value();
        TrackBar2->setRange(range.Min, std::max(range.Min, range.Max));
        // A reset goes to the first position. Otherwise the old position is converted from the
        // previous step to the new one, so PreviousCutStep may be updated only after this line.
        TrackBar2->setValue(resetRanges != 0 ? range.Min : TrackPositionForStep(previous, v.PreviousCutStep, a.CutStep));
        // Kept equal to the bar, so TrackBar2Change does not take this setting for a move.
        v.PreviousTrackPosition = TrackBar2->value();
        TrackBar2->update();
        v.PreviousCutStep = a.CutStep;
      }
    } else if (makeWindowList != 0 && a.WindowsMode) {
      ScrollBox1->show();
      v.WindowCount = std::min(CutsInRange(v.ScrollStart, v.ScrollEnd, v.ScrollIncrement, a.CutStep), MaxCutWindows);
      // A zero increment gives 0 here instead of a division by zero.
      const int32_t first = v.ScrollIncrement != 0 ? shell::RoundHalfEven((v.ScrollStart - v.ScrollOrigin) / v.ScrollIncrement) : 0;
      for (int32_t i = 1; i <= v.WindowCount; ++i) {
        // The same rule as in PlotWindowsView, so the lines on the position icon match the cuts
        // that will be drawn.
        v.CurrentCut = first + i * a.CutStep;
        DrawCubePositionIcon(v.CurrentCut, i == 1);
      }
      FillWindowCombinations(v.WindowCount, a.WindowColumns, a.WindowRows);
    }
  }
  if (!a.Data3DFileNames[1].empty() && !crossSections) {
    // Counts the cuts at the present step and gives their real spacing, replacing the text for all
    // cuts that the reset branch may have shown.
    ShowInformationLine(CutsInRange(v.ScrollStart, v.ScrollEnd, v.ScrollIncrement, a.CutStep),
                        v.ScrollIncrement * a.CutStep);
  }
  ShowSmoothingAndStepTexts();
}

// Stores the range edits in the view state. Edits are handled one by one: a bad text makes the
// result false, but the good ones are still stored. The caller has to decide whether to go on.
bool TSnv3DAnalysis::ReadViewRangeEdits(QObject* sender) {
  CutViewState& v = CutView;
  // The second pointer lets one edit feed two windows: the y limits go to windows 1 and 2 alike,
  // the others to a single value.
  struct Target {
    QLineEdit* edit;
    double* first;
    double* second;
  };
  const Target targets[] = {{XStartEdit, &v.WindowXMin[1], nullptr},
                            {XEndEdit, &v.WindowXMax[1], nullptr},
                            {YStartEdit, &v.WindowYMin[1], &v.WindowYMin[2]},
                            {YEndEdit, &v.WindowYMax[1], &v.WindowYMax[2]},
                            {ScrollStartEdit, &v.ScrollStart, nullptr},
                            {ScrollEndEdit, &v.ScrollEnd, nullptr}};
  bool allNumbers = true;
  for (const Target& t : targets) {
    const std::string text = t.edit->text().toStdString();
    // A text that does not count as a value is skipped without an error and the stored value
    // stays, so true does not mean that each edit held a number.
    if (!shell::IsValueText(text)) continue;
    const std::optional<double> value = shell::TextToFloat(text);
    if (!value) {
      allNumbers = false;
      // The scroll end does not keep its old value but becomes 0, and 0 is then what the edit
      // shows when it is refused below.
      if (t.edit == ScrollEndEdit) v.ScrollEnd = 0;
      // A text that is no number is refused where it was typed; the edit shows the value again.
      if (sender == t.edit) {
        // Only the edit that sent the event reports. A replot from another control thus brings up
        // no message for texts typed elsewhere.
        platform::ShowError("'" + text + "' is not a valid floating point value");
        t.edit->setText(General7(*t.first));
      }
      continue;
    }
    *t.first = *value;
    if (t.second != nullptr) *t.second = *value;
  }
  return allNumbers;
}

// Shared by the three direction buttons. mode refers to one of the flags in Analysis3D, so the
// flags must be cleared before it is set.
void TSnv3DAnalysis::ChooseCutDirection(QObject* sender, bool& mode, int32_t xyzTrackValue) {
  Analysis3DState& a = Analysis3D;
  // Remembered here because the flag is cleared two lines below but is still needed at the end.
  const bool fromXYZCuts = CutView.XYZCutsMode;
  a.XCutsMode = a.YCutsMode = a.SlicesMode = false;
  CutView.XYZCutsMode = false;
  mode = true;
  LeaveIndividualCut();
  Update3DViewControls(sender, 1, 0, 1, 1);
  // The second file has its own range slot, so the geometry is worked out once more for window 2.
  if (Second3DFile->isChecked()) Update3DViewControls(sender, 1, 0, 1, 2);
  if (a.ScrollMode) {
    // Comes before the track value is set, since the reset updates the bar's range and position
    // and would otherwise undo the choice.
    Reset1Click(sender);
    // The scroll view goes on at the cut the xyz-cuts view showed in this direction.
    if (fromXYZCuts) TrackBar2->setValue(xyzTrackValue);
  }
  Show3DStateInControls();
}

// Hands over the flag of its direction and the track position which the xyz-cuts view keeps for
// that direction, as do the next two buttons.
void TSnv3DAnalysis::SpeedButton1Click(QObject* sender) {
  ChooseCutDirection(sender, Analysis3D.XCutsMode, XYZCutsView.XTrackValue);
}
void TSnv3DAnalysis::SpeedButton2Click(QObject* sender) {
  ChooseCutDirection(sender, Analysis3D.YCutsMode, XYZCutsView.YTrackValue);
}
void TSnv3DAnalysis::SpeedButton3Click(QObject* sender) {
  ChooseCutDirection(sender, Analysis3D.SlicesMode, XYZCutsView.ZTrackValue);
}

// Returns a reference to one of the two global arrays, without copying. The secondary array is
// chosen only for slices; x- and y-cuts get the primary one whatever the switches say.
processing::T3DSmallIntArray& TSnv3DAnalysis::SliceAwarePrimaryData(bool withTimeSliceInAddition) {
  const Analysis3DState& a = Analysis3D;
  const bool second = a.SlicesFromSecondArray || (withTimeSliceInAddition && ShowTimeSliceInAddition->isChecked());
  return second && a.SlicesMode ? Secondary3DData : Primary3DData;
}

void TSnv3DAnalysis::ReplotScrollWindows() {
  // The cut number 0 is a filler: in the scroll view ReplotCut and Replot2DLine take the cut from
  // the track bar.
  Replot3DWindows(0, true, Image1, SliceAwarePrimaryData(), 1);
  if (Second3DFile->isChecked()) Replot3DWindows(0, true, Image2, Secondary3DData, 2);
}

// Changes to the scroll view. The mode flags are set before Update3DViewControls, which reads them
// to choose between track bar and window list.
void TSnv3DAnalysis::SpeedButton5Click(QObject* sender) {
  Analysis3DState& a = Analysis3D;
  a.ScrollMode = true;
  a.WindowsMode = a.CubeMode = false;
  ShowTimeSliceInAddition->setEnabled(true);
  ExportGroupBox->setEnabled(true);
  ExportAuto->setChecked(false);
  ScrollGroupBox->show();
  SpeedButton6->setChecked(true);
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // The windows view leaves the scale and offset of its last cell behind; a single image needs
  // scale 1 and offset 0.
  g.XScale = g.YScale = 1;
  CutViewState& v = CutView;
  v.WindowOffsetX = v.WindowOffsetY = 0;
  v.ZoomedPlot = false;
  Update3DViewControls(sender, 1, 1, 1, 1);
  Show3DStateInControls();
  // Reset1Click plots by itself, so the 2D case returns without a second replot.
  if (!a.Primary3DFileLoaded) {
    Reset1Click(sender);
    return;
  }
  ReplotScrollWindows();
}

// Changes to the windows view and switches off what belongs to the scroll view: xyz-cuts, the
// additional time slice and the export.
void TSnv3DAnalysis::SpeedButton4Click(QObject* sender) {
  Analysis3DState& a = Analysis3D;
  a.ScrollMode = false;
  a.WindowsMode = true;
  a.CubeMode = false;
  // Must be unchecked before Update3DViewControls is called, which would otherwise stop at its
  // xyz-cuts branch and leave ranges and window list as they were.
  SpeedButton25->setChecked(false);
  CutView.XYZCutsMode = false;
  ShowTimeSliceInAddition->setChecked(false);
  ShowTimeSliceInAddition->setEnabled(false);
  ExportAuto->setChecked(false);
  ExportGroupBox->setEnabled(false);
  ScrollGroupBox->show();
  ScrollGroupBox->raise();
  SpeedButton6->setChecked(true);
  // The windows view always plots scaled.
  plot::PlotGlobals.PixelsPerTrace = false;
  plot::PlotOptionDialogControls.PointmodeScale.ItemIndex = 0;
  Update3DViewControls(sender, 1, 1, 1, 1);
  Show3DStateInControls();
  if (!a.Primary3DFileLoaded) {
    Reset1Click(sender);
    return;
  }
  // Only the image is sized: the next replot draws the windows.
  CutViewState& v = CutView;
  CutPlotCall call;
  call.Image = Image1;
  call.Box = ScrollBox1;
  call.FileName = a.Data3DFileNames[1];
  call.Xs = v.WindowXMin[1];
  call.Xe = v.WindowXMax[1];
  call.Ys = v.WindowYMin[1];
  call.Ye = v.WindowYMax[1];
  call.X0 = v.WindowXOrigin[1];
  call.Y0 = v.WindowYOrigin[1];
  call.Dx = v.CutIncrementX;
  call.Dy = v.CutIncrementY;
  call.SizeOnly = true;
  PlotCutInWindow(call);
}

void TSnv3DAnalysis::SpeedButton6Click() {
  // The cube view has no use for this panel, so the button springs back and the panel stays
  // hidden.
  if (Analysis3D.CubeMode) SpeedButton6->setChecked(false);
  ScrollGroupBox->setVisible(SpeedButton6->isChecked());
  // The panel takes room from the images, so showing or hiding it calls for a new arrangement and
  // a replot.
  if (Analysis3D.ScrollMode) {
    Arrange3DImageWindows();
    Reset1Click(SpeedButton6);
  }
}

void TSnv3DAnalysis::TrackBar2Change() {
  CutViewState& v = CutView;
  // Lets other code move the bar without a replot while this flag is off.
  if (!v.TrackBarChangeEnabled) return;
  // Limits typed but not yet applied are taken over before the cut is drawn.
  ReadViewRangeEdits(TrackBar2);
  // A change event at the same position draws nothing.
  if (TrackBar2->value() != v.PreviousTrackPosition) {
    Replot3DWindows(0, true, Image1, SliceAwarePrimaryData(true), 1);
    // With the time slice in addition window 2 shows the cross sections under the cursor.
    if (Second3DFile->isChecked() && ShowTimeSliceInAddition->isChecked()) {
      // Repeats the last mouse position with no button pressed, so the cross sections are redrawn
      // for the new slice without a real mouse move.
      Image1MouseMove(TrackBar2, Qt::NoButton, CutMouse.LastMouseX, CutMouse.LastMouseY);
    } else if (Second3DFile->isChecked()) {
      Replot3DWindows(0, true, Image2, Secondary3DData, 2);
    }
  }
  v.PreviousTrackPosition = TrackBar2->value();
}

void TSnv3DAnalysis::SmoothingEditChange() {
  Analysis3DState& a = Analysis3D;
  const int32_t old = a.CutSmoothing;
  const std::string text = SmoothingEdit->text().toStdString();
  // An empty edit occurs while a new number is being typed; the old smoothing stays until there is
  // text again.
  if (!text.empty()) {
    int32_t value = 0;
    if (!shell::TextToInteger(text, value)) platform::ShowError("'" + text + "' is not a valid integer value");
    // The smallest smoothing is 1, so an entry of 0 or -3 gives 1.
    a.CutSmoothing = value < 1 ? 1 : value;
    Show3DStateInControls();
  }
  if (a.CutSmoothing != old && a.ScrollMode) ReplotScrollWindows();
  ShowSmoothingAndStepTexts();
}

void TSnv3DAnalysis::StepEditChange() {
  Analysis3DState& a = Analysis3D;
  const int32_t old = a.CutStep;
  // Saved before the change, because Update3DViewControls needs the old step to convert the track
  // bar position.
  CutView.PreviousCutStep = a.CutStep;
  const std::string text = StepEdit->text().toStdString();
  if (!text.empty()) {
    int32_t value = 0;
    if (!shell::TextToInteger(text, value)) platform::ShowError("'" + text + "' is not a valid integer value");
    a.CutStep = value < 1 ? 1 : value;
    Show3DStateInControls();
  }
  if (a.CutStep != old) {
    // resetRanges is 0, since a reset would replace the step just typed with the default one.
    Update3DViewControls(StepEdit, 0, 0, 1, 1);
    if (a.ScrollMode) ReplotScrollWindows();
  }
  ShowSmoothingAndStepTexts();
}

void TSnv3DAnalysis::ScrollStartEditChange() {
  // The modified flag is set by typing and cleared by setText, so texts written by the program are
  // ignored. Clearing it below keeps a repeated signal from doing the work twice.
  if (!ScrollStartEdit->isModified()) return;
  ScrollStartEdit->setModified(false);
  if (!ReadViewRangeEdits(ScrollStartEdit)) return;
  const CutViewState& v = CutView;
  // Start, end and origin must be in order before the track bar or window list is rebuilt from
  // them.
  if (v.ScrollEnd >= v.ScrollStart && v.ScrollStart >= v.ScrollOrigin) {
    Update3DViewControls(ScrollStartEdit, 0, 0, 1, 1);
    if (Analysis3D.ScrollMode) ReplotScrollWindows();
  }
}

void TSnv3DAnalysis::ScrollEndEditChange() {
  if (!ScrollEndEdit->isModified()) return;
  ScrollEndEdit->setModified(false);
  if (!ReadViewRangeEdits(ScrollEndEdit)) return;
  Analysis3DState& a = Analysis3D;
  const CutViewState& v = CutView;
  const std::string text = ScrollEndEdit->text().toStdString();
  const bool inRange = v.ScrollStart <= v.ScrollEnd && v.ScrollEnd <= v.ScrollStart + (v.CutCount - 1) * v.ScrollIncrement;
  // Files in the xyz grid format pass without the range test. The text is tested again because
  // ReadViewRangeEdits also returns true for a text it skipped.
  if (!(inRange || a.Data3DFormats[1] == XyzGridFormat) || !shell::IsValueText(text)) return;
  if (a.ScrollMode) {
    Update3DViewControls(ScrollEndEdit, 0, 0, 1, 1);
    ReplotScrollWindows();
  } else if (a.WindowsMode && v.ScrollIncrement != 0) {
    const int32_t n = shell::RoundHalfEven((v.ScrollEnd - v.ScrollStart) / v.ScrollIncrement);
    // Widens the step so that the number of windows stays near 25 at most: 25 intervals keep step
    // 1, 26 give 2, and 100 give 5.
    a.CutStep = n < 26 ? 1 : n / 25 + 1;
    StepEdit->setText(QString::number(a.CutStep));
    Update3DViewControls(ScrollEndEdit, 0, 0, 1, 1);
  }
}

// Goes back to the full view and replots. The zoom fractions and scales are set first, because the
// update and the plot that follow work with them.
void TSnv3DAnalysis::Reset1Click(QObject* sender) {
  CutViewState& v = CutView;
  v.ZoomXStart = v.ZoomYStart = 0;
  v.ZoomXEnd = v.ZoomYEnd = 1;
  SpeedButton17->setDown(true);
  plot::PlotGlobals.XScale = plot::PlotGlobals.YScale = 1;
  // The windows view recomputes ranges, smoothing and step. The other views pass 0, so their cut,
  // step and smoothing survive the reset.
  const int32_t reset = Analysis3D.WindowsMode ? 1 : 0;
  Update3DViewControls(sender, reset, 1, 0, 1);
  if (Second3DFile->isChecked()) Update3DViewControls(sender, reset, 1, 0, 2);
  Show3DStateInControls();
  PlotButtonClick(sender);
  SpeedButton17->setDown(false);
}

void TSnv3DAnalysis::Options1Click() {
  if (SpeedButton25->isChecked()) {
    platform::ShowInformation(
        "plotoptions menu only available with deactivated xyz-cuts option - option will be automatically deactivated");
    // The xyz-cuts view is left before the dialog opens, so the options apply to an ordinary x-cut
    // view.
    LeaveXYZCutsForXCuts();
  }
  plot::TPlotOptions* options = plot::PlotOptions;
  if (options == nullptr) return;
  options->show();
  // FormShow runs for the dialog itself first and then with this window as sender; keep this
  // order, so that this window is the last one named.
  options->FormShow(options);
  options->FormShow(this);
}

void TSnv3DAnalysis::N3Dcube1Click(QObject* sender) {
  if (!N3Dcube1->isChecked()) {
    CloseCube3DForm();
    return;
  }
  TCube3DForm& cube = CreateCube3DFormWhenMissing(this);
  // Set before show(), so the mode is already in place when the form appears. The pick button asks
  // for mode 1, other senders for 0.
  CubeViewMode = sender == SpeedPick ? 1 : 0;
  cube.show();
}

// Hands the plot options dialog a set of callbacks. They hold a plain pointer to this window, so
// they may be called only while it exists.
void TSnv3DAnalysis::RegisterWithPlotOptions() {
  plot::PlotOptionsHostWindow host;
  host.Window = this;
  host.OptionsButton = Options1SpeedButton;
  host.CreateAppPalette = [this] { CreateAppPalette(); };
  // The sender from the dialog is dropped and the window's own button is passed, as if the user
  // had pressed it here.
  host.ResetPlot = [this](QObject*) { Reset1Click(Reset1); };
  host.Replot = [this](QObject*) { PlotButtonClick(Plot2); };
  // Asked at call time, not at registration, so the current state of the box counts.
  host.ResetsAfterReplot = [this] { return DistortionFree->isChecked(); };
  plot::RegisterPlotOptionsHost(plot::Host3DAnalysis, host);
}

// A full reset rather than a plain replot, because the distortion-free layout may have reduced the
// scales, and these must return to 1 first.
void TSnv3DAnalysis::DistortionFreeClick() { Reset1Click(DistortionFree); }

// Equalization and stretching exclude each other: switching one on clears the other, while both
// may be off. The picture is replotted in either case.
void TSnv3DAnalysis::HistogramEqualizationClick() {
  if (HistogramEqualization->isChecked()) ContrastStretching->setChecked(false);
  PlotButtonClick(HistogramEqualization);
}

void TSnv3DAnalysis::ContrastStretchingClick() {
  if (ContrastStretching->isChecked()) HistogramEqualization->setChecked(false);
  PlotButtonClick(ContrastStretching);
}

}  // namespace threed
