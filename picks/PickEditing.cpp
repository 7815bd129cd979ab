/*
 * Turns one mouse edit into changes of the pick set and of the picture that shows it.
 * EditPickAtPosition trims the count, translates a CMP display trace into a data trace and then
 * branches by mode; removing and changing first ask FindNearestPick which entry is meant. A stroke
 * spans several calls: PickSets.LastEditedPickIndex carries the entry reached from one call to the
 * next, so its first point must come with StrokeGoing off. Drawing goes through EditDrawing, which
 * may hold back new marks until DrawPendingPicks runs. Pick indices count from 1, the vector
 * behind them from 0.
 */
#include "picks/PickEditing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "pickfiles/PickEntries.h"
#include "pickfiles/PickInterpolation.h"
#include "pickfiles/PickSetOperations.h"
#include "pickfiles/PickState.h"
#include "picks/PickCorrection.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

// Correction type that new picks are not corrected with at once (the cross-correlation file).
constexpr int32_t kNoAutoCorrection = 7;
// Samples searched by the automatic correction of new picks.
constexpr int32_t kAutoCorrectionSamples = 5;

// The tests add up: a pick must pass the code, the 3D and the fixed-array condition. Views 10 and
// 11 compare with profile numbers held in PickSets, not with the window number itself.
bool IsCandidate(const LineGraphValueRecord& pick, const PickEditWindow& target, bool useCode) {
  if (useCode && pick.Code != PickSets.ActPickCode) return false;
  if (target.PickUse3DPicks && pick.ProfileNumber != target.Window) return false;
  if (target.Window == 10 && pick.ProfileNumber != PickSets.FixedArrayProfileNumber) return false;
  if (target.Window == 11 && pick.ProfileNumber != PickSets.FixedArraySecondProfileNumber) return false;
  return true;
}

// The distance at which the window shows a pick: its displayed trace's in CMP order.
double ShownDistanceOf(const LineGraphValueRecord& pick) {
  double distance = pick.Distance;
  // An empty order means that no CMP display is active, and the pick's own distance stands.
  if (!PickSets.CMPTraceOrder.empty()) {
    int32_t trace = pick.TraceNumber;
    int32_t displayTrace = 0;
    FindCMPDisplayPosition(trace, displayTrace, distance);
  }
  return distance;
}

bool TraceHeaderDistances() { return shell::CurrentScanServices().TraceHeaderDistances(); }

// In a reduced-time display, the time of a pick made at `from` as it belongs at `to`: the shown
// time stays where the mouse put it.
void AdjustPickTimeForReduction(const PickWindowView& view, double from, double to, double& time) {
  // A zero velocity would divide by zero below, so the time then stays as it is.
  if (!view.UseReductionVelocity || view.Velocity == 0) return;
  const double shift = (to - from) / view.Velocity;
  // The sign follows the side of the shot. With velocity 2, moving from 10 to 14 adds 2 when the
  // shot is at 0, but subtracts 2 when it is at 20, where the move brings the pick nearer to the
  // shot.
  time += from - view.ShotPosition >= 0 ? shift : -shift;
}

bool HasEditPicture(const PickEditWindow& target) { return target.Image != nullptr && target.ImageWork != nullptr; }

void PlotInEditWindow(PickEditWindow& target, const PickPlotStyle& style, int32_t& count, TotalLineGraphRecord& picks,
                      int32_t first, int32_t last, bool redrawAll, bool erase) {
  PlotPicks(*target.Image, *target.ImageWork, target.View, style,
            {.First = first, .Last = last, .RedrawAll = redrawAll, .Erase = erase}, count, picks);
}

// Draws (or erases) entries of the set in the edited window, when it has a picture; the marks
// of appended picks are collected while the window asks for it.
class EditDrawing {
 public:
  // Count and picks are held by reference, so a later Draw or Erase sees the set as the edit has
  // changed it by then.
  EditDrawing(PickEditWindow& target, int32_t& count, TotalLineGraphRecord& picks)
      : target_(target), count_(count), picks_(picks) {}

  void Draw(int32_t first, int32_t last, bool redrawAll = false) const { Plot(count_, picks_, first, last, redrawAll, false); }
  void Erase(int32_t first, int32_t last) const { Plot(count_, picks_, first, last, false, true); }
  // The hook through which the interpolation and the correction draw.
  PickDrawer Drawer() const {
    // The hook captures this object, so it must not be called after the EditDrawing is gone.
    return [this](int32_t& count, TotalLineGraphRecord& picks, int32_t first, int32_t last, bool redrawAll) {
      Plot(count, picks, first, last, redrawAll, false);
    };
  }

