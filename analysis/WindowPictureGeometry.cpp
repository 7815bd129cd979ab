#include "analysis/WindowPictureGeometry.h"

namespace analysis {

WindowPictureArea WindowPictureAreaOf(const WindowPictureLayout& layout) {
  const int32_t h = layout.FormHeight;
  const int32_t w = layout.WorkingInfoTop;
  const int32_t p = layout.Recording ? layout.ToolBarHeight : layout.ToolBarHeight / 2;
  WindowPictureArea area;
  area.Width = layout.FormWidth;
  // The strip below the windows is left out: from its top when it lies in the image, else the
  // height of a scroll bar.
  area.Height = h - w > 0 ? w - p - 1 : h - p - layout.ScrollBarHeight;
  area.Top = p;
  for (const int32_t panel : layout.ShownPanelHeights) {
    area.Height -= panel;
    area.Top += panel;
  }
  if (layout.Crosshole) {
    area.Width -= layout.CrossholeStripWidth;
    area.Left = layout.CrossholeStripWidth;
  } else {
    area.Left = 1;
  }
  return area;
}

}  // namespace analysis
