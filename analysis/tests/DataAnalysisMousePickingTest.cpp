// Picking with the mouse in the 2D data analysis window: a click sets a pick on the trace under
// the cursor and draws it there, the code auto-increase, continuous picking and its refusal in
// a second profile of another layout, the right button, and the undo copy.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "analysis/forms/VideoSynchroForm.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "pickfiles/PickState.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "plot/GeneralNumberFormat.h"

namespace analysis {
namespace {

// Picks are checked in two places: in the pick table, and in the picture by searching for pixels
// in the pick colour. Most tests call the window's mouse handlers directly with pixel positions in
// the profile loaded by SetUp.
class DataAnalysisMousePickingTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    // Has to agree with kPickRgb, which the pixel checks look for.
    shell::GlobalSettings.PicksColor = platform::RgbColor(255, 0, 0);
    shell::GlobalSettings.PlotDelay = 1;
    window_.SpeedPick->setChecked(true);
    Open(window_.procdata1, {Profile("LINE1.00T", 20, 40, Flat)});
  }

  // A press without its release, for strokes that go on with Drag; Click adds the release.
  void Press(int32_t window, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    window_.Image1MouseDown(window_.Images[static_cast<size_t>(window)], button, p.x(), p.y());
  }
  void Click(int32_t window, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    Press(window, p, button);
    window_.Image1MouseUp(window_.Images[static_cast<size_t>(window)], button, Qt::NoButton, p.x(), p.y());
  }
  void Drag(QPoint p) { window_.Image1MouseMove(window_.Images[1], Qt::LeftButton, p.x(), p.y()); }

  static int32_t Count() { return picks::PickSets.ActLineGraphPointCount; }
  // Picks are numbered from 1 while the vector starts at 0, so Pick(1) reads element 0. The caller
  // has to make sure the pick exists.
  static const picks::LineGraphValueRecord& Pick(int32_t i) {
    return picks::PickSets.ActLineGraph.LineGraphValues[static_cast<size_t>(i - 1)];
  }
  static std::vector<int32_t> PickedTraces() {
    std::vector<int32_t> traces;
    for (int32_t i = 1; i <= Count(); ++i) traces.push_back(Pick(i).TraceNumber);
    return traces;
  }

  // The pixel of window 1 at distance d, time t (no axes: the plot area starts at 0).
  static QPoint PixelAt(double d, double t) {
    // Subtracts the start of the shown range and divides by the units per pixel. For example, with
    // a range starting at -0.5 and 0.05 units per pixel, distance 5 falls on pixel 5.5 / 0.05 =
    // 110.
    const plot::SectionWindowState& s = AnalysisWindow.Win[1];
    return {static_cast<int>(std::lround((d - s.ShownXMin) / plot::PlotGlobals.XUnitsPerPixel[1])),
            static_cast<int>(std::lround((t - s.ShownYMin) / plot::PlotGlobals.YUnitsPerPixel[1]))};
  }
  // The first call counts the pick-coloured pixels of the whole picture, as its centre lies far
  // outside and its radius is 0. Taking away those outside the circle leaves the ones near p.
  int PickPixelsNear(QPoint p, int radius) const {
    return PickPixelsAwayFrom(Picture(1), {-1000, -1000}, 0) - PickPixelsAwayFrom(Picture(1), p, radius);
  }
  // The mask drops the alpha byte, so just red, green and blue are compared.
  bool PickColourAt(QPoint p) const { return (Picture(1).pixel(p) & 0xFFFFFF) == (kPickRgb & 0xFFFFFF); }
};

