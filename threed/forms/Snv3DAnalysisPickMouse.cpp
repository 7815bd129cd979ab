// Picking with the mouse in the 3D window's cuts and cube: a click sets, changes or removes a
// pick at the cursor, a drag with "continuous pick" sets one on every n-th trace, and each new
// pick may be corrected at once. Also the pick panel's row of these controls.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "maps/forms/GPSMapForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/MapFormsState.h"
#include "pickfiles/PickEntries.h"
#include "pickfiles/PickState.h"
#include "picks/PickEditing.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "plot/PlotState.h"
#include "threed/CursorGeometry.h"
#include "threed/PickCutGeometry.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Cube3DForm.h"
#include "threed/forms/PickCorrectionInRange.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {
namespace {

// Samples searched by the correction of a new pick.
constexpr int32_t kNewPickSearchRange = 5;

// Pick numbers count from 1, and 0 stands for "no pick". Callers have to rule out 0 first, as 0 -
// 1 would become a huge index.
picks::LineGraphValueRecord& PickAt(picks::TotalLineGraphRecord& set, int32_t i) {
  return set.LineGraphValues[static_cast<size_t>(i - 1)];
}

// The upper left corner of the plot of the current window: its cell in the windows view, the
// cell being drawn within the margins in the scroll view.
platform::Point PlotOrigin(int32_t window) {
  const CutViewState& v = CutView;
  if (Analysis3D.WindowsMode) {
    const CutWindowRect& r = v.WindowRects[static_cast<size_t>(std::clamp(window, 0, MaxCutWindows))];
    return {r.Left, r.Top};
  }
  return {v.WindowOffsetX + v.PlotMarginLeft3D, v.WindowOffsetY + plot::PlotGlobals.PlotMarginTop};
}

// A pick of the cut shown in window `w` at its pixel: none for a pick beside the cut or a
// window without scales. The cells of the windows view share the scales of window 1, as the
// read-out takes them. Sets the cut thickness.
std::optional<platform::Point> PickPixelInWindow(CutDirection direction, const picks::LineGraphValueRecord& pick,
                                                 int32_t w, platform::Point origin) {
  const Analysis3DState& a = Analysis3D;
  const CutViewState& v = CutView;
  const Axes3DState& axes = Axes3D;
  const PickGrid grid{a.GridOriginX,     a.GridOriginY,     a.GridOriginTime,
                      axes.XIncrement3D, axes.YIncrement3D, axes.ZIncrement3D};
  const auto window = static_cast<size_t>(std::clamp(w, 0, MaxCutWindows));
  // In the windows view the cut position comes from the cell itself, but the scales come from
  // entry 1.
  const size_t k = a.WindowsMode ? 1 : window;
  PickInCut p = PickToCutCoordinates(direction, pick.SourceX, pick.SourceY, pick.Time, grid, a.CutSmoothing,
                                     CutMouse.CutThickness);
  // A pick shows up to half a thickness to either side of the cut: with thickness 2 and the cut at
  // 100, picks from 99 to 101 are kept. The conversion above has to run first because it sets the
  // thickness used here.
  if (std::abs(v.WindowCutPositions[window] - p.Across) > 0.5 * CutMouse.CutThickness) return std::nullopt;
  // Written as "not greater than 0" so that NaN is refused along with zero, before the divisions
  // below.
  if (!(v.WindowUnitsPerPixelX[k] > 0) || !(v.WindowUnitsPerPixelY[k] > 0)) return std::nullopt;
  if (a.Data3DFormats[1] == XyzGridFormat && !a.SlicesMode) p.Vertical = Reader3D.ZStart3D[1] - p.Vertical;
  const auto steps = [](double value, double from, float perPixel) {
    // Rounds to whole pixels: from 10 to 12.5 at 0.5 per pixel makes 5. The clamp keeps far-off
    // values within int32_t, with room left to add the origin.
    return static_cast<int32_t>(std::clamp(std::nearbyint((value - from) / perPixel), -1.0e9, 1.0e9));
  };
  platform::Point pixel;
  // Rotated, the two axes swap places: the horizontal coordinate runs down the screen and the
  // vertical one to the right.
  if (plot::PlotGlobals.Rotate90Degree) {
    pixel.y = origin.y + steps(p.Horizontal, v.WindowXMin[k], v.WindowUnitsPerPixelX[k]);
    pixel.x = origin.x + steps(p.Vertical, v.WindowYMin[k], v.WindowUnitsPerPixelY[k]);
  } else {
    pixel.x = origin.x + steps(p.Horizontal, v.WindowXMin[k], v.WindowUnitsPerPixelX[k]);
    // For an upward axis the distance is counted from the maximum at the top. With YMax 100 and
    // 0.5 per pixel a value of 90 gives -20 steps, and subtracting them lands 20 pixels below the
    // origin.
    pixel.y = VerticalAxisUpwards() ? origin.y - steps(p.Vertical, v.WindowYMax[k], v.WindowUnitsPerPixelY[k])
                                    : origin.y + steps(p.Vertical, v.WindowYMin[k], v.WindowUnitsPerPixelY[k]);
  }
  pixel.x = std::min(pixel.x, 32000);
  return pixel;
}

// For the duration: the third window of the xyz-cuts view shown rotated (grouping 0).
class XYZRotation {
 public:
  // The old setting is saved even when no rotation is asked for, so the destructor can restore it
  // in either case and on every way out of the scope.
  explicit XYZRotation(bool rotate) : saved_(plot::PlotGlobals.Rotate90Degree) {
    if (rotate) plot::PlotGlobals.Rotate90Degree = true;
  }
  ~XYZRotation() { plot::PlotGlobals.Rotate90Degree = saved_; }
  XYZRotation(const XYZRotation&) = delete;
  XYZRotation& operator=(const XYZRotation&) = delete;

