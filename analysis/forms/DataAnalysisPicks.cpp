// The actual picks in the 2D data analysis window: the start values of the pick tool, the
// automatic load of a profile's pick file, and drawing pick sets over the display windows with
// the geometry that each window's last plot left.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/PickPanelNumbers.h"
#include "maps/MapState.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickInterpolation.h"
#include "pickfiles/PickSetOperations.h"
#include "pickfiles/PickState.h"
#include "picks/PickSetSteps.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/FileRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace analysis {

// The pick globals are filled first because the closing PickEnableOrDisablePlotOptions copies them
// into the panel's controls; called earlier, it would show the values from before. The start
// velocity is the one the depth axis uses.
void TDataAnalysis::SetInitialPickValues(QObject*) {
  picks::PickSetGlobals& p = picks::PickSets;
  p.ActPickVelocity = plot::PlotGlobals.DepthAxisVelocity;
  p.ActPickCode = 0;
  p.NthPick = 1;
  p.PickDifference = 5;
  PhaseFollowerActive->setChecked(false);
  PhaseFollowerActive->setEnabled(false);
  // DrawActualPicksAfterPlot draws no actual picks until this flag is set; secondary picks do not
  // wait for it.
  AnalysisWindow.PickDisplayReady = true;
  RecentreWebMap();
  for (QCheckBox* option : {LastPickStop, AutoStart, AutoStop}) option->setEnabled(PhaseFollower->isChecked());
  PickEnableOrDisablePlotOptions();
}

// Describes the window by the ranges and pixel steps its last plot stored, so a view is out of
// date as soon as the window is plotted again. The window number goes into the arrays unchecked:
// callers pass 1 to AnalysisWindowCount.
picks::PickWindowView TDataAnalysis::PickViewOf(int32_t window) const {
  const auto n = static_cast<size_t>(window);
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  picks::PickWindowView view;
  view.DistanceStart = g.ShownXMinValues[n];
  view.DistancePerPixel = g.XUnitsPerPixel[n];
  view.TimeStart = g.ShownYMinValues[n];
  view.TimeEnd = g.ShownYMaxValues[n];
  view.TimePerPixel = g.YUnitsPerPixel[n];
  view.MarginLeft = g.PlotMarginLeft;
  view.MarginTop = g.PlotMarginTop;
  view.MarginRight = g.PlotMarginRight;
  view.Rotate90Degree = g.Rotate90Degree;
  view.FlipYAxis = g.FlipYAxis;
  float velocityFactor = 1;
  float timeFactor = 1;
  // Both factors start at 1, but only the velocity factor enters the view. A depth axis velocity
  // of 0.1 with a factor of 2 gives 0.2, multiplied in double.
  plot::GetVelocityUnitAndFactors(velocityFactor, timeFactor, shell::FileHeader.VelocityDimension, true);
  view.Velocity = static_cast<double>(g.DepthAxisVelocity) * velocityFactor;
  view.UseReductionVelocity = g.UseReductionVelocity;
  // Like the velocity unit above, the shot position comes from the one header in memory and not
  // from a slot of its own, so it is the same for whichever window is asked for.
  view.ShotPosition = shell::FileHeader.ShotPosition;
  return view;
}

// The style without any 3D pick data. The print job takes it as it is; drawing on the screen goes
// through PickStyleFor, which may add the 3D display.
picks::PickPlotStyle TDataAnalysis::PickStyle() const {
  picks::PickPlotStyle style;
  // The pick panel's colour: the global pick colour, or the layer colour of the actual code.
  style.PickColor = PickPanelColor();
  style.BackgroundColor = plot::PlotGlobals.BackgroundColor;
  style.UseLayerShowColors = shell::GlobalSettings.PickUseLayerShowColors;
  style.SecPicksUseLayerShowColors = SecPicksUseLayerShowColors->isChecked();
  style.ShowPickCode = ShowPickCode->isChecked();
  style.PickCodeTransparent = PickCodeTransparent->isChecked();
  style.ShowPickDifferences = picks::PickSets.ShowPickDifferences;
  style.UsePickDiffDistance = picks::PickSets.UsePickDiffDistance;
  return style;
}

// The 3D display is built anew for every draw, so it carries the current views, bins and button
// states. With the box off, ThreeDPicks keeps its default.
picks::PickPlotStyle TDataAnalysis::PickStyleFor(int32_t window) const {
  picks::PickPlotStyle style = PickStyle();
  if (PickUse3DPicks->isChecked()) style.ThreeDPicks = ThreeDPickDisplayFor(window);
  return style;
}

