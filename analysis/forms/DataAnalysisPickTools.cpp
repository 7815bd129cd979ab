// The pick panel's handlers that act on the whole actual pick set: the picking mode, reset, sort
// and clean, the arrow moves, the corrections, codes and colours, velocities, the 3D-pick
// options, the phase-follower options and the window's cursor menu.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <optional>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/PickPanelNumbers.h"
#include "headers/imports/FileHeaderCoordinates.h"
#include "pickfiles/PickInterpolation.h"
#include "pickfiles/PickMarks.h"
#include "pickfiles/PickSetOperations.h"
#include "pickfiles/PickState.h"
#include "picks/PickCorrection.h"
#include "picks/PickSetSteps.h"
#include "picks/forms/AutoPickForm.h"
#include "picks/forms/PickFormsState.h"
#include "platform/Prompter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "shell/forms/CustomCursor.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/WholeFileScans.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace analysis {
namespace {

// Changes the text colour alone and keeps the rest of the button's palette. For the pick colour
// button this palette entry is also the store that PickPanelColor reads.
void SetTextColor(QToolButton* button, platform::Color color) {
  QPalette palette = button->palette();
  palette.setColor(QPalette::ButtonText, platform::ToQColor(color));
  button->setPalette(palette);
}

platform::Color LayerShowColorOfCode(int32_t code) {
  return shell::LayerShow.LayerShowColors[static_cast<size_t>(picks::LayerShowColorIndexOfCode(code))];
}

// The hourglass for the time of one action.
struct Hourglass {
  // Qt keeps override cursors on a stack, so each one set must be taken off once. The destructor
  // does this on early returns as well.
  Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Hourglass() { QApplication::restoreOverrideCursor(); }
  // A copy would take a second cursor off the stack when it is destroyed, so copying is ruled out.
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
};

}  // namespace

platform::Color TDataAnalysis::PickPanelColor() const {
  // While a reference is set, its function supplies the colour and the button's own text colour is
  // ignored.
  if (PickColorReference) return PickColorReference();
  return platform::FromQColor(PickColorPanel->palette().color(QPalette::ButtonText));
}

void TDataAnalysis::SetPickPanelColor(platform::Color color) {
  // The reference has to go first, or PickPanelColor would go on returning its colour instead of
  // the one set here.
  PickColorReference = nullptr;
  SetTextColor(PickColorPanel, color);
}

// Puts the shared buttons into their normal state first and then changes what the chosen mode
// needs, so a mode leaves nothing over from the one before. The sender is the mode button that was
// clicked.
void TDataAnalysis::ManualPickClick(QObject* Sender) {
  RemoveDoublePicksButton->setEnabled(true);
  RemoveButton->setEnabled(true);
  for (QCheckBox* option : {AutoStop, AutoStart, LastPickStop}) option->setEnabled(false);
  picks::PickSetGlobals& p = picks::PickSets;
  if (Sender == DifferencePick) {
    if (!platform::AskYesNo(
            "you want to perform a difference picking? - all picks will be reset and no sorting will be done")) {
      // The mode stays as it was.
      if (CheckedPickMode != nullptr) CheckedPickMode->setChecked(true);
      PhaseFollowerActive->setEnabled(false);
      PhaseFollowerActive->setChecked(false);
      return;
    }
    // The user has just agreed to lose the picks, so the reset's own question is switched off for
    // this one call and on again right after it.
    ConfirmPickReset = false;
    ResetPickClick();
    ConfirmPickReset = true;
    DifferencePick->setChecked(true);
    p.DifferencePick = true;
    SetButton->setChecked(true);
    RemoveButton->setEnabled(false);
    // Removing doubles sorts the picks by trace, while this mode keeps them in the order of
    // picking, reference pick first and investigation pick second.
    RemoveDoublePicksButton->setEnabled(false);
    WorkingInfo->setText(QStringLiteral("pick first the reference pick and then the investigation pick"));
  } else if (auto* mode = qobject_cast<QRadioButton*>(Sender)) {
    mode->setChecked(true);
    p.DifferencePick = false;
    // Continuous picking is the one mode that brings the existing picks into trace order on the
    // switch.
    if (mode == ContinuousPick) picks::SortPicksByTraceNumber(0, p.ActLineGraphPointCount, p.ActLineGraph);
    if (mode == PhaseFollower) {
      WorkingInfo->setText(QStringLiteral(
          "mark the wanted phase by the left mouse key - stop phase follower using escape key"));
      for (QCheckBox* option : {AutoStop, AutoStart, LastPickStop}) option->setEnabled(true);
    }
  }
  // Reached only when the switch went through, so a later refusal returns to a mode that was
  // really in use.
  CheckedPickMode = qobject_cast<QRadioButton*>(Sender);
  PhaseFollowerActive->setEnabled(false);
  PhaseFollowerActive->setChecked(false);
}

