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
#include <array>
#include <string>

#include "analysis/AnalysisState.h"
#include "analysis/CursorConversions.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace analysis {
namespace {

// A read-out value: fixed point with one decimal above 1000, three above 10, else five.
std::string AutoText(double value) {
  // The sign does not count, and both limits belong to the finer format: 1000 gets three decimals
  // and 10 gets five, while -1500.25 gets one.
  const double magnitude = std::abs(value);
  return shell::FormatFixed(value, 8, magnitude > 1000 ? 1 : magnitude > 10 ? 3 : 5);
}

// A receiver coordinate: two decimals above 100000, four above 1000, else six.
std::string CoordinateText(double value) {
  // The limits work as in AutoText: exactly 100000 still gets four decimals and exactly 1000 gets
  // six.
  const double magnitude = std::abs(value);
  return shell::FormatFixed(value, 10, magnitude > 100000 ? 2 : magnitude > 1000 ? 4 : 6);
}

// The label and its value, the value cut to 20 characters.
QString ReadOutLine(const std::string& label, const std::string& value) {
  // The cut is made on the single-byte text before it becomes a QString, and the label does not
  // count towards the 20. A shorter value passes whole.
  return platform::FromWin1252(label + value.substr(0, 20));
}

// A row the list does not have is skipped, since item() gives null for it; callers need not check
// the row count.
void SetItem(QListWidget* list, int row, const QString& text) {
  if (QListWidgetItem* item = list->item(row)) item->setText(text);
}

// The bounds may come in either order and belong to the range: 5 lies in the range given as 10 and
// 0. An axis that runs backwards therefore needs no special case.
bool InRange(double value, double a, double b) { return value >= std::min(a, b) && value <= std::max(a, b); }

}  // namespace

// Turns the mouse events of the watched widgets into the three handlers below; everything else
// goes to the base class. Qt delivers the second press of a double click as a type of its own, so
// that press does not reach Image1MouseDown.
bool TDataAnalysis::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
    return QMainWindow::eventFilter(watched, event);
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  // The position is relative to the widget that received the event, so X and Y are pixels of that
  // image.
  const QPoint p = mouse->position().toPoint();
  if (type == QEvent::MouseButtonPress) {
    Image1MouseDown(watched, mouse->button(), p.x(), p.y());
  } else if (type == QEvent::MouseMove) {
    // A move event carries no single button, so the set of held buttons is passed instead.
    Image1MouseMove(watched, mouse->buttons(), p.x(), p.y());
  } else {
    Image1MouseUp(watched, mouse->button(), mouse->buttons(), p.x(), p.y());
  }
  // False lets the event go on to the widget itself after the handler has run.
  return false;
}

// Any sender other than images 2 to 4 counts as window 1, so the result is always 1 to 4 and can
// serve as an index without a check.
int32_t TDataAnalysis::WindowOfSender(QObject* Sender) const {
  for (int32_t n = 4; n >= 2; --n) {
    if (Sender == Images[static_cast<size_t>(n)]) return n;
  }
  return 1;
}

// Reads the controls afresh at each call, so a changed option takes effect at the next move. The
// amplitude is also read when only the header distances are wanted, and the CMP display needs both
// its state flag and its button. MagnifierPlot takes the same context but turns the amplitude off.
CursorContext TDataAnalysis::ReadOutContext() const {
  return {.LayerShowInWindow2 = SpeedLayerShow->isChecked(),
          .ReadAmplitude = ShowAmplitudes->isChecked() || TraceHeaderDistancies1->isChecked(),
          .CMPDisplay = AnalysisWindow.CMPDisplayActive && SpeedCMPProcessing->isChecked(),
          .CMPSorting = CMPSortingGroup->ItemIndex(),
          .CMPSecondAxis = ShowSecondAxis->ItemIndex()};
}

bool TDataAnalysis::LineToolDown() const {
  return Line2PointsAdaptation->isChecked() || InterceptAdaptation->isChecked() || VSPAdaptation->isChecked();
}

