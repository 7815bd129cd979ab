// The 3D window's deletions of picks: "reset" (all picks), "reset act cut" and the control of
// double picks ("control all", "control act cut").
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>

#include "pickfiles/PickState.h"
#include "picks/forms/AutoPickForm.h"
#include "picks/forms/PickFormsState.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {

namespace {

// Turns clicks on the reset and double-pick buttons into deletions in the shared set
// PickSets.ActLineGraph. The two cut handlers read the code choice, pass set, scope and cut of the
// current window to a free function, then replot through Reset1Click. The sender decides the
// scope: ResetPick and RemoveAllDoublePicksButton stand for all cuts, another sender for the cut
// shown.
PickCutScope ScopeOfView(bool allCuts) {
  const Analysis3DState& a = Analysis3D;
  return {allCuts, a.WindowsMode || a.ScrollMode, a.CubeMode};
}

}  // namespace

// Besides returning the choice it stores the spin box value in PickSets.ActPickCode. The deletion
// is limited to that code when both check boxes are on.
PickCodeChoice TSnv3DAnalysis::TakeActualPickCode() {
  picks::PickSets.ActPickCode = PickCodeEdit->value();
  return {ResetTakeOverOnlyActCode->isChecked() && UsePickCode->isChecked(), picks::PickSets.ActPickCode};
}

PickCut TSnv3DAnalysis::PickCutOfWindow(int32_t window) const {
  const Axes3DState& axes = Axes3D;
  const Analysis3DState& a = Analysis3D;
  PickCut cut;
  cut.Direction = CurrentDirection();
  cut.Grid = {a.GridOriginX, a.GridOriginY, a.GridOriginTime, axes.XIncrement3D, axes.YIncrement3D, axes.ZIncrement3D};
  cut.Smoothing = a.CutSmoothing;
  // The clamp keeps the index inside the position table for a window number out of range.
  cut.Position = CutView.WindowCutPositions[static_cast<size_t>(std::clamp(window, 0, MaxCutWindows))];
  return cut;
}

void TSnv3DAnalysis::BringAutoPickToFront() {
  picks::TAutoPickForm* form = picks::PickForms.AutoPickForm;
  if (AutoPick->isChecked() && form != nullptr) form->raise();
}

void TSnv3DAnalysis::ResetPickClick() {
  if (!platform::AskYesNo("you want to reset all picks ?")) return;
  // With a code restriction the set can't simply be emptied; ResetPick as sender makes the cut
  // handler work on all cuts.
  if (ResetTakeOverOnlyActCode->isChecked() && UsePickCode->isChecked()) {
    ResetActCutPickClick(ResetPick);
    return;
  }
  // Count and values describe the same picks, so both are cleared together.
  picks::PickSets.ActLineGraphPointCount = 0;
  picks::PickSets.ActLineGraph.LineGraphValues.clear();
  BringAutoPickToFront();
  Reset1Click(ResetPick);
}

void TSnv3DAnalysis::ResetActCutPickClick(QObject* sender) {
  const PickCodeChoice codes = TakeActualPickCode();
  picks::PickSetGlobals& sets = picks::PickSets;
  ResetPicksOfCut(sets.ActLineGraph, sets.ActLineGraphPointCount, codes, ScopeOfView(sender == ResetPick),
                  PickCutOfWindow(CutView.CurrentWindow));
  BringAutoPickToFront();
  Reset1Click(sender);
}

void TSnv3DAnalysis::RemoveAllDoublePicksButtonClick(QObject* sender) {
  const PickCodeChoice codes = TakeActualPickCode();
  picks::PickSetGlobals& sets = picks::PickSets;
  // A tenth of the sample interval: at an increment of 0.5 the tolerance is 0.05.
  const double tolerance = 0.1 * shell::FileHeader.TimeIncrement;
  RemoveDoublePicksOfCut(sets.ActLineGraph, sets.ActLineGraphPointCount, codes,
                         ScopeOfView(sender == RemoveAllDoublePicksButton), PickCutOfWindow(CutView.CurrentWindow),
                         tolerance);
  BringAutoPickToFront();
  Reset1Click(sender);
}

}  // namespace threed