void TDataAnalysis::ResetPickClick() {
  // With ConfirmPickReset off the question is skipped, which ManualPickClick uses after asking its
  // own.
  if (ConfirmPickReset && !platform::AskYesNo("you want to reset all picks ?")) return;
  ClearActualPicks();
  PhaseFollowerActive->setEnabled(false);
  PhaseFollowerActive->setChecked(false);
  RestoreFromWorkCopy(1);
  SetButton->setChecked(true);
  const bool components = Speed3Comp->isChecked() && ThreeCompSortBox->ItemIndex() == 1;
  // A full replot is made only where the picks affect more than their own marks: with velocity
  // adaptation during picking, or in the display sorted by components.
  if ((SpeedVelAdaptation->isChecked() && SpeedPick->isChecked()) || components) SpeedButton6Click(SpeedButton6);
  if (Coredata1->isChecked()) DrawCoresAfterPlot(1);
  if (AutoPick->isChecked() && picks::PickForms.AutoPickForm != nullptr) picks::PickForms.AutoPickForm->raise();
  RefreshPickViews(true);
}

namespace {
// The replot of the 3-component display sorted by components, the only one that shows picks of
// every component.
bool ComponentsShown(const QToolButton* speed3Comp, const platform::RadioGroup* sortBox) {
  return speed3Comp->isChecked() && sortBox->ItemIndex() == 1;
}
}  // namespace

void TDataAnalysis::SortPicksButtonClick() {
  picks::PickSetGlobals& p = picks::PickSets;
  // With codes in use the picks are ordered by code first and by trace within each code; otherwise
  // by trace alone.
  if (shell::GlobalSettings.PickUseCode) {
    picks::SortPicksByCodeAndTrace(0, p.ActLineGraphPointCount, p.ActLineGraph);
  } else {
    picks::SortPicksByTraceNumber(0, p.ActLineGraphPointCount, p.ActLineGraph);
  }
  if (ComponentsShown(Speed3Comp, ThreeCompSortBox)) SpeedButton6Click(SpeedButton6);
}

void TDataAnalysis::RemoveDoublePicksButtonClick() {
  picks::PickSetGlobals& p = picks::PickSets;
  // The sort comes first so that picks of the same trace lie next to each other when the doubles
  // are looked for.
  picks::SortPicksByTraceNumber(0, p.ActLineGraphPointCount, p.ActLineGraph);
  picks::RemoveDoublePicks(p.ActLineGraphPointCount, p.ActLineGraph, false, 0, shell::GlobalSettings.PickUseCode,
                           p.ActPickCode);
  RedrawActualPicks();
}

void TDataAnalysis::PickRemoveNonDoublePicksClick() {
  picks::PickSetGlobals& p = picks::PickSets;
  // Pairs lie side by side only after the sort, so it has to precede the removal.
  picks::SortPicksByTraceNumber(0, p.ActLineGraphPointCount, p.ActLineGraph);
  picks::RemoveNonDoublePicks(p.ActLineGraphPointCount, p.ActLineGraph);
  RedrawActualPicks();
}

