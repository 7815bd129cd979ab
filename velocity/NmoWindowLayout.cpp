/*
 * Computes the boxes of the analysis window by carving up one data box. The model image takes the
 * left part, optional views are cut from the left edge of what remains, the analysis image takes
 * the right part, and a second line splits the rest. The order matters, since each step reads the
 * data box as the previous one left it. Heights of the cut views and the info lines are settled
 * last, when the data box is final. Two small helpers check a stored time window and a stored
 * window size.
 */
#include "velocity/NmoWindowLayout.h"

#include <algorithm>
#include <cmath>

namespace velocity {
namespace {

// In the default rounding mode halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes
// 4.
int32_t RoundToPixels(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// A view of `width` cut from the left of the data box: it takes the box's left edge and the box
// moves right by its width.
NmoBox CutViewFromLeft(NmoBox& data, int32_t width) {
  NmoBox view{true, data.Left, data.Top, width, data.Height};
  data.Left += width;
  data.Width -= width;
  return view;
}

}  // namespace

NmoLayout ArrangeNmoLayout(const NmoLayoutInput& in) {
  NmoLayout out;
  // The tab's panel, and whether the analysis image is shown.
  bool analysisShown = true;
  if (in.Tab == 0) {
    out.Panel = NmoToolPanel::Adaptation;
    // Just the first tab can hide the analysis image; on the others the check box has no effect.
    analysisShown = in.AnalysisViewChecked;
  } else if (in.Tab >= 1 && in.Tab <= 4) {
    out.Panel = NmoToolPanel::Semblance;
  } else {
    out.Panel = NmoToolPanel::TwoDModel;
  }

  const int32_t bar = NmoScrollBarThickness;
  out.VerScrollBar1 = {false, 0, 0, 0, 0};
  NmoBox& model = out.Model;
  // The top leaves exactly one info line free under the panel, which infoAbove fills later. A
  // display scale of 0.5 on a layout 1200 wide gives the model 300 pixels.
  model = {true, 1, in.PanelBottom + NmoInfoLineHeight,
           RoundToPixels(in.CMPDisplayScale * 0.5 * in.LayoutWidth) - out.VerScrollBar1.Width, in.LayoutHeight - bar};
  out.HorScrollBar1 = {true, model.Left, model.Bottom(), model.Width, bar};

  NmoBox& data = out.Data1;
  data.Visible = true;
  data.Top = model.Top;
  data.Left = model.Right() + out.VerScrollBar1.Width + 1;
  data.Width = std::max(0, in.LayoutWidth - (data.Left + bar));
  data.Height = model.Height;

  if (in.StackTrace) out.StackTrace = CutViewFromLeft(data, NmoStackTraceViewWidth);
  if (in.AdjacentStackTraces) out.AdjacentStack = CutViewFromLeft(data, 10 * in.CVSEnsembles + 10);
  if (in.NmoCorrectedView) {
    const int32_t f = in.LayoutWidth - (data.Left + bar);
    const double nmoShare = 100.0 / std::max(1, in.CMPNMOEnsemblesFactor);
    // The data box counts as share 1 beside the analysis and corrected shares. With f = 900 and
    // both factors 100, the corrected view gets 300, and the later analysis split halves the
    // remaining 600. A larger CMPNMOEnsemblesFactor makes this view narrower.
    const int32_t width = analysisShown ? RoundToPixels(f / (in.CMPAnalysisFactor / 100.0 + 1 + nmoShare))
                                        : RoundToPixels(f / (nmoShare + 1));
    data.Width = f;
    out.NmoCorrected = CutViewFromLeft(data, width);
  }

  // Both scroll bars are placed before a second line splits the data box, so they span the two
  // halves together.
  out.HorScrollBar2 = {true, data.Left, model.Bottom(), data.Width, bar};
  out.VerScrollBar2 = {true, data.Right(), model.Top, bar, model.Height};
  if (analysisShown) {
    const int32_t w = data.Width;
    data.Width = RoundToPixels(w / (in.CMPAnalysisFactor / 100.0 + 1));
    // The analysis image takes the remainder instead of a rounded share of its own, so rounding
    // leaves no gap or overlap.
    out.Analysis = {true, data.Right(), model.Top, w - data.Width, model.Height};
    out.HorScrollBar2.Width = data.Width + out.Analysis.Width;
    out.VerScrollBar2.Left = out.Analysis.Right();
  } else {
    out.Analysis = {false, data.Right(), model.Top, 0, model.Height};
  }

  if (in.SecondLine) {
    NmoBox& second = out.Data2;
    second.Visible = true;
    if (in.HorizontalSplit) {
      data.Width /= 2;
      second.Left = data.Right() + 1;
      second.Top = data.Top;
    } else {
      data.Height = model.Height / 2;
      second.Left = data.Left;
      second.Top = data.Bottom() + 1;
    }
    second.Width = data.Width;
    second.Height = data.Height;
  } else {
    // The hidden box still receives valid geometry, and its info line inherits the hidden state.
    out.Data2 = {false, data.Left, data.Top, data.Width, data.Height};
  }

  // The views stand as high as the data box; the adjacent-CMP view leaves room for its caption.
  if (in.StackTrace) {
    // The view was cut at full height, but stacking two lines has since halved the data box, so
    // its position and height are taken again.
    out.StackTrace.Top = data.Top;
    out.StackTrace.Height = data.Height;
  }
  if (in.AdjacentStackTraces) {
    out.AdjacentStack.Top = data.Top + in.PlotMarginTop;
    out.AdjacentStack.Height = data.Height - in.PlotMarginTop;
    out.AdjacentCaption = {true, out.AdjacentStack.Left, data.Top, out.AdjacentStack.Width, in.PlotMarginTop};
  }
  if (in.NmoCorrectedView) {
    out.NmoCorrected.Top = data.Top;
    out.NmoCorrected.Height = data.Height;
  }

  const auto infoAbove = [](const NmoBox& box) {
    return NmoBox{box.Visible, box.Left, box.Top - NmoInfoLineHeight, box.Width, NmoInfoLineHeight};
  };
  out.ModelInfo = infoAbove(model);
  out.Data1Info = infoAbove(data);
  out.Data2Info = infoAbove(out.Data2);
  out.AnalysisInfo = infoAbove(out.Analysis);
  out.WorkingInfo = {true, 0, out.HorScrollBar1.Bottom() + 2, in.LayoutWidth, NmoWorkingInfoHeight};
  return out;
}

float CorrectedAnalysisTimeWindow(float window, int32_t samples, float interval) {
  // A window shorter than one sample, or at least a tenth of the trace long, falls back to one
  // sample. With 1000 samples at 0.002 the limit is 0.2, so 0.3 becomes 0.002 while 0.05 is kept.
  if (window < interval || window >= 0.1F * static_cast<float>(samples) * interval) return interval;
  return window;
}

void ClipStoredWindowSize(int32_t storedWidth, int32_t storedHeight, int32_t largestWidth, int32_t largestHeight,
                          int32_t& width, int32_t& height, bool& maximise) {
  // width and height must hold usable values on entry, because a stored size of 0 or less leaves
  // them untouched. A stored 3000 by 0 on a largest size of 1920 by 1080 gives width 1920, and
  // maximise is set if the height passed in was already 1080.
  if (storedWidth > 0) width = std::min(storedWidth, largestWidth);
  if (storedHeight > 0) height = std::min(storedHeight, largestHeight);
  maximise = (storedWidth > 0 || storedHeight > 0) && width == largestWidth && height == largestHeight;
}

}  // namespace velocity