 private:
  bool saved_;
};

}  // namespace

// Builds the row and sets the starting state: manual pick, set, and correction to the maximum. All
// controls get PickPanel as parent, so it has to exist before this is called.
void TSnv3DAnalysis::CreatePickMouseControls(QVBoxLayout* rows) {
  auto* row = new QHBoxLayout();
  rows->addLayout(row);
  // Qt makes radio buttons of one parent exclude each other unless they are grouped. The two
  // groups let the picking style and the action be chosen independently.
  const auto radio = [this, row](const char* caption, QButtonGroup* group) {
    auto* button = new QRadioButton(QString::fromLatin1(caption), PickPanel);
    group->addButton(button);
    row->addWidget(button);
    return button;
  };
  auto* style = new QButtonGroup(PickPanel);
  ContinuousPick = radio("continuous pick", style);
  ManualPick = radio("manual pick", style);
  ManualPick->setChecked(true);
  row->addWidget(new QLabel(QStringLiteral("n.trace:"), PickPanel));
  NthTraceEdit = new QSpinBox(PickPanel);
  // The lower limit of 1 matters because the value is used as a divisor when a stroke selects its
  // traces.
  NthTraceEdit->setRange(1, 1000);
  NthTraceEdit->setToolTip(QStringLiteral("every n-th trace is picked in continuous picking"));
  row->addWidget(NthTraceEdit);
  auto* action = new QButtonGroup(PickPanel);
  ChangeButton = radio("change", action);
  RemoveButton = radio("remove", action);
  SetButton = radio("set", action);
  SetButton->setChecked(true);
  PickAutoCorrect = new QCheckBox(QStringLiteral("auto cor."), PickPanel);
  CorrectPicks = new QComboBox(PickPanel);
  // The index of the entry is passed on as the correction type, so the order of these texts has to
  // match the numbering of the correction types.
  CorrectPicks->addItems({QStringLiteral("no"), QStringLiteral("correct to max."), QStringLiteral("correct to zero"),
                          QStringLiteral("corr.max/min.time"), QStringLiteral("corr.max/dist.range"),
                          QStringLiteral("dip correct")});
  CorrectPicks->setCurrentIndex(PickCorrectToMaximum);
  PickCorrectAllButton = new QPushButton(QStringLiteral("correct all"), PickPanel);
  PickCorrectActButton = new QPushButton(QStringLiteral("corr.act cut"), PickPanel);
  SpeedPickUp = new QToolButton(PickPanel);
  SpeedPickUp->setArrowType(Qt::UpArrow);
  SpeedPickUp->setToolTip(QStringLiteral("picks of the actual cut one sample up"));
  SpeedPickDown = new QToolButton(PickPanel);
  SpeedPickDown->setArrowType(Qt::DownArrow);
  SpeedPickDown->setToolTip(QStringLiteral("picks of the actual cut one sample down"));
  ActPickCode = new QLabel(PickPanel);
  for (QWidget* w : std::initializer_list<QWidget*>{PickAutoCorrect, CorrectPicks, PickCorrectAllButton,
                                                    PickCorrectActButton, SpeedPickUp, SpeedPickDown, ActPickCode}) {
    row->addWidget(w);
  }
  row->addStretch(1);
  // The button is handed on as the sender, which is how the shared handler tells the four apart.
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{PickCorrectAllButton, PickCorrectActButton,
                                                                         SpeedPickUp, SpeedPickDown}) {
    connect(button, &QAbstractButton::clicked, this, [this, button] { PickCorrectAllButtonClick(button); });
  }
}