void TDataAnalysis::SpeedPickUpClick(QObject* Sender) {
  using picks::PickMoveDirection;
  // Any sender other than the three named buttons counts as up.
  const PickMoveDirection direction = Sender == SpeedPickDown   ? PickMoveDirection::Down
                                      : Sender == SpeedPickLeft  ? PickMoveDirection::Left
                                      : Sender == SpeedPickRight ? PickMoveDirection::Right
                                                                 : PickMoveDirection::Up;
  // When the move reports false there is nothing new to draw, and the redraw is left out.
  if (!picks::MoveActualPicks(direction, SpeedPickChangeValue->value(), AllUpDown->isChecked())) return;
  RedrawActualPicks();
}

namespace {
// Describes a correction of the whole set. First and Last count from 1 and both belong to the
// range, so 40 picks give 1 to 40, and an empty set gives 1 to 0, an empty range. The sample range
// comes from the shared pick state, which is why callers run PickConvertTextToInput beforehand and
// stop if it fails.
picks::PickCorrectionRequest CorrectionOf(int32_t mode, int32_t count) {
  const picks::PickSetGlobals& p = picks::PickSets;
  return {.Mode = mode,
          .First = 1,
          .Last = count,
          .Window = 1,
          .UseCode = shell::GlobalSettings.PickUseCode,
          .ActCode = p.ActPickCode,
          .SampleRange = p.PickDifference,
          .RedrawAll = true};
}
}  // namespace

void TDataAnalysis::PickCorrectButtonClick() {
  if (!PickConvertTextToInput()) return;
  picks::PickSetGlobals& p = picks::PickSets;
  {
    // The inner block ends the hourglass before the replot below starts.
    const Hourglass busy;
    picks::CorrectPicks(shell::FileHeader.DataFileNames[1], CorrectionOf(CorrectPicks->currentIndex(),
                                                                          p.ActLineGraphPointCount),
                        p.ActLineGraphPointCount, p.ActLineGraph, ActualPickDrawer());
  }
  if (ComponentsShown(Speed3Comp, ThreeCompSortBox)) SpeedButton6Click(SpeedButton6);
}

void TDataAnalysis::PickCreateMarkerClick() {
  if (!PickConvertTextToInput()) return;
  picks::PickSetGlobals& p = picks::PickSets;
  const Hourglass busy;
  picks::CorrectPicks(shell::FileHeader.DataFileNames[1],
                      CorrectionOf(picks::CreatePicksAtMarkers, p.ActLineGraphPointCount), p.ActLineGraphPointCount,
                      p.ActLineGraph, ActualPickDrawer());
}

void TDataAnalysis::LoadPerpendicularPicksClick() {
  if (!platform::AskYesNo("you want to load perpendicular picks? - actual picks will be lost")) return;
  if (!PickConvertTextToInput()) return;
  // The picks have to be loaded before the request is built, because its range is taken from the
  // count at that moment. The hourglass starts after the load so that the file dialog keeps the
  // normal cursor.
  LoadPickClick();
  picks::PickSetGlobals& p = picks::PickSets;
  const Hourglass busy;
  picks::CorrectPicks(shell::FileHeader.DataFileNames[1],
                      CorrectionOf(picks::FindTraceByCoordinates, p.ActLineGraphPointCount), p.ActLineGraphPointCount,
                      p.ActLineGraph, ActualPickDrawer());
}

void TDataAnalysis::CorrectForSecPicksClick() {
  picks::PickSetGlobals& p = picks::PickSets;
  const Hourglass busy;
  // The first two numbers are the range, counted from 1, so the whole actual set is corrected.
  picks::CorrectPicksForSecondaryPicks(1, p.ActLineGraphPointCount, p.ActLineGraphPointCount,
                                       p.SecLineGraphPointCount, p.ActLineGraph, p.SecLineGraph, true,
                                       ActualPickDrawer());
}

void TDataAnalysis::XFlipPicksClick() {
  picks::PickSetGlobals& p = picks::PickSets;
  const Hourglass busy;
  picks::XFlipPicks(p.ActLineGraphPointCount, p.ActLineGraph);
  // CorrectPicks is given a drawer for its result, but the flip gets none, so the redraw is asked
  // for here.
  RedrawActualPicks();
}

