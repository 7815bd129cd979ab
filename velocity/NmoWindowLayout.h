#pragma once
// Where the CMP velocity analysis window puts its images: the model image at the left, the
// data image of the gather beside it with the optional trace views cut from its left (stack
// trace, stack traces of adjacent CMPs, NMO-corrected gather), the analysis image at its right
// and the second line beside or below it, with the scroll bars and info lines around them. The
// window applies the boxes to its controls; the rules live here so that they can be checked
// without it.
#include <cstdint>

namespace velocity {

// Fixed sizes of the layout, in pixels.
inline constexpr int32_t NmoInfoLineHeight = 20;       // info labels, and the gap below the tool panel
inline constexpr int32_t NmoWorkingInfoHeight = 20 - 3;
inline constexpr int32_t NmoScrollBarThickness = 15;
inline constexpr int32_t NmoStackTraceViewWidth = 50;

// What the layout depends on.
struct NmoLayoutInput {
  int32_t LayoutWidth = 0;   // area of the images (window width less its margins)
  int32_t LayoutHeight = 0;  // window height less decorations and margins
  int32_t PanelBottom = 0;   // bottom edge of the tool and tab panel
  float CMPDisplayScale = 0.33F;     // share of half the layout width given to the model image
  int32_t CMPAnalysisFactor = 100;   // analysis image width in percent of the data image
  int32_t CMPNMOEnsemblesFactor = 100;  // NMO-corrected view width in percent of the data image
  int32_t Tab = 0;                   // tab of the window's tab control, 0..5
  bool AnalysisViewChecked = false;  // one of the four analysis view boxes is checked
  bool StackTrace = false;           // "&StackTrace"
  bool AdjacentStackTraces = false;  // "adjacent CMP's stack traces"
  int32_t CVSEnsembles = 10;         // "nr.of adjacent CMP's"
  bool NmoCorrectedView = false;     // "NMO corrected ensemble"
  bool SecondLine = false;           // a second line is loaded and shown
  bool HorizontalSplit = false;      // the second line stands beside the gather, not below it
  int32_t PlotMarginTop = 0;
};

// One control's place; a hidden control keeps the place it had.
struct NmoBox {
  bool Visible = false;
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  int32_t Right() const { return Left + Width; }
  int32_t Bottom() const { return Top + Height; }
  friend bool operator==(const NmoBox&, const NmoBox&) = default;
};

// Which tool panel the tab shows.
enum class NmoToolPanel { Adaptation, Semblance, TwoDModel };

struct NmoLayout {
  NmoToolPanel Panel = NmoToolPanel::Adaptation;
  NmoBox Model, Data1, Data2, Analysis;
  NmoBox StackTrace, AdjacentStack, AdjacentCaption, NmoCorrected;
  NmoBox HorScrollBar1, HorScrollBar2, VerScrollBar1, VerScrollBar2;
  NmoBox ModelInfo, Data1Info, Data2Info, AnalysisInfo, WorkingInfo;
};

// The boxes for `input`.
NmoLayout ArrangeNmoLayout(const NmoLayoutInput& input);

// The time window of the analysis for a gather of `samples` samples of `interval`: one sample
// interval when the window is shorter than that or at least a tenth of the gather's length,
// otherwise the window as it is.
float CorrectedAnalysisTimeWindow(float window, int32_t samples, float interval);

// A stored window size (0 or less: none) clipped to the largest size a window may take.
// `maximise` := a stored size was taken and both sides are at the largest size afterwards.
void ClipStoredWindowSize(int32_t storedWidth, int32_t storedHeight, int32_t largestWidth, int32_t largestHeight,
                          int32_t& width, int32_t& height, bool& maximise);

}  // namespace velocity