// Looks up the nearest pick without removing it and shows its code; with no pick found, the label
// keeps its text.
void TSnv3DAnalysis::ShowNearestPickCode(int32_t x, int32_t y) {
  const int32_t index = FindNearestPickInWindow(x, y, CutMouse.CurrentTraceIndex, false, false);
  if (index == 0) return;
  const int32_t code = PickAt(picks::PickSets.ActLineGraph, index).Code;
  ActPickCode->setText(QStringLiteral("act %1").arg(code));
  // The code box follows the pick only for "change" and "remove", where the click acts on an
  // existing pick. With "set" the user's own code stays.
  if (UsePickCode->isChecked() && !ResetTakeOverOnlyActCode->isChecked() &&
      (ChangeButton->isChecked() || RemoveButton->isChecked())) {
    PickCodeEdit->setValue(code);
  }
}

// Gives the 1-based number of the pick nearest to the pixel, or 0 for none. With remove it also
// deletes that pick and takes over its code, so the returned number then no longer refers to the
// same pick.
int32_t TSnv3DAnalysis::FindNearestPickInWindow(int32_t x, int32_t y, int32_t traceNo, bool remove,
                                                bool horizontalOnly) {
  const Analysis3DState& a = Analysis3D;
  const CutViewState& v = CutView;
  picks::PickSetGlobals& sets = picks::PickSets;
  picks::TotalLineGraphRecord& set = sets.ActLineGraph;
  int32_t& count = sets.ActLineGraphPointCount;
  // count refers to the global point count, so this call updates the stored value even when
  // nothing is found.
  count = picks::ValidPickCount(count, set);
  if (!a.Primary3DFileLoaded) return 0;
  int32_t index = 0;
  platform::Point pixel;
  if (a.WindowsMode || a.ScrollMode) {
    const platform::Point origin = PlotOrigin(v.CurrentWindow);
    // In a corrected stroke, picks of other traces are left out of the search, however near they
    // are.
    const bool onlyOnTrace = PickAutoCorrect->isChecked() && ContinuousPick->isChecked();
    double best = 1e20;
    for (int32_t i = 1; i <= count; ++i) {
      const picks::LineGraphValueRecord& pick = PickAt(set, i);
      if (onlyOnTrace && pick.TraceNumber != traceNo) continue;
      const std::optional<platform::Point> at = PickPixelInWindow(CurrentDirection(), pick, v.CurrentWindow, origin);
      if (!at) continue;
      const double dx = x - at->x;
      const double dy = y - at->y;
      const double distance = horizontalOnly ? std::abs(dx) : std::sqrt(dx * dx + dy * dy);
      // On equal distances the pick with the lower number wins.
      if (distance >= best) continue;
      // When removing with codes in use, picks of another code are passed over without touching
      // the best distance. With active code 2, a code 1 pick 3 pixels away loses to a code 2 pick
      // 8 pixels away.
      if (pick.Code == sets.ActPickCode || !remove || !UsePickCode->isChecked()) {
        best = distance;
        index = i;
        pixel = *at;
      }
    }
  } else if (remove) {
    // In the cube view a search without remove skips this branch and returns 0.
    const CubeNearestPick nearest = ProjectPicksIntoCube(nullptr, x, y);
    index = nearest.Index;
    pixel = {nearest.Pixel.X, nearest.Pixel.Z};
  }
  if (!remove || index == 0) return index;
  const picks::LineGraphValueRecord& found = PickAt(set, index);
  // In continuous picking a pick on another trace is reported but stays in the set.
  if (ContinuousPick->isChecked() && found.TraceNumber != traceNo) return index;
  sets.ActPickCode = found.Code;
  PickCodeEdit->setValue(found.Code);
  // Kept counting from 0: pick 5 is stored as 4.
  RemovedPickIndex = index - 1;
  const int32_t window = v.CurrentWindow;
  if (window >= 1 && window <= 3) {
    // The marker is drawn before the deletion, while the index still refers to this pick.
    DrawPickMarker(window == 1 ? Image1 : window == 2 ? Image2 : Image3, pixel.x, pixel.y, true, index);
  }
  picks::DeletePick(count, set, index);
  return index;
}

