// The tool switches of the 2D data analysis window: the velocity adaptation, picking, the layer
// show, CMP processing and the x-distance line. Each shows its panel above the display windows
// while its button is down and switches off the tools that cannot work beside it.
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "io/forms/IoFormsState.h"
#include "pickfiles/PickState.h"
#include "picks/forms/PickAutoSave.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "plot/LayerShowPlot.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "velocity/AdaptationTable.h"
#include "velocity/CmpGeometry.h"
#include "velocity/CmpIndexFile.h"
#include "velocity/CmpSortingNumbers.h"
#include "velocity/VelocityState.h"

namespace analysis {

// The order counts: the panel gets its new visibility first, then the height of the visible panels
// is taken, and the window is laid out last. Disabling a hidden panel also keeps its controls from
// reacting to shortcuts.
void TDataAnalysis::ShowToolPanel(QFrame* panel, bool down, QObject* Sender) {
  panel->setVisible(down);
  panel->setEnabled(down);
  GetVisiblePanelsHeight(AnalysisWindow.PanelsHeight);
  // Cleared so that FormResize does not meet the height that belonged to the previous set of
  // panels.
  AnalysisWindow.WindowAreaHeight = 0;
  FormResize(Sender);
}

namespace {

// The first row of a tool panel's rows.
QBoxLayout* FirstRowOf(QWidget* panel) {
  // A null panel, one without a box layout or one without rows gives null, which the caller takes
  // as "nowhere to put the buttons".
  auto* rows = panel == nullptr ? nullptr : qobject_cast<QBoxLayout*>(panel->layout());
  if (rows == nullptr || rows->count() == 0) return nullptr;
  return qobject_cast<QBoxLayout*>(rows->itemAt(0)->layout());
}

}  // namespace

void TDataAnalysis::MoveEditModeButtons(QFrame* panel) {
  // One set of buttons serves both tools: it stands on the panel of the tool switched on last.
  QBoxLayout* target = FirstRowOf(panel);
  // Returning when the buttons already stand here keeps repeated calls from changing their order.
  if (target == nullptr || SetButton->parentWidget() == panel) return;
  // Must be found before the loop, since setParent changes what parentWidget() answers.
  QBoxLayout* source = FirstRowOf(SetButton->parentWidget());
  // On the pick panel the buttons start at the fixed place 4, elsewhere just before the last item.
  // A row of 12 items gives 11, so the three buttons take 11, 12 and 13 and the stretch ends at
  // 14.
  int at = panel == PickPanel ? 4 : target->count() - 1;
  for (QRadioButton* button : {SetButton, RemoveButton, ChangeButton}) {
    if (source != nullptr) source->removeWidget(button);
    button->setParent(panel);
    target->insertWidget(at++, button);
    // setParent hides a widget, so each button has to be shown again.
    button->show();
  }
}

// setChecked does not send clicked, so SpeedLayerShowClick does not run and its switch-off steps
// are done here. The window is not laid out again; both callers do that afterwards through
// ShowToolPanel.
void TDataAnalysis::CloseLayerShow() {
  SpeedLayerShow->setChecked(false);
  SecondToPrimary->setEnabled(true);
  LayerShowPanel->hide();
  LayerShowPanel->setEnabled(false);
  LayerShowFillWithVelocities->setChecked(false);
  if (shell::Globals.Quick2DMode) {
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    // The layer show turned the vertical split on; in quick 2D mode the display goes back to a
    // single undivided view.
    g.VerticalSplit = g.HorizontalSplit = g.ShowSecondLine = false;
  }
}

// Handles both directions. The other tools are closed and the velocity is corrected before the
// panel is shown, so its edits are filled with the final values.
void TDataAnalysis::SpeedVelAdaptationClick(QObject* Sender) {
  const bool down = SpeedVelAdaptation->isChecked();
  if (down) {
    SpeedDistance->setChecked(false);
    VelocityAdaptationTrackBar->setValue(VelocityAdaptationTrackBar->maximum() / 2);
    CMPPanel.VelocityTrackBarPosition = VelocityAdaptationTrackBar->value();
    // While the three-component tool is on, its own slot count has to stay.
    if (!Speed3Comp->isChecked()) plot::PlotGlobals.DataSlotCount = 2;
    float& velocity = velocity::HyperbolaParameters.HyperbolaVelocity;
    // Guards against a velocity left from a file with another time unit: in ns, 1500 becomes 0.1,
    // while 0.12 stays.
    if (shell::FileHeader.TimeDimension == "ns" && velocity > 1) velocity = 0.1F;
    // The handler flips the tick, so it may be called only while the item is ticked; otherwise it
    // would open the marker editor.
    if (editcommentmarker1->isChecked()) editcommentmarker1Click();
    if (SpeedLayerShow->isChecked()) CloseLayerShow();
    CoreAdaptationChangeAll->setEnabled(CoreAdaptation->isChecked());
    UseSRDistance->setEnabled(DiffractionAdaptation->isChecked());
  }
  ShowToolPanel(HyperbelPanel, down, Sender);
  if (down) {
    HypLabel1->setText(platform::FromWin1252("v [" + std::string(shell::FileHeader.VelocityDimension.View()) + "]"));
    HypEnableOrDisablePlotOptions();
    DiffractionAdaptation->setChecked(true);
    WorkingInfo->setText(QStringLiteral(
        "velocity-adaptation - use key \"<\" or \">\" for changing the actual (aqua) parameter - fix the adaptation "
        "or choose the watned core-layer by mouse click"));
    // Setting the count to zero drops all earlier adaptations, so each switch-on starts with an
    // empty list.
    velocity::Adaptations.AdaptationCount = 0;
    MoveEditModeButtons(HyperbelPanel);
  }
  UpdatePlotHost();
}

void TDataAnalysis::SpeedPickClick(bool down) {
  if (down) {
    picks::PickSetGlobals& p = picks::PickSets;
    // Only a missing velocity, zero or negative, is replaced by that of the depth axis; one
    // already chosen is kept.
    if (p.ActPickVelocity <= 0) p.ActPickVelocity = plot::PlotGlobals.DepthAxisVelocity;
    AskReceiverGeometryUpdate("??");
    if (editcommentmarker1->isChecked()) editcommentmarker1Click();
    if (SpeedVelAdaptation->isChecked()) {
      // This does not run SpeedVelAdaptationClick, which is why the panel is hidden and disabled
      // by hand. The new layout follows from ShowToolPanel below.
      SpeedVelAdaptation->setChecked(false);
      HyperbelPanel->hide();
      HyperbelPanel->setEnabled(false);
    }
    if (SpeedLayerShow->isChecked()) CloseLayerShow();
  } else {
    // Has to come before ClearActualPicks at the end of this method, or there would be no picks
    // left to save.
    picks::OfferAutomaticPickSave(this);
  }
  ShowToolPanel(PickPanel, down, SpeedPick);
  if (down) {
    WorkingInfo->clear();
    SetInitialPickValues(SpeedPick);
    ShowAmplitudes->setChecked(true);
    MoveEditModeButtons(PickPanel);
  } else {
    ClearActualPicks();
  }
}

void TDataAnalysis::SpeedLayerShowClick(QObject* Sender) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const bool down = SpeedLayerShow->isChecked();
  g.DataSlotCount = 2;
  if (down) {
    // A non-null text is both the refusal and the message for the user. The button is released and
    // the method left before any other tool is closed or the split is changed.
    const char* refusal = plot::LayerShowRefusal();
    if (refusal != nullptr) {
      platform::ShowInformation(refusal);
      SpeedLayerShow->setChecked(false);
      return;
    }
    SpeedVelAdaptation->setChecked(false);
    HyperbelPanel->hide();
    HyperbelPanel->setEnabled(false);
    {
      // The pick tool goes up without its switch: its picks stay.
      const QSignalBlocker quiet(SpeedPick);
      // With the signal blocked SpeedPickClick does not run, so no save is offered and
      // ClearActualPicks is not called. The block ends with the braces.
      SpeedPick->setChecked(false);
    }
    PickPanel->hide();
    PickPanel->setEnabled(false);
    g.VerticalSplit = true;
    g.HorizontalSplit = false;
    g.ShowSecondLine = false;
    SecondToPrimary->setEnabled(false);
  } else {
    // Outside quick 2D mode the split made for the layer show remains after the tool is switched
    // off.
    if (shell::Globals.Quick2DMode) g.VerticalSplit = g.HorizontalSplit = g.ShowSecondLine = false;
    SecondToPrimary->setEnabled(true);
  }
  LayerShowFillWithVelocities->setChecked(false);
  ShowToolPanel(LayerShowPanel, down, SpeedLayerShow);
  ActualizePredefinedPalettesAndPlotScale(Sender);
  UpdatePlotHost();
}

