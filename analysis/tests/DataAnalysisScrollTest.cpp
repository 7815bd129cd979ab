// Replot, reset, zoom steps, scroll bars and autoscroll of the 2D data analysis window: which
// windows move and replot, what a reset keeps, and when the autoscroll stops.
#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "analysis/tests/DataAnalysisFixture.h"
#include "plot/forms/PlotOptions.h"

namespace analysis {
namespace {

// Drives the 2D window by calling its slots and moving its scroll bars, then checks the plot
// globals, the AnalysisWindow state, the bars and the pictures. The sender passed to a slot
// selects the action, so one slot serves several buttons. Most tests start from LoadTwoZoomed,
// because the bars need enough range to scroll. Replots are detected by marking a pixel before the
// action and looking for it afterwards. The autoscroll slot returns only when its scrolling has
// ended, so its results can be checked directly after the call, and anything meant to interrupt it
// must be queued before.
class DataAnalysisScrollTest : public testsupport::DataAnalysisTest {
 protected:
  // Two windows of a 60-trace profile, split as asked, zoomed 4 times along the distance axis.
  void LoadTwoZoomed(bool verticalSplit, bool rotated = false) {
    const std::string file = Profile("LINE1.00T", 60, 40, Ramp);
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    g.VerticalSplit = verticalSplit;
    g.Rotate90Degree = rotated;
    shell::GlobalSettings.ScrollSize = 10;
    Open(window_.procdata1, {file});
    Open(window_.procdata2, {file});
    // The split and rotation flags are set again after the two loads, so the zoom steps run in the
    // requested layout whatever the loads left in them. Fifteen steps of 1.1 give a scale of about
    // 4.18.
    g.OverlaySplit = !verticalSplit;
    g.VerticalSplit = verticalSplit;
    g.Rotate90Degree = rotated;
    for (int i = 0; i < 15; ++i) window_.SpeedButton12Click(window_.SpeedButton12);  // 1.1^15 > 4
  }
  // Marks a pixel of window n's picture; a replot of the window draws over it.
  void Mark(int32_t window) { window_.Images[static_cast<size_t>(window)]->Picture().GetCanvas().SetPixel(1, 1, platform::RgbColor(1, 2, 3)); }
  // Meaningful only after Mark on the same window: without it, pixel (1, 1) differs from the mark
  // colour anyway and the result is true. A mark stays until a replot, so a false result also
  // covers earlier actions since Mark.
  bool Replotted(int32_t window) const {
    return Picture(window).pixel(1, 1) != qRgb(1, 2, 3);
  }
  // The rotated display puts distance on the vertical bar, so tests that ask here need not know
  // the orientation.
  QScrollBar* DistanceBar(int32_t n) const {
    return plot::PlotGlobals.Rotate90Degree ? window_.VerScrollBars[static_cast<size_t>(n)]
                                            : window_.HorScrollBars[static_cast<size_t>(n)];
  }
};

TEST_F(DataAnalysisScrollTest, ScrollingWindowOneMovesTheWindowsThatFollowIt) {
  struct Case {
    const char* name;
    bool verticalSplit;
    int32_t synchronize;
    bool secondFollows;
  };
  for (const Case c : {Case{"split, not synchronised", true, 0, false}, Case{"split, synchronised", true, 1, true},
                       Case{"overlay", false, 0, true}}) {
    SCOPED_TRACE(c.name);
    shell::GlobalSettings.SynchronizeScrolling = c.synchronize;
    LoadTwoZoomed(c.verticalSplit);
    // setValue clamps to the maximum, so a short bar would make the position checks below
    // meaningless.
    ASSERT_GT(window_.HorScrollBars[1]->maximum(), 30);
    const double secondOffset = AnalysisWindow.Win[2].XScrollOffset;
    Mark(1);
    Mark(2);
    window_.HorScrollBars[1]->setValue(5);
    EXPECT_TRUE(Replotted(1));
    EXPECT_DOUBLE_EQ(AnalysisWindow.Win[1].XScrollOffset, 5 * AnalysisWindow.Win[1].XScrollStep);
    EXPECT_GT(AnalysisWindow.Win[1].ShownXMin, 0);
    // Comparing two booleans covers both directions: the offset must change in the synchronised
    // and overlay cases and must stay the same in the unsynchronised split.
    EXPECT_EQ(AnalysisWindow.Win[2].XScrollOffset != secondOffset, c.secondFollows);
    // In the overlay case only the offset of window 2 is checked, not its picture.
    if (c.verticalSplit) {
      EXPECT_EQ(Replotted(2), c.secondFollows);
    }
    EXPECT_TRUE(AnalysisWindow.PickDisplayReady);
    EXPECT_FALSE(AnalysisWindow.ScrollInProgress);
  }
}

TEST_F(DataAnalysisScrollTest, InTheRotatedDisplayTheBarsExchangeTheirAxes) {
  LoadTwoZoomed(true, true);
  ASSERT_GT(window_.VerScrollBars[1]->maximum(), 30);
  Mark(1);
  Mark(2);
  window_.VerScrollBars[1]->setValue(4);  // distance of window 1 only
  EXPECT_TRUE(Replotted(1));
  EXPECT_FALSE(Replotted(2));
  EXPECT_DOUBLE_EQ(AnalysisWindow.Win[1].XScrollOffset, 4 * AnalysisWindow.Win[1].XScrollStep);

  // The horizontal bar of window 2 moves it in time and replots only when its offset changed.
  Mark(2);
  // The slot is called without moving the bar, so the offset stays the same and the mark must
  // survive.
  window_.HorScrollBar2Scroll(window_.HorScrollBars[2], ScrollCode::EndScroll);
  EXPECT_FALSE(Replotted(2));
}

TEST_F(DataAnalysisScrollTest, ResetSetsTheZoomBackExceptFromThePlotOptions) {
  plot::TPlotOptions options;
  plot::PlotOptions = &options;
  LoadTwoZoomed(true);
  const float zoom = plot::PlotGlobals.XScale;
  ASSERT_GT(zoom, 4.0F);
  // With the options dialog as sender the zoom must survive; the same slot called with
  // SpeedButton10 sets both scales back to 1.
  window_.Reset1Click(&options);
  EXPECT_EQ(plot::PlotGlobals.XScale, zoom);
  window_.Reset1Click(window_.SpeedButton10);
  EXPECT_EQ(plot::PlotGlobals.XScale, 1.0F);
  EXPECT_EQ(plot::PlotGlobals.YScale, 1.0F);
  EXPECT_EQ(window_.HorScrollBars[1]->maximum(), 10);
  EXPECT_FALSE(window_.SpeedButton10->isChecked());
  plot::PlotOptions = nullptr;
}

TEST_F(DataAnalysisScrollTest, AKeptZoomIsAppliedAgainAfterAProcessingRunButNotAfterAUserReset) {
  LoadTwoZoomed(true);
  window_.HorScrollBars[1]->setValue(7);
  const float zoom = plot::PlotGlobals.XScale;
  // setChecked does not emit a click, so the slot is called by hand, after the button already has
  // its new state.
  window_.SpeedButton20->setChecked(true);
  window_.getzoomvalues1Click(window_.SpeedButton20);
  EXPECT_EQ(window_.SpeedButton20->text(), QStringLiteral("kept"));

  // The sender stands for a processing run: scale and bar position 7 both come back, and the
  // button stays down. With the menu item Reset1 as sender, the kept zoom is dropped instead.
  window_.Reset1Click(window_.N1DFilter1);
  EXPECT_EQ(plot::PlotGlobals.XScale, zoom);
  EXPECT_EQ(window_.HorScrollBars[1]->value(), 7);
  EXPECT_TRUE(window_.SpeedButton20->isChecked());

  window_.Reset1Click(window_.Reset1);
  EXPECT_EQ(plot::PlotGlobals.XScale, 1.0F);
  EXPECT_FALSE(window_.SpeedButton20->isChecked());
  EXPECT_EQ(window_.SpeedButton20->text(), QStringLiteral("keep"));

  // A zoom step releases "keep"; zooming out at 1 stays at 1.
  window_.SpeedButton20->setChecked(true);
  // SpeedButton11 as sender makes this slot zoom out. The scale is already 1 after the reset, so
  // only the release of the button shows an effect.
  window_.SpeedButton12Click(window_.SpeedButton11);
  EXPECT_FALSE(window_.SpeedButton20->isChecked());
  EXPECT_EQ(plot::PlotGlobals.XScale, 1.0F);
}

TEST_F(DataAnalysisScrollTest, AutoscrollStopsAtTheBarEndAndSingleStepsMoveOnePosition) {
  LoadTwoZoomed(false);
  QScrollBar* bar = DistanceBar(1);
  // Three positions are left, so the scroll ends by reaching the maximum and not by a stop click.
  bar->setValue(bar->maximum() - 3);
  window_.SpeedButton1Click(window_.SpeedButton1);
  EXPECT_EQ(bar->value(), bar->maximum());
  // In the overlay, window 2 follows to the same end.
  EXPECT_EQ(DistanceBar(2)->value(), bar->maximum());
  EXPECT_FALSE(AnalysisWindow.AutoScrollRunning);
  EXPECT_TRUE(window_.SpeedButton3->isChecked());
  EXPECT_FALSE(window_.SpeedButton1->isChecked());

  window_.SpeedButton1Click(window_.SpeedButton1);  // at the end already: stops at once
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_TRUE(window_.SpeedButton3->isChecked());

  // SpeedButton27 moves back a single position, from the maximum to one below it, and leaves no
  // running flag set.
  window_.SpeedButton1Click(window_.SpeedButton27);
  EXPECT_EQ(bar->value(), bar->maximum() - 1);
  EXPECT_DOUBLE_EQ(AnalysisWindow.Win[1].XScrollOffset, (bar->maximum() - 1) * AnalysisWindow.Win[1].XScrollStep);
  EXPECT_TRUE(window_.ActScrollPosition->text().startsWith(QStringLiteral("     act scroll position: ")));
  EXPECT_FALSE(AnalysisWindow.AutoScrollRunning);
  EXPECT_FALSE(AnalysisWindow.AutoScrollLeftRunning);
  EXPECT_FALSE(AnalysisWindow.ScrollInProgress);
}

TEST_F(DataAnalysisScrollTest, AutoscrollEndsOnStopAndBeforeALoadThatArrivesMeanwhile) {
  LoadTwoZoomed(false);
  QScrollBar* bar = DistanceBar(1);
  bar->setValue(0);
  // The timer fires only once events are processed, which happens inside the autoscroll call
  // below. It must therefore be queued first, as that call does not return before the scroll ends.
  QTimer::singleShot(0, &window_, [this] { window_.SpeedButton3Click(window_.SpeedButton3); });
  window_.SpeedButton1Click(window_.SpeedButton1);
  // At least one step was made before the stop took effect, and the end of the bar was not
  // reached.
  EXPECT_GE(bar->value(), 1);
  EXPECT_LT(bar->value(), bar->maximum());
  EXPECT_TRUE(window_.SpeedButton3->isChecked());
  EXPECT_FALSE(AnalysisWindow.AutoScrollActive);

  // A load from the menu while the loop runs: the loop ends before its next step and the new
  // profile stays as loaded.
  const std::string other = Profile("OTHER.00T", 30, 20, Ramp);
  // The file dialog's answer must be queued before the autoscroll starts, since the load runs
  // inside that call.
  prompter_.QueueOpenFiles({other});
  const int start = bar->value();
  QTimer::singleShot(0, &window_, [this] { window_.LoadDataClick(window_.procdata1); });
  window_.SpeedButton1Click(window_.SpeedButton1);
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], other);
  EXPECT_EQ(AnalysisWindow.Win[1].XScrollOffset, 0.0);
  EXPECT_FALSE(AnalysisWindow.AutoScrollActive);
  // At most one step may follow the start position; a loop that ran on after the load could push
  // the bar further.
  EXPECT_LE(DistanceBar(1)->value(), start + 1);
}