// The common update after a change of code or of the code settings. It runs for typed values, for
// setValue and when the two code boxes call it, and it reads the settings, so these must be stored
// before the call.
void TDataAnalysis::PickCodeEditChange() {
  picks::PickSets.ActPickCode = PickCodeEdit->value();
  const shell::GlobalSettingsState& s = shell::GlobalSettings;
  // The colour of the code applies only with both settings on; with either one off the panel takes
  // the general pick colour.
  SetPickPanelColor(s.PickUseCode && s.PickUseLayerShowColors ? LayerShowColorOfCode(PickCodeEdit->value())
                                                              : s.PicksColor);
  RedrawActualPicks();
  if (ComponentsShown(Speed3Comp, ThreeCompSortBox)) SpeedButton6Click(SpeedButton6);
}

// setValue keeps to the range of the box, so a step up from 99990 stops at 99999. The change
// signal does the rest through PickCodeEditChange.
void TDataAnalysis::PickCodeEditGVUpClick() { PickCodeEdit->setValue(PickCodeEdit->value() + 25); }
void TDataAnalysis::PickCodeEditGVDownClick() { PickCodeEdit->setValue(PickCodeEdit->value() - 25); }

void TDataAnalysis::PickUseCodeBoxClick() {
  // Stored before PickCodeEditChange is called, since that picks the panel colour from this
  // setting.
  shell::GlobalSettings.PickUseCode = PickUseCodeBox->isChecked();
  ChangePickCode->setEnabled(PickUseCodeBox->isChecked());
  PickCodeEditChange();
  // The colour for other codes can be chosen only while the layer-show colours by code are not in
  // effect. The other box handler repeats this test, because either box can change the result.
  NotActivePickColorPanel->setEnabled(!(PickUseLayerShowColorsBox->isChecked() && shell::GlobalSettings.PickUseCode));
}

void TDataAnalysis::PickUseLayerShowColorsBoxClick() {
  shell::GlobalSettings.PickUseLayerShowColors = PickUseLayerShowColorsBox->isChecked();
  PickCodeEditChange();
  NotActivePickColorPanel->setEnabled(!(PickUseLayerShowColorsBox->isChecked() && shell::GlobalSettings.PickUseCode));
}

// Gives no value when the dialog is cancelled, and the callers then leave their colours as they
// are. The dialog opens on the colour passed in.
std::optional<platform::Color> TDataAnalysis::ChoosePickColor(platform::Color current) {
  LayerShowColorDialog->setCurrentColor(platform::ToQColor(current));
  if (LayerShowColorDialog->exec() != QDialog::Accepted) return std::nullopt;
  return platform::FromQColor(LayerShowColorDialog->selectedColor());
}

void TDataAnalysis::PickColorPanelClick() {
  // Found before the dialog opens, so the choice goes to the code that was set at the click.
  const size_t index = static_cast<size_t>(picks::LayerShowColorIndexOfCode(PickCodeEdit->value()));
  const std::optional<platform::Color> chosen = ChoosePickColor(PickPanelColor());
  if (!chosen) return;
  shell::GlobalSettingsState& s = shell::GlobalSettings;
  if (s.PickUseLayerShowColors && s.PickUseCode) {
    // Changes the shared layer-show table, so everything drawn from this entry takes the new
    // colour, not only the picks.
    shell::LayerShow.LayerShowColors[index] = *chosen;
  } else if (!s.PickUseCode) {
    s.PicksColor = *chosen;
  }
  SetPickPanelColor(*chosen);
}

void TDataAnalysis::SecPicksColorClick() {
  if (const std::optional<platform::Color> chosen = ChoosePickColor(shell::GlobalSettings.SecPicksColor)) {
    SetTextColor(SecPicksColor, *chosen);
    shell::GlobalSettings.SecPicksColor = *chosen;
  }
  // Released after a cancelled dialog too, as the button is checkable and would otherwise stay
  // pressed.
  SecPicksColor->setChecked(false);
}

