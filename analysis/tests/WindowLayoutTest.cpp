// Where the display windows and colour bars of the 2D data analysis window lie for one to four
// windows in every split mode.
#include "analysis/WindowLayout.h"

#include <gtest/gtest.h>

namespace analysis {
namespace {

// A window area of 800 x 600 below a tool bar ending at 30, info labels 20 high, scroll bars
// 16 wide and high, a colour bar 100 wide.
BoxLayoutInput Area() {
  // Only the sizes are filled in. The window count and the split, second line and colour bar flags
  // keep the defaults of BoxLayoutInput until a test sets them.
  BoxLayoutInput in;
  in.AreaHeight = 600;
  in.AreaWidth = 800;
  in.InfoHeight = 20;
  in.ScrollBarHeight = 16;
  in.ScrollBarWidth = 16;
  in.ColorBarWidth = 100;
  in.FrameMarginLeft = 1;
  in.FrameMarginRight = 10;
  in.FrameMarginTop = 20;
  in.PanelBottom = 30;
  return in;
}

// Rectangles are left, top, width, height. A window gives up 16 for its scroll bar in each
// direction, and the next one follows after that scroll bar, plus a 20 high info label when it
// lies below. Two windows one above the other are (600 - 20) / 2 - 16 = 274 high, so the second
// starts at 50 + 274 + 16 + 20 = 360.
TEST(WindowLayout, PlacesTheWindowsOfEverySplitMode) {
  struct Case {
    const char* name;
    int windows;
    bool vertical, horizontal, overlay, secondLine, colorBars;
    // Windows beyond the shown ones still get a place at the same spacing: with two windows one
    // above the other, window 3 goes to 360 + 310 = 670. Side by side with a bar, each is (800 -
    // 100) / 2 - 16 = 334 wide; the grid with a bar expects 337 and starts its second column at 1
    // + 337 + 16 = 354.
    BoxRect image1, image2, image3, image4;
  };
  // Top of the windows: 30 + 20 = 50.
  const Case cases[] = {
      {"one window", 2, false, false, false, false, false, {1, 50, 784, 584}, {0, 0, 0, 0}, {}, {}},
      {"one window with colour bar", 2, false, false, false, false, true, {1, 50, 684, 584}, {}, {}, {}},
      {"overlay: window 3 on window 1, window 2 drawn off screen below", 2, false, false, true, true, false,
       {1, 50, 784, 584}, {1, 670, 784, 584}, {1, 50, 784, 584}, {801, 670, 784, 584}},
      {"second line without split or overlay: window 2 on window 1", 2, false, false, false, true, false,
       {1, 50, 784, 584}, {1, 50, 784, 584}, {1, 670, 784, 584}, {801, 670, 784, 584}},
      {"two windows one above the other", 2, true, false, false, true, false,
       {1, 50, 784, 274}, {1, 360, 784, 274}, {1, 670, 784, 274}, {1, 980, 784, 274}},
      {"four windows one above the other", 4, true, false, false, true, true,
       {1, 50, 684, 119}, {1, 205, 684, 119}, {1, 360, 684, 119}, {1, 515, 684, 119}},
      {"three windows side by side", 3, false, true, false, true, false,
       {1, 50, 250, 584}, {267, 50, 250, 584}, {533, 50, 250, 584}, {799, 50, 250, 584}},
      {"side by side with colour bar", 2, false, true, false, true, true,
       {1, 50, 334, 584}, {351, 50, 334, 584}, {701, 50, 334, 584}, {1051, 50, 334, 584}},
      {"2 x 2 grid: 1 and 2 on top", 4, false, false, false, true, false,
       {1, 50, 384, 274}, {401, 50, 384, 274}, {1, 360, 384, 274}, {401, 360, 384, 274}},
      {"2 x 2 grid with overlay: 1 and 3 on top", 4, false, false, true, true, false,
       {1, 50, 384, 274}, {1, 360, 384, 274}, {401, 50, 384, 274}, {401, 360, 384, 274}},
      {"2 x 2 grid with colour bar", 3, false, false, false, true, true,
       {1, 50, 337, 274}, {354, 50, 337, 274}, {1, 360, 337, 274}, {354, 360, 337, 274}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh input for each case keeps the flags of the previous case out.
    BoxLayoutInput in = Area();
    in.WindowCount = c.windows;
    in.VerticalSplit = c.vertical;
    in.HorizontalSplit = c.horizontal;
    in.OverlaySplit = c.overlay;
    in.ShowSecondLine = c.secondLine;
    in.ShowColorBars = c.colorBars;
    const BoxLayout out = ComputeBoxLayout(in);
    EXPECT_EQ(out.Images[1], c.image1);
    EXPECT_EQ(out.Images[2], c.image2);
    // Cases without a second line leave windows 3 and 4 as {}, and those are not compared.
    if (c.secondLine) {
      EXPECT_EQ(out.Images[3], c.image3);
      EXPECT_EQ(out.Images[4], c.image4);
    }
  }
}

// Each block builds its own input. The two with several bars take their mode flag from the
// predicates that the last test checks, so a change to those conditions can show up here too.
TEST(WindowLayout, ColourBarsLieBesideBelowOrStackedByTheSplit) {
  {
    SCOPED_TRACE("one bar at the right, centred in the area");
    BoxLayoutInput in = Area();
    in.ShowColorBars = true;
    const BoxLayout out = ComputeBoxLayout(in);
    // The bar shares the centre of the area, 50 + 300 = 350; less half of its height of 500 this
    // gives top 100. Its left is 703.
    EXPECT_EQ(out.ColorBars[1], (BoxRect{1 + 800 - 100 + 2, 50 + 300 - 250, 100, 500}));
    EXPECT_FALSE(out.ColorBarVisible[2]);
  }
  {
    SCOPED_TRACE("stacked: one bar per window, each as high as a window");
    BoxLayoutInput in = Area();
    in.WindowCount = 3;
    in.VerticalSplit = in.ShowSecondLine = in.ShowColorBars = true;
    in.StackedColorBars = StackedColorBarsWanted(true, 3, true, false);
    const BoxLayout out = ComputeBoxLayout(in);
    // Two gaps of 20 separate three windows. The division is an integer one: 560 / 3 = 186, so
    // each bar is 170 high.
    const int height = (600 - 2 * 20) / 3 - 16;
    // Each bar is centred in an equal third of the area: 50 + 100 - 85 = 65 for the first, then
    // 200 further down for each of the others.
    const int top = 50 + 600 / 6 - height / 2;
    EXPECT_EQ(out.ColorBars[1], (BoxRect{703, top, 100, height}));
    EXPECT_EQ(out.ColorBars[2], (BoxRect{703, top + 200, 100, height}));
    EXPECT_EQ(out.ColorBars[3], (BoxRect{703, top + 400, 100, height}));
    EXPECT_FALSE(out.ColorBarVisible[4]);
  }
  {
    SCOPED_TRACE("horizontal: a strip of 3d + 40 below the windows, one bar per window");
    const int digitWidth = 7;
    // 8 * 7 + 40 = 96 goes in as the bar width, and 3 * 7 + 40 = 61 must come back as the height
    // of the strip.
    const int barWidth = 8 * digitWidth + 40;
    EXPECT_EQ(HorizontalColorBarHeight(barWidth), 3 * digitWidth + 40);
    BoxLayoutInput in = Area();
    in.WindowCount = 2;
    in.HorizontalSplit = in.ShowSecondLine = in.ShowColorBars = true;
    in.HorizontalColorBars = HorizontalColorBarsWanted(true, true, 2, true);
    // In this mode ColorBarWidth carries the height of the strip, which returns below as the
    // height 61 of both bars.
    in.ColorBarWidth = HorizontalColorBarHeight(barWidth);
    in.WorkingInfoLeft = 1;
    const BoxLayout out = ComputeBoxLayout(in);
    const BoxRect& image1 = out.Images[1];
    EXPECT_EQ(image1.Width, 800 / 2 - 16);  // no bar beside the windows
    EXPECT_EQ(out.ColorBars[1], (BoxRect{1, image1.Top + image1.Height + 16, image1.Width, 61}));
    // The second bar starts with the second half of the area, 1 + 800 / 2 = 401.
    EXPECT_EQ(out.ColorBars[2], (BoxRect{401, image1.Top + image1.Height + 16, image1.Width, 61}));
  }
}

// The three horizontal cases each change one argument of the call (true, true, 2, true) that turns
// the mode on for the strip test above.
TEST(WindowLayout, ColourBarModesFollowTheirConditions) {
  EXPECT_FALSE(HorizontalColorBarsWanted(true, true, 2, false));   // header settings not always read
  EXPECT_FALSE(HorizontalColorBarsWanted(true, true, 1, true));    // one window
  EXPECT_FALSE(HorizontalColorBarsWanted(false, true, 2, true));   // colour bars off
  // One window and a false third argument still give stacked bars, so the last argument is enough
  // once the split is vertical.
  EXPECT_TRUE(StackedColorBarsWanted(true, 1, false, true));       // layer show fills velocities
  EXPECT_FALSE(StackedColorBarsWanted(false, 3, true, true));      // no vertical split
}

}  // namespace
}  // namespace analysis
