#pragma once
// Which part of the 2D window's form image becomes the window picture (the copy to the
// clipboard or a file, and a movie slide): the display windows below the tool bar and the
// tool panels, above the working-info strip.
#include <cstdint>
#include <vector>

namespace analysis {

struct WindowPictureLayout {
  int32_t FormWidth = 0;        // the form image
  int32_t FormHeight = 0;       // H
  int32_t ToolBarHeight = 0;    // P, the height of Panel1
  int32_t WorkingInfoTop = 0;   // W, the top of the working-info strip
  int32_t ScrollBarHeight = 0;  // of HorScrollBar1
  // A movie slide keeps the tool bar's place; a copy hides the tool bar first and starts at its
  // middle.
  bool Recording = false;
  // The heights of the tool panels shown between the tool bar and the windows, in their order.
  std::vector<int32_t> ShownPanelHeights;
  // In crosshole mode the file-handling strip of this width at the left is left out.
  bool Crosshole = false;
  int32_t CrossholeStripWidth = 0;
};

// The rectangle of the form image that is copied into the picture; the picture has its size.
struct WindowPictureArea {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

WindowPictureArea WindowPictureAreaOf(const WindowPictureLayout& layout);

}  // namespace analysis
