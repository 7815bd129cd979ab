// The travel-time window's mouse: the zoom rectangle, the velocity line with its live apparent
// velocity, and the editing of picks in the assign, change and combine modes. Every press takes
// the undo snapshot first.
#include <QCheckBox>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "modelling/ModellingState.h"
#include "modelling/ReducedLineTime.h"
#include "modelling/TravelTimeBranches.h"
#include "modelling/TravelTimeEdits.h"
#include "modelling/TravelTimeSets.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "velocity/AdaptationVelocities.h"

namespace modelling {
namespace {

// The check state of a box for the length of one search.
class TemporarilyCheckedBox {
 public:
  // Ticks the box for searches that read its state, with its signals blocked so that no handler
  // takes this for a click. The box is held by reference and has to outlive this object.
  explicit TemporarilyCheckedBox(QCheckBox& box) : box_(box), was_(box.isChecked()) {
    const QSignalBlocker quiet(&box_);
    box_.setChecked(true);
  }
  // Puts the remembered state back, again without signals. A box the user had ticked stays ticked.
  ~TemporarilyCheckedBox() {
    const QSignalBlocker quiet(&box_);
    box_.setChecked(was_);
  }
  // A copy would put the state back a second time, possibly over a later change.
  TemporarilyCheckedBox(const TemporarilyCheckedBox&) = delete;
  TemporarilyCheckedBox& operator=(const TemporarilyCheckedBox&) = delete;

