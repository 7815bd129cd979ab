/*
 * Computes the rectangles of up to four windows and their colour bars by integer arithmetic,
 * without keeping any state. Window 1 is sized first and the other windows are offsets from it.
 * The colour bars then read the finished rectangle of window 1, so PlaceImages has to run before
 * PlaceColorBars. Entry 0 of the result arrays stays unused.
 */
#include "analysis/WindowLayout.h"

#include <algorithm>

namespace analysis {

bool HorizontalColorBarsWanted(bool showColorBars, bool horizontalSplit, int32_t windowCount, bool headerOptionsAlways) {
  return showColorBars && horizontalSplit && windowCount >= 2 && headerOptionsAlways;
}

bool StackedColorBarsWanted(bool verticalSplit, int32_t windowCount, bool headerOptionsAlways,
                            bool layerShowFillsVelocities) {
  // In a vertical split the layer display is enough by itself, even with one window; the single
  // bar then takes that window's height instead of the ColorBarMaxHeight limit.
  return verticalSplit && ((windowCount > 1 && headerOptionsAlways) || layerShowFillsVelocities);
}

// The first 40 pixels are kept and the excess shrinks to three eighths: 80 gives 15 + 40 = 55.
int32_t HorizontalColorBarHeight(int32_t colorBarWidth) { return (colorBarWidth - 40) * 3 / 8 + 40; }

namespace {

// Size of window 1 and the places of all four windows.
void PlaceImages(const BoxLayoutInput& in, BoxLayout& out) {
  // At least 1, because n is a divisor below.
  const int32_t n = std::max(in.WindowCount, 1);
  const int32_t H = in.AreaHeight;
  const int32_t W = in.AreaWidth;
  const int32_t hs = in.ScrollBarHeight;
  const int32_t ws = in.ScrollBarWidth;
  const int32_t C = in.ColorBarWidth;
  const int32_t WW = in.DockedWiggleWidth;
  const bool barBeside = in.ShowColorBars && !in.HorizontalColorBars;
  BoxRect first{in.FrameMarginLeft, in.PanelBottom + in.FrameMarginTop + in.ToolPanelsHeight, 0, 0};
  auto& images = out.Images;

  if (in.VerticalSplit) {
    // With H 900, three windows, InfoHeight 20 and hs 15 this is 860 / 3 - 15 = 271.
    first.Height = (H - (n - 1) * in.InfoHeight) / n - hs;
    first.Width = W - ws - (barBeside ? C : 0) - WW;
    // All four places are filled whatever n is. The vertical split is tested first and wins when
    // both flags are set.
    for (int32_t k = 1; k <= 4; ++k) {
      images[k] = first;
      images[k].Top = first.Top + (k - 1) * (first.Height + in.FrameMarginTop + hs);
    }
    return;
  }
  if (in.HorizontalSplit) {
    first.Height = H - hs;
    // The docked wiggle window takes an equal share from each column.
    first.Width = (barBeside ? (W - C) / n : W / n) - ws - WW / n;
    for (int32_t k = 1; k <= 4; ++k) {
      images[k] = first;
      images[k].Left = first.Left + (k - 1) * (first.Width + ws);
    }
    return;
  }
  // One window, the overlay or the 2 x 2 grid.
  if (n >= 3) {
    first.Height = (H - in.InfoHeight) / 2 - hs;
    first.Width = (barBeside ? W / 2 - C / 2 - in.FrameMarginRight / 2 - ws / 2 : W / 2 - ws) - WW / 2;
  } else {
    first.Height = H - hs;
    first.Width = W - ws - (barBeside ? C : 0) - WW;
  }
  images[1] = first;
  // Windows 2 to 4 then keep their empty rectangles.
  if (!in.ShowSecondLine) return;
  const auto at = [&first](int32_t left, int32_t top) { return BoxRect{left, top, first.Width, first.Height}; };
  const BoxRect p1 = first;
  const BoxRect p2 = at(first.Left + first.Width + ws, first.Top);
  const BoxRect p3 = at(first.Left, first.Top + first.Height + in.FrameMarginTop + hs);
  const BoxRect p4 = at(p2.Left, p3.Top);
  // With fewer than three windows one window shares the place of window 1: window 3 in the overlay
  // split, otherwise window 2. From three on, the flag swaps windows 2 and 3.
  if (in.OverlaySplit) {
    images[3] = n >= 3 ? p2 : p1;
    images[2] = p3;
  } else {
    images[2] = n >= 3 ? p2 : p1;
    images[3] = p3;
  }
  images[4] = p4;
}

void PlaceColorBars(const BoxLayoutInput& in, BoxLayout& out) {
  if (!in.ShowColorBars) return;
  const int32_t n = std::max(in.WindowCount, 1);
  const int32_t H = in.AreaHeight;
  const int32_t W = in.AreaWidth;
  const BoxRect& image1 = out.Images[1];
  BoxRect bar{0, 0, in.ColorBarWidth, std::min(H, in.ColorBarMaxHeight)};
  const int32_t areaTop = in.PanelBottom + in.FrameMarginTop;
  if (in.StackedColorBars) {
    bar.Height = image1.Height;
    // Centres the bar in the first of n equal bands: H 900 and three windows put its middle at
    // 150.
    bar.Top = areaTop + H / (2 * n) - bar.Height / 2;
  } else {
    bar.Top = areaTop + H / 2 - bar.Height / 2;
  }
  bar.Top += in.ToolPanelsHeight;
  out.ColorBarVisible[1] = true;
  if (in.HorizontalColorBars && n > 1) {
    // The bar lies on its side here, so ColorBarWidth becomes its height.
    bar = {in.WorkingInfoLeft, image1.Top + image1.Height + in.ScrollBarHeight, image1.Width, in.ColorBarWidth};
    out.ColorBars[1] = bar;
    // The result arrays end at index 4, hence the limit.
    for (int32_t k = 2; k <= std::min(n, 4); ++k) {
      out.ColorBars[k] = bar;
      out.ColorBars[k].Left = W * (k - 1) / n + bar.Left;
      out.ColorBarVisible[k] = true;
    }
    return;
  }
  // Uses the strip at the right that PlaceImages left free.
  bar.Left = in.FrameMarginLeft + W - in.ColorBarWidth + 2;
  out.ColorBars[1] = bar;
  if (!in.StackedColorBars) return;
  for (int32_t k = 2; k <= std::min(n, 4); ++k) {
    out.ColorBars[k] = bar;
    out.ColorBars[k].Top = H * (k - 1) / n + bar.Top;
    out.ColorBarVisible[k] = true;
  }
}

}  // namespace

BoxLayout ComputeBoxLayout(const BoxLayoutInput& in) {
  BoxLayout out;
  PlaceImages(in, out);
  PlaceColorBars(in, out);
  return out;
}

}  // namespace analysis
