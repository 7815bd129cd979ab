// The mouse in the CMP velocity analysis window's model image: the read-out of the position,
// the press that selects, inserts or removes a layer boundary (with the undo copy taken
// before), the drag that moves it or changes the velocities beside it, and the conversion of
// a mouse position into model or data coordinates.
#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMouseEvent>
#include <cmath>

#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/SampleReads.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

// Converts mouse positions into model values and uses them to read out, select and change the
// layer boundaries of NmoModel. The event filter routes press, move and release: the press takes
// the undo copy and edits or selects, the moves drag, and the release ends the drag.
// SelectedModelPoint and MouseDragActive in NmoWindow link these separate events.
// MouseToCoordinates also serves the data windows 5, 8 and 9, whose axes may be rotated. The edits
// themselves are made by PressModelPoint and DragModelPointTo, after which the images that depend
// on the model are redrawn.
constexpr int32_t kModelWindow = 1;

// A number of the read-out: by its magnitude, at most 20 characters.
QString ReadOutNumber(double value) {
  return platform::FromWin1252(shell::FloatToTextShort(static_cast<float>(value)).substr(0, 20));
}

// The sample of `time` in 1..samples, 0 without one.
int32_t SampleOfTime(double time, double startTime, double increment, int32_t samples) {
  if (increment <= 0) return 0;
  // Samples count from 1, and the nearest one is taken. With start time 10 and increment 2, time
  // 16 gives 3 + 1 = 4. The value stays a double until its range is checked, so a far-off time
  // cannot overflow the cast.
  const double sample = std::nearbyint((time - startTime) / increment) + 1;
  return sample >= 1 && sample <= samples ? static_cast<int32_t>(sample) : 0;
}

}  // namespace

bool TSnvNmoForm::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == ModelImage &&
      (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)) {
    const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (type == QEvent::MouseButtonPress) ModelImageMouseDown(p.x(), p.y());
    if (type == QEvent::MouseMove) ModelImageMouseMove(p.x(), p.y());
    if (type == QEvent::MouseButtonRelease) ModelImageMouseUp();
    // The event counts as handled and goes no further, so the image widget does not see these
    // mouse events itself.
    return true;
  }
  if (PickingMouseEvent(watched, event)) return true;
  return QMainWindow::eventFilter(watched, event);
}

// In the model window A is the velocity and B the depth. In a data window A belongs to the
// horizontal and B to the vertical image axis, whichever quantity they show, while Distance and
// Depth do not depend on the rotation. An unknown window returns the coordinates as initialised.
TSnvNmoForm::MouseCoordinates TSnvNmoForm::MouseToCoordinates(int32_t x, int32_t y, int32_t window,
                                                              const QWidget* image) {
  const NmoWindowState& w = NmoWindow;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  MouseCoordinates c;
  if (window == kModelWindow) {
    // With MinVelocity 1, a left margin of 50 and 0.01 per pixel, x = 150 gives 1 + 100 * 0.01 =
    // 2. A position inside the margin gives a value below the minimum, as nothing is clipped here.
    c.A = w.MinVelocity + (x - g.PlotMarginLeft) * static_cast<double>(w.VelocityPerPixel);
    c.B = w.MinDepth + (y - g.PlotMarginTop) * static_cast<double>(w.DepthPerPixel);
    return c;
  }
  if (window != 5 && window != 8 && window != 9) return c;
  const auto slot = static_cast<size_t>(window);
  const double distanceStart = Win[slot].ShownXMin, timeStart = Win[slot].ShownYMin;
  const double distanceStep = g.XUnitsPerPixel[slot], timeStep = g.YUnitsPerPixel[slot];
  const double alongX = x - g.PlotMarginLeft, alongY = y - g.PlotMarginTop;
  c.A = g.Rotate90Degree ? timeStart + alongX * timeStep : distanceStart + alongX * distanceStep;
  c.B = g.Rotate90Degree ? distanceStart + alongY * distanceStep : timeStart + alongY * timeStep;
  const double distance = g.Rotate90Degree ? c.B : c.A;
  const double time = g.Rotate90Degree ? c.A : c.B;
  float f1 = 1, f2 = 1;
  shell::ShortString unit = h.VelocityDimension;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  // The time is two-way, hence the half: time 100 with a velocity of 0.1 and f1 = 1 gives depth 5.
  c.Depth = time * 0.5 * g.DepthAxisVelocity * f1;
  c.Distance = distance;
  if (!ShowAmplitudes->isChecked()) return c;
  if (image == StackTraceImage) {
    const std::vector<float>& stack = w.TraceBuffer2;
    // Element 0 of the stack is not a sample, so the count is the size less one. For an empty
    // buffer it becomes -1 and no sample is found.
    const int32_t sample = SampleOfTime(time, h.StartTime, h.TimeIncrement, static_cast<int32_t>(stack.size()) - 1);
    if (sample > 0) c.Amplitude = stack[static_cast<size_t>(sample)];
    return c;
  }
  if (g.TraceHeaderDistances || h.DataFileNames[slot].empty()) return c;
  // The header is read just for the read-out under the mouse, so its messages are silenced. The
  // former setting returns before the error check, so that the early return cannot leave them
  // switched off.
  const bool messages = h.ShowErrorMessages;
  h.ShowErrorMessages = false;
  shell::ReadListedFileHeader(window);
  h.ShowErrorMessages = messages;
  if (h.HeaderReadError) return c;
  // The nearest trace is counted from 0 here: with start 0 and increment 2, distance 6.2 gives 3,
  // and the step below makes it trace 4. A distance before the profile start ends at trace 1.
  int32_t trace =
      h.TraceIncrement > 0
          ? static_cast<int32_t>(std::max(0.0, std::nearbyint((distance - h.ProfileStart) / h.TraceIncrement)))
          : 0;
  int32_t sample = h.TimeIncrement > 0
                       ? static_cast<int32_t>(std::max(0.0, std::nearbyint((time - h.StartTime) / h.TimeIncrement) + 1))
                       : 0;
  ++trace;  // the traces are counted from 1
  shell::ReadSampleAndDistance(h.DataFileNames[slot], trace, sample, c.Amplitude, c.Distance);
  return c;
}

