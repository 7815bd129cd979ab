// The 3D window's take-over of picks: scrolling one cut back or forward, and the picks of the
// cut one scroll step back copied onto the cut shown ("take over").
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include "pickfiles/PickState.h"
#include "platform/Prompter.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {

namespace {

// The half-width in samples of the search of the corrections after a take-over.
constexpr int32_t kTakeOverSearchRange = 5;

// The view flags of the xyz-cuts window `window`: 1 shows y-cuts, 2 slices, 3 x-cuts.
void SetCutFlagsOfXYZWindow(int32_t window) {
  Analysis3DState& a = Analysis3D;
  a.YCutsMode = window == 1;
  a.SlicesMode = window == 2;
  a.XCutsMode = window == 3;
}

}  // namespace

void TSnv3DAnalysis::SpeedButton20Click(QObject* sender) {
  const bool forward = sender == SpeedButton21;
  // The track bar's change handler replots the windows and remembers the position.
  TrackBar2->setValue(TrackBar2->value() + (forward ? 1 : -1));
  if (forward && TakeOverPick->isChecked() && SpeedPick->isChecked()) {
    TakeOverPicksForCut(1);
  } else if (SpeedPick->isChecked()) {
    TakeOverPick->setChecked(false);
  }
}

void TSnv3DAnalysis::TakeOverPickClick() {
  // The xyz-cuts view takes over in the window whose track bar has the focus, none without one.
  const int32_t window = CutView.XYZCutsMode ? FocusedXYZTrackWindow() : 1;
  if (window != 0) TakeOverPicksForCut(window);
}

bool TSnv3DAnalysis::CutHasPicks(int32_t window) {
  const Analysis3DState& a = Analysis3D;
  if (!a.Primary3DFileLoaded && !a.ScrollMode) return false;
  const picks::PickSetGlobals& sets = picks::PickSets;
  return CutHoldsPicks(sets.ActLineGraph, sets.ActLineGraphPointCount, TakeActualPickCode(), PickCutOfWindow(window));
}

void TSnv3DAnalysis::TakeOverPicksForCut(int32_t window) {
  const Analysis3DState& a = Analysis3D;
  if (!a.Primary3DFileLoaded && !a.ScrollMode) return;
  if (CutView.XYZCutsMode) SetCutFlagsOfXYZWindow(window);
  const PickCodeChoice codes = TakeActualPickCode();
  picks::PickSetGlobals& sets = picks::PickSets;
  const PickCut target = PickCutOfWindow(window);
  if (ChangeButton->isChecked()) {
    ResetPicksOfCut(sets.ActLineGraph, sets.ActLineGraphPointCount, codes, {false, a.WindowsMode || a.ScrollMode, a.CubeMode},
                    target);
  } else if (CutHasPicks(window) &&
             !platform::AskYesNo("picks for actual cut already exist - continue take over for this cut?")) {
    return;
  }
  CutViewState& v = CutView;
  const int32_t before = TakeOverPicksOfPreviousCut(
      sets.ActLineGraph, sets.ActLineGraphPointCount, codes, target, a.CutStep,
      [this, &v](picks::LineGraphValueRecord& copy) {
        v.CurrentPointX = copy.SourceX;
        v.CurrentPointY = copy.SourceY;
        SetPickPositionFromCursor();
        copy.TraceNumber = CutMouse.CurrentTraceIndex;
        copy.Distance = CurrentPointDistance;
      });
  if (PickAutoCorrect->isChecked() && sets.ActLineGraphPointCount > before) {
    CorrectPicksInRange(window, true, before + 1, sets.ActLineGraphPointCount, sets.ActLineGraphPointCount,
                        sets.ActLineGraph, CorrectPicks->currentIndex(), kTakeOverSearchRange, true);
  }
  PlotButtonClick(TakeOverPick);
}

}  // namespace threed
