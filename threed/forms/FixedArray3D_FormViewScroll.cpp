// The fixed-array window's replot, the scrolling along the line (automatic and by one step) and
// the stepping through the time slices. The loops handle pending events after every step, so
// that their stop buttons, Escape and clicks reach them.
#include <QCoreApplication>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include "platform/qt/ImageControl.h"
#include "shell/state/ShellState.h"
#include "shell/text/Timing.h"
#include "threed/forms/FixedArray3D_Form.h"

namespace threed {

// Replots the window and moves its scroll bar and time slider, in single steps or in loops that
// run inside the click handler. Line scrolling goes by the flags AutoScrollRight and
// AutoScrollLeft, slice scrolling by the checked state of its two buttons. Another click or key
// can change these only while processEvents runs, so each loop tests them again after every step.
// A click on the opposite button runs its own loop inside that call and clears the state on
// leaving, which ends the outer loop too.
void TFixedArray3D_Form::SpeedButton6Click() {
  SpeedButton6->setChecked(true);
  ReplotFixedArray(true, true, true);
  ShowSliceOnWebMap();
  SpeedButton6->setChecked(false);
}

void TFixedArray3D_Form::SpeedButton1Click(QObject* Sender) {
  AutoScrollRight = Sender == SpeedButton1;
  AutoScrollLeft = !AutoScrollRight;
  // The click has already toggled the button, so both states are set from the flags; otherwise a
  // second click on a running direction would show it as off.
  SpeedButton1->setChecked(AutoScrollRight);
  SpeedButton2->setChecked(AutoScrollLeft);
  SpeedButton3->setChecked(false);
  QScrollBar& bar = *HorScrollBar1;
  // Moving the bar replots profiles and slice at its new position (HorScrollBar1Scroll).
  while ((bar.value() < bar.maximum() && AutoScrollRight) || (bar.value() > bar.minimum() && AutoScrollLeft)) {
    // The delay is read anew for each step, so a change in the box takes effect while the line is
    // scrolling.
    shell::DelayMs(AutoScrollDelay->value());
    bar.setValue(bar.value() + (AutoScrollRight ? 1 : -1));
    QCoreApplication::processEvents();
    ProfileImage1->repaint();
  }
  AutoScrollRight = false;
  AutoScrollLeft = false;
  SpeedButton1->setChecked(false);
  SpeedButton2->setChecked(false);
  SpeedButton3->setChecked(true);
}

// Clearing the flags ends the loop in SpeedButton1Click at its next test. The button is set again
// because a click on it while pressed would release it.
void TFixedArray3D_Form::SpeedButton3Click() {
  AutoScrollRight = false;
  AutoScrollLeft = false;
  SpeedButton3->setChecked(true);
}

void TFixedArray3D_Form::SpeedButton11Click(QObject* Sender) {
  const int32_t step = shell::GlobalSettings.ScrollSize;
  // The bar keeps the value within its range: from position 5, a step of 20 backwards ends at 0.
  HorScrollBar1->setValue(HorScrollBar1->value() + (Sender == SpeedButton4 ? -step : step));
  QCoreApplication::processEvents();
  ProfileImage1->repaint();
}

// A second click on the running button unchecks it, so the inner call does no step and the outer
// loop stops.
void TFixedArray3D_Form::TimeScrollRightClick() {
  TimeScrollLeft->setChecked(false);
  QSlider& bar = *TimeSliceTrackBar;
  while (TimeScrollRight->isChecked() && bar.value() < bar.maximum()) {
    shell::DelayMs(TimeScrollDelay->value());
    bar.setValue(bar.value() + 1);
    QCoreApplication::processEvents();
  }
  TimeScrollRight->setChecked(false);
}

void TFixedArray3D_Form::TimeScrollLeftClick() {
  TimeScrollRight->setChecked(false);
  QSlider& bar = *TimeSliceTrackBar;
  while (TimeScrollLeft->isChecked() && bar.value() > bar.minimum()) {
    shell::DelayMs(TimeScrollDelay->value());
    bar.setValue(bar.value() - 1);
    QCoreApplication::processEvents();
  }
  TimeScrollLeft->setChecked(false);
}

void TFixedArray3D_Form::TimeScrollStopClick() {
  TimeScrollRight->setChecked(false);
  TimeScrollLeft->setChecked(false);
}

void TFixedArray3D_Form::TimeOneScrollRightClick() {
  // A running loop is told to stop first, otherwise it would carry the slider on after the single
  // step.
  TimeScrollStopClick();
  TimeSliceTrackBar->setValue(TimeSliceTrackBar->value() + 1);
}

void TFixedArray3D_Form::TimeOneScrollLeftClick() {
  TimeScrollStopClick();
  TimeSliceTrackBar->setValue(TimeSliceTrackBar->value() - 1);
}

}  // namespace threed