 private:
  QCheckBox& box_;
  bool was_;
};

// The velocity line's time at the cursor: with the reduction shown the reduction taken back.
float UnreducedLineTime(float distance, float time, const TravelTimeWindowState& w) {
  if (!plot::PlotGlobals.UseReductionVelocity) return time;
  // The press point was read from the reduced plot too, so both ends of the line go into the
  // conversion together with the reduction velocity.
  return UnreducedLineEndTime(w.MouseDownDistance, w.MouseDownTime, distance, time, w.ReductionVelocity);
}

bool MoveRedrawDue(const TravelTimeWindowState& w) {
  // At least 1, which also keeps the remainder below from dividing by zero. A delay of 5 redraws
  // at moves 5, 10 and 15; 0 or less redraws at each move. Moves without a pressed button are
  // counted too, so the first redraw of a drag can come after fewer moves than the delay.
  const int32_t delay = std::max(1, shell::GlobalSettings.PlotDelay);
  return w.MouseMoveCount % delay == 0;
}

}  // namespace

void TTravelTimeAnalysisForm::Image1MouseDown(int x, int y) {
  TravelTimeWindowState& w = TravelTimeWindow;
  TakeTravelTimeSnapshot();
  float distance = 0;
  float time = 0;
  ShowCursorPosition(x, y, distance, time);
  w.CursorDistance = distance;
  w.CursorTime = time;
  // The order of the tests is the priority: a zoom or velocity line that is switched on takes the
  // press even while an edit mode is active.
  if (w.ManualZoomActive || Line2PointsAdaptation->isChecked()) {
    w.MouseDownDistance = distance;
    w.MouseDownTime = time;
    // Last and press position start out equal, so the first move has an outline of no extent to
    // take back.
    w.MouseDownX = w.MouseLastX = x;
    w.MouseDownY = w.MouseLastY = y;
    w.MouseDragging = true;
  } else if (SpeedAssign->isChecked()) {
    AssignMouseDown(distance, time);
  } else if (SpeedChange->isChecked()) {
    ChangeMouseDown(distance, time);
  } else if (SpeedCombine->isChecked() && ManualCombineChosen()) {
    CombineMouseDown(distance, time);
  }
}

void TTravelTimeAnalysisForm::AssignMouseDown(float distance, float time) {
  TravelTimeSetState& d = TravelTimeData;
  TravelTimeWindowState& w = TravelTimeWindow;
  // Picks are numbered from 1 and a result of 0 means none was found, hence the i - 1 at each
  // access to the vector.
  const int32_t i = FindNearestTravelTimePoint(distance, time, d.TravelTimes(), d.TravelTimeCount(), true, false, false);
  if (i > 0) {
    ++w.AssignClickCount;
    // Brings ActLayerNumber up to date from the window; it has to come before the code is written
    // to the pick.
    ReadLayerAndShotNumbers();
    // The last two picks are kept as a pair. The older one has to be moved over before the new one
    // takes its place.
    w.PreviousAssignedPick = w.LastAssignedPick;
    w.LastAssignedPick = i;
    picks::LineGraphValueRecord& pick = d.TravelTimes().LineGraphValues[static_cast<std::size_t>(i - 1)];
    w.LastAssignedShot = pick.ProfileNumber;
    if (SetRemoveGroup->ItemIndex() == 0) {
      pick.Code = w.ActLayerNumber;
    } else {
      // Code 0 marks a pick without a layer. With "remove whole shot" the picks sharing this
      // pick's ProfileNumber lose their layer as well.
      pick.Code = 0;
      if (RemoveCompleteShot->isChecked()) SetShotCodes(d.TravelTimes(), d.TravelTimeCount(), w.LastAssignedShot, 0);
    }
    ReplotTravelTimes();
  }
  // Set even when no pick was hit, so a drag may begin beside the curve and still assign the pick
  // at which it is released.
  w.MouseDragging = true;
  // Clicks work in pairs: the first sets one end and waits, the second makes the count even and
  // interpolates.
  if (AutoInterpolation->isChecked() && w.AssignClickCount % 2 == 0 &&
      (ViewShotNumberInBold->value() >= 1 || KeepAssignedPickBox->isChecked())) {
    AssignInterpolateClick();
  }
}

void TTravelTimeAnalysisForm::ChangeMouseDown(float distance, float time) {
  TravelTimeSetState& d = TravelTimeData;
  TravelTimeWindowState& w = TravelTimeWindow;
  const int32_t i = FindNearestTravelTimePoint(distance, time, d.TravelTimes(), d.TravelTimeCount(), true, true, false);
  if (i <= 0) return;
  ReadLayerAndShotNumbers();
  if (SetRemoveGroup->ItemIndex() == 0) {
    // A range takes two presses. The first marks one end and starts no drag, so its release leaves
    // the mark alone; the second marks the other end and begins the move.
    if (w.ChangeRangeMarked) {
      w.ChangeRangeLast = i;
      w.MouseDragging = true;
      // Start value for the time steps of the move that follows.
      w.MoveLastTime = time;
      // The ends may be clicked in either order: pick 12 and then pick 8 gives the range 8 to 12.
      if (w.ChangeRangeLast < w.ChangeRangeFirst) std::swap(w.ChangeRangeFirst, w.ChangeRangeLast);
    } else {
      w.ChangeRangeFirst = i;
      w.ChangeRangeMarked = true;
    }
  } else if (RemoveCompleteShot->isChecked()) {
    // The shot number is read before the deletion, which changes the records that i counts.
    const int32_t shot = d.TravelTimes().LineGraphValues[static_cast<std::size_t>(i - 1)].ProfileNumber;
    DeleteTravelTimeShot(d.TravelTimes(), d.TravelTimeCount(), shot);
  } else {
    DeleteTravelTime(d.TravelTimes(), d.TravelTimeCount(), i);
  }
  ReplotTravelTimes();
}

void TTravelTimeAnalysisForm::CombineMouseDown(float distance, float time) {
  TravelTimeSetState& d = TravelTimeData;
  TravelTimeWindowState& w = TravelTimeWindow;
  const int32_t i =
      FindNearestTravelTimePoint(distance, time, d.CombinedTravelTimes, d.CombinedTravelTimeCount, true, true, false);
  if (i <= 0) return;
  const picks::LineGraphValueRecord& pick = d.CombinedTravelTimes.LineGraphValues[static_cast<std::size_t>(i - 1)];
  w.MovedCombinedShot = pick.ProfileNumber;
  // First and last shot are the same here, so the ranges are the two branches of the clicked shot
  // alone.
  const ShotBranchRanges branches = GetShotBranchRanges(d.CombinedTravelTimes, d.CombinedTravelTimeCount,
                                                        w.MovedCombinedShot, w.MovedCombinedShot, w.ActLayerNumber, w);
  // The sign of the side value chooses the branch; 0 counts as forward.
  const bool forward = BranchSideValue(pick) >= 0;
  // The chosen forward and reverse shots are the fixed references of their own side. The forward
  // shot's reverse branch may still be moved, and the other way round.
  const bool ownBranch = w.MovedCombinedShot == (forward ? w.ForwardShotNumber : w.ReverseShotNumber);
  if (ownBranch) {
    platform::ShowError(forward ? "it is not allowed to move the forward shot picks"
                                : "it is not allowed to move the reverse shot picks");
    // Pick numbers start at 1, so the range 0 to 0 names no pick. The drag flags below are set all
    // the same and are cleared at the release.
    w.CombinedMoveFirst = w.CombinedMoveLast = 0;
  } else {
    const ShotBranch& branch = forward ? branches.Forward : branches.Reverse;
    w.CombinedMoveFirst = branch.First;
    w.CombinedMoveLast = branch.Last;
  }
  w.CombinedMoveActive = true;
  w.MouseDragging = true;
  w.MoveLastTime = time;
}

void TTravelTimeAnalysisForm::Image1MouseMove(int x, int y) {
  TravelTimeSetState& d = TravelTimeData;
  TravelTimeWindowState& w = TravelTimeWindow;
  // Counted in all modes, as MoveRedrawDue takes its rhythm from it.
  ++w.MouseMoveCount;
  float distance = 0;
  float time = 0;
  ShowCursorPosition(x, y, distance, time);
  w.CursorDistance = distance;
  w.CursorTime = time;
  if (w.ManualZoomActive && w.MouseDragging) {
    DrawZoomRectangle(w.MouseLastX, w.MouseLastY);  // the last rectangle goes
    DrawZoomRectangle(x, y);
  } else if (Line2PointsAdaptation->isChecked() && w.MouseDragging) {
    VelocityLineMove(x, y, distance, time);
  } else if (SpeedChange->isChecked() && w.ChangeRangeMarked && w.MouseDragging) {
    // The shift is the step since the last move, not since the press. Pressed at 20 and moved to
    // 22 and then 25, the picks shift by 2 and by 3, together 5. If MoveLastTime were not advanced
    // below, the second step would add 5 again and give 7.
    ShiftTimes(d.TravelTimes(), d.TravelTimeCount(), w.ChangeRangeFirst, w.ChangeRangeLast, time - w.MoveLastTime);
    w.MoveLastTime = time;
    // The times are already changed at this point; a skipped redraw delays just the picture, and
    // the release draws the final state.
    if (MoveRedrawDue(w)) ReplotTravelTimes();
  } else if (SpeedCombine->isChecked() && w.CombinedMoveActive && w.MouseDragging) {
    ShiftTimes(d.CombinedTravelTimes, d.CombinedTravelTimeCount, w.CombinedMoveFirst, w.CombinedMoveLast,
               time - w.MoveLastTime);
    w.MoveLastTime = time;
    const int32_t n = picks::ValidPickCount(d.CombinedTravelTimeCount, d.CombinedTravelTimes);
    // Picks dragged past the end of the time axis stretch it, so that they stay in the plot.
    // Dragging them back does not shrink it. Starting at 1 keeps the empty range 0 to 0 out of the
    // vector.
    for (int32_t i = std::max(1, w.CombinedMoveFirst); i <= std::min(n, w.CombinedMoveLast); ++i) {
      w.PlotTimeEnd = std::max(w.PlotTimeEnd, static_cast<float>(d.CombinedTravelTimes.LineGraphValues[static_cast<std::size_t>(i - 1)].Time));
    }
    if (MoveRedrawDue(w)) ReplotTravelTimes();
  } else if (SpeedAssign->isChecked() && w.MouseDragging) {
    const platform::Rect whole{0, 0, Image1Work.Width(), Image1Work.Height()};
    // Puts the picture back from Image1Work, so that whatever the previous move drew over it is
    // gone before the next search.
    Image1->Picture().GetCanvas().StretchCopy(whole, Image1Work.GetCanvas(), whole, platform::CopyMode::Copy);
    // The search runs with "keep last shot" ticked, as the release does, so the pick found under
    // way follows the same rule as the one assigned in the end. The number found is not needed
    // here.
    const TemporarilyCheckedBox lastShotOnly(*KeepLastShotBox);
    FindNearestTravelTimePoint(distance, time, d.TravelTimes(), d.TravelTimeCount(), true, false, true);
  }
  // Comes after the branches, since zoom and velocity line need the old position to take back
  // their last outline.
  w.MouseLastX = x;
  w.MouseLastY = y;
}

void TTravelTimeAnalysisForm::InvertedVelocityLine(int x, int y) {
  const TravelTimeWindowState& w = TravelTimeWindow;
  platform::Canvas& canvas = Image1->Picture().GetCanvas();
  // Pen mode Not inverts the pixels beneath, so a second drawing with the same ends and width
  // restores the picture. A change of the pen between the two would leave traces.
  canvas.pen = {platform::clBlack, 2, platform::PenStyle::Solid, platform::PenMode::Not};
  canvas.MoveTo(w.MouseDownX, w.MouseDownY);
  canvas.LineTo(x, y);
}

void TTravelTimeAnalysisForm::VelocityLineMove(int x, int y, float distance, float time) {
  TravelTimeWindowState& w = TravelTimeWindow;
  // The first call removes the line of the last move, the second draws the new one.
  InvertedVelocityLine(w.MouseLastX, w.MouseLastY);
  InvertedVelocityLine(x, y);
  Image1->Picture().Repaint();
  float unitFactor = 1;
  float timeFactor = 1;
  plot::GetVelocityUnitAndFactors(unitFactor, timeFactor, shell::FileHeader.VelocityDimension, false);
  float length = 0;
  // The velocity goes into the global AdaptedVelocity, from which the list row below and the label
  // at the release take it.
  velocity::CalcApparentVelocity(w.MouseDownDistance, w.MouseDownTime, distance, UnreducedLineTime(distance, time, w),
                                 unitFactor, length, shell::Globals.AdaptedVelocity);
  ShowCoordinates->item(2)->setText(platform::FromWin1252("v: " + shell::FloatToTextShort(shell::Globals.AdaptedVelocity)));
}

void TTravelTimeAnalysisForm::VelocityLineEnd(int x, int y) {
  TravelTimeWindowState& w = TravelTimeWindow;
  platform::Canvas& canvas = Image1->Picture().GetCanvas();
  // The line to the last position is removed and one to the release point drawn, which stays in
  // the picture until the next redraw.
  InvertedVelocityLine(w.MouseLastX, w.MouseLastY);
  InvertedVelocityLine(x, y);
  // The pen was left inverting; later drawing on this canvas expects plain copying and a width of
  // 1.
  canvas.pen.mode = platform::PenMode::Copy;
  canvas.pen.width = 1;
  canvas.brush.style = platform::BrushStyle::Solid;
  w.MouseDragging = false;
  w.MouseLastX = w.MouseLastY = 0;
  // The label stands at the middle of the line: pressed at 100 and released at 200 gives 150. Its
  // value is that of the last move; the release does not compute it again.
  canvas.TextOut((x - w.MouseDownX) / 2 + w.MouseDownX, (y - w.MouseDownY) / 2 + w.MouseDownY,
                 shell::FloatToTextShort(shell::Globals.AdaptedVelocity));
  canvas.brush.style = platform::BrushStyle::Clear;
  Image1->Picture().Repaint();
}

void TTravelTimeAnalysisForm::Image1MouseUp(int x, int y) {
  TravelTimeWindowState& w = TravelTimeWindow;
  float distance = 0;
  float time = 0;
  ShowCursorPosition(x, y, distance, time);
  // The tests run in the order of the press, each with MouseDragging, so a release without a drag
  // changes nothing. That is also what keeps the first mark of a change range alive.
  if (w.ManualZoomActive && w.MouseDragging) {
    ZoomEnd(x, y);
  } else if (Line2PointsAdaptation->isChecked() && w.MouseDragging) {
    VelocityLineEnd(x, y);
  } else if (SpeedAssign->isChecked() && w.MouseDragging) {
    AssignMouseUp(distance, time);
  } else if (SpeedChange->isChecked() && w.ChangeRangeMarked && w.MouseDragging) {
    w.ChangeRangeMarked = w.MouseDragging = false;
    w.ChangeRangeFirst = w.ChangeRangeLast = 0;
    ReplotTravelTimes();  // the moved picks where they are now, the range marks gone
  } else if (SpeedCombine->isChecked() && w.CombinedMoveActive && w.MouseDragging) {
    w.CombinedMoveActive = w.MouseDragging = false;
  }
}

void TTravelTimeAnalysisForm::AssignMouseUp(float distance, float time) {
  TravelTimeSetState& d = TravelTimeData;
  TravelTimeWindowState& w = TravelTimeWindow;
  int32_t i = 0;
  {
    // The inner block ends right after the search, so the box has the user's own state again when
    // the interpolation runs.
    const TemporarilyCheckedBox lastShotOnly(*KeepLastShotBox);
    i = FindNearestTravelTimePoint(distance, time, d.TravelTimes(), d.TravelTimeCount(), true, false, false);
  }
  // A plain click is released on the pick it assigned and ends here. Another pick becomes the
  // second end, gets the same code rule as the press, and the stretch between is interpolated
  // whether or not automatic interpolation is ticked.
  if (i > 0 && i != w.LastAssignedPick) {
    ReadLayerAndShotNumbers();
    w.PreviousAssignedPick = w.LastAssignedPick;
    w.LastAssignedPick = i;
    picks::LineGraphValueRecord& pick = d.TravelTimes().LineGraphValues[static_cast<std::size_t>(i - 1)];
    w.LastAssignedShot = pick.ProfileNumber;
    pick.Code = SetRemoveGroup->ItemIndex() == 0 ? w.ActLayerNumber : 0;
    // Has to follow the update of the previous and last pick above.
    AssignInterpolateClick();
    ReplotTravelTimes();
  }
  w.MouseDragging = false;
}

void TTravelTimeAnalysisForm::ZoomEnd(int x, int y) {
  TravelTimeWindowState& w = TravelTimeWindow;
  DrawZoomRectangle(w.MouseLastX, w.MouseLastY);
  // The zoom serves for one rectangle; the mode ends even if the rectangle turns out to be empty.
  w.MouseDragging = w.ManualZoomActive = false;
  ManualZoomButton->setChecked(false);
  // A rectangle without width or height would give an axis of no length, so the old range stays.
  if (x == w.MouseDownX || y == w.MouseDownY) return;
  const int c1 = std::min(x, w.MouseDownX);
  const int c2 = std::max(x, w.MouseDownX);
  const int r1 = std::min(y, w.MouseDownY);
  const int r2 = std::max(y, w.MouseDownY);
  // The start is kept because the next line overwrites it while the end still needs it. With start
  // 10, left margin 50 and 0.5 per pixel, columns 70 and 150 give 20 and 60; counted from the new
  // start the end would come out as 70.
  const float d0 = w.PlotDistanceStart;
  w.PlotDistanceStart = d0 + static_cast<float>(c1 - w.PlotMarginLeft) * w.DistancePerPixel;
  w.PlotDistanceEnd = d0 + static_cast<float>(c2 - w.PlotMarginLeft) * w.DistancePerPixel;
  // Flipped, the time end lies at the top and times fall downwards, so the lower row r2 gives the
  // start. With end 100, top margin 20 and 0.5 per pixel, rows 40 and 120 give 50 to 90.
  if (plot::PlotGlobals.FlipYAxis) {
    const float t1 = w.PlotTimeEnd;
    w.PlotTimeStart = t1 - static_cast<float>(r2 - w.PlotMarginTop) * w.TimePerPixel;
    w.PlotTimeEnd = t1 - static_cast<float>(r1 - w.PlotMarginTop) * w.TimePerPixel;
  } else {
    const float t0 = w.PlotTimeStart;
    w.PlotTimeStart = t0 + static_cast<float>(r1 - w.PlotMarginTop) * w.TimePerPixel;
    w.PlotTimeEnd = t0 + static_cast<float>(r2 - w.PlotMarginTop) * w.TimePerPixel;
  }
  // Takes the new ranges, so it comes after them and before the redraw.
  SetUpScrollBarsAfterZoom();
  ReplotTravelTimes();
}

}  // namespace modelling