 private:
  void Plot(int32_t& count, TotalLineGraphRecord& picks, int32_t first, int32_t last, bool redrawAll, bool erase) const {
    if (!HasEditPicture(target_)) return;
    PickEditWindow& t = target_;
    // Just a single entry at the very end of the set counts as appended; a range or an entry
    // further up is drawn at once.
    const bool appended = !redrawAll && !erase && first == last && last == count;
    // The collected marks must stay one unbroken run: with 5..7 pending, entry 8 extends it to
    // 5..8, while any other index has the run drawn first.
    if (t.CollectNewMarks && appended && (t.PendingFirst == 0 || first == t.PendingLast + 1)) {
      if (t.PendingFirst == 0) t.PendingFirst = first;
      t.PendingLast = last;
      return;
    }
    // A full redraw draws the collected marks with the rest.
    if (redrawAll) t.PendingFirst = 0;
    // Pending marks come first because an erase must find its mark in the picture, and because a
    // deletion after it would shift the entries that the pending indices stand for.
    DrawPendingPicks(t, count, picks);
    PlotInEditWindow(t, t.Style, count, picks, first, last, redrawAll, erase);
  }

  PickEditWindow& target_;
  int32_t& count_;
  TotalLineGraphRecord& picks_;
};

// A pick on `trace` (its header in memory) at the mouse's time and amplitude. In CMP display
// order it lies at the displayed distance `cmpDistance`.
LineGraphValueRecord NewPick(const PickEditWindow& target, double mouseDistance, double& time, float amplitude,
                             int32_t trace, std::optional<double> cmpDistance) {
  LineGraphValueRecord pick{};
  PlacePickOnTrace(pick, trace);
  // The distance must be final before the time is adjusted, since the shift is measured to it. The
  // adjusted time also goes back to the caller through the reference.
  if (cmpDistance) pick.Distance = *cmpDistance;
  AdjustPickTimeForReduction(target.View, mouseDistance, pick.Distance, time);
  pick.Time = time;
  pick.Amplitude = amplitude;
  pick.Velocity = PickSets.ActPickVelocity;
  pick.TraceNumber = trace;
  pick.Code = PickSets.ActPickCode;
  pick.ProfileNumber = ProfileNumberOfWindow(target.Window);
  return pick;
}

// Deletes (and erases) the picks from..to, only those of the actual code with useCode; the
// number deleted.
int32_t DeleteStrokeRange(const EditDrawing& drawing, int32_t& count, TotalLineGraphRecord& picks, int32_t from,
                          int32_t to, bool useCode) {
  int32_t deleted = 0;
  // After a deletion j stays, because the next entry has moved into its place, and the upper end
  // shrinks instead. Without codes, 3..5 deletes at index 3 three times while `to` falls from 5 to
  // 2.
  for (int32_t j = std::max(from, 1); j <= to && j <= count;) {
    if (useCode && picks.LineGraphValues[static_cast<size_t>(j - 1)].Code != PickSets.ActPickCode) {
      ++j;
      continue;
    }
    // The mark is erased while the entry still exists; after DeletePick the index means the
    // following pick.
    drawing.Erase(j, j);
    DeletePick(count, picks, j);
    --to;
    ++deleted;
  }
  return deleted;
}

}  // namespace

void DrawPendingPicks(PickEditWindow& target, int32_t count, TotalLineGraphRecord& picks) {
  const int32_t first = target.PendingFirst;
  const int32_t last = target.PendingLast;
  // The range is cleared before anything is drawn, so it is forgotten even when the window has no
  // picture.
  target.PendingFirst = 0;
  target.PendingLast = 0;
  if (first == 0 || !HasEditPicture(target)) return;
  // Works on a copy, so that SeparateMarks does not stick to the window's own style.
  PickPlotStyle style = target.Style;
  style.SeparateMarks = true;
  PlotInEditWindow(target, style, count, picks, first, last, false, false);
}