void TDataAnalysis::SpeedCMPProcessingClick(QObject* Sender) {
  UpdateDefaultPlotMargins();
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // Checked before anything is shown or allocated, so a refusal only has to release the button.
  if (g.Rotate90Degree) {
    platform::ShowInformation("CMP-processing not supported with Rotate90Degree display");
    SpeedCMPProcessing->setChecked(false);
    return;
  }
  const bool down = SpeedCMPProcessing->isChecked();
  CMPProcessingPanel->setVisible(down);
  CMPPanelState& cmp = CMPPanel;
  if (down) {
    SetCMPBoxes();
  } else {
    g.TraceHeaderDistances = cmp.SavedTraceHeaderDistances;
    ResetCMPBoxes();
  }
  ShowToolPanel(CMPProcessingPanel, down, SpeedCMPProcessing);
  if (!down) {
    // The callback works on the geometry arrays, so it is removed before they are freed; the
    // dialog could otherwise call it on freed data.
    io::TraceHeaderDialogWindows.ApplyCmpGeometry = nullptr;
    velocity::FreeCMPGeometry();
    return;
  }
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  cmp.CMPDataFileName = h.DataFileNames[1];
  cmp.CMPHeaderFileName = h.HeaderFileName4;
  cmp.CMPEntryTraceIncrement = h.TraceIncrement;
  bool failed = false;
  velocity::AllocCMPGeometry(failed);
  if (failed) {
    SpeedCMPProcessing->setChecked(false);
    // The button is now up, so this inner call takes the switch-off way, which hides the panel and
    // frees the geometry. It returns there, so the method calls itself only once.
    SpeedCMPProcessingClick(CMPprocessing1);
    return;
  }
  CMPEnableOrDisableOptions(Sender);
  // Saved before it is cleared in the next line; switching the tool off puts the setting back.
  cmp.SavedTraceHeaderDistances = g.TraceHeaderDistances;
  g.TraceHeaderDistances = false;
  shell::InputHeader.InputTraceIncrement = h.TraceIncrement;
  // Needs the arrays allocated above, so it must stay behind the check for failure.
  velocity::LoadOrDefineCMPIndexFile(cmp.CMPDataFileName);
  // The trace header dialog's "apply" of single traces edited in the arrays: numbered again,
  // without an index file, shown in the geometry table and marked as not yet saved.
  io::TraceHeaderDialogWindows.ApplyCmpGeometry = [this] {
    bool error = false;
    velocity::CreateCMPSortingNumbers(error, false);
    // Tab 1 is the geometry page; the table is refilled only while it is the current one.
    if (TabControl2->currentIndex() == 1) CMPResetCompleteStringGrid();
    velocity::CMPGeometryArrays.GeometryChanged = true;
  };
}

void TDataAnalysis::SpeedDistanceClick() {
  // Runs in both directions, so switching the distance line off also clears the adaptations.
  velocity::ResetAdaptations();
  if (!SpeedDistance->isChecked()) return;
  // Only switching on releases these buttons. SpeedVelAdaptation sends toggled if it was down,
  // which updates the plot host.
  for (QToolButton* button : {SpeedVelAdaptation, DiffractionAdaptation, ReflectionAdaptation, LineAdaptation,
                              Line2PointsAdaptation, InterceptAdaptation, VSPAdaptation, CoreAdaptation}) {
    button->setChecked(false);
  }
}

}  // namespace analysis
