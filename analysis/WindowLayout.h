#pragma once
// Where the display windows and colour bars of the 2D data analysis window lie, from the size of
// the window area, the number of windows in use and the split mode. Pure arithmetic; the window
// places its controls from the result.
#include <array>
#include <cstdint>

namespace analysis {

struct BoxRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const BoxRect&) const = default;
};

struct BoxLayoutInput {
  int32_t WindowCount = 2;  // DataSlotCount
  bool VerticalSplit = false;
  bool HorizontalSplit = false;
  bool OverlaySplit = false;
  bool ShowSecondLine = false;
  bool ShowColorBars = false;       // View menu "ShowColorBars"
  bool HorizontalColorBars = false; // see HorizontalColorBarsWanted
  bool StackedColorBars = false;    // see StackedColorBarsWanted
  int32_t DockedWiggleWidth = 0;    // width of the docked wiggle window, 0 when not docked
  int32_t AreaHeight = 0;           // WindowAreaHeight
  int32_t AreaWidth = 0;            // WindowAreaWidth
  int32_t InfoHeight = 0;           // current height of Image1Info
  int32_t ScrollBarHeight = 0;      // of the horizontal scroll bar
  int32_t ScrollBarWidth = 0;       // of the vertical scroll bar
  int32_t ColorBarWidth = 0;
  int32_t ColorBarMaxHeight = 500;
  int32_t FrameMarginLeft = 1;
  int32_t FrameMarginRight = 10;
  int32_t FrameMarginTop = 20;
  int32_t PanelBottom = 0;          // bottom of the top tool bar
  int32_t ToolPanelsHeight = 0;     // the visible tool panels between the tool bar and the windows
  int32_t WorkingInfoLeft = 0;      // left edge of the working-info strip
};

struct BoxLayout {
  std::array<BoxRect, 5> Images{};     // windows 1..4
  std::array<BoxRect, 5> ColorBars{};  // colour bars 1..4
  std::array<bool, 5> ColorBarVisible{};
};

// The colour bars lie in a strip below the windows, one per window.
bool HorizontalColorBarsWanted(bool showColorBars, bool horizontalSplit, int32_t windowCount, bool headerOptionsAlways);
// One vertical colour bar per window beside the windows stacked one above the other.
bool StackedColorBarsWanted(bool verticalSplit, int32_t windowCount, bool headerOptionsAlways, bool layerShowFillsVelocities);
// The colour-bar width of the horizontal strip from the vertical bar's width.
int32_t HorizontalColorBarHeight(int32_t colorBarWidth);

// The windows and colour bars.
BoxLayout ComputeBoxLayout(const BoxLayoutInput& in);

}  // namespace analysis