TEST_F(DataAnalysisMousePickingTest, AMouseClickSetsAPickOnTheTraceUnderTheCursorAndDrawsItAtTheClickedPixel) {
  QWidget* image = window_.Images[1];
  const QPoint p = PixelOf(1, 10, 20);
  // Makes sure the profile itself does not already show the pick colour at this spot.
  ASSERT_FALSE(PickColourAt(p));
  // Real Qt events are sent to the image here, so the way from the widget to the handlers is
  // covered as well.
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // In a release event Qt leaves the released button out of the held buttons, hence NoButton in
    // the second round.
    QMouseEvent event(type, QPointF(p), image->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(image, &event);
  }
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Pick(1).TraceNumber, 10);
  // Trace numbers start at 1 and distances at 0, so trace 10 lies at 9 and sample 20 at time 19.
  // The time may be off by one pixel, because the click can only hit whole pixels.
  EXPECT_DOUBLE_EQ(Pick(1).Distance, 9);
  EXPECT_NEAR(Pick(1).Time, 19, plot::PlotGlobals.YUnitsPerPixel[1]);
  EXPECT_TRUE(PickColourAt(p)) << p.x() << ", " << p.y();
  // Nothing in the pick colour more than 8 pixels from the click: the pick is drawn once and in
  // one place.
  EXPECT_EQ(PickPixelsAwayFrom(Picture(1), p, 8), 0);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(DataAnalysisMousePickingTest, ThePickToolShowsItsPanelWithinTheSmallestScreenAndClearsThePicksWhenOff) {
  ASSERT_FALSE(window_.SpeedPick->isHidden());
  EXPECT_TRUE(window_.PickPanel->isVisible());
  EXPECT_TRUE(window_.PickPanel->isEnabled());
  // A little less than the smallest screen, which leaves room for the frame and title bar around
  // the window.
  window_.resize(platform::testsupport::SmallestScreenWidth - 20, platform::testsupport::SmallestScreenHeight - 60);
  platform::testsupport::ExpectFitsWithWholeCaptions(window_);
  EXPECT_GE(window_.Images[1]->y(), window_.PickPanel->geometry().bottom()) << "the windows make room for the panel";

  Click(1, PixelOf(1, 5, 10));
  // A pick has to exist first, or the count of 0 after switching off would prove nothing.
  ASSERT_EQ(Count(), 1);
  // click() acts like the user: it toggles the button and emits clicked, which setChecked() does
  // not.
  window_.SpeedPick->click();
  EXPECT_FALSE(window_.PickPanel->isVisible());
  EXPECT_EQ(Count(), 0);
}

TEST_F(DataAnalysisMousePickingTest, ClicksOutsideTheTimeRangeOrLeftOfTheFirstTraceSetNoPick) {
  const QImage& picture = Picture(1);
  // One point above the image, one below it and one to its left; the other coordinate lies inside
  // the profile each time, so just one limit is broken.
  for (const QPoint p : {QPoint(PixelOf(1, 5, 1).x(), -3), QPoint(PixelOf(1, 5, 1).x(), picture.height() + 3),
                         QPoint(-20, PixelOf(1, 1, 20).y())}) {
    Click(1, p);
    EXPECT_EQ(Count(), 0) << p.x() << ", " << p.y();
  }
  // A centre outside the picture with radius 0 makes the count cover every pixel.
  EXPECT_EQ(PickPixelsAwayFrom(Picture(1), {-100, -100}, 0), 0);
}

TEST_F(DataAnalysisMousePickingTest, CodeAutoIncreaseRaisesTheCodeBeforeEachManualSetAlsoWhenThePickIsRefused) {
  window_.PickCodeEdit->setValue(4);
  window_.IncreasePickCode->setChecked(true);
  window_.RemoveDoublePicksAuto->setChecked(true);
  Click(1, PixelOf(1, 5, 10));
  Click(1, PixelOf(1, 5, 12));  // a second pick on trace 5 is refused
  // The code starts at 4 and rises before each set: 5 for trace 5, 6 for the refused click, 7 for
  // trace 8. The second stored pick therefore has code 7, not 6.
  Click(1, PixelOf(1, 8, 12));
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Pick(1).Code, 5);
  EXPECT_EQ(Pick(2).Code, 7);
  EXPECT_EQ(window_.PickCodeEdit->value(), 7);
  // Removing keeps the code.
  window_.RemoveButton->setChecked(true);
  Click(1, PixelOf(1, 8, 12));
  EXPECT_EQ(window_.PickCodeEdit->value(), 7);
  EXPECT_EQ(PickedTraces(), std::vector<int32_t>{5});
}

