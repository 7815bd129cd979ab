// The rules of the velocity analysis window's layout, of its analysis time window and stored
// size, and of its list of recent files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "velocity/NmoWindowLayout.h"
#include "velocity/RecentDataFiles.h"

namespace velocity {
namespace {

// Each call returns a fresh input, so a test changes only its own copy. The numbers below follow
// from it: the images start at 130 + 20 = 150, and the model image is a quarter of 1200 wide, 300.
NmoLayoutInput Input() {
  NmoLayoutInput in;
  in.LayoutWidth = 1200;
  in.LayoutHeight = 500;
  in.PanelBottom = 130;
  in.CMPDisplayScale = 0.5F;
  in.PlotMarginTop = 30;
  return in;
}

TEST(NmoWindowLayout, ModelImageTakesItsShareAndTheDataImageTheRest) {
  const NmoLayout layout = ArrangeNmoLayout(Input());
  EXPECT_EQ(layout.Model, (NmoBox{true, 1, 150, 300, 485}));  // Round(0.5 * 0.5 * 1200), 500 - 15
  // The scroll bars are 15 thick. This one sits directly under the model image, at 150 + 485 =
  // 635, and together the two fill the layout height of 500.
  EXPECT_EQ(layout.HorScrollBar1, (NmoBox{true, 1, 635, 300, 15}));
  // The model image ends at 1 + 300 = 301 and a gap of one pixel follows, so the data image starts
  // at 302. It stops 15 short of the right edge to leave room for the vertical scroll bar.
  EXPECT_EQ(layout.Data1, (NmoBox{true, 302, 150, 1200 - 302 - 15, 485}));
  EXPECT_EQ(layout.VerScrollBar2, (NmoBox{true, 1185, 150, 15, 485}));
  EXPECT_FALSE(layout.Analysis.Visible);  // tab 0 without an analysis view
  EXPECT_FALSE(layout.Data2.Visible);
  EXPECT_EQ(layout.Panel, NmoToolPanel::Adaptation);
  EXPECT_EQ(layout.Data1Info, (NmoBox{true, 302, 130, layout.Data1.Width, 20}));
  // The line lies 2 pixels below the scroll bar: 635 + 15 + 2 = 652.
  EXPECT_EQ(layout.WorkingInfo, (NmoBox{true, 0, 652, 1200, 17}));
}

TEST(NmoWindowLayout, TabsChooseThePanelAndWhetherTheAnalysisImageShows) {
  struct Case {
    int32_t tab;
    bool analysisChecked;
    NmoToolPanel panel;
    bool analysis;
  };
  for (const Case& c : std::vector<Case>{{0, false, NmoToolPanel::Adaptation, false},
                                         {0, true, NmoToolPanel::Adaptation, true},
                                         {1, false, NmoToolPanel::Semblance, true},
                                         {4, false, NmoToolPanel::Semblance, true},
                                         {5, false, NmoToolPanel::TwoDModel, true}}) {
    NmoLayoutInput in = Input();
    in.Tab = c.tab;
    in.AnalysisViewChecked = c.analysisChecked;
    const NmoLayout layout = ArrangeNmoLayout(in);
    EXPECT_EQ(layout.Panel, c.panel) << c.tab;
    EXPECT_EQ(layout.Analysis.Visible, c.analysis) << c.tab;
    // Without the analysis image the data image reaches the right scroll bar.
    const int32_t dataRight = c.analysis ? layout.Analysis.Left : layout.VerScrollBar2.Left;
    // Right() is the first column after the box, so equality means that the two neighbours touch
    // without gap or overlap.
    EXPECT_EQ(layout.Data1.Right(), dataRight) << c.tab;
  }
}

TEST(NmoWindowLayout, NmoViewTakesAThirdAndTheAnalysisImageHalfOfTheRestAtFullScales) {
  NmoLayoutInput in = Input();
  in.Tab = 1;
  in.NmoCorrectedView = true;
  const NmoLayout layout = ArrangeNmoLayout(in);
  // This is the width left between the model image with its gap and the vertical scroll bar. The
  // views shown share it without remainder.
  const int32_t f = in.LayoutWidth - (302 + 15);  // 883
  EXPECT_EQ(layout.NmoCorrected, (NmoBox{true, 302, 150, static_cast<int32_t>(std::nearbyint(f / 3.0)), 485}));
  const int32_t rest = f - layout.NmoCorrected.Width;
  EXPECT_EQ(layout.Data1.Left, layout.NmoCorrected.Right());
  // With f = 883 the NMO view gets 294 and 589 remain. Half of that is 294.5, which nearbyint
  // rounds to the even 294, so the analysis image must take the rest, 295, rather than a rounded
  // half of its own.
  EXPECT_EQ(layout.Data1.Width, static_cast<int32_t>(std::nearbyint(rest / 2.0)));
  EXPECT_EQ(layout.Analysis.Width, rest - layout.Data1.Width);
  EXPECT_EQ(layout.Analysis.Left, layout.Data1.Right());
  // The scroll bar spans the data and analysis images but not the NMO view to their left.
  EXPECT_EQ(layout.HorScrollBar2.Width, rest);
  EXPECT_EQ(layout.VerScrollBar2.Left, layout.Analysis.Right());

  // Without the analysis image the NMO view gets f / (100 / NMO scale + 1).
  in.Tab = 0;
  // A scale of 50 gives 883 / (100 / 50 + 1) = 883 / 3, so the view is again 294 wide, and the
  // data image alone takes the other 589.
  in.CMPNMOEnsemblesFactor = 50;
  const NmoLayout alone = ArrangeNmoLayout(in);
  EXPECT_EQ(alone.NmoCorrected.Width, static_cast<int32_t>(std::nearbyint(f / 3.0)));
  EXPECT_EQ(alone.Data1.Width, f - alone.NmoCorrected.Width);
}

TEST(NmoWindowLayout, TraceViewsAreCutFromTheLeftAndTheSecondLineSharesTheDataBox) {
  NmoLayoutInput in = Input();
  in.StackTrace = true;
  in.AdjacentStackTraces = true;
  in.CVSEnsembles = 4;
  in.SecondLine = true;
  const NmoLayout below = ArrangeNmoLayout(in);
  EXPECT_EQ(below.StackTrace.Left, 302);
  EXPECT_EQ(below.StackTrace.Width, 50);
  EXPECT_EQ(below.AdjacentStack.Left, 352);
  EXPECT_EQ(below.AdjacentStack.Width, 50);  // 10 * 4 + 10
  // The image starts lower by the top plot margin of 30, and the caption fills exactly that strip
  // above it.
  EXPECT_EQ(below.AdjacentStack.Top, 150 + 30);
  EXPECT_EQ(below.AdjacentCaption, (NmoBox{true, 352, 150, 50, 30}));
  EXPECT_EQ(below.Data1.Left, 402);
  // Integer division gives 242. The second image starts one pixel below the first, at 393, and
  // ends at 393 + 242 = 635, where a full-height image ends too.
  EXPECT_EQ(below.Data1.Height, 485 / 2);
  EXPECT_EQ(below.Data2, (NmoBox{true, 402, 150 + 242 + 1, below.Data1.Width, 242}));
  EXPECT_EQ(below.StackTrace.Height, below.Data1.Height);

  in.HorizontalSplit = true;
  const NmoLayout beside = ArrangeNmoLayout(in);
  EXPECT_EQ(beside.Data1.Height, 485);
  // 783 / 2 gives 391, so the second image starts at 402 + 391 + 1 = 794 and ends at 1185, the
  // left edge of the scroll bar.
  EXPECT_EQ(beside.Data1.Width, (1200 - 402 - 15) / 2);
  EXPECT_EQ(beside.Data2, (NmoBox{true, beside.Data1.Right() + 1, 150, beside.Data1.Width, 485}));
}

TEST(NmoWindowValues, TimeWindowOfATenthOfTheGatherOrLessThanASampleBecomesOneSample) {
  // 1000 samples of 0.1 last 100, so 10.0 is exactly a tenth and already too long, while 9.9 is
  // kept. At the lower end, a window of just one sample stays as it is.
  EXPECT_FLOAT_EQ(CorrectedAnalysisTimeWindow(10.0F, 1000, 0.1F), 0.1F);
  EXPECT_FLOAT_EQ(CorrectedAnalysisTimeWindow(9.9F, 1000, 0.1F), 9.9F);
  EXPECT_FLOAT_EQ(CorrectedAnalysisTimeWindow(0.05F, 1000, 0.1F), 0.1F);
  EXPECT_FLOAT_EQ(CorrectedAnalysisTimeWindow(0.1F, 1000, 0.1F), 0.1F);
}

TEST(NmoWindowValues, StoredSizeIsClippedToTheLargestAndMaximisedThere) {
  struct Case {
    int32_t storedWidth, storedHeight;
    int32_t width, height;
    bool maximise;
  };
  // Maximising needs both stored sides to reach the largest size: 5000 x 300 is clipped in width
  // only and stays a normal window. A stored size of 0 means none was stored, so the current size
  // is kept and not maximised even when it equals the largest.
  for (const Case& c : std::vector<Case>{{0, 0, 1300, 700, false},
                                         {900, 650, 900, 650, false},
                                         {5000, 5000, 1300, 700, true},
                                         {5000, 300, 1300, 300, false},
                                         {1300, 700, 1300, 700, true}}) {
    int32_t width = 800, height = 600;
    if (c.storedWidth == 0) width = 1300, height = 700;  // at the largest, but nothing stored
    bool maximise = false;
    // Width and height go in as the current size and come out as the one to use.
    ClipStoredWindowSize(c.storedWidth, c.storedHeight, 1300, 700, width, height, maximise);
    EXPECT_EQ(width, c.width) << c.storedWidth;
    EXPECT_EQ(height, c.height) << c.storedWidth;
    EXPECT_EQ(maximise, c.maximise) << c.storedWidth;
  }
}

TEST(RecentDataFiles, MostRecentFirstWithoutDuplicatesAndAtMostFour) {
  RecentFileList list{};
  for (const char* name : {"a", "b", "c", "d"}) RecordRecentFile(list, name);
  // Entry 0 stays empty; the files occupy entries 1 to 4, the newest at 1.
  EXPECT_EQ(list, (RecentFileList{"", "d", "c", "b", "a"}));
  RecordRecentFile(list, "d");  // entry 1 again: nothing changes
  EXPECT_EQ(list, (RecentFileList{"", "d", "c", "b", "a"}));
  RecordRecentFile(list, "b");  // entry 3 moves to 1
  EXPECT_EQ(list, (RecentFileList{"", "b", "d", "c", "a"}));
  RecordRecentFile(list, "e");  // a fifth drops the oldest
  EXPECT_EQ(list, (RecentFileList{"", "e", "b", "d", "c"}));
  // The last entry moves to the front and the three before it shift down by one, so nothing drops
  // out.
  RecordRecentFile(list, "c");
  EXPECT_EQ(list, (RecentFileList{"", "c", "e", "b", "d"}));
}

}  // namespace
}  // namespace velocity
