// The fixed-array window's clicks: what a mouse-down and mouse-up do in the three images
// (picks, strokes, the phase follower with automatic scrolling, adaptation clicks, track
// positioning), the autopick dialog's hooks, and the drawing of the picks of the line shown.
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/FixedArray3D_FormParts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/AnalysisState.h"
#include "pickfiles/PickMarks.h"
#include "pickfiles/PickPlot.h"
#include "pickfiles/PickState.h"
#include "picks/AutoPick.h"
#include "picks/PhaseFollower.h"
#include "picks/forms/AutoPickForm.h"
#include "picks/forms/PickFormsState.h"
#include "platform/PlatformState.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDState.h"

namespace threed {
using fixedarray::CopyWholePicture;
using fixedarray::SlotIndex;

namespace {

// The picks of `set` (count entries) on the line `profileNumber`.
picks::TotalLineGraphRecord PicksOfLine(const picks::TotalLineGraphRecord& set, int32_t count, int32_t profileNumber) {
  // The header goes along with the subset, so the result can stand in for the full set when it is
  // drawn.
  picks::TotalLineGraphRecord line;
  line.LineGraphHeader = set.LineGraphHeader;
  // The loop runs to ValidPickCount and not to count, because the index goes straight into
  // LineGraphValues.
  const int32_t valid = picks::ValidPickCount(count, set);
  for (int32_t i = 0; i < valid; ++i) {
    const picks::LineGraphValueRecord& pick = set.LineGraphValues[static_cast<size_t>(i)];
    // The order of the set is kept: with profile numbers 3, 1, 3 and profileNumber 3 the result
    // holds entries 0 and 2, in that order. A line without picks gives an empty record.
    if (pick.ProfileNumber == profileNumber) line.LineGraphValues.push_back(pick);
  }
  return line;
}

}  // namespace

// --- Autopick ----------------------------------------------------------------------------------

TFixedArray3D_Form::~TFixedArray3D_Form() {
  // Both hook sets hold lambdas that captured this window. They are emptied here so that the
  // autopick dialog and the save dialog cannot call into a destroyed form.
  picks::AutoPickFixedArrayHandOver = {};
  picks::FixedArrayPickSave = {};
}

// Ticking the box installs the hooks before the dialog exists, so the dialog finds them filled
// from its first moment; unticking closes it. The handler hangs on clicked, so a setChecked from
// code does not run it.
void TFixedArray3D_Form::AutoPickClick() {
  QPointer<picks::TAutoPickForm>& form = picks::PickForms.AutoPickForm;
  if (!AutoPick->isChecked()) {
    if (form != nullptr) form->close();
    return;
  }
  InstallAutoPickHooks();
  // The dialog is a child of this window and goes with it. The QPointer turns null when the dialog
  // is deleted, so the next tick builds a new one; a dialog that still exists is shown again.
  if (form == nullptr) form = new picks::TAutoPickForm(this);
  form->Caller = 10;
  form->show();
  form->raise();
}

// Gives the autopick dialog its access to this window through four callbacks. Installing them
// again just replaces the earlier ones. They capture this, so they must not outlive the window;
// the destructor empties them.
void TFixedArray3D_Form::InstallAutoPickHooks() {
  picks::AutoPickHandOverHooks& hooks = picks::AutoPickFixedArrayHandOver;
  hooks.Window1 = [this]() -> std::optional<picks::AutoPickWindow> {
    // An empty result tells the dialog that a typed number was not accepted, so no window is
    // handed out with half-taken settings.
    if (!PickControlsToSettings()) return std::nullopt;
    // Read before PickTarget, which takes the velocity dimension and the shot position from the
    // shared file header.
    shell::ReadListedFileHeader(10);
    picks::AutoPickWindow window;
    window.Edit = PickTarget(10);
    window.Follower = {.LastPickStop = LastPickStop->isChecked(),
                       .AutoStart = AutoStart->isChecked(),
                       .AutoStop = AutoStop->isChecked(),
                       .LetEventsThrough = [] { QCoreApplication::processEvents(); }};
    // A PlotDelay of 0 or less becomes a pace of 1.
    window.FollowerPace = std::max(1, shell::GlobalSettings.PlotDelay);
    // The enabled state of this button is the flag for a running follower; StopPhaseFollower
    // clears it again.
    window.EnablePhaseFollower = [this] {
      PhaseFollowerActive->setEnabled(true);
      PhaseFollowerActive->setChecked(true);
    };
    window.Replot = [this] { ReplotFixedArray(true, false, true); };
    return window;
  };
  // The picks come first: PlotFixedArrayPicks copies the bare section over the image, which would
  // wipe cross lines drawn before it.
  hooks.RepaintWindow1 = [this] {
    PlotFixedArrayPicks();
    DrawCrossLines();
  };
  hooks.UntickAutoPick = [this] { AutoPick->setChecked(false); };
  hooks.ShowSearchWindow = [this] { DrawAutoPickSearchWindow(); };
}

// The outline goes into the visible picture and not into ProfileImage1Work, so restoring from the
// work copy first takes the previous outline away. Without that step each change of the parameters
// would leave another polygon on the section.
void TFixedArray3D_Form::DrawAutoPickSearchWindow() {
  RestoreFromWork(10);
  const std::array<platform::Point, 4> corners =
      picks::AutoPickWindowPolygon(picks::AutoPickParameters, PickTarget(10).View);
  platform::Canvas& canvas = ProfileImage1->Picture().GetCanvas();
  canvas.pen = {};
  // With no fill the traces inside the search window stay visible.
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.Polygon(corners);
  // Drawing into the picture does not repaint the control by itself; update() asks Qt for it.
  ProfileImage1->update();
}

// --- Drawing ----------------------------------------------------------------------------------

picks::PickEditWindow TFixedArray3D_Form::PickTarget(int32_t slot) {
  // Builds a snapshot of one slot for the shared pick routines. Scales, margins and options are
  // copied, so a target is out of date once the window scrolls or an option changes, and callers
  // build a new one for each action. The two picture pointers refer to members of this window, so
  // a target must not be kept beyond it.
  const size_t n = SlotIndex(slot);
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  picks::PickEditWindow target;
  target.Window = slot;
  target.Image = &ImageOfSlot(slot)->Picture();
  // The section pictures hold the plot without picks; any slot other than 11 and 12 falls to the
  // primary profile.
  target.ImageWork = slot == 11 ? &ProfileImage2Section : slot == 12 ? &TimeSliceImageSection : &ProfileImage1Section;
  picks::PickWindowView& view = target.View;
  view.DistanceStart = win_[n].ShownXMin;
  view.DistancePerPixel = g.XUnitsPerPixel[n];
  view.TimeStart = win_[n].ShownYMin;
  view.TimeEnd = win_[n].ShownYMax;
  view.TimePerPixel = g.YUnitsPerPixel[n];
  view.MarginLeft = margins_[n].Left;
  view.MarginTop = margins_[n].Top;
  view.MarginRight = margins_[n].Right;
  view.Rotate90Degree = g.Rotate90Degree;
  // The time slice flips its y axis by either option, the profiles by the general one alone.
  view.FlipYAxis = g.FlipYAxis || (slot == 12 && fixedarray::FlipYOnlySlices());
  float velocityFactor = 1;
  float timeFactor = 1;
  // The velocity dimension comes from whichever file header was read last, so callers that need
  // the primary line's unit have to read slot 10 beforehand. The time factor is a by-product of
  // the call and is not used here.
  plot::GetVelocityUnitAndFactors(velocityFactor, timeFactor, shell::FileHeader.VelocityDimension, true);
  view.Velocity = static_cast<double>(g.DepthAxisVelocity) * velocityFactor;
  // The vertical axis of the slice carries the y of the lines and no time, so a reduction velocity
  // has no meaning there.
  view.UseReductionVelocity = g.UseReductionVelocity && slot != 12;
  view.ShotPosition = shell::FileHeader.ShotPosition;
  target.PickAutoCorrect = PickAutoCorrect->isChecked();
  target.ChangePickPosition = ChangePickPosition->isChecked();
  // The index of the combo box is the correction number itself: 0 is "correct to max.", 1 is
  // "correct to zero".
  target.CorrectionType = CorrectPicks->currentIndex();
  target.Style.PickColor = pickPanelColour_;
  target.Style.BackgroundColor = g.BackgroundColor;
  target.Style.UseLayerShowColors = shell::GlobalSettings.PickUseLayerShowColors;
  target.Style.ShowPickDifferences = picks::PickSets.ShowPickDifferences;
  target.Style.ShowPickCode = ShowPickCode->isChecked();
  target.Style.PickCodeTransparent = PickCodeTransparent->isChecked();
  return target;
}

// Redraws in layers: bare section, picks of the line, secondary picks, adaptations, cores, and
// then the work copies. Each call starts again from the section, so removed or moved picks vanish
// without being erased one by one. Cross lines are not part of it; callers that want them call
// DrawCrossLines afterwards.
void TFixedArray3D_Form::PlotFixedArrayPicks() {
  const FixedArrayState& a = FixedArray;
  if (a.LineCount < 1) return;
  picks::PickSetGlobals& p = picks::PickSets;
  const auto drawLine = [&](int32_t slot, int32_t profileNumber) {
    platform::QtPicture& section = slot == 11 ? ProfileImage2Section : ProfileImage1Section;
    platform::QtPicture& image = ImageOfSlot(slot)->Picture();
    CopyWholePicture(section, image);
    picks::PickEditWindow target = PickTarget(slot);
    picks::TotalLineGraphRecord line = PicksOfLine(p.ActLineGraph, p.ActLineGraphPointCount, profileNumber);
    const auto count = static_cast<int32_t>(line.LineGraphValues.size());
    // Pick ranges count from 1 and include both ends; a line without picks gives the range 1 to 0.
    picks::PlotPicks(image, section, target.View, target.Style, {.First = 1, .Last = count}, count, line);
    const int32_t secCount = picks::ValidPickCount(p.SecLineGraphPointCount, p.SecLineGraph);
    if (secCount > 0) {
      // A copy is handed over, so the shared secondary set stays as loaded. Unlike the actual
      // picks, this set is not filtered by profile number.
      picks::TotalLineGraphRecord secondary = p.SecLineGraph;
      picks::PlotPicks(image, section, target.View, target.Style,
                       {.First = 1, .Last = secCount, .Secondary = true}, secCount, secondary);
    }
  };
  drawLine(10, a.ActProfileNumber);
  if (ShowSecondProfile->isChecked()) drawLine(11, a.SecondProfileNumber);
  if (SpeedVelAdaptation->isChecked()) UpdateAndPlotAdaptations({.Window = 10});
  DrawCoresOverLines();
  // Taken after picks, adaptations and cores but before any cross lines, so the work copies hold
  // the complete drawing without them.
  CopyWholePicture(ProfileImage1->Picture(), ProfileImage1Work);
  if (ShowSecondProfile->isChecked()) CopyWholePicture(ProfileImage2->Picture(), ProfileImage2Work);

  if (!a.TimeSlicesAvailable) return;
  // 3D picks: every pick inside the slice's time window at its distance and its line's y.
  platform::QtPicture& slice = TimeSliceImage->Picture();
  // Copied even with "3D-picks" off, so unticking the box takes the picks off the slice.
  CopyWholePicture(TimeSliceImageSection, slice);
  if (PickUse3DPicks->isChecked()) {
    picks::TotalLineGraphRecord inSlice;
    inSlice.LineGraphHeader = p.ActLineGraph.LineGraphHeader;
    const int32_t valid = picks::ValidPickCount(p.ActLineGraphPointCount, p.ActLineGraph);
    for (int32_t i = 0; i < valid; ++i) {
      picks::LineGraphValueRecord pick = p.ActLineGraph.LineGraphValues[static_cast<size_t>(i)];
      const int32_t line = pick.ProfileNumber;
      if (line < 1 || line > a.LineCount) continue;
      // Both ends count: with a slice time of 20 and a window of 5, picks at 20 and 25 are drawn
      // and one at 25.1 is not.
      if (pick.Time < a.ActSliceTime || pick.Time > a.ActSliceTime + a.TimeSliceWindow) continue;
      // The slice maps its vertical axis through the Time field, so the line's y takes its place.
      // The change hits a local copy; the pick in the shared set keeps its time.
      pick.Time = a.LineY[SlotIndex(line)];
      inSlice.LineGraphValues.push_back(pick);
    }
    const auto count = static_cast<int32_t>(inSlice.LineGraphValues.size());
    picks::PickEditWindow target = PickTarget(12);
    picks::PlotPicks(slice, TimeSliceImageSection, target.View, target.Style, {.First = 1, .Last = count}, count,
                     inSlice);
  }
  CopyWholePicture(slice, TimeSliceImageWork);
}

// --- Mouse ------------------------------------------------------------------------------------

picks::PickEditMode TFixedArray3D_Form::CheckedPickEditMode() const {
  // Remove wins over Change, and Set is the answer when neither is checked, so there is a mode in
  // every state of the buttons.
  if (RemoveButton->isChecked()) return picks::PickEditMode::Remove;
  if (ChangeButton->isChecked()) return picks::PickEditMode::Change;
  return picks::PickEditMode::Set;
}

// Decides whether a click lies in the part of the data shown. The time limits are ordered first,
// because ShownYMin may be the larger one.
bool TFixedArray3D_Form::InsideShownRange(int32_t slot, const FixedArrayCursorData& data) const {
  const plot::SectionWindowState& w = win_[SlotIndex(slot)];
  const double timeMin = std::min(w.ShownYMin, w.ShownYMax);
  const double timeMax = std::max(w.ShownYMin, w.ShownYMax);
  if (plot::PlotGlobals.Rotate90Degree) {
    // The horizontal axis carries the time, the vertical one the distance.
    return data.Horizontal <= timeMax && data.Vertical >= w.ShownXMin && data.Vertical <= w.ShownXMax;
  }
  if (data.Distance > w.ShownXMax) return false;
  // With a reduction velocity the time shown shifts with the distance, so fixed time limits cannot
  // decide and the distance test is enough.
  if (plot::PlotGlobals.UseReductionVelocity) return true;
  return data.Time >= timeMin && data.Time <= timeMax;
}

// Handles one left click in pick mode. The phase follower takes the click over completely;
// otherwise a single edit is made. The slot serves the range and header checks only: the edit
// itself goes through the target of window 10, also for a click in the second profile.
void TFixedArray3D_Form::PickAt(int32_t slot, const FixedArrayCursorData& data) {
  // Takes over numbers still being typed before they are used; a refused entry cancels the click.
  if (!PickControlsToSettings() || !InsideShownRange(slot, data)) return;
  if (PhaseFollower->isChecked()) {
    RunPhaseFollower(data);
    return;
  }
  if (!ManualPick->isChecked() && !ContinuousPick->isChecked() && !DifferencePick->isChecked()) return;
  // The pick lands on the primary line although the click is in the second one, so a stroke needs
  // equal trace grids. Header 11 is read first and 10 last, which leaves the primary header in
  // place even when the click is refused.
  if (ContinuousPick->isChecked() && slot == 11) {
    shell::ReadListedFileHeader(11);
    const double increment = shell::FileHeader.TraceIncrement;
    const double start = shell::FileHeader.ProfileStart;
    shell::ReadListedFileHeader(10);
    // Increments of 0.02 and 0.025 differ by 0.005, more than 1e-6, and stop the stroke; rounding
    // noise below the limit passes.
    if (std::fabs(increment - shell::FileHeader.TraceIncrement) > 1e-6 ||
        std::fabs(start - shell::FileHeader.ProfileStart) > 1e-6) {
      platform::ShowError(
          "continuous picking within secondary file only allowed if traceincrement and profilestart equal the "
          "parameters of the primary file");
      return;
    }
  }
  // setValue runs PickCodeEditChange at once, so ActPickCode is already raised when the edit
  // starts: from code 4 the edit runs with 5. At the spin box's upper limit of 100000 the code
  // stays.
  if (ManualPick->isChecked() && IncreasePickCode->isChecked() && SetButton->isChecked()) {
    PickCodeEdit->setValue(PickCodeEdit->value() + 1);
  }
  picks::PickSetGlobals& p = picks::PickSets;
  picks::PickEditWindow target = PickTarget(10);
  shell::ReadListedFileHeader(10);
  // The trace number is not part of data but comes from the shared cursor read-out, so that
  // read-out has to belong to the same mouse position.
  picks::PickEditPosition position{.Distance = data.Distance,
                                   .Time = data.Time,
                                   .Amplitude = data.Amplitude,
                                   .Trace = analysis::CursorReadOut.ReadOutTraceNo};
  picks::EditPickAtPosition({.Mode = CheckedPickEditMode(),
                             .StrokeGoing = false,
                             .Continuous = ContinuousPick->isChecked()},
                            shell::FileHeader.DataFileNames[10], position, target, p.ActLineGraphPointCount,
                            p.ActLineGraph);
  // Tells ProfileImage1MouseUp that a stroke is open and has to be closed.
  if (ContinuousPick->isChecked()) ContinuousPickActive = true;
  PlotFixedArrayPicks();
  DrawCrossLines();
}

// Continues a stroke that PickAt began, with StrokeGoing set. A position outside the shown range
// is passed over without ending the stroke. ContinuousPickActive is not tested here, so that is up
// to the caller.
void TFixedArray3D_Form::ContinuousPickMove(int32_t slot, const FixedArrayCursorData& data) {
  if (slot == 12 || !InsideShownRange(slot, data)) return;
  picks::PickSetGlobals& p = picks::PickSets;
  picks::PickEditWindow target = PickTarget(10);
  shell::ReadListedFileHeader(10);
  picks::PickEditPosition position{.Distance = data.Distance,
                                   .Time = data.Time,
                                   .Amplitude = data.Amplitude,
                                   .Trace = analysis::CursorReadOut.ReadOutTraceNo};
  picks::EditPickAtPosition({.Mode = CheckedPickEditMode(), .StrokeGoing = true, .Continuous = true},
                            shell::FileHeader.DataFileNames[10], position, target, p.ActLineGraphPointCount,
                            p.ActLineGraph);
  PlotFixedArrayPicks();
}

// Disabling the button is the stop signal: RunPhaseFollower looks at the enabled state after each
// pass. setChecked does not emit clicked, so this does not call itself through
// PhaseFollowerActiveClick.
void TFixedArray3D_Form::StopPhaseFollower() {
  PhaseFollowerActive->setChecked(false);
  PhaseFollowerActive->setEnabled(false);
}

void TFixedArray3D_Form::PhaseFollowerActiveClick() { StopPhaseFollower(); }

// Follows a phase from the clicked point, pass by pass: one pass works on the visible part, then
// the window scrolls one step and the next pass goes on. It ends at the last trace, at a stop, or
// when the scroll bar is at its end. Events are let through meanwhile, so controls can change
// during the run and are read anew in each pass.
void TFixedArray3D_Form::RunPhaseFollower(const FixedArrayCursorData& data) {
  QCoreApplication::processEvents();
  PhaseFollowerActive->setEnabled(true);
  PhaseFollowerActive->setChecked(true);
  picks::PickSetGlobals& p = picks::PickSets;
  // A copy, because the shared header is read again inside the loop.
  const std::string file = shell::FileHeader.DataFileNames[10];
  const analysis::CursorReadOutState& cursor = analysis::CursorReadOut;
  picks::PhasePoint point{.Distance = data.Distance,
                          .Time = data.Time,
                          .Trace = cursor.ReadOutTraceNo,
                          .Sample = cursor.ReadOutSampleNo};
  bool first = true;
  for (;;) {
    // Built in each pass, since scrolling changes the start distance the pixels are mapped with.
    picks::PickEditWindow target = PickTarget(10);
    shell::ReadListedFileHeader(10);
    picks::PhaseFollowerControls controls{.LastPickStop = LastPickStop->isChecked(),
                                          .AutoStart = AutoStart->isChecked(),
                                          .AutoStop = AutoStop->isChecked(),
                                          .PhaseFollowerActive = PhaseFollowerActive->isEnabled(),
                                          .LetEventsThrough = [] { QCoreApplication::processEvents(); }};
    // Autostart is allowed in the first pass only; later passes must continue from the point
    // reached and not look for a new start.
    const picks::PhaseFollowOutcome outcome = picks::FollowPhase(
        file, {.Mode = CheckedPickEditMode(), .SampleRange = p.PickDifference, .AllowAutoStart = first}, controls,
        point, p.NthPick, target, p.ActLineGraphPointCount, p.ActLineGraph);
    first = false;
    // After a finished run the mode turns from Set to Change, for further passes of this loop as
    // well as for the next click.
    if (SetButton->isChecked() && outcome.Finished) {
      SetButton->setChecked(false);
      ChangeButton->setChecked(true);
    }
    PlotFixedArrayPicks();
    DrawCrossLines();
    // The trace count must be that of the primary file, so its header is read again after the
    // drawing.
    shell::ReadListedFileHeader(10);
    const bool lastTrace = point.Trace >= shell::FileHeader.NumberOfTraces;
    const bool canScroll = HorScrollBar1->value() < HorScrollBar1->maximum();
    const bool stopped = outcome.Stopped || !PhaseFollowerActive->isEnabled() || !PhaseFollower->isChecked();
    if (lastTrace || stopped || !canScroll) break;
    // Automatic scrolling to the right: the follower goes on from the trace it reached.
    HorScrollBar1->setValue(HorScrollBar1->value() + 1);
    HorScrollBar1Scroll();
  }
  // Each way out of the loop comes through here, so the stop button never stays enabled after a
  // run.
  StopPhaseFollower();
}

void TFixedArray3D_Form::RightClickInPickMode() {
  // Swaps Set and Change. The old state is kept in a variable because the first setChecked may
  // already alter it: Set becomes Change, Change becomes Set, and with Remove checked both stay
  // off.
  if (ContinuousPick->isChecked()) {
    const bool set = SetButton->isChecked();
    SetButton->setChecked(!set && ChangeButton->isChecked());
    ChangeButton->setChecked(set);
  } else if (ManualPick->isChecked()) {
    PickInterpolateClick();
  } else if (PhaseFollower->isChecked() && PhaseFollowerActive->isEnabled()) {
    platform::CancelProcessing = true;
    StopPhaseFollower();
  }
}

// Sends a press to the first branch that fits, so the order of the branches is the priority: right
// click on picks, zoom, autopick, two-point line, cores, picks, other adaptations, and last the
// right click that moves the track bars.
void TFixedArray3D_Form::ProfileImage1MouseDown(QObject* Sender, Qt::MouseButton Button, int32_t X, int32_t Y) {
  FixedArrayState& a = FixedArray;
  if (TrackBarUpdating || a.LineCount < 1) return;
  const int32_t slot = SlotOfImage(Sender);
  if (slot == 0) return;
  const bool left = Button == Qt::LeftButton;
  const bool pickMode = SpeedPick->isChecked();
  picks::PickSetGlobals& p = picks::PickSets;
  // Saves the set before the press changes it. There is one level, and moves do not save, so an
  // undo takes back a whole continuous stroke or a right-click interpolation.
  if (pickMode && CheckUndoPicks->isChecked()) {
    UndoPickCount = p.ActLineGraphPointCount;
    UndoPicks = p.ActLineGraph.LineGraphValues;
  }
  const bool adaptation = SpeedVelAdaptation->isChecked();
  // With the cross lines shown, a right click is left to the branches below, where it can move the
  // track bars.
  if (!left && pickMode && !ViewCrossLines->isChecked()) {
    if (!AutoPickRightClick(X, Y)) RightClickInPickMode();
  } else if (left && slot != 12 && ManualZoomActive) {
    ManualZoomRectangleStart(X, Y);
  } else if (slot != 12 && AutoPick->isChecked()) {
    AutoPickWindowStart(slot, X, Y);
  } else if (left && slot != 12 && adaptation && Line2PointsAdaptation->isChecked()) {
    const FixedArrayCursorData data = ImagePixelToData(X, Y, slot);
    DragStartDistance = data.Distance;
    DragStartTime = data.Time;
    // Start and end coincide at first, so the line has no length until the mouse moves.
    DragStartX = DragEndX = X;
    DragStartY = DragEndY = Y;
    DragActive = true;
  } else if (left && slot != 12 && adaptation && CoreAdaptation->isChecked()) {
    CoreClick(slot, X, Y);
  } else if (left && slot != 12 && pickMode) {
    PickAt(slot, ImagePixelToData(X, Y, slot));
  } else if (left && slot != 12 && adaptation) {
    AdaptationClick(slot, ImagePixelToData(X, Y, slot));
  } else if (!left && slot == 10) {
    FixedArrayCursorData data;
    ShowCursorCoordinates(Sender, X, Y, data);
    ProfileTrackBar->setFocus();
    const double window = TimeSliceSmoothing->value() * double{shell::FileHeader.TimeIncrement};
    // A window of 0 would divide by zero. Example: slices from 0, smoothing 4 and time increment
    // 0.5 give a window of 2; a click at 6.2 gives 3.1, rounded 3, plus 1: slice 4.
    if (window > 0) {
      const int index = static_cast<int>(std::nearbyint((data.Time - a.TimeSliceFrom) / window)) + 1;
      // Testing the range here keeps a click beyond the slices from being clamped to the first or
      // last one.
      if (index != TimeSliceTrackBar->value() && index >= TimeSliceTrackBar->minimum() &&
          index <= TimeSliceTrackBar->maximum()) {
        TimeSliceTrackBar->setValue(index);
      }
    }
  } else if (!left && slot == 12) {
    const FixedArrayCursorData data = ImagePixelToData(X, Y, slot);
    TimeSliceTrackBar->setFocus();
    if (a.LineSpacing != 0) {
      const int index = static_cast<int>(std::nearbyint((data.Vertical - a.FirstLineY) / a.LineSpacing + 1));
      if (index != ProfileTrackBar->value() && index >= ProfileTrackBar->minimum() &&
          index <= ProfileTrackBar->maximum()) {
        ProfileTrackBar->setValue(index);
      }
    }
  }
  platform::CancelProcessing = false;
}

void TFixedArray3D_Form::ProfileImage1MouseUp(QObject* Sender, Qt::MouseButton, int32_t X, int32_t Y,
                                              Qt::MouseButtons Held) {
  const int32_t slot = SlotOfImage(Sender);
  if (slot != 10 && slot != 11) return;
  // The rectangle ends when neither button is held any more, so letting go of one of two pressed
  // buttons does not close it.
  if (ManualZoomActive && DragActive && !(Held & (Qt::LeftButton | Qt::RightButton))) {
    ManualZoomRectangleEnd();
    return;
  }
  if (AutoPick->isChecked() && DragActive && !(Held & (Qt::LeftButton | Qt::RightButton))) {
    AutoPickWindowEnd();
    return;
  }
  if (SpeedVelAdaptation->isChecked() && Line2PointsAdaptation->isChecked() && DragActive) {
    FinishTwoPointLine(slot, ImagePixelToData(X, Y, 10));
    return;
  }
  // Closes the stroke. The web map is brought up to date once here and not at each move.
  if (SpeedPick->isChecked() && ContinuousPickActive) {
    ContinuousPickActive = false;
    if (ChangeButton->isChecked()) ReplotFixedArray(true, false, true);
    ShowPicksOnWebMap();
  }
}

}  // namespace threed
