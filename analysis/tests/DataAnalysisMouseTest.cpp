// The mouse in the display windows of the 2D data analysis window: the read-out texts of a
// move, nothing outside the plotted range, the manual zoom's rectangle before the pick tool,
// and real mouse events reaching the handlers.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>
#include <gtest/gtest.h>

#include "analysis/CursorConversions.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/qt/RadioGroup.h"

namespace analysis {
namespace {

// Drives window 1 of the analysis window with the mouse and compares the read-out lists and the
// shared Mouse state afterwards. Five tests call the Image1Mouse handlers directly, and one sends
// QMouseEvents to the image widget so that the way from Qt to the handlers is covered too. Pixel
// positions come from the plot margins, DataToPixel or PixelOf and so follow the plot scale. A
// zoom needs the order arm, press, move, release. Much of the state is global (AnalysisWindow,
// Mouse, PlotGlobals), so each expectation rests on the steps before it.
class DataAnalysisMouseTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    Open(window_.procdata1, {Profile("SPIKE.00T", 20, 40, Spike)});
  }
  // Window 1 shows distance from `left` and time from `top` at its upper left plot pixel.
  static void ShowFrom(double left, double top) {
    plot::SectionWindowState& s = AnalysisWindow.Win[1];
    // The maximum is moved before the minimum, because the span needs the old minimum. A range of
    // 0 to 19 moved to 1234.5 becomes 1234.5 to 1253.5; with the minimum set first, the maximum
    // would stay at 19.
    s.ShownXMax = left + (s.ShownXMax - s.ShownXMin);
    s.ShownXMin = left;
    s.ShownYMax = top + (s.ShownYMax - s.ShownYMin);
    s.ShownYMin = top;
  }
  void Move(int x, int y) { window_.Image1MouseMove(window_.Images[1], Qt::NoButton, x, y); }
  // QListWidget::item gives null for a row that does not exist, so the row must be there. A
  // read-out line expected to be blank is therefore an item with empty text.
  std::string Line(QListWidget* list, int row) const { return list->item(row)->text().toStdString(); }
  int Left() const { return plot::PlotGlobals.PlotMarginLeft; }
  int Top() const { return plot::PlotGlobals.PlotMarginTop; }
};

TEST_F(DataAnalysisMouseTest, TheAxisValuesAreShownWithDecimalsByTheirSize) {
  struct Case {
    double h, v;
    const char* x;
    const char* y;
  };
  // The size counts without its sign: 1234.5678 and -2000.31 get one decimal, 12.345678 gets three
  // and 0.5 gets five.
  for (const Case& c : {Case{1234.5678, 12.345678, "x: 1234.6", "y: 12.346"}, Case{0.5, -2000.31, "x: 0.50000", "y: -2000.3"}}) {
    ShowFrom(c.h, c.v);
    // The upper left plot pixel stands for exactly ShownXMin and ShownYMin, so no pixel rounding
    // enters the expected texts.
    Move(Left(), Top());
    EXPECT_EQ(Line(window_.ShowCoordinates, 0), c.x);
    EXPECT_EQ(Line(window_.ShowCoordinates, 1), c.y);
    EXPECT_EQ(Line(window_.ShowCoordinates, 2), "");
  }
}

TEST_F(DataAnalysisMouseTest, ReceiverCoordinatesAreShownWithDecimalsByTheirSize) {
  window_.ShowTraceHeaderXYZCoordinates->show();
  shell::TTraceRecord& header = shell::Traces.TraceHeader;
  header.RecX = 2600123.45;
  header.RecY = 1234.5;
  header.RecZ = 12.5;
  Move(Left() + 3, Top() + 3);
  // Coordinates keep more decimals than axis values: 1234.5 gets four here, where an axis value of
  // that size gets one. Even the seven-digit value keeps two.
  EXPECT_EQ(Line(window_.ShowTraceHeaderXYZCoordinates, 0), "xc: 2600123.45");
  EXPECT_EQ(Line(window_.ShowTraceHeaderXYZCoordinates, 1), "yc: 1234.5000");
  EXPECT_EQ(Line(window_.ShowTraceHeaderXYZCoordinates, 2), "zc: 12.500000");
}

