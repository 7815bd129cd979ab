// The 3D window's correction of picks: the window's cut handed to the correction, the trace of
// the current point, and the buttons "correct all", "corr.act cut" and one sample up or down.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>

#include "pickfiles/PickState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"
#include "threed/CursorGeometry.h"
#include "threed/ThreeDState.h"
#include "threed/forms/PickCorrectionInRange.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {
namespace {

// The match ignores case for a letter given in lower case: for 'x' it also accepts 'x' - 'a' + 'A'
// = 'X'. An empty text gives false before its first character is read.
bool StartsWith(const std::string& text, char letter) {
  return !text.empty() && (text[0] == letter || text[0] == letter - 'a' + 'A');
}

// The block's lines run along x: profile direction x and profile constant y.
bool LinesAlongX() {
  // The answer comes from the header globals, so Read3DFileHeaderForPicks has to run before
  // BlockScene is built; both callers of BlockScene keep that order.
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  return StartsWith(h.ProfileDirection.Str(), 'x') && StartsWith(h.ProfileConstant.Str(), 'y');
}

// The layout of the block as the header globals and the window's axes give it.
PickCorrectionScene BlockScene() {
  const Analysis3DState& a = Analysis3D;
  const Axes3DState& axes = Axes3D;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  PickCorrectionScene scene;
  scene.CutsShown = !a.CubeMode;
  scene.CutSmoothing = a.CutSmoothing;
  scene.CutStep = a.CutStep;
  scene.Grid = {a.GridOriginX,     a.GridOriginY,     a.GridOriginTime,
                axes.XIncrement3D, axes.YIncrement3D, axes.ZIncrement3D};
  scene.Axes = axes;
  // The scene holds a pointer to the global block, not a copy, so it is meant for use within one
  // call.
  scene.Data = &Primary3DData;
  scene.LinesAlongX = LinesAlongX();
  scene.ProfileStart = h.ProfileStart;
  scene.TraceIncrement = h.TraceIncrement;
  scene.TraceHeaderDistances = shell::CurrentScanServices().TraceHeaderDistances();
  scene.TimeIncrement = h.TimeIncrement;
  scene.ActualPickCode = picks::PickSets.ActPickCode;
  // A negative setting is taken as 0 neighbour traces.
  scene.PickCorrectTraces = std::max(shell::GlobalSettings.PickCorrectTraces, 0);
  return scene;
}

}  // namespace

void TSnv3DAnalysis::Read3DFileHeaderForPicks() {
  const Analysis3DState& a = Analysis3D;
  // With no file name or another format the header globals stay as they are, and the callers go on
  // with the values already there.
  if (a.Data3DFileNames[1].empty() || a.Data3DFormats[1] != ThreeDFileFormat) return;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(a.Data3DFileNames[1]);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
}

// Turns the current point of the cut into a pick position: source and receiver are put on the same
// spot, then trace index, profile distance and sample index are derived from it. Run it again
// whenever CurrentPointX, CurrentPointY or CurrentPointTime change, or these values no longer fit
// the point.
void TSnv3DAnalysis::SetPickPositionFromCursor() {
  CutViewState& v = CutView;
  shell::TTraceRecord& header = shell::Traces.TraceHeader;
  header.ShotX = header.RecX = v.CurrentPointX;
  header.ShotY = header.RecY = v.CurrentPointY;
  header.ShotZ = header.RecZ = 0;
  Read3DFileHeaderForPicks();
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const Axes3DState& axes = Axes3D;
  int32_t& trace = CutMouse.CurrentTraceIndex;
  trace = TraceIndexOfPoint(BlockScene(), v.CurrentPointX, v.CurrentPointY);
  // Traces count from 1, so the first lies at ProfileStart. With ProfileStart 10, increment 0.5
  // and trace 5 this gives 10 + 4 * 0.5 = 12.
  CurrentPointDistance = h.ProfileStart + (trace - 1.0) * h.TraceIncrement;
  header.Distance = CurrentPointDistance;
  CutMouse.CurrentSampleIndex = GridIndexOf(v.CurrentPointTime, axes.TimeStart3D, axes.ZIncrement3D);
}

// Range ends are 1-based pick indices passed by value, while count is a reference; callers may
// therefore pass the same variable for both without the range shifting during the work.
void TSnv3DAnalysis::CorrectPicksInRange(int32_t windowNo, bool apply, int32_t first, int32_t last, int32_t& count,
                                         picks::TotalLineGraphRecord& pickSet, int32_t corrType, int32_t searchRange,
                                         bool onlyShownCut) {
  Read3DFileHeaderForPicks();
  PickCorrectionScene scene = BlockScene();
  scene.Direction = CurrentDirection();
  // The clamp keeps a window number outside 0 to MaxCutWindows from reading beyond the array.
  scene.CutPosition = CutView.WindowCutPositions[static_cast<size_t>(std::clamp(windowNo, 0, MaxCutWindows))];
  scene.UsePickCode = UsePickCode->isChecked();
  // The restriction to the active code has effect only while pick codes are in use at all.
  scene.OnlyActCode = ResetTakeOverOnlyActCode->isChecked() && scene.UsePickCode;
  PickCorrectionPoint moved;
  threed::CorrectPicksInRange(scene, PickCorrection, apply, first, last, count, pickSet, corrType, searchRange,
                              onlyShownCut, &moved);
  // TraceIndex 0 means that no pick changed its trace, as real traces count from 1; the current
  // point then stays.
  if (moved.TraceIndex == 0) return;
  // A pick moved onto a neighbour trace: that grid point becomes the current point.
  CutViewState& v = CutView;
  v.CurrentPointX = moved.X;
  v.CurrentPointY = moved.Y;
  v.CurrentPointTime = moved.Time;
  SetPickPositionFromCursor();
}

// One handler for four buttons, told apart by sender. "corr.act cut" matches none of the branches
// and so keeps the defaults: the type chosen in the box, restricted to the shown cut.
void TSnv3DAnalysis::PickCorrectAllButtonClick(QObject* sender) {
  picks::PickSetGlobals& sets = picks::PickSets;
  // Has to precede the correction, because BlockScene copies ActPickCode into the scene.
  sets.ActPickCode = PickCodeEdit->value();
  CorrectPicks->setCursor(Qt::WaitCursor);
  int32_t type = CorrectPicks->currentIndex();
  bool onlyActCut = true;
  if (sender == SpeedPickUp) {
    type = PickCorrectOneSampleUp;
  } else if (sender == SpeedPickDown) {
    type = PickCorrectOneSampleDown;
  } else if (sender == PickCorrectAllButton) {
    onlyActCut = false;
  }
  // The xyz-cuts view corrects in the window whose track bar has the focus, none without one.
  const int32_t window = CutView.XYZCutsMode ? FocusedXYZTrackWindow() : 1;
  if (window != 0) {
    CorrectPicksInRange(window, true, 1, sets.ActLineGraphPointCount, sets.ActLineGraphPointCount, sets.ActLineGraph,
                        type, 5, onlyActCut);
  }
  CorrectPicks->unsetCursor();
  // The redraw also runs when no window had the focus and nothing was corrected.
  PlotButtonClick(sender);
}

}  // namespace threed