// Collects what drawing 3D picks needs from all shown windows, not just the one being drawn. The
// views hold plain pointers to the pictures and work copies of this object, so the display must
// not outlive them.
std::shared_ptr<const picks::ThreeDPickDisplay> TDataAnalysis::ThreeDPickDisplayFor(int32_t window) const {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  auto display = std::make_shared<picks::ThreeDPickDisplay>();
  // Without a second line there is one view. With it the slot count decides, held within 1 and
  // AnalysisWindowCount: 3 slots give 3 views, 0 slots still give 1.
  display->ViewCount = g.ShowSecondLine ? std::clamp(g.DataSlotCount, 1, AnalysisWindowCount) : 1;
  display->Window = window;
  const maps::LineEndTable& ends = maps::LineEndCoordinates;
  for (int32_t k = 1; k <= display->ViewCount; ++k) {
    const auto n = static_cast<size_t>(k);
    // The section plot keeps the line ends of slot k in row LineEndCount + 1 - k.
    const auto row = static_cast<size_t>(maps::LineEndCount + 1 - k);
    // With a LineEndCount of 5, slot 1 reads row 5 and slot 2 reads row 4. SlotStartDistance is
    // indexed by the slot itself and not by this reversed row.
    display->Views[n] = {.Image = &Images[n]->Picture(),
                         .ImageWork = WorkImages[n].get(),
                         .View = PickViewOf(k),
                         .Slot = k,
                         .DataFile = shell::FileHeader.DataFileNames[n],
                         .StartX = ends.StartX[row],
                         .StartY = ends.StartY[row],
                         .EndX = ends.EndX[row],
                         .EndY = ends.EndY[row],
                         .StartDistance = ends.SlotStartDistance[n]};
  }
  // Index 1 means exact binning; any other index falls back to the approximate one.
  display->Binning = PickUse3DBinCalculation->ItemIndex() == 1 ? picks::ThreeDPickBinning::Exact
                                                               : picks::ThreeDPickBinning::Approximate;
  display->Bin = ThreeDPickBin;
  display->BinUnit = maps::MeanReceiverSpacing;
  display->BinExact = ThreeDPickBinExact;
  display->RemoveOrChange = RemoveButton->isChecked() || ChangeButton->isChecked();
  return display;
}

// The bin is a reference, so a number that is taken lands directly in the caller's variable, and
// the redraw that follows already works with it.
void TDataAnalysis::PickUse3DPicksBinChange(QLineEdit* edit, float& bin) {
  const bool taken = ReadPickPanelNumber(edit, bin);
  // The edit shows the bin in use, also after an empty or a refused text.
  edit->setText(platform::FromWin1252(plot::FloatToTextGeneral(bin, 7)));
  if (taken) RedrawActualPicks();
}

// The common way from this window to picks::PlotPicks, for actual, secondary and component picks
// alike. It hands over the visible picture together with its work copy, and the set is not const,
// so the drawing may change the caller's set.
void TDataAnalysis::PlotPicksInWindow(int32_t window, int32_t count, picks::TotalLineGraphRecord& set, int32_t first,
                                      int32_t last, bool redrawAll, bool erase, bool secondary) {
  // Windows count from 1 and entry 0 of the arrays is no window, so a number outside the range is
  // dropped here before it is used as an index.
  if (window < 1 || window > AnalysisWindowCount) return;
  const auto n = static_cast<size_t>(window);
  picks::PlotPicks(Images[n]->Picture(), *WorkImages[n], PickViewOf(window), PickStyleFor(window),
                   {.First = first, .Last = last, .RedrawAll = redrawAll, .Erase = erase, .Secondary = secondary},
                   count, set);
}

