// The bindings of the CMP velocity analysis window's picking, zoom and scroll controls, the
// mouse events of its data and analysis images and grids, the function keys, the amplitude
// scale and plot mode buttons, and the dragging of the VSP difference grid.
#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

#include "platform/qt/ImageControl.h"
#include "plot/AmplitudeScale.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

// Routes the window's input to its handlers. Buttons and scroll bars are connected as signals,
// with Qt's slider actions translated into the form's own scroll codes, while mouse events of the
// images and grids arrive through an event filter and are sorted by the widget they came from.
// Keys, amplitude steps and the plot mode button change shared plot state where needed and then
// trigger a reset or the options. Dragging the difference grid keeps its last mouse position in
// NmoWindow between events.
TSnvNmoForm::ScrollCode ScrollCodeOf(int action) {
  using Code = TSnvNmoForm::ScrollCode;
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderSingleStepSub: return Code::Line;
    case QAbstractSlider::SliderPageStepAdd:
    case QAbstractSlider::SliderPageStepSub: return Code::Page;
    case QAbstractSlider::SliderToMinimum: return Code::Top;
    case QAbstractSlider::SliderToMaximum: return Code::Bottom;
    case QAbstractSlider::SliderMove: return Code::Track;
    default: return Code::EndScroll;
  }
}

}  // namespace

// Needs the widgets to exist and should run once: these lambda connections are not unique, so a
// second call would make every click act twice.
void TSnvNmoForm::ConnectPickingHandlers() {
  connect(ManualZoom1, &QAction::triggered, this, [this] { ManualZoom1Click(); });
  connect(SpeedButton9, &QToolButton::clicked, this, [this] { ManualZoom1Click(); });
  connect(SpinButton1Down, &QToolButton::clicked, this, [this] { SpinButton1DownClick(); });
  connect(SpinButton1Up, &QToolButton::clicked, this, [this] { SpinButton1UpClick(); });
  connect(SpeedButton21, &QToolButton::clicked, this, [this] { SpeedButton21Click(); });
  connect(InterceptTimeButton, &QToolButton::clicked, this, [this] { InterceptTimeButtonClick(); });
  connect(HorScrollBar2, &QScrollBar::actionTriggered, this,
          [this](int action) { HorScrollBar2Scroll(ScrollCodeOf(action)); });
  // Letting go of the slider is not a slider action in Qt, so the final position comes through
  // this separate signal.
  connect(HorScrollBar2, &QScrollBar::sliderReleased, this, [this] { HorScrollBar2Scroll(ScrollCode::Position); });
  connect(VerScrollBar2, &QScrollBar::actionTriggered, this,
          [this](int action) { VerScrollBar2Scroll(ScrollCodeOf(action)); });
  connect(VerScrollBar2, &QScrollBar::sliderReleased, this, [this] { VerScrollBar2Scroll(ScrollCode::Position); });
  for (QWidget* image : std::initializer_list<QWidget*>{DataImage1, DataImage2, AnalysisImage, StackTraceImage}) {
    // Without tracking, Qt sends moves only while a button is down, and the curve could not follow
    // a free cursor.
    image->setMouseTracking(true);
    image->installEventFilter(this);
  }
  // Item views receive their mouse events on the viewport, so the filter has to sit there.
  StringGrid1->viewport()->installEventFilter(this);
  ModelSpreadsheet->viewport()->installEventFilter(this);
}

// Returns true to consume the event and false to let the widget handle it as well. The second
// press of a double click has its own event type in Qt and therefore falls through the first test.
bool TSnvNmoForm::PickingMouseEvent(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
    return false;
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (watched == StringGrid1->viewport() || watched == ModelSpreadsheet->viewport()) {
    // In screen pixels: the grid moves under the mouse.
    const QPoint p = mouse->globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress) StringGrid1MouseDown(p.x(), p.y());
    if (type == QEvent::MouseMove) StringGrid1MouseMove((mouse->buttons() & Qt::RightButton) != 0, p.x(), p.y());
    // The grids still get the event, so selecting and editing cells keeps working.
    return false;
  }
  const QPoint p = mouse->position().toPoint();
  if (watched == DataImage1 || watched == DataImage2) {
    if (type == QEvent::MouseButtonPress) DataImage2MouseDown(watched, p.x(), p.y());
    if (type == QEvent::MouseMove) DataImage2MouseMove(watched, p.x(), p.y());
    if (type == QEvent::MouseButtonRelease) DataImage2MouseUp(watched, p.x(), p.y());
    return true;
  }
  if (watched == AnalysisImage) {
    if (type == QEvent::MouseButtonPress) AnalysisImageMouseDown(p.x(), p.y());
    // Moves share the handler of the data images, which is told the widget by `watched`; press and
    // release have handlers of their own.
    if (type == QEvent::MouseMove) DataImage2MouseMove(watched, p.x(), p.y());
    if (type == QEvent::MouseButtonRelease) AnalysisImageMouseUp();
    return true;
  }
  if (watched == StackTraceImage) {
    if (type == QEvent::MouseMove && StackTrace->isChecked()) DataImage2MouseMove(watched, p.x(), p.y());
    return true;
  }
  return false;
}

void TSnvNmoForm::keyPressEvent(QKeyEvent* event) {
  FormKeyDown(event->key());
  // The base class gets the key too, including F2 and F3.
  QMainWindow::keyPressEvent(event);
}

void TSnvNmoForm::FormKeyDown(int key) {
  if (key == Qt::Key_F2) Options1SpeedButtonClick();
  if (key == Qt::Key_F3) Reset1Click();
}

void TSnvNmoForm::SpinButton1DownClick() {
  plot::ChangeAmplitudeScale(-0.2F);
  Reset1Click();
}

void TSnvNmoForm::SpinButton1UpClick() {
  plot::ChangeAmplitudeScale(0.2F);
  Reset1Click();
}

// PlotMode and ShowWiggle describe the same choice and must change together. Wiggle mode starts at
// trace 1 and takes every trace; point mode leaves FirstTrace as it is.
void TSnvNmoForm::SpeedButton21Click() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (SpeedButton21->isChecked()) {
    h.PlotMode = "Wigglemode";
    g.ShowWiggle = true;
    g.NthTrace = 1;
    g.FirstTrace = 1;
  } else {
    h.PlotMode = "Pointmode";
    g.ShowWiggle = false;
    g.NthTrace = 10;
  }
  Reset1Click();
}

void TSnvNmoForm::StringGrid1MouseDown(int32_t x, int32_t y) {
  NmoWindow.GridDragX = x;
  NmoWindow.GridDragY = y;
}

// Moves the grid by the distance since the last event, then advances the stored point. From (500,
// 300) to (512, 295) the grid goes 12 right and 5 up, and the next step counts from there.
void TSnvNmoForm::StringGrid1MouseMove(bool rightButton, int32_t x, int32_t y) {
  NmoWindowState& w = NmoWindow;
  if (!rightButton || (x == w.GridDragX && y == w.GridDragY)) return;
  StringGrid1->move(StringGrid1->x() + x - w.GridDragX, StringGrid1->y() + y - w.GridDragY);
  w.GridDragX = x;
  w.GridDragY = y;
}

}  // namespace velocity
