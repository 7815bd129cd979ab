// The fixed-array window's keys: "#" shows the slice on the web map, Escape stops the phase
// follower (and, without the velocity adaptation, the automatic scrolling), "<" and ">" step the
// marked adaptation parameter or the amplitude scale, and the function keys.
#include <QAction>
#include <QCheckBox>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include "platform/PlatformState.h"
#include "plot/PlotState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "velocity/VelocityState.h"

namespace threed {

void TFixedArray3D_Form::FormKeyPress(QString& key) {
  const bool escape = key == QStringLiteral("\x1b");
  const bool smaller = key == QStringLiteral("<");
  const bool larger = key == QStringLiteral(">");
  if (key == QStringLiteral("#")) ShowSliceOnWebMap();
  if (escape) {
    platform::CancelProcessing = true;
    if (PhaseFollowerActive->isEnabled()) {
      StopPhaseFollower();
      AutoScrollRight = false;
    }
  }
  if (SpeedVelAdaptation->isChecked()) {
    if (smaller || larger) {
      const float step = 0.01F * velocity::HyperbolaParameters.HyperbolaChangePercent;
      ChangeActiveAdaptationParameter(smaller ? -step : step);
      key = QStringLiteral(" ");
    }
    return;
  }
  if (SpeedButton1->isChecked() || SpeedButton2->isChecked()) {
    if (escape) SpeedButton3Click();
    return;
  }
  if (smaller || larger) {
    SpinButton1Click(larger);
    key = QStringLiteral(" ");
  }
}

void TFixedArray3D_Form::FormKeyDown(int Key) {
  const bool adaptationOrPicking = SpeedVelAdaptation->isChecked() || SpeedPick->isChecked();
  switch (Key) {
    case Qt::Key_F2: Options1SpeedButtonClick(); break;
    case Qt::Key_F3: {
      plot::PlotOptionGlobals& g = plot::PlotGlobals;
      g.ShowSecondLine = g.VerticalSplit = g.HorizontalSplit = false;
      SpeedButton10Click();
      break;
    }
    case Qt::Key_F4: PickCodeEdit->setValue(PickCodeEdit->value() + 1); break;
    case Qt::Key_F5: PickCodeEdit->setValue(PickCodeEdit->value() - 1); break;
    case Qt::Key_F6: SpeedButton5Click(SpeedButton5); break;
    case Qt::Key_F7:
      if (adaptationOrPicking) ViewCrossLines->setChecked(!ViewCrossLines->isChecked());
      break;
    case Qt::Key_F11: ProfileTrackBar->setValue(ProfileTrackBar->value() + 1); break;
    case Qt::Key_F12: ProfileTrackBar->setValue(ProfileTrackBar->value() - 1); break;
    default: break;  // F8 and the other keys do nothing here
  }
}

}  // namespace threed