// Snaps pick n to the grid and gives its pixel in the current window. The pick itself is changed,
// not just measured. x and y keep their incoming values when the pick lies beside the cut or the
// window has no scales.
void TSnv3DAnalysis::PickScreenPosition(int32_t& x, int32_t& y, int32_t n, picks::TotalLineGraphRecord& pickSet) {
  const Analysis3DState& a = Analysis3D;
  const CutViewState& v = CutView;
  if (!a.Primary3DFileLoaded || n < 1 || n > static_cast<int32_t>(pickSet.LineGraphValues.size())) return;
  // The object lives to the end of the method, so PickPixelInWindow below sees the rotated setting
  // and later drawing the former one.
  const XYZRotation rotation(SpeedButton25->isChecked() && v.CurrentWindow == 3 &&
                             XYZCutsView.XYZCutsGroupingIndex == 0);
  // In the windows view the pick belongs to the cell clicked, whose cut and place it is shown in.
  const platform::Point origin = PlotOrigin(v.CurrentWindow);
  picks::LineGraphValueRecord& pick = PickAt(pickSet, n);
  const Axes3DState& axes = Axes3D;
  const PickGrid grid{a.GridOriginX,     a.GridOriginY,     a.GridOriginTime,
                      axes.XIncrement3D, axes.YIncrement3D, axes.ZIncrement3D};
  double px = pick.SourceX;
  double py = pick.SourceY;
  double time = pick.Time;
  SnapToGridPoint(grid, px, py, time);
  pick.SourceX = pick.ReceiverX = px;
  pick.SourceY = pick.ReceiverY = py;
  pick.Time = time;
  if (a.WindowsMode || a.ScrollMode) {
    if (const std::optional<platform::Point> at =
            PickPixelInWindow(CurrentDirection(), pick, v.CurrentWindow, origin)) {
      x = at->x;
      y = at->y;
    }
  }
  // A position left of or above the plot ends the stroke; PickAtCursor then drops the pick just
  // set by the move.
  if (ContinuousPickActive && (x < origin.x || y < origin.y)) ContinuousPickActive = false;
}

