// The phase follower of the 2D data analysis window: a click with "phase follower" follows the
// phase under the cursor to the right edge of window 1; the autoscroll to the right then brings
// the next part of the profile into view and the follower goes on from its last pick, until the
// profile ends, a stop control ends it or the user stops it with a right click. Loads and closes
// that arrive while it lets events through stop it before they act.
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <chrono>

#include "analysis/AnalysisState.h"
#include "analysis/CursorConversions.h"
#include "analysis/forms/DataAnalysis.h"
#include "pickfiles/PickState.h"
#include "picks/PhaseFollower.h"
#include "platform/Progress.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace analysis {

picks::PhaseFollowerControls TDataAnalysis::FollowerControls() {
  picks::PhaseFollowerControls controls;
  controls.LastPickStop = LastPickStop->isChecked();
  controls.AutoStart = AutoStart->isChecked();
  controls.AutoStop = AutoStop->isChecked();
  controls.PhaseFollowerActive = PhaseFollowerActive->isEnabled();
  controls.PhaseFollowerDelay = PhaseFollowerDelay->value();
  // Events go through at the follower's pace but at most once a screen frame: repainting the
  // picture at every pace would cost far more than following the phase. Whatever the events did
  // to the stop request, a follower whose button was released meanwhile stops.
  controls.EventsInterval = std::chrono::milliseconds(20);
  controls.LetEventsThrough = [this] {
    QApplication::processEvents();
    if (!PhaseFollowerActive->isEnabled()) platform::CancelProcessing = true;
  };
  return controls;
}

void TDataAnalysis::RunPhaseFollower(bool allowAutoStart, bool& stopped, bool& finished) {
  MouseState& m = Mouse;
  picks::PickSetGlobals& p = picks::PickSets;
  const picks::PhaseFollowerControls controls = FollowerControls();
  picks::PickEditWindow target = PickEditTarget(1, 1);
  const picks::PhaseFollowRequest request{.Mode = CheckedPickEditMode(),
                                          .SampleRange = p.PickDifference,
                                          .Pace = shell::GlobalSettings.PlotDelay,
                                          .AllowAutoStart = allowAutoStart};
  picks::PhasePoint point{m.DragStartDistance, m.DragStartTime, m.DragStartPixelX, m.DragStartPixelY};
  const picks::PhaseFollowOutcome outcome =
      picks::FollowPhase(shell::FileHeader.DataFileNames[1], request, controls, point, p.NthPick, target,
                         p.ActLineGraphPointCount, p.ActLineGraph);
  m.DragStartDistance = point.Distance;
  m.DragStartTime = point.Time;
  m.DragStartPixelX = point.Trace;
  m.DragStartPixelY = point.Sample;
  stopped = outcome.Stopped;
  finished = outcome.Finished;
}

void TDataAnalysis::StartPhaseFollower(const CursorValues& v) {
  QApplication::processEvents();
  PhaseFollowerActive->setEnabled(true);
  PhaseFollowerActive->setChecked(true);
  // The follower starts at the click and leaves its last pick in these fields for the next run.
  MouseState& m = Mouse;
  m.DragStartDistance = v.D;
  m.DragStartTime = v.T;
  m.DragStartPixelX = CursorReadOut.ReadOutTraceNo;
  m.DragStartPixelY = CursorReadOut.ReadOutSampleNo;
  bool stopped = false;
  bool finished = true;
  RunPhaseFollower(true, stopped, finished);
  CursorReadOut.ReadOutTraceNo = m.DragStartPixelX;
  CursorReadOut.ReadOutSampleNo = m.DragStartPixelY;
  // A run that went to the edge of the picture goes on from its last pick, which then is changed
  // rather than set a second time.
  if (finished && SetButton->isChecked()) ChangeButton->setChecked(true);
  if (m.DragStartPixelX >= shell::FileHeader.NumberOfTraces || stopped || !PhaseFollowerActive->isEnabled() ||
      AnalysisWindow.Win[1].XScrollStep == 0) {
    ReleasePhaseFollowerButton();
  } else {
    SpeedButton1Click(SpeedButton1);
  }
  platform::CancelProcessing = false;
}

void TDataAnalysis::ContinuePhaseFollower() {
  if (!PhaseFollower->isChecked() || !PhaseFollowerActive->isEnabled() || !AnalysisWindow.AutoScrollRunning) return;
  if (!PickConvertTextToInput()) {
    ReleasePhaseFollowerButton();
    return;
  }
  bool stopped = false;
  bool finished = true;
  RunPhaseFollower(false, stopped, finished);
  if (Mouse.DragStartPixelX >= shell::FileHeader.NumberOfTraces || stopped || !PhaseFollowerActive->isEnabled()) {
    ReleasePhaseFollowerButton();
  }
  Images[1]->update();
}

void TDataAnalysis::StopPhaseFollower() {
  if (!PhaseFollowerActive->isEnabled()) return;
  platform::CancelProcessing = true;
  ReleasePhaseFollowerButton();
}

void TDataAnalysis::ReleasePhaseFollowerButton() {
  PhaseFollowerActive->setChecked(false);
  PhaseFollowerActive->setEnabled(false);
  AnalysisWindow.AutoScrollRunning = false;
}

}  // namespace analysis