TEST_F(DataAnalysisMouseTest, TheAmplitudeReadOutNamesTheSampleAndTraceUnderTheCursor) {
  window_.ShowAmplitudes->setChecked(true);
  window_.TraceHeaderDistancies1->setChecked(true);
  window_.traceinformations->setChecked(true);
  int x = 0, y = 0;
  // Distance and time count from 0 here but traces and samples from 1, so distance 9 is trace 10
  // and time 19 is sample 20.
  DataToPixel(x, y, 1, 9, 19);  // trace 10, sample 20
  Move(x, y);
  EXPECT_EQ(window_.WorkingInfo->text().toStdString(), "sample: 20 trace: 10");
  EXPECT_EQ(Line(window_.ShowDepthAmplitude, 0), "A: 30000.0");
  EXPECT_EQ(Line(window_.ShowCoordinates, 2), "dist: 9.00000");
  QListWidget* info = window_.TraceInformationsListBox;
  // Stops the test before Line would dereference a missing row.
  ASSERT_EQ(info->count(), 5);
  EXPECT_EQ(Line(info, 0), "trace no: 10");
  EXPECT_EQ(Line(info, 4), "amplitude: 30000.000");
  // The box stands 5 pixels right of and below the cursor. The image's own position is added
  // because x and y count from the image's corner.
  EXPECT_EQ(info->pos(), window_.Images[1]->pos() + QPoint(x + 5, y + 5));
}

TEST_F(DataAnalysisMouseTest, AMoveOutsideThePlottedRangeChangesNothing) {
  Move(Left() + 3, Top() + 3);
  const std::string before = Line(window_.ShowCoordinates, 0);
  // A handled move stores its x here, so an unchanged value shows that the handler gave up early.
  const int lastX = Mouse.DragLastPixelX;
  const plot::SectionWindowState& s = AnalysisWindow.Win[1];
  // The shown span divided by the units per pixel is the plot's width in pixels. A span of 19 at
  // 0.1 a pixel gives 190, and the 5 extra pixels put the point past the right edge even after the
  // cast cuts off a fraction.
  const int right = Left() + static_cast<int>((s.ShownXMax - s.ShownXMin) / plot::PlotGlobals.XUnitsPerPixel[1]) + 5;
  // Each point breaks one limit only: the first lies too far right at a valid time, the second
  // above the plot at a valid distance.
  for (const QPoint p : {QPoint(right, Top() + 3), QPoint(Left() + 3, -5)}) {
    Move(p.x(), p.y());
    EXPECT_EQ(Line(window_.ShowCoordinates, 0), before);
    EXPECT_EQ(Mouse.DragLastPixelX, lastX);
  }
  // With the reduction velocity the time is not tested.
  plot::PlotGlobals.UseReductionVelocity = true;
  // One pixel further than the first move, so that a handled move differs from the value stored
  // before.
  Move(Left() + 4, -5);
  EXPECT_EQ(Mouse.DragLastPixelX, Left() + 4);
}

