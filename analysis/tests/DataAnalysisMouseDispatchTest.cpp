// Which tool a mouse down, move or up of the 2D data analysis window goes to when several are
// on: the first rule that applies decides, and the click tail runs after the tools that hand
// on to it.
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "analysis/forms/WiggleWindowForm.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "pickfiles/PickState.h"

namespace analysis {
namespace {

// The tests recognise the tool that took an event by its traces: the number of picks, the
// visibility of wiggle_ as a sign of the click tail, and the flags in the global Mouse. Each case
// starts from AllToolsOff and then switches on what it needs.
class DataAnalysisMouseDispatchTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    shell::GlobalSettings.PlotDelay = 1;
    Open(window_.procdata1, {Profile("LINE1.00T", 20, 40, Flat)});
    // The click tail shows the single-trace window in the crosshole edition: it tells whether
    // the tail ran.
    WiggleWindowForm = &wiggle_;
    shell::Globals.CrossholeMode = true;
    window_.WiggleWindow1->setChecked(true);
  }
  void TearDown() override {
    // wiggle_ is a member of the fixture and goes away with it, so the global pointer is cleared
    // first.
    WiggleWindowForm = nullptr;
    DataAnalysisTest::TearDown();
  }

  // Every tool off, no picks, no drag; the pick tool on with manual setting.
  void AllToolsOff() {
    for (QToolButton* b : {window_.SpeedVelAdaptation, window_.SpeedDistance, window_.CoreAdaptation,
                           window_.Line2PointsAdaptation, window_.InterceptAdaptation, window_.VSPAdaptation}) {
      b->setChecked(false);
    }
    window_.AutoPick->setChecked(false);
    window_.CheckUndoPicks->setChecked(false);
    window_.adjusttracegain1->setChecked(false);
    window_.editcommentmarker1->setChecked(false);
    // This window's visibility alone turns a left click into a rectangle drag, so it counts as a
    // tool and has to be hidden too.
    traceProcessing_.hide();
    window_.SpeedPick->setChecked(true);
    window_.ManualPick->setChecked(true);
    window_.SetButton->setChecked(true);
    // Clears every drag flag and the last drag position at once; the move test relies on that
    // position being 0 afterwards.
    Mouse = {};
    // The point count and the vector of values are kept separately, so both have to be reset
    // together.
    picks::PickSets.ActLineGraphPointCount = 0;
    picks::PickSets.ActLineGraph.LineGraphValues.clear();
    // The window stays up once a tail has shown it. Hiding it makes a later visible state the work
    // of the next event alone.
    wiggle_.hide();
  }
  void Down(int32_t window, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    window_.Image1MouseDown(window_.Images[static_cast<size_t>(window)], button, p.x(), p.y());
  }
  void Move(QPoint p) { window_.Image1MouseMove(window_.Images[1], Qt::LeftButton, p.x(), p.y()); }
  // held is the set of buttons still down after the release; the left button itself is the one
  // released. The position is 0, 0.
  void Up(Qt::MouseButtons held = Qt::NoButton) { window_.Image1MouseUp(window_.Images[1], Qt::LeftButton, held, 0, 0); }
  static int32_t Count() { return picks::PickSets.ActLineGraphPointCount; }

  TWiggleWindowForm wiggle_;
};