// Runs after the section plot has stored the shown ranges, which PickViewOf reads. The order sets
// what lies on top: marker boxes, then secondary picks, then the actual picks.
void TDataAnalysis::DrawActualPicksAfterPlot(int32_t window) {
  // The marker boxes of the comment-marker editor go over window 1 first.
  if (window == 1 && editcommentmarker1->isChecked()) DrawCommentMarkerBoxes();
  DrawSecondaryPicksAfterPlot(window);
  picks::PickSetGlobals& p = picks::PickSets;
  if (!SpeedPick->isChecked() || p.ActLineGraphPointCount < 1 || !AnalysisWindow.PickDisplayReady) return;
  // With "sec.files" the secondary windows show their own pick files, not the actual picks.
  const bool secondLines = shell::GlobalSettings.PlotPicksOnSecondLine && !PickAutoLoadSecFiles->isChecked();
  if (window == 1 && Speed3Comp->isChecked() && ThreeCompSortBox->ItemIndex() == 1) {
    // Sorted by components, window 1 shows the first component: only its picks (traces 1, 4,
    // 7, ...) are drawn. They are copied into a set of their own, so that loaded secondary
    // picks stay.
    picks::TotalLineGraphRecord component;
    // The new set starts empty, so the header is copied to let the component picks be drawn with
    // the header data of the actual set.
    component.LineGraphHeader = p.ActLineGraph.LineGraphHeader;
    int32_t count = 0;
    picks::ExtractPicksForComponent(p.ActLineGraph, component, p.ActLineGraphPointCount, count, 1,
                                    p.ActLineGraphPointCount, 3, 0);
    PlotPicksInWindow(1, count, component, 1, count, false, false, false);
    return;
  }
  // Window 1 leaves the actual picks out here while 3D picks are on. The other windows get them
  // only when picks on second lines are set and "sec.files" is off.
  if (window == 1 ? PickUse3DPicks->isChecked() : !secondLines) return;
  PlotPicksInWindow(window, p.ActLineGraphPointCount, p.ActLineGraph, 1, p.ActLineGraphPointCount, false, false,
                    false);
}

// Depends on its own switches and count, so secondary picks can appear while there is no actual
// pick.
void TDataAnalysis::DrawSecondaryPicksAfterPlot(int32_t window) {
  picks::PickSetGlobals& p = picks::PickSets;
  if (!SpeedPick->isChecked() || !LoadSecPicks->isChecked() || p.SecLineGraphPointCount < 1) return;
  // "only sec. lines": the secondary picks stay off the primary window.
  if (window == 1 && SecPicksPlotOnlyOnSecondaryLines->isChecked()) return;
  // The colour setting is written into the set before each draw, so a changed setting shows at the
  // next plot and a colour already in the header is replaced.
  p.SecLineGraph.LineGraphHeader.PickColor = static_cast<int32_t>(shell::GlobalSettings.SecPicksColor);
  PlotPicksInWindow(window, p.SecLineGraphPointCount, p.SecLineGraph, 1, p.SecLineGraphPointCount, false, false, true);
}

// Reads the panel into the globals and stops at the first number that is refused. If the pick
// difference is refused, the code and the NthPick value are already stored while the velocity
// keeps its old value.
bool TDataAnalysis::PickConvertTextToInput() {
  picks::PickSetGlobals& p = picks::PickSets;
  p.ActPickCode = PickCodeEdit->value();
  return ReadPickPanelNumber(NthPickEdit, p.NthPick) && ReadPickPanelNumber(PickDiffEdit, p.PickDifference) &&
         ReadPickPanelNumber(PickVelEdit, p.ActPickVelocity);
}

// The opposite direction of PickConvertTextToInput: the globals go into the controls, and any text
// not yet read is overwritten.
void TDataAnalysis::PickEnableOrDisablePlotOptions() {
  const picks::PickSetGlobals& p = picks::PickSets;
  PickCodeEdit->setValue(p.ActPickCode);
  NthPickEdit->setText(QString::number(p.NthPick));
  PickDiffEdit->setText(QString::number(p.PickDifference));
  PickVelEdit->setText(platform::FromWin1252(plot::FloatToTextGeneral(p.ActPickVelocity, 7)));
  UndoPicksButton->setEnabled(CheckUndoPicks->isChecked());
}

// Redraws window 1 alone, with the redrawAll flag set. It is also called with a count of 0, when
// undo brings back an empty set.
void TDataAnalysis::RedrawActualPicks() {
  picks::PickSetGlobals& p = picks::PickSets;
  PlotPicksInWindow(1, p.ActLineGraphPointCount, p.ActLineGraph, 0, p.ActLineGraphPointCount, true, false, false);
}