// The window may not have been created yet, so the pointer is tested before it is used.
bool TDataAnalysis::FilterWindowShown() const {
  return processing::OneDProcessing != nullptr && processing::OneDProcessing->isVisible();
}

bool TDataAnalysis::TraceProcessingWindowShown() const {
  return processing::TraceInterpolationProcessing != nullptr && processing::TraceInterpolationProcessing->isVisible();
}

// The first tool that applies takes the click; most end with the click tail.
void TDataAnalysis::Image1MouseDown(QObject* Sender, Qt::MouseButton Button, int32_t X, int32_t Y) {
  const bool picking = SpeedPick->isChecked();
  const bool right = Button == Qt::RightButton;
  const bool traceGain = adjusttracegain1->isChecked() && Sender == Images[1];
  const bool adaptation = SpeedVelAdaptation->isChecked();
  // Runs ahead of the tool choice, so the copy is made before any handler below can act on the
  // click.
  if (picking && CheckUndoPicks->isChecked()) CopyPicksToUndo();
  if (traceGain && right) {
    TraceGainClick(Sender, X, Y, true);
    return;
  }
  // The order matters: PickRightClick is asked only if the automatic pick did not take the click.
  // If both decline, the right click goes on through the chain below like any other button.
  if (right && picking && AutoPick->isChecked() && AutoPickRightClick(Sender, X, Y)) return;
  if (right && picking && PickRightClick(Sender)) return;
  if (Mouse.ManualZoomActive || AutoPick->isChecked()) {
    RectangleStart(Sender, X, Y);
  } else if (traceGain) {
    TraceGainClick(Sender, X, Y, false);
    return;
  } else if (SpeedDistance->isChecked() || (adaptation && LineToolDown())) {
    LineStart(Sender, X, Y);
  } else if (adaptation && CoreAdaptation->isChecked()) {
    CoreAdaptationClick(Sender, X, Y);
  } else if (!picking || FilterWindowShown() || TraceProcessingWindowShown() || editcommentmarker1->isChecked()) {
    // Reached while picking too, if one of the two processing windows is shown or comment markers
    // are edited; these then take the click before PickClick. A click that matches none of the
    // branches does nothing here but still gets the click tail.
    if (FilterWindowShown()) {
      FilterWindowClick(Sender, Button, X, Y);
    } else if (TraceProcessingWindowShown()) {
      TraceProcessingClick(Sender, Button, X, Y);
    } else if (adaptation) {
      AdaptationClick(Sender, X, Y);
    } else if (editcommentmarker1->isChecked() && Sender == Images[1]) {
      CommentMarkerPointClick(Sender, X, Y);
    } else if (Mouse.HistogramRangeSelect) {
      HistogramRangeStart(Sender, X, Y);
    }
  } else if (!PickClick(Sender, X, Y)) {
    return;
  }
  ClickTail();
}

