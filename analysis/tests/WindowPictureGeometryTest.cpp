// The part of the 2D window's form image that becomes the window picture.
#include <gtest/gtest.h>

#include "analysis/WindowPictureGeometry.h"

namespace analysis {
namespace {

// Rectangles are left, top, width, height. A plain copy starts at 20 although the tool bar is 41
// high; a recording starts at 41, below the bar.
TEST(WindowPictureGeometry, CopyAndSlideRectangles) {
  struct Case {
    const char* what;
    WindowPictureLayout layout;
    WindowPictureArea area;
  };
  // A form image of 900 x 600 with a tool bar of 41 pixels and the strip at 580.
  WindowPictureLayout copy;
  copy.FormWidth = 900;
  copy.FormHeight = 600;
  copy.ToolBarHeight = 41;
  copy.WorkingInfoTop = 580;
  copy.ScrollBarHeight = 15;
  // The variants start as copies of a finished layout, so copy must be filled in before this line.
  WindowPictureLayout stripOutside = copy;
  // A strip top equal to the form height puts the strip outside the image. The picture then stops
  // a scroll bar above the form's bottom, 600 - 20 - 15 = 565 high, instead of 1 above the strip,
  // 580 - 20 - 1 = 559.
  stripOutside.WorkingInfoTop = 600;
  WindowPictureLayout recording = copy;
  recording.Recording = true;
  WindowPictureLayout recordingStripOutside = stripOutside;
  recordingStripOutside.Recording = true;
  WindowPictureLayout panels = copy;
  // The heights add up to 95, which moves the top to 115 and shortens the picture to 464.
  panels.ShownPanelHeights = {60, 35};
  WindowPictureLayout crosshole = copy;
  crosshole.Crosshole = true;
  crosshole.CrossholeStripWidth = 120;
  for (const Case& c : {
           Case{"copy", copy, {1, 20, 900, 580 - 20 - 1}},
           Case{"copy, strip outside", stripOutside, {1, 20, 900, 600 - 20 - 15}},
           Case{"slide", recording, {1, 41, 900, 580 - 41 - 1}},
           Case{"slide, strip outside", recordingStripOutside, {1, 41, 900, 600 - 41 - 15}},
           Case{"panels", panels, {1, 20 + 95, 900, 580 - 20 - 1 - 95}},
           Case{"crosshole", crosshole, {120, 20, 780, 580 - 20 - 1}},
       }) {
    SCOPED_TRACE(c.what);
    const WindowPictureArea area = WindowPictureAreaOf(c.layout);
    EXPECT_EQ(area.Left, c.area.Left);
    EXPECT_EQ(area.Top, c.area.Top);
    EXPECT_EQ(area.Width, c.area.Width);
    EXPECT_EQ(area.Height, c.area.Height);
  }
}

}  // namespace
}  // namespace analysis