void FindNearestPick(double distance, double time, const PickEditWindow& target, int32_t& count,
                     TotalLineGraphRecord& picks, int32_t& index, int32_t anchorIndex, int32_t mode, bool useCode) {
  index = 0;
  const PickWindowView& view = target.View;
  // Written as a negation so that a NaN scale is refused along with zero and negative ones.
  if (!(view.DistancePerPixel > 0)) return;
  const int32_t valid = ValidPickCount(count, picks);
  const auto pickAt = [&](int32_t i) -> const LineGraphValueRecord& { return picks.LineGraphValues[static_cast<size_t>(i - 1)]; };
  if (mode == NearestOnScreen) {
    double best = std::numeric_limits<double>::infinity();
    for (int32_t i = 1; i <= valid; ++i) {
      if (!IsCandidate(pickAt(i), target, useCode)) continue;
      // Both differences are turned into pixels to make distance and time comparable: 3 pixels
      // across and 4 along the time axis give 5. On a tie the earlier entry stays.
      const double dx = (ShownDistanceOf(pickAt(i)) - distance) / view.DistancePerPixel;
      const double dt = (pickAt(i).Time - time) / view.TimePerPixel;
      const double pixels = std::sqrt(dx * dx + dt * dt);
      if (pixels < best) {
        best = pixels;
        index = i;
      }
    }
    return;
  }
  // The nearest trace (a later candidate wins a tie), then on it the nearest time.
  double nearestDistance = std::numeric_limits<double>::infinity();
  double traceDistance = 0;
  for (int32_t i = 1; i <= valid; ++i) {
    if (!IsCandidate(pickAt(i), target, useCode)) continue;
    const double d = ShownDistanceOf(pickAt(i));
    if (std::fabs(d - distance) <= nearestDistance) {
      nearestDistance = std::fabs(d - distance);
      traceDistance = d;
      index = i;
    }
  }
  double nearestTime = std::numeric_limits<double>::infinity();
  int32_t onTrace = 0;
  for (int32_t i = 1; i <= valid; ++i) {
    // Exact comparison works here because traceDistance came from the same ShownDistanceOf call in
    // the first pass.
    if (!IsCandidate(pickAt(i), target, useCode) || ShownDistanceOf(pickAt(i)) != traceDistance) continue;
    const double dt = std::fabs(pickAt(i).Time - time);
    // Unless the anchor is 1, a later candidate must beat the current one in time and in index.
    // With anchor 10, entry 9 replaces entry 4 if its time is nearer, but entry 30 cannot replace
    // 9 however well its time fits.
    const bool nearerIndex = anchorIndex == 1 || onTrace == 0 || std::abs(i - anchorIndex) < std::abs(onTrace - anchorIndex);
    if (dt < nearestTime && nearerIndex) {
      nearestTime = dt;
      onTrace = i;
    }
  }
  if (onTrace != 0) index = onTrace;
}

