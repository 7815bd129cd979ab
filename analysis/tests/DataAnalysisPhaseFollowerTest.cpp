// The phase follower started by a click in the 2D data analysis window: it follows the phase
// through the autoscroll to the end of the profile, stops at once when window 1 shows the whole
// profile, a right click stops it, and loads and closes that arrive while it lets events
// through stop it before they act.
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "analysis/tests/DataAnalysisFixture.h"
#include "pickfiles/PickState.h"
#include "platform/Progress.h"

namespace analysis {
namespace {

// The followed phase: the largest sample of trace t lies at 10 + t / 2.
int32_t PhaseSample(int32_t t) { return 10 + t / 2; }
float Dipping(int32_t t, int32_t s) {
  const int32_t offset = std::abs(s - PhaseSample(t));
  return offset == 0 ? 1000.0F : offset == 1 ? 500.0F : -100.0F;
}
// A phase that dips by two samples a trace.
float Steep(int32_t t, int32_t s) {
  const int32_t offset = std::abs(s - (2 * t + 4));
  return offset == 0 ? 1000.0F : offset == 1 ? 500.0F : -100.0F;
}

class DataAnalysisPhaseFollowerTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    shell::GlobalSettings.PlotDelay = 1;
    window_.SpeedPick->setChecked(true);
    window_.PhaseFollower->setChecked(true);
  }

  void Load(float (*value)(int32_t, int32_t)) { Open(window_.procdata1, {Profile("LINE1.00T", 40, 40, value)}); }
  // Window 1 shows the first half of the profile.
  void ZoomToFirstHalf() { window_.GenerateNewPlotScaleAndPlotData(2, 1, 0, 0, true, 1); }

  void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    window_.Image1MouseDown(window_.Images[1], button, p.x(), p.y());
    window_.Image1MouseUp(window_.Images[1], button, Qt::NoButton, p.x(), p.y());
  }
  // Runs `action` at the follower's first let-through of events (the start lets pending events
  // through once before the follower runs).
  void WhileFollowing(std::function<void()> action) {
    QTimer::singleShot(0, &window_, [this, action = std::move(action)] { QTimer::singleShot(0, &window_, action); });
  }

  static int32_t Count() { return picks::PickSets.ActLineGraphPointCount; }
  static std::vector<int32_t> PickedTraces() {
    std::vector<int32_t> traces;
    for (int32_t i = 0; i < Count(); ++i) {
      traces.push_back(picks::PickSets.ActLineGraph.LineGraphValues[static_cast<size_t>(i)].TraceNumber);
    }
    return traces;
  }
  static std::vector<int32_t> Traces(int32_t first, int32_t last) {
    std::vector<int32_t> traces;
    for (int32_t t = first; t <= last; ++t) traces.push_back(t);
    return traces;
  }
  void ExpectFollowerIdle() const {
    EXPECT_FALSE(window_.PhaseFollowerActive->isEnabled());
    EXPECT_FALSE(window_.PhaseFollowerActive->isChecked());
    EXPECT_FALSE(AnalysisWindow.AutoScrollRunning);
    EXPECT_FALSE(platform::CancelProcessing);
  }
};

TEST_F(DataAnalysisPhaseFollowerTest, AClickFollowsThePhaseThroughTheAutoscrollToTheEndOfTheProfile) {
  Load(Dipping);
  ZoomToFirstHalf();
  ASSERT_GT(AnalysisWindow.Win[1].XScrollStep, 0);
  Click(PixelOf(1, 3, PhaseSample(3)));

  // Every trace from the click on once (the runs after the first change their start pick), each
  // on the phase.
  ASSERT_EQ(PickedTraces(), Traces(3, 40));
  for (const picks::LineGraphValueRecord& pick : picks::PickSets.ActLineGraph.LineGraphValues) {
    if (pick.TraceNumber < 1) continue;
    EXPECT_FLOAT_EQ(pick.Time, static_cast<float>(PhaseSample(pick.TraceNumber) - 1)) << pick.TraceNumber;
  }
  EXPECT_TRUE(window_.ChangeButton->isChecked());
  EXPECT_EQ(window_.HorScrollBars[1]->value(), window_.HorScrollBars[1]->maximum());
  ExpectFollowerIdle();
  EXPECT_TRUE(window_.SpeedButton3->isChecked());
}

TEST_F(DataAnalysisPhaseFollowerTest, TheFollowerStopsAtOnceWhenWindowOneShowsTheWholeProfile) {
  // All traces in view, the upper half of the samples: the phase leaves the picture at the
  // bottom.
  Load(Steep);
  window_.GenerateNewPlotScaleAndPlotData(1, 2, 0, 0, true, 1);
  ASSERT_EQ(AnalysisWindow.Win[1].XScrollStep, 0);
  Click(PixelOf(1, 2, 8));
  const std::vector<int32_t> traces = PickedTraces();
  ASSERT_GE(traces.size(), 5U);
  EXPECT_EQ(traces.front(), 2);
  EXPECT_LT(traces.back(), 12) << "the phase left the picture at the bottom";
  ExpectFollowerIdle();
}

TEST_F(DataAnalysisPhaseFollowerTest, ARightClickStopsARunningFollowerAndMovesWaitUntilItEnds) {
  Load(Dipping);
  ZoomToFirstHalf();
  const int32_t barBefore = window_.HorScrollBars[1]->value();
  int32_t movesSeen = -1;
  WhileFollowing([&] {
    const QPoint p = PixelOf(1, 10, 10);
    window_.Image1MouseMove(window_.Images[1], Qt::NoButton, p.x(), p.y());
    movesSeen = Mouse.MouseMoveCount;
    Click(p, Qt::RightButton);
  });
  Click(PixelOf(1, 3, PhaseSample(3)));
  EXPECT_EQ(movesSeen, 0);
  EXPECT_EQ(PickedTraces(), Traces(3, 4)) << "the start pick and the trace before the first let-through";
  EXPECT_EQ(window_.HorScrollBars[1]->value(), barBefore) << "no autoscroll after a stop";
  ExpectFollowerIdle();
}

TEST_F(DataAnalysisPhaseFollowerTest, LoadsAndClosesArrivingWhileTheFollowerRunsStopItFirst) {
  struct Case {
    const char* name;
    std::function<void(TDataAnalysis&)> act;
  };
  for (const Case& c : {Case{"reset", [](TDataAnalysis& w) { w.LoadDataClick(w.Reset1); }},
                        Case{"close", [](TDataAnalysis& w) { w.close(); }}}) {
    SCOPED_TRACE(c.name);
    window_.show();
    Load(Dipping);
    ZoomToFirstHalf();
    window_.SpeedPick->setChecked(false);
    window_.SpeedPick->setChecked(true);
    window_.PhaseFollower->setChecked(true);
    bool stopRequested = false;
    int32_t countAfterAct = -1;
    WhileFollowing([&] {
      c.act(window_);
      stopRequested = platform::CancelProcessing && !window_.PhaseFollowerActive->isEnabled();
      countAfterAct = Count();
    });
    Click(PixelOf(1, 3, PhaseSample(3)));
    EXPECT_TRUE(stopRequested);
    EXPECT_EQ(Count(), countAfterAct) << "no pick after the load or close";
    ExpectFollowerIdle();
  }
}

}  // namespace
}  // namespace analysis
