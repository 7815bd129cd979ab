// The travel-time window's modes and the assign panel: assign, change and velocity adaptation
// switched on and off (the combine mode with its panel), the nearest-pick search the mouse uses, interpolation of a run of picks
// and the buttons that assign, renumber or reset the layer codes.
#include <QAction>
#include <QCheckBox>
#include <QSpinBox>
#include <QToolButton>

#include "modelling/ModellingState.h"
#include "modelling/TravelTimeEdits.h"
#include "modelling/TravelTimeNearest.h"
#include "modelling/TravelTimeSets.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "modelling/forms/TravelTimePlot.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "shell/text/NumberFormat.h"

namespace modelling {

// Switches the window between assigning, changing, velocity adaptation and combining, and carries
// out the code edits of the assign panel. A mode handler first calls ResetAnalysisModes, which
// clears the menu check marks and hides the mode panels but leaves the tool buttons as they are.
// The checked state of the mode's tool button then decides the menu mark, the panel and the help
// context, so that button must have its final state before anything is derived from it. The code
// edits change the picks in TravelTimeData in place and end in a replot.
void TTravelTimeAnalysisForm::ResetAnalysisModes() {
  for (QAction* item : {Assign1, Change1, Velocityadaptation1, combine1}) item->setChecked(false);
  AssignPanel->hide();
  MovePanel->hide();
  CombinePanel->hide();
  CombinePanelLayer1->hide();
  SpeedWavefrontInversion->setEnabled(false);
  wavefrontinversion1->setEnabled(false);
}

// The exclusion works in one direction: a button that is down lifts the other three, while one
// that is up leaves them alone. All four may therefore be up, which is the state without a mode.
void TTravelTimeAnalysisForm::RaiseOtherModeButtons(const QToolButton* down) {
  if (!down->isChecked()) return;
  for (QToolButton* button : {SpeedAssign, SpeedChange, SpeedCombine, Line2PointsAdaptation}) {
    if (button != down) button->setChecked(false);
  }
}

void TTravelTimeAnalysisForm::Assign1Click(QObject* sender) {
  TravelTimeWindowState& w = TravelTimeWindow;
  w.AssignClickCount = 0;
  // Read before ResetAnalysisModes, which clears this check mark; afterwards nothing here would
  // tell that combine mode was on.
  const bool combined = combine1->isChecked();
  ResetAnalysisModes();
  // A click on the menu item has not moved the tool button, so it is toggled here. For another
  // sender the button's state is taken as it stands, as a second toggle would undo the click.
  if (sender == Assign1) SpeedAssign->toggle();
  RaiseOtherModeButtons(SpeedAssign);
  const bool down = SpeedAssign->isChecked();
  HelpContext = down ? 50200 : 50000;
  Assign1->setChecked(down);
  AssignPanel->setVisible(down);
  // Pick numbers count from 1, so 0 stands for no pick. Clearing all three keeps picks of an
  // earlier assign session out of the next interpolation and nearest search.
  w.LastAssignedPick = w.PreviousAssignedPick = w.LastAssignedShot = 0;
  SetRemoveGroup->SetItemText(0, QStringLiteral("set"));
  // In combine mode the extents may last have been computed from the combined curve, so on leaving
  // it they are computed again instead of only replotting.
  if (combined) {
    ComputeTravelTimeExtents(true);
  } else {
    ReplotTravelTimes();
  }
}

void TTravelTimeAnalysisForm::Change1Click(QObject* sender) {
  TravelTimeWindowState& w = TravelTimeWindow;
  const bool combined = combine1->isChecked();
  ResetAnalysisModes();
  if (sender == Change1) SpeedChange->toggle();
  RaiseOtherModeButtons(SpeedChange);
  const bool down = SpeedChange->isChecked();
  Change1->setChecked(down);
  MovePanel->setVisible(down);
  // The range opens over all shots on every click, so limits typed earlier do not survive
  // switching the mode off and on.
  MoveStartShot->setValue(w.MinShotNumber);
  MoveEndShot->setValue(w.MaxShotNumber);
  HelpContext = down ? 50100 : 50000;
  // Only the caption of item 0 changes between the modes. Code that tests for ItemIndex() == 0
  // keeps working under both captions.
  SetRemoveGroup->SetItemText(0, QStringLiteral("move"));
  w.ChangeRangeMarked = false;
  if (combined) {
    ComputeTravelTimeExtents(true);
  } else {
    ReplotTravelTimes();
  }
}

void TTravelTimeAnalysisForm::Velocityadaptation1Click(QObject* sender) {
  ResetAnalysisModes();
  if (sender == Velocityadaptation1) Line2PointsAdaptation->toggle();
  RaiseOtherModeButtons(Line2PointsAdaptation);
  // This mode has no panel and no help context of its own, so it keeps the number used when no
  // mode is on.
  HelpContext = 50000;
  Velocityadaptation1->setChecked(Line2PointsAdaptation->isChecked());
}

void TTravelTimeAnalysisForm::LayerNumberEditChange() {
  ReadLayerAndShotNumbers();
  ShowCombinePanels();
  TopographyBoxClick();
  // Clicks counted for the former layer must not complete an assignment in the new one.
  TravelTimeWindow.AssignClickCount = 0;
  ReplotTravelTimes();
}

void TTravelTimeAnalysisForm::AutoInterpolationClick() { TravelTimeWindow.AssignClickCount = 0; }

// Gathers the window's choices into one selection and leaves the search to
// FindNearestTravelTimeEntry. The result is a pick number counted from 1: 1 means
// LineGraphValues[0], and only values above 0 point to a pick, so callers must test before they
// index.
int32_t TTravelTimeAnalysisForm::FindNearestTravelTimePoint(float distance, float time,
                                                            const picks::TotalLineGraphRecord& set, int32_t count,
                                                            bool tieBreak, bool allPicks, bool mark) {
  const TravelTimeWindowState& w = TravelTimeWindow;
  TravelTimeSelection selection;
  selection.AllPicks = allPicks;
  selection.ForwardTimes = ForwardTimes->isChecked();
  selection.ReverseTimes = ReverseTimes->isChecked();
  selection.KeepAssignedPicks = KeepAssignedPickBox->isChecked();
  selection.Set = SetRemoveGroup->ItemIndex() == 0;
  selection.KeepLastShot = KeepLastShotBox->isChecked();
  selection.LastAssignedShot = w.LastAssignedShot;
  selection.ActLayerNumber = w.ActLayerNumber;
  selection.HighlightedShot = ViewShotNumberInBold->value();
  selection.TieBreak = tieBreak;
  selection.ReduceTimes = plot::PlotGlobals.UseReductionVelocity;
  const int32_t index = FindNearestTravelTimeEntry(set, count, distance, time, w, selection);
  if (mark && index > 0) {
    platform::QtPicture& picture = Image1->Picture();
    platform::Canvas& canvas = picture.GetCanvas();
    const platform::Point p = TravelTimePixel(set.LineGraphValues[static_cast<std::size_t>(index - 1)], w,
                                              w.PlotMarginLeft, w.PlotMarginTop);
    // The clear brush keeps the letter's background from covering the plot. Half the text size is
    // taken off to centre it: an "O" 8 wide and 12 high for a pick at (100, 50) is drawn from (96,
    // 44).
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.TextOut(p.x - canvas.TextWidth("O") / 2, p.y - canvas.TextHeight("O") / 2, "O");
    picture.Repaint();
  }
  return index;
}

void TTravelTimeAnalysisForm::AssignInterpolateClick() {
  TravelTimeSetState& d = TravelTimeData;
  TravelTimeWindowState& w = TravelTimeWindow;
  w.AssignClickCount = 0;
  // Removing is assigning code 0, the code that AssignAllTheRestClick takes as not yet assigned.
  // With layer 2 active the run gets 2 under "set" and 0 under the other item.
  const int32_t value = SetRemoveGroup->ItemIndex() == 0 ? w.ActLayerNumber : 0;
  AssignCodeRange(d.TravelTimes(), d.TravelTimeCount(), w.PreviousAssignedPick, w.LastAssignedPick, value,
                  KeepAssignedPickBox->isChecked());
  ReplotTravelTimes();
}

void TTravelTimeAnalysisForm::AssignAllTheRestClick() {
  TravelTimeSetState& d = TravelTimeData;
  TakeTravelTimeSnapshot();
  // Only picks with code 0 change: with layer 3 active, codes 0, 1, 0, 2 become 3, 1, 3, 2.
  // Afterwards the new 3s cannot be told from older ones, so the snapshot has to come first.
  ReplaceCode(d.TravelTimes(), d.TravelTimeCount(), 0, TravelTimeWindow.ActLayerNumber);
  ReplotTravelTimes();
}

void TTravelTimeAnalysisForm::AssignChangeLayerNumberClick() {
  TravelTimeSetState& d = TravelTimeData;
  std::string answer;
  if (platform::AskText("new layer number", "enter the new layer number for the actual assigned picks", answer)) {
    int32_t layer = 0;
    // Text that is no integer changes no code and takes no snapshot; the replot below runs in
    // either case.
    if (shell::TextToInteger(answer, layer)) {
      TakeTravelTimeSnapshot();
      ReplaceCode(d.TravelTimes(), d.TravelTimeCount(), TravelTimeWindow.ActLayerNumber, layer);
    } else {
      platform::ShowError("'" + answer + "' is not a valid integer value");
    }
  }
  ReplotTravelTimes();
}

void TTravelTimeAnalysisForm::AssignResetClick() {
  TravelTimeSetState& d = TravelTimeData;
  if (platform::AskYesNo("do you want to reset all assigned picks?")) {
    TakeTravelTimeSnapshot();
    ResetCodes(d.TravelTimes(), d.TravelTimeCount());
  }
  ReplotTravelTimes();
}

}  // namespace modelling
