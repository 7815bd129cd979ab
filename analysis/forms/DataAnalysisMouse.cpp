// The mouse handlers of the display windows of the 2D data analysis window: which tool a mouse
// down, move or up goes to, and the cursor read-out of every move.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <string>

#include "analysis/AnalysisState.h"
#include "analysis/CursorConversions.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace analysis {
namespace {

// A read-out value: fixed point with one decimal above 1000, three above 10, else five.
std::string AutoText(double value) {
  const double magnitude = std::abs(value);
  return shell::FormatFixed(value, 8, magnitude > 1000 ? 1 : magnitude > 10 ? 3 : 5);
}

// A receiver coordinate: two decimals above 100000, four above 1000, else six.
std::string CoordinateText(double value) {
  const double magnitude = std::abs(value);
  return shell::FormatFixed(value, 10, magnitude > 100000 ? 2 : magnitude > 1000 ? 4 : 6);
}

// The label and its value, the value cut to 20 characters.
QString ReadOutLine(const std::string& label, const std::string& value) {
  return platform::FromWin1252(label + value.substr(0, 20));
}

void SetItem(QListWidget* list, int row, const QString& text) {
  if (QListWidgetItem* item = list->item(row)) item->setText(text);
}

bool InRange(double value, double a, double b) { return value >= std::min(a, b) && value <= std::max(a, b); }

}  // namespace

bool TDataAnalysis::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
    return QMainWindow::eventFilter(watched, event);
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint p = mouse->position().toPoint();
  if (type == QEvent::MouseButtonPress) {
    Image1MouseDown(watched, mouse->button(), p.x(), p.y());
  } else if (type == QEvent::MouseMove) {
    Image1MouseMove(watched, mouse->buttons(), p.x(), p.y());
  } else {
    Image1MouseUp(watched, mouse->button(), mouse->buttons(), p.x(), p.y());
  }
  return false;
}

int32_t TDataAnalysis::WindowOfSender(QObject* Sender) const {
  for (int32_t n = 4; n >= 2; --n) {
    if (Sender == Images[static_cast<size_t>(n)]) return n;
  }
  return 1;
}

CursorContext TDataAnalysis::ReadOutContext() const {
  return {.LayerShowInWindow2 = SpeedLayerShow->isChecked(),
          .ReadAmplitude = ShowAmplitudes->isChecked() || TraceHeaderDistancies1->isChecked()};
}

void TDataAnalysis::Image1MouseDown(QObject* Sender, Qt::MouseButton Button, int32_t X, int32_t Y) {
  const bool picking = SpeedPick->isChecked();
  if (picking && CheckUndoPicks->isChecked()) CopyPicksToUndo();
  if (Button == Qt::RightButton && picking && PickRightClick(Sender)) return;
  if (Mouse.ManualZoomActive) {
    ManualZoomRectangleStart(Sender == Images[2] ? 2 : 1, X, Y);
  } else if (picking && !PickClick(Sender, X, Y)) {
    return;
  }
  ClickTail();
}

void TDataAnalysis::Image1MouseMove(QObject* Sender, Qt::MouseButtons, int32_t X, int32_t Y) {
  MouseState& m = Mouse;
  ++m.MouseMoveCount;
  const int32_t n = WindowOfSender(Sender);
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // Over an overlay window 1 also reads the amplitude of window 2 at the same pixel.
  const bool overlay = n == 1 && g.OverlaySplit && g.ShowSecondLine && !shell::FileHeader.DataFileNames[2].empty();
  const float secondAmplitude = overlay ? PixelToDataValues(X, Y, 2, ReadOutContext()).A : 0;
  const CursorValues v = PixelToDataValues(X, Y, n, ReadOutContext());

  // Nothing happens outside the plotted range.
  const plot::SectionWindowState& s = AnalysisWindow.Win[static_cast<size_t>(n)];
  const double distance = g.Rotate90Degree ? v.V : v.H;
  const double time = g.Rotate90Degree ? v.H : v.V;
  if (!InRange(distance, s.ShownXMin, s.ShownXMax)) return;
  if ((g.Rotate90Degree || !g.UseReductionVelocity) && !InRange(time, s.ShownYMin, s.ShownYMax)) return;

  ShowReadOut(Sender, X, Y, v, secondAmplitude, overlay);
  const bool onTheBeat = m.MouseMoveCount % std::max(shell::GlobalSettings.PlotDelay, 1) == 0;
  if (onTheBeat && SpeedPick->isChecked() && ContinuousPick->isChecked() && m.ContinuousPickActive) {
    ContinuousPickMove(Sender, X, Y);
  }
  m.DragLastPixelX = X;
  m.DragLastPixelY = Y;
  ShowCoordinates->repaint();
  ShowDepthAmplitude->repaint();
}

