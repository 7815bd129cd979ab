// The pick tool under the mouse in the display windows: a click sets, removes or changes a pick
// of the actual pick set on the trace under the cursor, continuous picking goes on while the
// button is held, the right button switches the continuous edit mode, interpolates or stops
// the phase follower.
#include <QAction>
#include <QCheckBox>
#include <QPalette>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "analysis/AnalysisState.h"
#include "analysis/CursorConversions.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/VideoSynchroForm.h"
#include "analysis/forms/WiggleWindowForm.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "pickfiles/PickState.h"
#include "picks/PickEditing.h"
#include "platform/Prompter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

bool Between(double value, double a, double b) { return value >= std::min(a, b) && value <= std::max(a, b); }

// The right and the time bounds of window n's plotted range; a click left of the first trace
// is left to the pick editing.
bool InsidePickRange(const CursorValues& v, int32_t n) {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const plot::SectionWindowState& s = AnalysisWindow.Win[static_cast<size_t>(n)];
  const double right = std::max(s.ShownXMin, s.ShownXMax);
  if (g.Rotate90Degree) return v.V <= right && Between(v.H, s.ShownYMin, s.ShownYMax);
  return v.H <= right && (g.UseReductionVelocity || Between(v.V, s.ShownYMin, s.ShownYMax));
}

// Window 2 shows a profile of its own trace layout: continuous picking there would put the
// picks of window 1 at the wrong traces.
bool SecondProfileLaidOutLikeFirst() {
  const AnalysisWindowState& w = AnalysisWindow;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  return std::abs(w.WinTraceIncrement[1] - w.WinTraceIncrement[2]) <= 1e-6 &&
         std::abs(g.XMinValues[1] - g.XMinValues[2]) <= 1e-6;
}

}  // namespace

bool TDataAnalysis::PickRightClick(QObject* Sender) {
  if (ContinuousPick->isChecked()) {
    if (SetButton->isChecked()) {
      ChangeButton->setChecked(true);
    } else if (ChangeButton->isChecked()) {
      SetButton->setChecked(true);
    }
    return true;
  }
  if (ManualPick->isChecked()) {
    PickInterpolateClick(Sender);
    return true;
  }
  if (PhaseFollower->isChecked()) {
    StopPhaseFollower();
    return true;
  }
  return false;
}

bool TDataAnalysis::PickClick(QObject* Sender, int32_t X, int32_t Y) {
  if (!PickConvertTextToInput()) return false;
  const int32_t n = WindowOfSender(Sender);
  CursorContext context = ReadOutContext();
  context.ReadAmplitude = true;  // the new pick takes the header and amplitude of its trace
  CursorValues v = PixelToDataValues(X, Y, n, context);
  if (!InsidePickRange(v, n)) return false;
  if (!ManualPick->isChecked() && !ContinuousPick->isChecked() && !DifferencePick->isChecked()) {
    if (PhaseFollower->isChecked()) StartPhaseFollower(v);
    return true;
  }

  if (ContinuousPick->isChecked() && n == 2 && !SecondProfileLaidOutLikeFirst()) {
    platform::ShowError(
        "continuous picking within secondary file only allowed if traceincrement and profilestart equal the "
        "parameters of the primary file");
    return false;
  }
  if (ManualPick->isChecked() && IncreasePickCode->isChecked() && SetButton->isChecked()) {
    PickCodeEdit->setValue(PickCodeEdit->value() + 1);
    picks::PickSets.ActPickCode = PickCodeEdit->value();
  }
  picks::PickSetGlobals& p = picks::PickSets;
  const int32_t countBefore = p.ActLineGraphPointCount;
  // Sorted by components the 3-component display picks in the image clicked, with the layout of
  // window 1; with 3D picks each window keeps picks of its own profile.
  const bool byComponents = Speed3Comp->isChecked() && ThreeCompSortBox->ItemIndex() == 1;
  const int32_t imageWindow = byComponents ? std::min(n, 3) : PickUse3DPicks->isChecked() ? n : 1;
  const int32_t window = PickUse3DPicks->isChecked() && !byComponents ? n : 1;
  picks::PickEditWindow target = PickEditTarget(imageWindow, window);
  Mouse.ContinuousPickActive = false;
  picks::PickEditPosition position{
      .Distance = v.D, .Time = v.T, .Amplitude = v.A, .Trace = CursorReadOut.ReadOutTraceNo};
  picks::EditPickAtPosition({.Mode = CheckedPickEditMode(),
                             .FullRedraw = !byComponents && !ContinuousPick->isChecked(),
                             .Continuous = ContinuousPick->isChecked()},
                            shell::FileHeader.DataFileNames[1], position, target, p.ActLineGraphPointCount,
                            p.ActLineGraph);
  if (ContinuousPick->isChecked()) {
    Mouse.ContinuousPickActive = p.ActLineGraphPointCount != countBefore || !RemoveDoublePicksAuto->isChecked();
  }
  return true;
}

