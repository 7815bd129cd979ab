// The keyboard of the 2D data analysis window: character keys and function keys.
#include <QAction>
#include <QKeyEvent>
#include <QSpinBox>
#include <QToolButton>

#include "analysis/forms/DataAnalysis.h"
#include "maps/forms/GPSMapForm.h"
#include "platform/PlatformState.h"
#include "plot/AmplitudeScale.h"
#include "plot/PlotState.h"

namespace analysis {

namespace {

// The ASCII code, since FormKeyPress compares characters; Qt::Key_Escape is a key code with
// another value.
constexpr char kEscape = 27;

}  // namespace

// Function keys are handled first, then the character, so one event can pass through both. Only a
// character that FormKeyPress reports as used is accepted; the rest goes on to QMainWindow. A
// character outside Latin-1 becomes 0 and matches none of the keys.
void TDataAnalysis::keyPressEvent(QKeyEvent* event) {
  FormKeyDown(event->key(), event->modifiers());
  const QString text = event->text();
  if (text.size() == 1 && FormKeyPress(text.front().toLatin1())) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

// Returns true when the key is used up. The step keys have two meanings: they change the marked
// adaptation parameter while SpeedVelAdaptation is down, and the amplitude scale otherwise. Escape
// does not return early, so after cancelling it can still switch the tool below.
bool TDataAnalysis::FormKeyPress(char key) {
  maps::TGPSMapForm* webMap = maps::GPSMapForm;
  if (key == '#' && gpsmap1->isChecked() && webMap != nullptr) {
    webMap->ShowPick->setChecked(true);
    webMap->ViewPicks();
  }
  if (key == kEscape) {
    platform::CancelProcessing = true;
    // A running phase follower stops, and with it the autoscroll that carries it on.
    StopPhaseFollower();
  }
  const bool step = key == '<' || key == '>';
  if (SpeedVelAdaptation->isChecked()) {
    AdaptationKeyPress(key);
    return step;
  }
  if (SpeedButton1->isChecked() || SpeedButton2->isChecked()) {
    if (key == kEscape) SpeedButton3Click(SpeedButton3);
    return false;
  }
  if (!step) return false;
  plot::ChangeAmplitudeScale(key == '<' ? -0.2F : 0.2F);
  ActualizePredefinedPalettesAndPlotScale(this);
  SpeedButton6Click(SpeedButton6);
  return true;
}

void TDataAnalysis::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
  // The modifiers must be exactly Alt; with Shift held as well the shortcut does not act.
  if (shift == Qt::AltModifier && key == Qt::Key_C && SpeedPick->isChecked()) PickCodeEdit->setFocus();
  switch (key) {
    case Qt::Key_F2:
      Options1Click();
      break;
    case Qt::Key_F3: {
      plot::PlotOptionGlobals& g = plot::PlotGlobals;
      // The split and second-line flags are cleared before the reset, so that the replot already
      // uses the single view.
      g.ShowSecondLine = false;
      g.VerticalSplit = false;
      g.HorizontalSplit = false;
      Reset1Click(Reset1);
      break;
    }
    case Qt::Key_F4:
      PickCodeEdit->setValue(PickCodeEdit->value() + 1);
      break;
    case Qt::Key_F5:
      PickCodeEdit->setValue(PickCodeEdit->value() - 1);
      break;
    case Qt::Key_F6:
      SpeedButton5Click(SpeedButton5);
      break;
    case Qt::Key_F7:
      savezoomvalues1Click(this);
      break;
    case Qt::Key_F8:
      getzoomvalues1Click(this);
      break;
    case Qt::Key_F11:
      SpeedButton18Click(SpeedButton18);
      break;
    case Qt::Key_F12:
      SpeedButton18Click(SpeedButton19);
      break;
    default:
      break;
  }
}

}  // namespace analysis