void TDataAnalysis::Image1MouseMove(QObject* Sender, Qt::MouseButtons Held, int32_t X, int32_t Y) {
  // The phase follower lets events through while it runs; moves then wait until it ends.
  if (PhaseFollowerActive->isChecked()) return;
  FocusAdaptationTrackBar();
  MouseState& m = Mouse;
  // Counted before the range test, so moves outside the plot also advance the beat that
  // DragToolsMove derives from this number.
  ++m.MouseMoveCount;
  const int32_t n = WindowOfSender(Sender);
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // Over an overlay window 1 also reads the amplitude of window 2 at the same pixel.
  const bool overlay = n == 1 && g.OverlaySplit && g.ShowSecondLine && !shell::FileHeader.DataFileNames[2].empty();
  // Window 2 is converted first because the conversion also writes CursorReadOut. The second call
  // then leaves the trace and sample number of the window under the cursor for ShowReadOut.
  const float secondAmplitude = overlay ? PixelToDataValues(X, Y, 2, ReadOutContext()).A : 0;
  const CursorValues v = PixelToDataValues(X, Y, n, ReadOutContext());

  // Nothing happens outside the plotted range (the CMP display is not tested).
  if (!SpeedCMPProcessing->isChecked()) {
    const plot::SectionWindowState& s = AnalysisWindow.Win[static_cast<size_t>(n)];
    // On a rotated plot the horizontal value is the time and the vertical one the distance, so
    // they are swapped back before the test against the window's ranges.
    const double distance = g.Rotate90Degree ? v.V : v.H;
    const double time = g.Rotate90Degree ? v.H : v.V;
    if (!InRange(distance, s.ShownXMin, s.ShownXMax)) return;
    // With a reduction velocity on an unrotated plot the time is not tested, only the distance.
    if ((g.Rotate90Degree || !g.UseReductionVelocity) && !InRange(time, s.ShownYMin, s.ShownYMax)) return;
  }

  ShowReadOut(Sender, X, Y, v, secondAmplitude, overlay);
  CompanionWindowsMove(Sender, X, Y, v);
  if (processing::TraceInterpolationProcessing == nullptr) return;
  if (!DragToolsMove(Sender, Held, X, Y, v)) {
    // The position is stored on this way out too, so that the next drag step starts from here.
    m.DragLastPixelX = X;
    m.DragLastPixelY = Y;
    return;
  }
  LargeCrossHairMove(Sender, X, Y);
  // Stored only after the tools have run: until then these fields hold the position of the
  // previous move.
  m.DragLastPixelX = X;
  m.DragLastPixelY = Y;
  // Paints at once instead of waiting for the event loop.
  ShowCoordinates->repaint();
  ShowDepthAmplitude->repaint();
  VideoFollowMove(Sender, X, Y);
}

// At most one tool gets the move, the first whose condition holds. False tells Image1MouseMove to
// skip the cross-hair, the repaints and the video.
bool TDataAnalysis::DragToolsMove(QObject* Sender, Qt::MouseButtons Held, int32_t X, int32_t Y,
                                  const CursorValues& v) {
  const MouseState& m = Mouse;
  // With a PlotDelay of 4 the slow tools run at moves 4, 8, 12 and so on. The lower bound of 1
  // prevents a division by zero and makes every move count.
  const bool onTheBeat = m.MouseMoveCount % std::max(shell::GlobalSettings.PlotDelay, 1) == 0;
  const bool adaptationFollows = SpeedVelAdaptation->isChecked() && !LineToolDown() && !CoreAdaptation->isChecked() &&
                                 onTheBeat;
  if (AutoPick->isChecked() && m.MouseDragActive && !m.ManualZoomActive) {
    AutoPickWindowDrag(Sender, Held, X, Y);
    // Turning the window with the right button ends the move here.
    return !(Held & Qt::RightButton);
  }
  if (m.MouseDragActive && (m.ManualZoomActive || m.ProcessingRectangleActive)) {
    RectangleRubberBand(Sender, X, Y);
  } else if (m.MouseDragActive && (SpeedDistance->isChecked() || LineToolDown())) {
    LineRubberBand(Sender, X, Y);
  } else if (SpeedPick->isChecked() && ContinuousPick->isChecked() && m.ContinuousPickActive && onTheBeat) {
    // Between two beats a move skips this branch and is offered to the ones below.
    ContinuousPickMove(Sender, X, Y);
  } else if (m.TraceMoveActive && m.MouseDragActive) {
    TraceMoveDrag(Sender, X, Y);
  } else if (m.FilterTracePickActive && FilterWindowShown()) {
    FilterPreviewTraceMove(Sender, X, Y);
  } else if (adaptationFollows) {
    AdaptationFollower(Sender, X, Y);
  } else {
    HodogramMove(Sender, v);
  }
  return true;
}