TEST_F(DataAnalysisScrollTest, InFileModeAutoscrollWalksThroughTheFolderAndStopsAtItsLastFile) {
  // The trace counts 10, 12 and 14 differ, so the count checked below shows that the header of the
  // new file was read and not just its name changed.
  const std::string a = Profile("A.00T", 10, 16, Ramp);
  const std::string b = Profile("B.00T", 12, 16, Ramp);
  const std::string c = Profile("C.00T", 14, 16, Ramp);
  Open(window_.procdata1, {a});
  window_.AutoScrollNextFile->setChecked(true);
  window_.SpeedButton1Click(window_.SpeedButton26);  // one file on
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], b);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 12);
  // Continues from B, reaches C and ends there by itself, with the stop button down.
  window_.SpeedButton1Click(window_.SpeedButton1);
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], c);
  EXPECT_FALSE(AnalysisWindow.AutoScrollRunning);
  EXPECT_TRUE(window_.SpeedButton3->isChecked());
  // The leftward scroll walks from C back to the first file, A.
  window_.SpeedButton1Click(window_.SpeedButton2);
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], a);
  EXPECT_FALSE(AnalysisWindow.AutoScrollLeftRunning);
  EXPECT_FALSE(window_.Images[1]->isHidden());
}

}  // namespace
}  // namespace analysis