void TDataAnalysis::NotActivePickColorPanelClick() {
  if (const std::optional<platform::Color> chosen = ChoosePickColor(shell::GlobalSettings.NotActivePicksColor)) {
    SetTextColor(NotActivePickColorPanel, *chosen);
    shell::GlobalSettings.NotActivePicksColor = *chosen;
  }
}

void TDataAnalysis::ChangePickCodeClick() {
  std::string text;
  // Cancel and an empty entry both end here without a message; only text that is not an integer
  // brings up the error.
  if (!platform::AskText("new code", "enter the new code", text) || text.empty()) return;
  int32_t code = 0;
  if (!shell::TextToInteger(text, code)) {
    platform::ShowError("'" + text + "' is not a valid integer value");
    return;
  }
  picks::PickSetGlobals& p = picks::PickSets;
  picks::ReplacePickCode(p.ActLineGraphPointCount, p.ActLineGraph, shell::GlobalSettings.PickUseCode, p.ActPickCode,
                         code);
  SpeedButton6Click(SpeedButton6);
}

void TDataAnalysis::PickCodeApplyOnAllClick() {
  picks::PickSetGlobals& p = picks::PickSets;
  // Traces count from 1, so this range covers the whole profile.
  picks::SetPickCodeInTraceRange(p.ActLineGraphPointCount, p.ActLineGraph, p.ActPickCode, 1,
                                 shell::FileHeader.NumberOfTraces);
}

void TDataAnalysis::PickCodeApplyOnRangeClick() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Guards the division below. Written as a negation, the test also turns away an increment that
  // is not a number.
  if (!(h.TraceIncrement > 0)) return;
  double from = 0;
  double to = 0;
  // Both ends must be read before any code is changed, so one bad entry leaves the set as it was.
  if (!ReadPickPanelNumber(MinRangeEdit, from) || !ReadPickPanelNumber(MaxRangeEdit, to)) return;
  const auto traceOf = [&h](double d) {
    // Converts a distance to a trace number counted from 1. With a start of 10 and an increment of
    // 0.5, distance 12.3 gives 4.6, cut to 4, hence trace 5.
    return static_cast<int32_t>(std::trunc((d - h.ProfileStart) / h.TraceIncrement)) + 1;
  };
  picks::PickSetGlobals& p = picks::PickSets;
  picks::SetPickCodeInTraceRange(p.ActLineGraphPointCount, p.ActLineGraph, p.ActPickCode, traceOf(from), traceOf(to));
}

// Runs at every keystroke, where an unfinished number is normal, so the result of the reading is
// not tested.
void TDataAnalysis::PickVelEditChange() { ReadPickPanelNumber(PickVelEdit, picks::PickSets.ActPickVelocity); }

void TDataAnalysis::PickVelocityLayerClick() {
  // Kept in the header, so the setting holds for the set as a whole and not for single picks.
  picks::PickSets.ActLineGraph.LineGraphHeader.VelocityCode = PickVelocityLayer->isChecked() ? 1 : 0;
}

void TDataAnalysis::InterpolatePickVelocitiesClick() {
  const TwoColumnDataState& data = TwoColumnData;
  // The button may stay on only for two-column data that is shown without overlay and with manual
  // scaling. In other cases the click is taken back.
  if (add2columdata1->isChecked() && !data.Overlay && data.ManualScaling) {
    InterpolatePickVelocities->setChecked(true);
    TwoColumnData.FirstClickSet = false;
  } else {
    InterpolatePickVelocities->setChecked(false);
  }
}