void TDataAnalysis::Image1MouseUp(QObject*, Qt::MouseButton, Qt::MouseButtons Held, int32_t, int32_t) {
  MouseState& m = Mouse;
  m.FilterTracePickActive = false;
  const bool buttonHeld = Held & (Qt::LeftButton | Qt::RightButton);
  if (m.ManualZoomActive && m.MouseDragActive && !buttonHeld) {
    ManualZoomRectangleEnd();
  } else if (SpeedPick->isChecked() && m.ContinuousPickActive) {
    ContinuousPickEnd();
  }
}

void TDataAnalysis::ShowReadOut(QObject* Sender, int32_t X, int32_t Y, const CursorValues& v, float secondAmplitude,
                                bool overlay) {
  const CursorReadOutState& r = CursorReadOut;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  if (ShowAmplitudes->isChecked()) {
    WorkingInfo->setText(platform::FromWin1252("sample: " + std::to_string(r.ReadOutSampleNo) +
                                               " trace: " + std::to_string(r.ReadOutTraceNo)));
  }
  if (traceinformations->isChecked()) {
    QListWidget* list = TraceInformationsListBox;
    list->clear();
    const QWidget* image = qobject_cast<QWidget*>(Sender);
    if (image == nullptr) image = Images[1];
    list->move(image->x() + X + 5, image->y() + Y + 5);
    const auto precise = [](double value) { return shell::FormatFixed(value, 10, 3); };
    list->addItem(ReadOutLine("trace no: ", std::to_string(r.ReadOutTraceNo)));
    list->addItem(ReadOutLine("sample no: ", std::to_string(r.ReadOutSampleNo)));
    list->addItem(ReadOutLine(g.Rotate90Degree ? "time: " : "dist.: ", precise(v.H)));
    list->addItem(ReadOutLine(g.Rotate90Degree ? "dist.: " : "time: ", precise(v.V)));
    list->addItem(ReadOutLine("amplitude: ", precise(v.A)));
    list->show();
  }
  SetItem(ShowCoordinates, 2, QString());
  SetItem(ShowCoordinates, 0, ReadOutLine("x: ", AutoText(v.H)));
  SetItem(ShowCoordinates, 1, ReadOutLine("y: ", AutoText(v.V)));
  if (!ShowTraceHeaderXYZCoordinates->isHidden()) {
    const shell::TTraceRecord& header = shell::Traces.TraceHeader;
    SetItem(ShowTraceHeaderXYZCoordinates, 0, ReadOutLine("xc: ", CoordinateText(header.RecX)));
    SetItem(ShowTraceHeaderXYZCoordinates, 1, ReadOutLine("yc: ", CoordinateText(header.RecY)));
    SetItem(ShowTraceHeaderXYZCoordinates, 2, ReadOutLine("zc: ", CoordinateText(header.RecZ)));
  }
  if (g.DepthAxis) SetItem(ShowDepthAmplitude, 1, ReadOutLine("d: ", AutoText(v.Z)));
  if (ShowAmplitudes->isChecked()) {
    SetItem(ShowDepthAmplitude, 0, ReadOutLine("A: ", AutoText(v.A)));
    if (overlay) SetItem(ShowDepthAmplitude, 1, ReadOutLine("A2: ", AutoText(secondAmplitude)));
  }
  if (TraceHeaderDistancies1->isChecked()) SetItem(ShowCoordinates, 2, ReadOutLine("dist: ", AutoText(v.S)));
}

}  // namespace analysis