void EditPickAtPosition(const PickEditRequest& request, const std::string& dataFileName, PickEditPosition& position,
                        PickEditWindow& target, int32_t& count, TotalLineGraphRecord& picks) {
  const bool section = request.Caller == PickEditCaller::SectionWindow;
  const bool continuous = request.Continuous;
  const bool strokeGoing = request.StrokeGoing;
  double& distance = position.Distance;
  double& time = position.Time;
  const float amplitude = position.Amplitude;
  int32_t& trace = position.Trace;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const bool useCode = shell::GlobalSettings.PickUseCode;
  int32_t& lastEdited = PickSets.LastEditedPickIndex;
  count = ValidPickCount(count, picks);
  const EditDrawing drawing(target, count, picks);
  std::optional<double> cmpDistance;
  if (request.CmpMode && section) {
    // The distance is computed from the displayed trace, so this must precede the translation
    // below. Start 10, increment 0.5 and displayed trace 5 give 12.
    distance = h.ProfileStart + (trace - 1.0) * h.TraceIncrement;
    cmpDistance = distance;
    const std::vector<int32_t>& order = PickSets.CMPTraceOrder;
    // The order is indexed from 1, and a position outside it becomes trace 0, which setting a pick
    // refuses.
    trace = trace >= 1 && static_cast<size_t>(trace) < order.size() ? order[static_cast<size_t>(trace)] : 0;
  }
  const auto pickAt = [&](int32_t i) -> LineGraphValueRecord& { return picks.LineGraphValues[static_cast<size_t>(i - 1)]; };

  if (request.Mode == PickEditMode::Set) {
    if (trace < 1 || trace > h.NumberOfTraces || count >= MaxPicksPerSet) return;
    if (continuous && count >= 1) {
      const int32_t lastTrace = pickAt(count).TraceNumber;
      if (section && strokeGoing && lastTrace >= trace) return;  // a stroke only adds to the right
      if (!section && target.PickAutoCorrect && strokeGoing && lastTrace == trace) return;
    }
    if (target.RemoveDoublePicksAuto && IsTraceNumberPicked(trace, count, picks)) return;
    // Everything after this index is new, including the picks that interpolation adds, and the
    // correction below works on exactly that range.
    const int32_t before = count;
    if (!AppendPick(count, picks, NewPick(target, distance, time, amplitude, trace, cmpDistance))) return;
    // The 3D window gets the bare entry, without drawing, filling or correction.
    if (!section) return;
    drawing.Draw(count, count);
    // A fast mouse skips traces: after a pick on trace 10, one on trace 14 leaves a gap to fill,
    // while one on trace 11 does not.
    if (continuous && count >= 2 && strokeGoing && !TraceHeaderDistances() && pickAt(count - 1).TraceNumber < trace - 1) {
      InterpolatePicks(dataFileName, target.Window, count - 1, count, count, picks, true, 1, drawing.Drawer());
    }
    if (target.PickAutoCorrect && target.CorrectionType != kNoAutoCorrection) {
      // The marks are erased at their uncorrected times, before the correction changes the entries
      // and draws them through the hook.
      drawing.Erase(before + 1, count);
      CorrectPicks(dataFileName,
                   {.Mode = target.CorrectionType,
                    .First = before + 1,
                    .Last = count,
                    .Window = target.Window,
                    .UseCode = useCode,
                    .ActCode = PickSets.ActPickCode,
                    .SampleRange = kAutoCorrectionSamples},
                   count, picks, drawing.Drawer());
    }
    return;
  }

  if (request.Mode == PickEditMode::Remove && count >= 1) {
    int32_t i = 0;
    FindNearestPick(distance, time, target, count, picks, i, 1, NearestOnScreen, useCode);
    if (i == 0) return;
    if (continuous && strokeGoing && section) {
      // A remove stroke moves forward through the set and never takes a pick that lies beyond the
      // mouse's trace.
      if (i <= lastEdited || pickAt(i).TraceNumber > trace) return;
      const int32_t deleted = DeleteStrokeRange(drawing, count, picks, lastEdited + 1, i, useCode);
      // With codes the picks of other codes stay, and the stroke goes on after the last of them.
      if (useCode) lastEdited = i - deleted;
      return;
    }
    // The pick after the removed one will take index i, so a stroke that follows starts deleting
    // there.
    lastEdited = i - 1;
    if (section) drawing.Erase(i, i);
    DeletePick(count, picks, i);
    return;
  }

  if (request.Mode == PickEditMode::Change && count >= 1) {
    const bool stroke = continuous && strokeGoing;
    int32_t i = 0;
    FindNearestPick(distance, time, target, count, picks, i, stroke ? lastEdited : 1, NearestTraceThenTime, useCode);
    if (i == 0) return;
    if (stroke && section) {
      // Without a start entry, or when the mouse has not moved on to a later pick, there is no
      // stretch to replace.
      if (lastEdited < 1 || i <= lastEdited || pickAt(i).TraceNumber > trace) return;
      // The stroke's line from the pick reached last to the mouse replaces the picks between.
      const LineGraphValueRecord kept = pickAt(lastEdited);
      // The start pick is deleted along with the stretch, hence the copy above; its index marks
      // where the new line has to go back in.
      const int32_t place = lastEdited;
      DeleteStrokeRange(drawing, count, picks, lastEdited, i, useCode);
      const int32_t blockStart = count + 1;
      if (!AppendPick(count, picks, kept) ||
          !AppendPick(count, picks, NewPick(target, distance, time, amplitude, trace, cmpDistance))) {
        return;
      }
      drawing.Draw(count - 1, count);
      if (kept.TraceNumber < trace - 1 && !TraceHeaderDistances()) {
        InterpolatePicks(dataFileName, target.Window, count - 1, count, count, picks, true, 1, drawing.Drawer());
      }
      auto begin = picks.LineGraphValues.begin();
      // Moves the appended block to where the old stretch was. With ten picks and 4..7 deleted, a
      // block of four stands at 7..10 and returns to 4..7, pushing the former 8..10 back behind
      // it.
      std::rotate(begin + (std::min(place, blockStart) - 1), begin + (blockStart - 1), begin + count);
      // The rotation has changed the indices, so the pick under the mouse is looked up again as
      // the start of the next stretch.
      FindNearestPick(distance, time, target, count, picks, lastEdited, lastEdited, NearestTraceThenTime, useCode);
      return;
    }
    if (continuous && section) lastEdited = i;
    // Must happen before the fields change, as the old mark lies at the old position; a full
    // redraw makes it needless.
    if (!request.FullRedraw) drawing.Erase(i, i);
    LineGraphValueRecord& pick = pickAt(i);
    pick.Amplitude = amplitude;
    pick.Code = PickSets.ActPickCode;
    if (target.ChangePickPosition) {
      PlacePickOnTrace(pick, trace);
      if (cmpDistance) pick.Distance = *cmpDistance;
      pick.TraceNumber = trace;
    }
    // A pick that keeps its trace needs this as well, because the mouse may be at a different
    // distance.
    AdjustPickTimeForReduction(target.View, distance, pick.Distance, time);
    pick.Time = time;
    if (request.FullRedraw) {
      drawing.Draw(1, count, true);
    } else {
      drawing.Draw(i, i);
    }
  }
}

}  // namespace picks