ModelEditMode TSnvNmoForm::EditMode() const {
  const NmoWindowState& w = NmoWindow;
  return {.AdaptChange = w.AdaptChange,
          .AdaptInsert = w.AdaptInsert,
          .AdaptRemove = w.AdaptRemove,
          .ModifyUpper = w.ModifyUpper,
          .ModifyLower = w.ModifyLower,
          .ModifyAtBoundary = w.ModifyAtBoundary,
          .ModifyInLayer = w.ModifyInLayer,
          .BoundaryVelocity = BoundaryVelocity->ItemIndex()};
}

void TSnvNmoForm::ModelImageMouseDown(int32_t x, int32_t y) {
  NmoWindowState& w = NmoWindow;
  NmoModelState& m = NmoModel;
  // A second press during a drag would replace the undo copy with the half-dragged model.
  if (w.MouseDragActive) return;  // pressed again before the release
  // The copy is taken before it is known whether the press changes anything, so a press that
  // merely selects a boundary replaces the former copy too.
  m.UndoModelVelocities = m.ModelVelocities;
  m.UndoModelDepths = m.ModelDepths;
  m.UndoModelPointCount = m.ModelPointCount;
  const MouseCoordinates at = MouseToCoordinates(x, y, kModelWindow, ModelImage);
  SelectOrEditModelBoundary(static_cast<float>(at.A), static_cast<float>(at.B));
  if (w.AdaptChange) w.MouseDragActive = true;
}

void TSnvNmoForm::ModelImageMouseMove(int32_t x, int32_t y) {
  NmoWindowState& w = NmoWindow;
  ++w.MouseMoveCount;
  const MouseCoordinates at = MouseToCoordinates(x, y, kModelWindow, ModelImage);
  ShowCoordinates->item(0)->setText(QStringLiteral("x: ") + ReadOutNumber(at.A));
  ShowCoordinates->item(1)->setText(QStringLiteral("y: ") + ReadOutNumber(at.B));
  ShowCoordinates->item(2)->setText(
      QStringLiteral("layer: ") + platform::FromWin1252(shell::FormatFixed(w.SelectedModelPoint, 3, 0).substr(0, 20)));
  // During a drag the model follows on every delay-th move: with a delay of 4, three moves out of
  // four update just the read-out. The lower limit of 1 keeps the remainder below from dividing by
  // zero.
  const int32_t delay = std::max(1, shell::GlobalSettings.PlotDelay);
  if (w.MouseDragActive && w.SelectedModelPoint > 0 && w.MouseMoveCount % delay == 0) {
    DragModelPoint(x, y, 8);
    w.MouseMoveCount = 0;
  }
}

void TSnvNmoForm::ModelImageMouseUp() { NmoWindow.MouseDragActive = false; }

void TSnvNmoForm::SelectOrEditModelBoundary(float velocity, float depth) {
  NmoWindowState& w = NmoWindow;
  int32_t selected = w.SelectedModelPoint;
  const ModelPress outcome = PressModelPoint(NmoModel, velocity, depth, EditMode(), selected);
  // A full model ends the press before the selection is stored, so the former boundary stays
  // selected.
  if (outcome == ModelPress::Full) {
    platform::ShowError("max. number of layers reached");
    return;
  }
  w.SelectedModelPoint = selected;
  if (outcome != ModelPress::Selected) ReplotDataAndDerivedImages(true);
  ReplotModel(selected);
}

void TSnvNmoForm::DragModelPoint(int32_t x, int32_t y, int32_t slot) {
  const NmoWindowState& w = NmoWindow;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // With a scale of zero, every pixel would stand for the minimum velocity or depth, and the drag
  // would throw the point there.
  if (w.VelocityPerPixel == 0 || w.DepthPerPixel == 0 || w.SelectedModelPoint <= 0) return;
  const float velocity = w.MinVelocity + static_cast<float>(x - g.PlotMarginLeft) * w.VelocityPerPixel;
  const float depth = w.MinDepth + static_cast<float>(y - g.PlotMarginTop) * w.DepthPerPixel;
  DragModelPointTo(NmoModel, w.SelectedModelPoint, velocity, depth, EditMode());
  ReplotModel(w.SelectedModelPoint);
  RedrawCurvesOverData(slot);
  // The derived views are computed from the gather in slot 8, so they follow its curves. A second
  // line shown in slot 9 gets its curves as well, unless slot 9 was the one just redrawn.
  if (slot == 8) ReplotDerivedViews();
  if (w.SecondLineLoaded && g.ShowSecondLine && slot != 9) RedrawCurvesOverData(9);
}

void TSnvNmoForm::UndoModelClick() {
  NmoModelState& m = NmoModel;
  // The arrays and the count are restored together, since the count tells how many points of the
  // arrays are valid. The copy is not exchanged with the model, so a second undo gives the same
  // model again.
  m.ModelVelocities = m.UndoModelVelocities;
  m.ModelDepths = m.UndoModelDepths;
  m.ModelPointCount = m.UndoModelPointCount;
  ReplotDataAndDerivedImages(true);
}

void TSnvNmoForm::UpperLowerGroupBoxClick() { ReadPanelEdits(); }

void TSnvNmoForm::ChangeGroupBoxClick() { ReadPanelEdits(); }

}  // namespace velocity