TEST_F(DataAnalysisMouseDispatchTest, AMouseDownGoesToTheFirstToolThatAppliesAndTheTailFollowsItsRule) {
  struct Case {
    const char* name;
    // Switches on the tools of the case. It runs after AllToolsOff, which would otherwise undo it.
    std::function<void(TDataAnalysis&)> on;
    Qt::MouseButton button;
    int32_t window;
    bool picked, tail, drag;
  };
  const QPoint inside = PixelOf(1, 10, 20);
  // Builds the set-up function for cases that need one checked action. The pointer is captured by
  // value, because the function is called long after the parameter a is gone.
  const auto check = [](QAction* a) { return [a](TDataAnalysis&) { a->setChecked(true); }; };
  const std::vector<Case> cases = {
      {"pick click", [](TDataAnalysis&) {}, Qt::LeftButton, 1, true, true, false},
      {"manual zoom before the trace gain",
       [](TDataAnalysis& w) {
         // With both on, the started drag and the tail point to the zoom: the trace gain gives
         // neither, as the next case shows.
         w.adjusttracegain1->setChecked(true);
         Mouse.ManualZoomActive = true;
       },
       Qt::LeftButton, 1, false, true, true},
      {"trace gain before the line tools",
       [](TDataAnalysis& w) {
         // The trace gain is the tool that leaves all three signs off, while the distance line
         // would have started a drag and run the tail.
         w.adjusttracegain1->setChecked(true);
         w.SpeedDistance->setChecked(true);
       },
       Qt::LeftButton, 1, false, false, false},
      {"trace gain only in window 1", check(window_.adjusttracegain1), Qt::LeftButton, 2, true, true, false},
      {"manual zoom before the line tools",
       [](TDataAnalysis& w) {
         Mouse.ManualZoomActive = true;
         w.SpeedDistance->setChecked(true);
       },
       Qt::LeftButton, 1, false, true, true},
      {"automatic picker's window", [](TDataAnalysis& w) { w.AutoPick->setChecked(true); }, Qt::LeftButton, 1, false,
       true, true},
      {"distance line", [](TDataAnalysis& w) { w.SpeedDistance->setChecked(true); }, Qt::LeftButton, 1, false, true,
       true},
      {"adaptation line before the core",
       [](TDataAnalysis& w) {
         // The drag separates the two: the adaptation line starts one, the core adaptation in the
         // next case does not.
         w.SpeedVelAdaptation->setChecked(true);
         w.VSPAdaptation->setChecked(true);
         w.CoreAdaptation->setChecked(true);
       },
       Qt::LeftButton, 1, false, true, true},
      {"core adaptation",
       [](TDataAnalysis& w) {
         w.SpeedVelAdaptation->setChecked(true);
         w.CoreAdaptation->setChecked(true);
       },
       Qt::LeftButton, 1, false, true, false},
      {"trace-processing window's rectangle", [this](TDataAnalysis&) { traceProcessing_.show(); }, Qt::LeftButton, 1,
       false, true, true},
      // Opened as its menu item does, which lays the marker table out.
      {"comment markers", [](TDataAnalysis& w) { w.editcommentmarker1->trigger(); }, Qt::LeftButton, 1, false, true,
       false},
      {"adaptation with picking off",
       [](TDataAnalysis& w) {
         // With the pick tool off the click sets no pick, but the tail still runs.
         w.SpeedPick->setChecked(false);
         w.SpeedVelAdaptation->setChecked(true);
       },
       Qt::LeftButton, 1, false, true, false},
      {"right click with no tool", [](TDataAnalysis& w) { w.SpeedPick->setChecked(false); }, Qt::RightButton, 1, false,
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AllToolsOff();
    c.on(window_);
    Down(c.window, inside, c.button);
    // Three independent signs of one press: a pick was set, the click tail ran, a drag began.
    EXPECT_EQ(Count() > 0, c.picked);
    EXPECT_EQ(wiggle_.isVisible(), c.tail);
    EXPECT_EQ(Mouse.MouseDragActive, c.drag);
  }
  // A pick click outside the plotted range ends without the tail.
  AllToolsOff();
  // Five pixels above the image. Everything else is as in the plain pick click, so the missing
  // tail is due to the position alone.
  Down(1, {inside.x(), -5});
  EXPECT_FALSE(wiggle_.isVisible());
}

TEST_F(DataAnalysisMouseDispatchTest, TheRightButtonGoesToTheTraceGainBeforePickingAndTheUndoCopyComesFirst) {
  AllToolsOff();
  Down(1, PixelOf(1, 4, 20));
  ASSERT_EQ(Count(), 1);
  // The pick just set has shown the window through the tail; it is hidden so that the last check
  // speaks for the right clicks.
  wiggle_.hide();
  window_.ContinuousPick->setChecked(true);
  window_.CheckUndoPicks->setChecked(true);
  window_.adjusttracegain1->setChecked(true);
  // Set to zero so that the 1 expected below can come only from the right click that follows.
  window_.UndoPickCount = 0;
  Down(1, PixelOf(1, 10, 20), Qt::RightButton);
  EXPECT_EQ(window_.UndoPickCount, 1) << "the undo copy is taken before every other rule";
  // In continuous picking a right click would have switched Set to Change, so Set still being on
  // shows that picking did not get this click.
  EXPECT_TRUE(window_.SetButton->isChecked()) << "the trace gain took the right click";
  // In window 2 the trace gain does not apply: the right click switches continuous picking.
  Down(2, PixelOf(2, 10, 20), Qt::RightButton);
  EXPECT_TRUE(window_.ChangeButton->isChecked());
  // Neither right click ran the click tail: not the one taken by the trace gain and not the one
  // that switched the mode.
  EXPECT_FALSE(wiggle_.isVisible());
}

TEST_F(DataAnalysisMouseDispatchTest, AMoveDragsTheRectangleBeforeContinuousPickingAndNeedsTheTraceProcessingWindow) {
  struct Case {
    const char* name;
    std::function<void()> on;
    bool picks;
  };
  // Each case begins in the middle of a continuous stroke and adds one competing condition. New
  // picks mean the stroke got the move; no picks mean that something ahead of it did, or that the
  // move was ignored.
  for (const Case& c : {Case{"continuous picking", [] {}, true},
                        Case{"rectangle rubber band first",
                             [] {
                               Mouse.ManualZoomActive = true;
                               Mouse.MouseDragActive = true;
                             },
                             false},
                        Case{"continuous picking before the trace move", [] { Mouse.TraceMoveActive = true; }, true},
                        Case{"no trace-processing window",
                             [] { processing::TraceInterpolationProcessing = nullptr; }, false}}) {
    SCOPED_TRACE(c.name);
    AllToolsOff();
    // The last case sets this pointer to null, so each case starts by putting it back; c.on() has
    // to come after this.
    processing::TraceInterpolationProcessing = &traceProcessing_;
    window_.ContinuousPick->setChecked(true);
    // Set directly instead of by a press, so that no pick exists before the move and any pick
    // counted afterwards comes from it.
    Mouse.ContinuousPickActive = true;
    c.on();
    Move(PixelOf(1, 12, 20));
    EXPECT_EQ(Count() > 0, c.picks);
    // The condition groups as (picks or zoom) ? pixel : 0. The last position follows the mouse
    // when the stroke or the rectangle took the move and keeps the 0 from AllToolsOff when the
    // move was ignored.
    EXPECT_EQ(Mouse.DragLastPixelX, c.picks || Mouse.ManualZoomActive ? PixelOf(1, 12, 20).x() : 0);
  }
  // The loop ends on the case that cleared the pointer, so it is restored for the code that runs
  // after this test.
  processing::TraceInterpolationProcessing = &traceProcessing_;
}

TEST_F(DataAnalysisMouseDispatchTest, AMouseUpEndsTheFirstDragThatApplies) {
  struct Case {
    const char* name;
    std::function<void(TDataAnalysis&)> on;
    Qt::MouseButtons held;
    bool zoomEnded, pickingEnded;
  };
  for (const Case& c :
       {Case{"rectangle before continuous picking", [](TDataAnalysis&) { Mouse.ManualZoomActive = true; }, Qt::NoButton,
             true, false},
        Case{"rectangle only with the buttons up", [](TDataAnalysis&) { Mouse.ManualZoomActive = true; },
             Qt::RightButton, false, true},
        Case{"line before continuous picking", [](TDataAnalysis& w) { w.SpeedDistance->setChecked(true); },
             Qt::NoButton, false, false},
        Case{"continuous picking", [](TDataAnalysis&) {}, Qt::NoButton, false, true}}) {
    SCOPED_TRACE(c.name);
    AllToolsOff();
    c.on(window_);
    // Read before the release, because the release may clear the flag. A zoom counts as ended only
    // if it was on before and is off afterwards.
    const bool zooming = Mouse.ManualZoomActive;
    Mouse.MouseDragActive = true;
    // Both a drag and a stroke are under way in every case, so the order of the rules alone
    // decides which one the release ends.
    Mouse.ContinuousPickActive = true;
    Mouse.FilterTracePickActive = true;
    // With the right button still held the rectangle is passed over and stays active, and the
    // release ends continuous picking instead.
    Up(c.held);
    EXPECT_FALSE(Mouse.FilterTracePickActive) << "cleared by every mouse up";
    EXPECT_EQ(zooming && !Mouse.ManualZoomActive, c.zoomEnded);
    // Stays active in the line case, where neither flag changes: the line takes the release, and
    // the stroke behind it is not reached.
    EXPECT_EQ(!Mouse.ContinuousPickActive, c.pickingEnded);
  }
}

}  // namespace
}  // namespace analysis