TEST_F(DataAnalysisMousePickingTest, ContinuousPickingAddsTheTracesTheMouseCrossesUntilTheButtonIsUp) {
  window_.ContinuousPick->setChecked(true);
  // The press itself sets the pick on trace 5 and opens the stroke that the moves extend.
  Press(1, PixelOf(1, 5, 10));
  EXPECT_TRUE(Mouse.ContinuousPickActive);
  Drag(PixelOf(1, 6, 11));
  // The mouse jumps from trace 6 to trace 9 in one move; traces 7 and 8 must be filled in although
  // no event fell on them.
  Drag(PixelOf(1, 9, 14));
  Drag(PixelOf(1, 7, 14));  // a stroke only goes to the right
  window_.Image1MouseUp(window_.Images[1], Qt::LeftButton, Qt::NoButton, 0, 0);
  EXPECT_FALSE(Mouse.ContinuousPickActive);
  EXPECT_EQ(PickedTraces(), (std::vector<int32_t>{5, 6, 7, 8, 9}));
  // The same kind of move as before, now after the release: it must add nothing.
  Drag(PixelOf(1, 12, 14));
  EXPECT_EQ(Count(), 5) << "the stroke ended with the button";

  // Starting on a double pick that is ignored starts no stroke.
  window_.RemoveDoublePicksAuto->setChecked(true);
  Press(1, PixelOf(1, 9, 20));
  EXPECT_FALSE(Mouse.ContinuousPickActive);
  EXPECT_EQ(Count(), 5);
}

TEST_F(DataAnalysisMousePickingTest, ContinuousPickingInWindowTwoNeedsTheLayoutOfWindowOne) {
  struct Case {
    const char* name;
    // The start of the second profile is the one thing that differs between the cases; trace
    // count, samples and plot mode match the primary.
    double secondStart;
    bool refused;
  };
  plot::PlotGlobals.ShowSecondLine = true;
  window_.ContinuousPick->setChecked(true);
  for (const Case c : {Case{"same layout", 0, false}, Case{"other start", 5, true}}) {
    SCOPED_TRACE(c.name);
    Open(window_.procdata2, {Profile(c.secondStart == 0 ? "SAME.00T" : "OTHER.00T", 20, 40, Flat, "Pointmode",
                                     c.secondStart)});
    // The undo copies and the picks of the previous case are dropped, so the count below belongs
    // to this press.
    window_.ClearUndoPicks();
    picks::PickSets.ActLineGraphPointCount = 0;
    picks::PickSets.ActLineGraph.LineGraphValues.clear();
    Press(2, PixelOf(2, 5, 10));
    window_.Image1MouseUp(window_.Images[2], Qt::LeftButton, Qt::NoButton, 0, 0);
    if (c.refused) {
      EXPECT_EQ(prompter_.LastMessageText(),
                "continuous picking within secondary file only allowed if traceincrement and profilestart equal "
                "the parameters of the primary file");
      // The refusal covers the first pick too, not just the stroke that would follow it.
      EXPECT_EQ(Count(), 0);
    } else {
      EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
      EXPECT_EQ(PickedTraces(), std::vector<int32_t>{5});
    }
  }
}