TEST_F(DataAnalysisMouseTest, TheManualZoomTakesTheMouseBeforePickingAndEndsOnlyWhenTheButtonsAreUp) {
  // With the pick tool on, the press below could also be meant as a pick; the zoom has to win.
  window_.SpeedPick->setChecked(true);
  window_.ManualZoom1Click(window_.ManualZoom1);
  QObject* image = window_.Images[1];
  window_.Image1MouseDown(image, Qt::LeftButton, Left() + 10, Top() + 10);
  EXPECT_TRUE(Mouse.MouseDragActive);
  EXPECT_EQ(Mouse.DragStartPixelX, Left() + 10);
  window_.Image1MouseMove(image, Qt::LeftButton, Left() + 60, Top() + 90);
  // The fourth argument holds the buttons still down. The left button is released here while the
  // right one is held, so the zoom must stay active.
  window_.Image1MouseUp(image, Qt::LeftButton, Qt::RightButton, Left() + 60, Top() + 90);
  EXPECT_TRUE(Mouse.ManualZoomActive) << "a button still held";
  window_.Image1MouseUp(image, Qt::LeftButton, Qt::NoButton, Left() + 60, Top() + 90);
  EXPECT_FALSE(Mouse.ManualZoomActive);
  EXPECT_FALSE(Mouse.MouseDragActive);
  EXPECT_GT(plot::PlotGlobals.XScale, 1);
  EXPECT_EQ(Mouse.DragLastPixelX, 0);
}

TEST_F(DataAnalysisMouseTest, MouseEventsOfTheImagesReachTheHandlers) {
  window_.ManualZoom1Click(window_.ManualZoom1);
  QWidget* image = window_.Images[1];
  const auto send = [image](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
    // As in Qt's own events, `button` is the one that caused the event and `held` the state after
    // it: left and left for the press, none and left for the move, left and none for the release.
    QMouseEvent event(type, QPointF(p), image->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(image, &event);
  };
  send(QEvent::MouseButtonPress, {Left() + 10, Top() + 10}, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, {Left() + 50, Top() + 70}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(Mouse.DragLastPixelX, Left() + 50);
  send(QEvent::MouseButtonRelease, {Left() + 50, Top() + 70}, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(Mouse.ManualZoomActive);
  EXPECT_GT(plot::PlotGlobals.YScale, 1);
}

TEST_F(DataAnalysisMouseTest, TheCMPDisplayShowsTheSortingNumbersOfTheTraceUnderTheCursor) {
  struct Case {
    int32_t sorting, second;
    const char* x;
    const char* extra;
  };
  // Each header number gets its own hundred, so the text tells which field was read: trace 10 has
  // CMP 110, shot 210, receiver 310 and field record 410.
  Open(window_.procdata1, {Profile("CMP.00T", 20, 40, Spike, "Pointmode", 0, [](int32_t t, shell::TTraceRecord& r) {
         r.CMPNumber = 100 + t;
         r.ShotNumber = 200 + t;
         r.ReceiverNumber = 300 + t;
         r.FieldRecordNumber = 400 + t;
       })});
  AnalysisWindow.CMPDisplayActive = true;
  window_.SpeedCMPProcessing->setChecked(true);
  window_.ShowAmplitudes->setChecked(true);
  const QPoint p = PixelOf(1, 10, 20);
  // The sorting chooses the first line and the second axis the third line. Sorting 1 with second
  // axis 2 gives the shot, 210, and the receiver, 310.
  for (const Case& c : {Case{0, 4, "CMP: 110", "f-rec:410"}, Case{1, 2, "shot:210", "rec: 310"},
                        Case{3, 0, "offs:0", "CMP: 110"}}) {
    window_.CMPSortingGroup->SetItemIndex(c.sorting);
    window_.ShowSecondAxis->SetItemIndex(c.second);
    Move(p.x(), p.y());
    EXPECT_EQ(Line(window_.ShowCoordinates, 0), c.x);
    EXPECT_EQ(Line(window_.ShowCoordinates, 2), c.extra);
    EXPECT_EQ(CursorReadOut.ReadOutTraceNo, 10);
    EXPECT_EQ(Line(window_.ShowDepthAmplitude, 0), "A: 30000.0");
  }
  // Without the CMP tool the same flag leaves the plain read-out.
  window_.SpeedCMPProcessing->setChecked(false);
  Move(p.x(), p.y());
  // Trace 10 lies at distance 9, but a pixel need not hit it exactly, so only the start of the
  // text is compared.
  EXPECT_EQ(Line(window_.ShowCoordinates, 0).substr(0, 5), "x: 9.");
}

}  // namespace
}  // namespace analysis