// Carries out one click or one step of a drag. The order is fixed: position from the cursor,
// removal of the nearest pick, setting the new one, correction, pixel position, marker. "Change"
// is a removal followed by a set, while "set" and "remove" do one half each.
void TSnv3DAnalysis::PickAtCursor(bool move, int32_t imageNo, int32_t window, double posX, float amplitude, int32_t& x,
                                  int32_t& y) {
  const Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  picks::PickSetGlobals& sets = picks::PickSets;
  picks::TotalLineGraphRecord& set = sets.ActLineGraph;
  int32_t& count = sets.ActLineGraphPointCount;
  // A removal further down can replace this code, and the code box with it, by that of the removed
  // pick.
  sets.ActPickCode = PickCodeEdit->value();
  const bool continuous = ContinuousPick->isChecked();
  if (continuous || ManualPick->isChecked()) {
    SetPickPositionFromCursor();
    const int32_t trace = CutMouse.CurrentTraceIndex;
    bool edits = true;
    if (move && continuous) {
      // A stroke picks every n-th trace of the cut, each once.
      const int32_t cutTrace = GridIndexOf(
          posX, v.WindowXOrigin[static_cast<size_t>(std::clamp(window, 0, MaxCutWindows))], v.CutIncrementX);
      // With every 5th trace chosen, cut trace 10 is picked and 12 is passed over. The comparison
      // with LastPickTrace keeps several mouse moves over one trace from picking it repeatedly.
      edits = LastPickTrace != trace && cutTrace % std::max(NthTraceEdit->value(), 1) == 0;
    }
    if (edits && (ChangeButton->isChecked() || RemoveButton->isChecked())) {
      // In a stroke the nearest pick is judged by horizontal distance alone, so an old pick far
      // above or below the cursor can still be the one found.
      FindNearestPickInWindow(x, y, trace, true, move ? ContinuousPickActive : continuous);
    }
    const int32_t n = a.WindowsMode ? 1 : imageNo;
    if (edits && (ChangeButton->isChecked() || SetButton->isChecked()) && n >= 1 && n <= 3) {
      // Counted after the removal; in "change" the comparison below would otherwise miss the new
      // pick, as one removed and one added leave the number equal.
      const int32_t before = picks::ValidPickCount(count, set);
      picks::PickEditRequest request;
      request.Caller = picks::PickEditCaller::ThreeDWindow;
      request.Mode = picks::PickEditMode::Set;
      request.StrokeGoing = ContinuousPickActive;
      request.FullRedraw = !continuous;
      request.Continuous = continuous;
      picks::PickEditPosition position{CurrentPointDistance, v.CurrentPointTime, amplitude, trace};
      picks::PickEditWindow target;
      target.Window = n;
      target.PickAutoCorrect = PickAutoCorrect->isChecked();
      target.CorrectionType = CorrectPicks->currentIndex();
      picks::EditPickAtPosition(request, a.Data3DFileNames[1], position, target, count, set);
      if (count > before) {
        bool kept = true;
        if (PickAutoCorrect->isChecked() || continuous) {
          // The windows view draws every cell into image 1; the pick lies in the cut of its cell.
          const int32_t cutWindow = a.WindowsMode ? v.CurrentWindow : n;
          // The range from count to count limits the correction to the new pick, the last of the
          // set. Without "auto cor." a continuous pick still passes through here, with apply
          // false.
          CorrectPicksInRange(cutWindow, PickAutoCorrect->isChecked(), count, count, count, set,
                              CorrectPicks->currentIndex(), kNewPickSearchRange, true);
          // Correction and snapping can shift the pick, so the marker position is worked out anew
          // instead of using the mouse pixel.
          PickScreenPosition(x, y, count, set);
          // A stroke keeps one pick per trace: the newest goes when it lies on the trace picked last.
          kept = !move || (LastPickTrace != PickAt(set, count).TraceNumber && ContinuousPickActive);
          if (!kept) picks::DeletePick(count, set, count);
          // After a deletion count is one lower, and this reads the trace of the pick that is now
          // last. The test guards against a set that has become empty.
          if (count >= 1) LastPickTrace = PickAt(set, count).TraceNumber;
        }
        if (kept) DrawPickMarker(n == 1 ? Image1 : n == 2 ? Image2 : Image3, x, y, false, count);
      }
    }
    if (Cube3DForm != nullptr) Cube3DForm->LoadDataClick();
    // The stroke becomes active at the end of the click, so the moves that follow may keep their
    // picks.
    if (continuous && !move) ContinuousPickActive = true;
    // Taken after the correction, which may have moved the current point to a neighbour trace.
    LastPickX = v.CurrentPointX;
    LastPickY = v.CurrentPointY;
    LastPickTime = v.CurrentPointTime;
    v.WindowCutPositions[0] = CurrentPointDistance;
    if (PickShowXYProjection->isChecked() && maps::IntChoiceForm != nullptr) {
      maps::IntChoiceForm->UpdateInteractiveChoice(true, false, "", "", 0);
    }
  }
  maps::TGPSMapForm* map = maps::GPSMapForm;
  // The tests run from left to right, so the map's controls are reached only when the map exists.
  if (gpsmap3D->isChecked() && map != nullptr && map->UseBitmapImage->isChecked() && map->ShowPick->isChecked() &&
      SpeedPick->isChecked()) {
    map->ViewPicks();
  }
}

}  // namespace threed