// Interpolation needs two picks at least, and the panel numbers must be readable even in the
// branch that does not use NthPick.
void TDataAnalysis::PickInterpolateClick(QObject*) {
  picks::PickSetGlobals& p = picks::PickSets;
  if (p.ActLineGraphPointCount < 2 || !PickConvertTextToInput()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The interpolation draws through this callback, which fixes window 1 and passes the picks on as
  // neither erased nor secondary.
  const picks::PickDrawer draw = [this](int32_t& count, picks::TotalLineGraphRecord& set, int32_t first, int32_t last,
                                        bool redrawAll) {
    PlotPicksInWindow(1, count, set, first, last, redrawAll, false, false);
  };
  const std::string& file = shell::FileHeader.DataFileNames[1];
  if (!AllUpDown->isChecked()) {
    // With 10 picks the range passed is 1 to 9: pick 10 has no following pick to interpolate
    // towards.
    picks::InterpolatePicks(file, 1, p.ActLineGraphPointCount - 1, p.ActLineGraphPointCount, p.ActLineGraphPointCount,
                            p.ActLineGraph, true, p.NthPick, draw);
  } else {
    picks::InterpolateTrailingGaps(file, 1, p.ActLineGraphPointCount, p.ActLineGraph, draw);
  }
  // Qt stacks override cursors, so each set needs its restore. A return added between the two
  // would leave the wait cursor on.
  QApplication::restoreOverrideCursor();
}

// Keeps one copy, and each call replaces the one before. The data file name marks the copy as
// present, so an empty pick set can be kept and restored too.
void TDataAnalysis::CopyPicksToUndo() {
  const picks::PickSetGlobals& p = picks::PickSets;
  UndoPickCount = p.ActLineGraphPointCount;
  const auto& values = p.ActLineGraph.LineGraphValues;
  // The count and the stored values may differ in length, and the smaller one limits the copy: a
  // count of 5 with 8 values copies 5, with 3 values it copies 3.
  UndoPicks.assign(values.begin(), values.begin() + std::min<std::ptrdiff_t>(UndoPickCount, std::ssize(values)));
  UndoPicksDataFile = shell::FileHeader.DataFileNames[1];
}

void TDataAnalysis::UndoPicksButtonClick() {
  // Without a copy taken on the profile now primary there is nothing to go back to.
  if (UndoPicksDataFile.empty() || UndoPicksDataFile != shell::FileHeader.DataFileNames[1]) return;
  picks::PickSetGlobals& p = picks::PickSets;
  p.ActLineGraph.LineGraphValues = UndoPicks;
  // Taken from the copied values and not from UndoPickCount, so count and values agree. The copy
  // itself stays, and a second click restores the same picks again.
  p.ActLineGraphPointCount = static_cast<int32_t>(UndoPicks.size());
  RedrawActualPicks();
}

void TDataAnalysis::ClearUndoPicks() {
  UndoPicks.clear();
  UndoPickCount = 0;
  // The empty name is what makes UndoPicksButtonClick return without touching the actual picks.
  UndoPicksDataFile.clear();
}

// Count and values go together, as the drawing methods test the count alone. The header of the set
// stays, and nothing is redrawn here.
void TDataAnalysis::ClearActualPicks() {
  picks::PickSets.ActLineGraphPointCount = 0;
  picks::PickSets.ActLineGraph.LineGraphValues.clear();
}

// Loads the pick file belonging to the primary profile: line1.00t with the suffix A1 leads to
// LINE1A1.PCK in LINEDATA, found in whatever case it is stored. It only changes the actual set;
// drawing is left to the caller.
void TDataAnalysis::AutoLoadPicks() {
  std::string name = shell::ExtractFileNameUpper(shell::FileHeader.DataFileNames[1]);
  shell::RemoveFileExtension(name);
  // Added after the extension is removed, so that the suffix becomes part of the base name.
  name += platform::ToWin1252(PickAutoLoadPostPosition->text());
  const std::string wanted =
      shell::ProjectSubfolder(shell::Globals.ProjectDir, "LINEDATA") + "/" + name + ".PCK";
  const std::optional<std::string> found = platform::ResolvePathIgnoringCase(wanted);
  if (!found || !shell::FileCanBeOpened(*found)) {
    // Without a file the set is emptied, otherwise the picks of the previous profile would be
    // drawn over this one.
    ClearActualPicks();
    return;
  }
  std::string fileName = *found;
  bool failed = false;
  picks::PickSetGlobals& p = picks::PickSets;
  picks::LoadPickFile(p.ActLineGraphPointCount, p.ActLineGraph, failed, fileName,
                      {.ShowName = true, .CheckTraces = true});
}

}  // namespace analysis