void TDataAnalysis::Image1MouseUp(QObject* Sender, Qt::MouseButton, Qt::MouseButtons Held, int32_t X, int32_t Y) {
  MouseState& m = Mouse;
  m.FilterTracePickActive = false;
  // The held set no longer contains the released button. With left and right both down, letting go
  // of one does not end the rectangle; the release of the last one does.
  const bool buttonHeld = Held & (Qt::LeftButton | Qt::RightButton);
  if ((m.ManualZoomActive || AutoPick->isChecked()) && m.MouseDragActive && !buttonHeld) {
    RectangleEnd(Sender, X, Y);
  } else if ((LineToolDown() || SpeedDistance->isChecked()) && m.MouseDragActive) {
    LineEnd(Sender, X, Y);
  } else if (SpeedPick->isChecked() && m.ContinuousPickActive) {
    ContinuousPickEnd();
  } else if (TraceProcessingWindowShown() && m.MouseDragActive && m.ProcessingRectangleActive) {
    ProcessingRectangleEnd(Sender, X, Y);
  } else if (FilterWindowShown() && m.MouseDragActive &&
             shell::StepGlobals.CurrentStep.StepName == "background removal") {
    BackgroundRemovalRectangleEnd(Sender, X, Y);
  } else if (m.TraceMoveActive && m.MouseDragActive) {
    TraceMoveEnd(Sender, X, Y);
  } else if (m.HistogramRangeSelect) {
    HistogramRangeEnd(Sender, X, Y);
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
    // Places the list 5 pixels right of and below the cursor: an image at 10, 20 with the cursor
    // at 100, 50 puts it at 115, 75.
    list->move(image->x() + X + 5, image->y() + Y + 5);
    const auto precise = [](double value) { return shell::FormatFixed(value, 10, 3); };
    list->addItem(ReadOutLine("trace no: ", std::to_string(r.ReadOutTraceNo)));
    list->addItem(ReadOutLine("sample no: ", std::to_string(r.ReadOutSampleNo)));
    list->addItem(ReadOutLine(g.Rotate90Degree ? "time: " : "dist.: ", precise(v.H)));
    list->addItem(ReadOutLine(g.Rotate90Degree ? "dist.: " : "time: ", precise(v.V)));
    list->addItem(ReadOutLine("amplitude: ", precise(v.A)));
    list->show();
  }
  // Row 2 is filled only by the second CMP axis or the header distance, so it is emptied first;
  // otherwise an old value would stay.
  SetItem(ShowCoordinates, 2, QString());
  if (AnalysisWindow.CMPDisplayActive && SpeedCMPProcessing->isChecked() && Sender != Images[2] &&
      Sender != Images[3] && Sender != Images[4]) {
    // The sorting numbers of the CMP display, whole numbers.
    static constexpr std::array<const char*, 5> kAxisLabels{"CMP: ", "shot:", "rec: ", "offs:", "f-rec:"};
    const int32_t sorting = CMPSortingGroup->ItemIndex();
    const int32_t second = ShowSecondAxis->ItemIndex();
    // An index outside the labels, such as -1 for no choice, leaves the row as it is.
    if (sorting >= 0 && sorting <= 3) {
      SetItem(ShowCoordinates, 0, ReadOutLine(kAxisLabels[static_cast<size_t>(sorting)], shell::FormatFixed(v.H, 5, 0)));
    }
    if (second >= 0 && second <= 4) {
      SetItem(ShowCoordinates, 2, ReadOutLine(kAxisLabels[static_cast<size_t>(second)], shell::FormatFixed(v.S, 5, 0)));
    }
  } else {
    SetItem(ShowCoordinates, 0, ReadOutLine("x: ", AutoText(v.H)));
  }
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
    // Shares row 1 with the depth and is written later, so over an overlay the second amplitude
    // replaces the depth.
    if (overlay) SetItem(ShowDepthAmplitude, 1, ReadOutLine("A2: ", AutoText(secondAmplitude)));
  }
  // Written last, so the header distance replaces a second CMP axis in row 2.
  if (TraceHeaderDistancies1->isChecked()) SetItem(ShowCoordinates, 2, ReadOutLine("dist: ", AutoText(v.S)));
}

}  // namespace analysis