TEST_F(DataAnalysisMousePickingTest, TheRightButtonSwitchesSetAndChangeOrInterpolatesAndSetsNoPick) {
  struct Case {
    QRadioButton* before;
    QRadioButton* after;
  };
  window_.ContinuousPick->setChecked(true);
  // Without the automatic picker's window its right click does not apply either.
  window_.AutoPick->setChecked(true);
  // A right click swaps Set and Change in both directions and leaves Remove alone. Each case
  // checks its own starting button, so it does not depend on the one before.
  for (const Case c : {Case{window_.SetButton, window_.ChangeButton}, Case{window_.ChangeButton, window_.SetButton},
                       Case{window_.RemoveButton, window_.RemoveButton}}) {
    c.before->setChecked(true);
    Click(1, PixelOf(1, 5, 10), Qt::RightButton);
    EXPECT_TRUE(c.after->isChecked()) << c.before->text().toStdString();
    // Continuous picking is on, but a right click must not open a stroke.
    EXPECT_FALSE(Mouse.ContinuousPickActive);
  }
  EXPECT_EQ(Count(), 0);
  window_.AutoPick->setChecked(false);

  // With manual picking it fills the traces between the last two picks.
  window_.ManualPick->setChecked(true);
  window_.SetButton->setChecked(true);
  // Picks on traces 4 and 8 leave a gap of three traces for the right click to fill.
  Click(1, PixelOf(1, 4, 10));
  Click(1, PixelOf(1, 8, 18));
  // Trace 6 lies half way between them.
  const QPoint between = PixelAt(5, (Pick(1).Time + Pick(2).Time) / 2);
  // Nothing is drawn at the middle yet, so the pixels found there at the end come from the
  // interpolation.
  ASSERT_EQ(PickPixelsNear(between, 2), 0);
  // The click lies at trace 15, away from both picks: its position plays no part, and no pick is
  // set there.
  Click(1, PixelOf(1, 15, 30), Qt::RightButton);
  EXPECT_EQ(PickedTraces(), (std::vector<int32_t>{4, 5, 6, 7, 8}));
  // The fill has renumbered the picks: trace 6 is now pick 3, and trace 8 has moved from pick 2 to
  // pick 5. The time in the middle is the mean of the two ends.
  EXPECT_NEAR(Pick(3).Time, (Pick(1).Time + Pick(5).Time) / 2, 1e-4);
  EXPECT_GT(PickPixelsNear(between, 2), 0);
}

TEST_F(DataAnalysisMousePickingTest, UndoRestoresAndRedrawsThePicksBeforeTheLastClick) {
  window_.CheckUndoPicks->setChecked(true);
  Click(1, PixelOf(1, 5, 10));
  const QPoint second = PixelOf(1, 12, 30);
  Click(1, second);
  ASSERT_TRUE(PickColourAt(second));
  window_.UndoPicksButton->click();
  EXPECT_EQ(PickedTraces(), std::vector<int32_t>{5});
  // The picture is checked as well as the table, because undo has to remove the drawn pick too.
  EXPECT_FALSE(PickColourAt(second));
  EXPECT_TRUE(PickColourAt(PixelOf(1, 5, 10)));

  // A click that does nothing still takes the copy: undo then changes nothing.
  Click(1, second);
  // Above the image, so no pick is set, but the copy now holds traces 5 and 12. Undo goes back to
  // exactly that state instead of removing trace 12.
  Click(1, {second.x(), -3});
  window_.UndoPicksButtonClick();
  EXPECT_EQ(PickedTraces(), (std::vector<int32_t>{5, 12}));

  // Without the undo check box no copy is taken.
  window_.CheckUndoPicks->setChecked(false);
  Click(1, PixelOf(1, 15, 30));
  Click(1, PixelOf(1, 17, 30));
  // No copy was taken for the last two clicks, so undo goes back to the older one and both traces
  // 15 and 17 disappear, not just the last.
  window_.UndoPicksButtonClick();
  EXPECT_EQ(PickedTraces(), (std::vector<int32_t>{5, 12}));
}