void TDataAnalysis::PickUse3DPicksClick() {
  const bool on = PickUse3DPicks->isChecked();
  PickPanel3D->setVisible(on);
  if (on) {
    const std::string& primary = shell::FileHeader.DataFileNames[1];
    // The test for an empty name comes first, so the headers are scanned only when a primary file
    // is loaded.
    if (!primary.empty() && shell::ReceiverCoordinatesAllZero(primary)) {
      if (!platform::AskYesNo("traceheader receiver geometries are all 0 - automatic acutalizing based on the "
                              "fileheader coordinates?")) {
        // Unchecking in code does not run this handler again, so the 3D controls are hidden and
        // the panel is arranged here before leaving.
        PickUse3DPicks->setChecked(false);
        PickPanel3D->hide();
        ShowToolPanel(PickPanel, true, PickUse3DPicks);
        return;
      }
      bool failed = false;
      headerimport::UpdateTraceHeaders(primary, "fileheader", failed);
    }
    // 3D picks switch on codes and layer-show colours. The handlers are called by hand, because
    // setChecked alone would change the boxes but not the settings behind them. Switching 3D picks
    // off does not undo this.
    PickUseCodeBox->setChecked(true);
    PickUseCodeBoxClick();
    PickUseLayerShowColorsBox->setChecked(true);
    PickUseLayerShowColorsBoxClick();
  }
  ShowToolPanel(PickPanel, true, PickUse3DPicks);
  if (on) {
    Reset1Click(PickUse3DPicks);
    ChangePickPosition->setChecked(true);
  }
}

void TDataAnalysis::PickUse3DBinCalculationClick() {
  // Enables the edit that belongs to the chosen calculation and locks the other, which keeps its
  // text.
  PickUse3DPicksBin->setEnabled(PickUse3DBinCalculation->ItemIndex() == 0);
  PickUse3DPicksBinExact->setEnabled(PickUse3DBinCalculation->ItemIndex() == 1);
}

void TDataAnalysis::PickAutoLoadSecFilesClick() {
  // The counterpart to LoadSecPicksClick. Only the button changes, as setChecked does not run that
  // handler.
  if (PickAutoLoadSecFiles->isChecked()) LoadSecPicks->setChecked(false);
}

void TDataAnalysis::AutoStopClick() {
  // At most one of the two stop options is on; LastPickStopClick does the same the other way
  // round. Both may be off.
  if (AutoStop->isChecked()) LastPickStop->setChecked(false);
}

void TDataAnalysis::LastPickStopClick() {
  if (LastPickStop->isChecked()) AutoStop->setChecked(false);
}

// A click ends the phase follower whatever state the button has taken.
void TDataAnalysis::PhaseFollowerActiveClick() { StopPhaseFollower(); }

void TDataAnalysis::PickOptionsClick() {
  PickGroupBox->setVisible(PickOptions->isChecked());
  ShowToolPanel(PickPanel, true, PickOptions);
}

void TDataAnalysis::Arrow1Click(QObject* Sender) {
  for (QAction* item : {Arrow1, Blackarrow1, Cross1, LargeCross1}) item->setChecked(false);
  if (Sender == Arrow1) Arrow1->setChecked(true);
  // The large cross also marks the small one, so the test of Cross1 below gives both of them the
  // cross-shaped cursor.
  if (Sender == Cross1 || Sender == LargeCross1) Cross1->setChecked(true);
  if (Sender == LargeCross1) LargeCross1->setChecked(true);
  if (Sender == Blackarrow1) Blackarrow1->setChecked(true);
  QCursor chosen(Qt::ArrowCursor);
  if (Cross1->isChecked()) chosen = QCursor(Qt::CrossCursor);
  if (Blackarrow1->isChecked()) chosen = shell::ScreenCursor(1);
  setCursor(chosen);
  if (Blackarrow1->isChecked()) Images[1]->update();
  ChosenCursor = chosen;
}

// The drawer takes the count and the set as arguments, so the correction routines can draw the
// data they are working on. It holds this window's pointer and must not outlive the window.
picks::PickDrawer TDataAnalysis::ActualPickDrawer() {
  return [this](int32_t& count, picks::TotalLineGraphRecord& set, int32_t first, int32_t last, bool redrawAll) {
    PlotPicksInWindow(1, count, set, first, last, redrawAll, false, false);
  };
}

}  // namespace analysis