void TDataAnalysis::ContinuousPickMove(QObject* Sender, int32_t X, int32_t Y) {
  if (!PickConvertTextToInput()) return;
  CursorContext context = ReadOutContext();
  context.ReadAmplitude = true;
  CursorValues v = PixelToDataValues(X, Y, WindowOfSender(Sender), context);
  picks::PickEditWindow target = PickEditTarget(1, 1);
  picks::PickSetGlobals& p = picks::PickSets;
  picks::PickEditPosition position{
      .Distance = v.D, .Time = v.T, .Amplitude = v.A, .Trace = CursorReadOut.ReadOutTraceNo};
  picks::EditPickAtPosition({.Mode = CheckedPickEditMode(),
                             .StrokeGoing = Mouse.ContinuousPickActive,
                             .FullRedraw = true,
                             .Continuous = true},
                            shell::FileHeader.DataFileNames[1], position, target, p.ActLineGraphPointCount,
                            p.ActLineGraph);
}

picks::PickEditMode TDataAnalysis::CheckedPickEditMode() const {
  if (SetButton->isChecked()) return picks::PickEditMode::Set;
  if (RemoveButton->isChecked()) return picks::PickEditMode::Remove;
  return picks::PickEditMode::Change;
}

void TDataAnalysis::ContinuousPickEnd() {
  Mouse.ContinuousPickActive = false;
  if (SpeedVelAdaptation->isChecked()) LoadDataClick(Plot1);
  RefreshPickViews(!SetButton->isChecked());
}

void TDataAnalysis::RefreshPickViews(bool lineMap) {
  maps::TIntChoiceForm* lineChoice = maps::IntChoiceForm;
  if (lineMap && lineChoice != nullptr &&
      (lineChoice->ShowCurrentPicks->isChecked() || lineChoice->ShowActualPicks->isChecked())) {
    lineChoice->ActualizeCurrentPicks(1, platform::FromQColor(PickColorPanel->palette().color(QPalette::ButtonText)),
                                      2);
  }
  maps::TGPSMapForm* webMap = maps::GPSMapForm;
  if (gpsmap1->isChecked() && webMap != nullptr && webMap->UseBitmapImage->isChecked() &&
      webMap->ShowPick->isChecked()) {
    webMap->ViewPicks();
  }
}

// Runs after the tools of a click: in the crosshole edition the single-trace window comes up
// when it follows the cursor; with the pick tool the line map, the web map and the video follow
// the picks.
void TDataAnalysis::ClickTail() {
  if (shell::Globals.CrossholeMode && WiggleWindow1->isChecked() && WiggleWindowForm != nullptr) {
    WiggleWindowForm->show();
  }
  if (!SpeedPick->isChecked()) return;
  RefreshPickViews(true);
  if (ManualPick->isChecked()) MoveVideoToTrace(CursorReadOut.ReadOutTraceNo, true);
}

picks::PickEditWindow TDataAnalysis::PickEditTarget(int32_t imageWindow, int32_t window) {
  picks::PickEditWindow target;
  target.Window = window;
  target.Image = &Images[static_cast<size_t>(imageWindow)]->Picture();
  target.ImageWork = WorkImages[static_cast<size_t>(imageWindow)].get();
  target.View = PickViewOf(window);
  target.Style = PickStyleFor(window);
  target.RemoveDoublePicksAuto = RemoveDoublePicksAuto->isChecked();
  target.PickUse3DPicks = PickUse3DPicks->isChecked();
  return target;
}

}  // namespace analysis