TEST_F(DataAnalysisMousePickingTest, ThePanelVelocityIsStoredWithEachNewPickAndABadNumberEndsTheClick) {
  // The tool starts with the depth-axis velocity in the panel.
  EXPECT_EQ(window_.PickVelEdit->text().toStdString(),
            plot::FloatToTextGeneral(plot::PlotGlobals.DepthAxisVelocity, 7));
  window_.PickVelEdit->setText(QStringLiteral("0.085"));
  // The panel's text is read at the click, so a new velocity takes effect with the next pick and
  // needs no confirmation.
  Click(1, PixelOf(1, 5, 10));
  // A lone "-" or an empty text keeps the velocity.
  window_.PickVelEdit->setText(QStringLiteral("-"));
  Click(1, PixelOf(1, 7, 10));
  window_.PickVelEdit->clear();
  Click(1, PixelOf(1, 9, 10));
  ASSERT_EQ(Count(), 3);
  // The second and third pick carry the 0.085 of the first, because "-" and an empty field left
  // the current velocity in force.
  for (int32_t i = 1; i <= 3; ++i) EXPECT_FLOAT_EQ(Pick(i).Velocity, 0.085F) << i;
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();

  // A text that is not a number is reported, and the click sets no pick.
  window_.PickVelEdit->setText(QStringLiteral("fast"));
  Click(1, PixelOf(1, 11, 10));
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(prompter_.LastMessageText(), "'fast' is not a valid floating point value");
  // The fields after a bad one are not read.
  window_.NthPickEdit->setText(QStringLiteral("x"));
  // This velocity is valid, but the bad entry in NthPickEdit is met first and ends the reading, so
  // the current velocity stays 0.085 and no pick is set.
  window_.PickVelEdit->setText(QStringLiteral("0.1"));
  Click(1, PixelOf(1, 11, 10));
  EXPECT_EQ(Count(), 3);
  EXPECT_FLOAT_EQ(picks::PickSets.ActPickVelocity, 0.085F);
  EXPECT_EQ(prompter_.LastMessageText(), "'x' is not a valid floating point value");
  // Switching the tool on again writes the start values back into the panel.
  window_.SpeedPick->click();
  // Two clicks: the first switches the tool off, the second on again, which replaces the "x" and
  // the 0.1 left in the fields.
  window_.SpeedPick->click();
  EXPECT_EQ(window_.NthPickEdit->text(), QStringLiteral("1"));
  EXPECT_EQ(window_.PickVelEdit->text().toStdString(),
            plot::FloatToTextGeneral(plot::PlotGlobals.DepthAxisVelocity, 7));
}

TEST_F(DataAnalysisMousePickingTest, AManualPickBringsTheVideoWindowUpWhileTheVideoFollowsTheProfile) {
  TVideoSynchroForm video;
  // The main window reaches the video window through this global, which has to be set before
  // synchronization is switched on.
  VideoSynchroForm = &video;
  window_.SpeedVideoSynchronization->setChecked(true);
  EXPECT_TRUE(video.isVisible());
  // Hidden before each kind of click, so that becoming visible can be put down to the pick.
  video.hide();
  Click(1, PixelOf(1, 5, 10));
  EXPECT_FALSE(video.isVisible()) << "the video does not follow the profile";
  // With this choice the video follows the profile; the click before it was the same apart from
  // this setting and the trace.
  video.AutoSynchronization->SetItemIndex(2);  // "video"
  window_.ContinuousPick->setChecked(true);
  Click(1, PixelOf(1, 7, 10));
  EXPECT_FALSE(video.isVisible()) << "only manual picks move the video";
  window_.ManualPick->setChecked(true);
  Click(1, PixelOf(1, 9, 10));
  EXPECT_TRUE(video.isVisible());
  window_.SpeedVideoSynchronization->setChecked(false);
  EXPECT_FALSE(video.isVisible());
  // video is local to the test, so the global pointer is cleared before it goes out of scope.
  VideoSynchroForm = nullptr;
}

}  // namespace
}  // namespace analysis
