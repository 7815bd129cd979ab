// Rectangles and edits under the mouse: the manual zoom's rectangle, the automatic picker's
// slanted search window, the points, ranges, rectangles and trace moves taken for the processing
// windows, trace gains, comment-marker points and the range of the spectrum window.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/CursorConversions.h"
#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/HistogramForm.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "pickfiles/PickState.h"
#include "picks/AutoPick.h"
#include "picks/AutoPickWindowDrag.h"
#include "picks/forms/AutoPickForm.h"
#include "picks/forms/PickFormsState.h"
#include "platform/qt/ImageControl.h"
#include "plot/PlotState.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/EditPointTable.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"

namespace analysis {
namespace {

// The trace nearest to distance d and the sample nearest to time t of the current header;
// nothing without an increment (the caller's value then stays).
std::optional<int32_t> TraceOf(double d) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Written as a negated comparison, the test also turns away a NaN increment, which a plain "<=
  // 0" would let through to the division.
  if (!(h.TraceIncrement > 0)) return std::nullopt;
  // Traces count from 1, so 1 is added to the rounded number of increments. With a profile start
  // of 10 and an increment of 0.5, a distance of 11.2 gives 2.4, rounded to 2, so trace 3. Nothing
  // limits the result here: a distance of 9 gives -1, which several callers raise to 1 themselves.
  return shell::RoundHalfEven((d - h.ProfileStart) / h.TraceIncrement) + 1;
}

std::optional<int32_t> SampleOf(double t) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  if (!(h.TimeIncrement > 0)) return std::nullopt;
  return shell::RoundHalfEven((t - h.StartTime) / h.TimeIncrement) + 1;
}

// Leaves the target as it was when the header has no trace increment, so an earlier selection
// survives instead of being overwritten with a meaningless number.
void SetTraceOf(int32_t& target, double d) {
  if (const std::optional<int32_t> trace = TraceOf(d)) target = *trace;
}

// The rubber band from the drag's start pixel to (x, y), drawn inverting: drawing it again at
// the same place erases it.
void InvertedRectangle(platform::Canvas& canvas, int32_t x, int32_t y) {
  // The clear brush keeps the inside out of the drawing; with a filled one the data under the band
  // would be painted as well.
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.pen = {platform::clBlack, 2, platform::PenStyle::Solid, platform::PenMode::Not};
  // The fixed corner is read from Mouse on each call, so the drag's start pixel must not change
  // between drawing a band and erasing it.
  canvas.Rectangle(Mouse.DragStartPixelX, Mouse.DragStartPixelY, x, y);
}

// A rectangle for a processing or the spectrum window begins at pixel (x, y) with the values v.
void BeginRectangleDrag(const CursorValues& v, int32_t x, int32_t y) {
  MouseState& m = Mouse;
  m.DragStartDistance = v.D;
  m.DragStartTime = v.T;
  // The last pixel starts on the start pixel, so the first erasing step of the rubber band works
  // at this drag's own origin and not where an earlier drag ended.
  m.DragStartPixelX = m.DragLastPixelX = x;
  m.DragStartPixelY = m.DragLastPixelY = y;
  m.MouseDragActive = true;
  m.ProcessingRectangleActive = true;
}

// True as soon as one of the named steps is checked; an empty list gives false. The names are
// compared as text by the window, so they must match its step names exactly.
bool ChecksAnyOf(const processing::TTraceInterpolationProcessing& w, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&w](const char* name) { return w.IsChecked(name); });
}

}  // namespace

// The same mouse gesture serves two purposes, and ManualZoomActive decides between them.
// RectangleEnd tests the flag again on release, so a change of the flag in between would finish
// the drag along the other path.
void TDataAnalysis::RectangleStart(QObject* Sender, int32_t X, int32_t Y) {
  if (Mouse.ManualZoomActive) {
    ManualZoomRectangleStart(Sender == Images[2] ? 2 : 1, X, Y);
  } else {
    AutoPickWindowStart(Sender, X, Y);
  }
}

void TDataAnalysis::RectangleEnd(QObject* Sender, int32_t X, int32_t Y) {
  if (Mouse.ManualZoomActive) {
    ManualZoomRectangleEnd();
  } else {
    AutoPickWindowEnd(Sender, X, Y);
  }
}

// Erases the band at the last pixel before drawing the new one. The last pixel is not moved on
// here, so whoever calls this has to store X and Y afterwards, or the next call inverts the wrong
// place and leaves traces on the picture.
void TDataAnalysis::RectangleRubberBand(QObject*, int32_t X, int32_t Y) {
  platform::QtPicture& image = Images[1]->Picture();
  platform::Canvas& canvas = image.GetCanvas();
  InvertedRectangle(canvas, Mouse.DragLastPixelX, Mouse.DragLastPixelY);
  InvertedRectangle(canvas, X, Y);
  // The default pen goes back in, because later drawing on the same canvas would otherwise invert
  // pixels too.
  canvas.pen = {};
  image.Repaint();
}

// Inverts the band at the last pixel once more, which removes it. A second call would draw it
// again, so each rectangle end calls this a single time, before it does anything else to the
// picture.
void TDataAnalysis::EraseRectangleRubberBand() {
  platform::QtPicture& image = Images[1]->Picture();
  InvertedRectangle(image.GetCanvas(), Mouse.DragLastPixelX, Mouse.DragLastPixelY);
  image.GetCanvas().pen = {};
  image.Repaint();
}

// Takes the picture as it now stands, marks included, as the state that RestoreFromWorkCopy brings
// back. The work copy gets the picture's size first, so the copy runs one to one without scaling.
void TDataAnalysis::CopyIntoWorkCopy(int32_t window) {
  platform::QtPicture& image = Images[static_cast<size_t>(window)]->Picture();
  WorkPicture& work = *WorkImages[static_cast<size_t>(window)];
  work.SetSize(image.Width(), image.Height());
  work.GetCanvas().StretchCopy({0, 0, image.Width(), image.Height()}, image.GetCanvas(),
                               {0, 0, image.Width(), image.Height()}, platform::CopyMode::Copy);
}

// --- The automatic picker's search window ----------------------------------------------------

bool TDataAnalysis::AutoPickRightClick(QObject*, int32_t X, int32_t Y) {
  // Without the picker's form the click is not taken and false goes back; in both other cases the
  // click counts as handled.
  picks::TAutoPickForm* form = picks::PickForms.AutoPickForm;
  if (form == nullptr) return false;
  if (Mouse.MouseDragActive) {
    // The window turns about its left side so that its lower right corner lies at the click.
    picks::TurnAutoPickWindow(picks::AutoPickParameters, PixelToDataValues(X, Y, 1, {}).T);
  } else {
    form->show();
    form->raise();
  }
  return true;
}

// Begins like a zoom rectangle, then sets the slant to zero, so each new window starts upright.
// The form's edit field is set along with the parameter, so that the two do not disagree.
void TDataAnalysis::AutoPickWindowStart(QObject* Sender, int32_t X, int32_t Y) {
  ManualZoomRectangleStart(Sender == Images[2] ? 2 : 1, X, Y);
  picks::AutoPickParameters.Slope = 0;
  if (picks::TAutoPickForm* form = picks::PickForms.AutoPickForm) form->SlopeEdit->setText(QStringLiteral("0"));
}

void TDataAnalysis::AutoPickWindowDrag(QObject*, Qt::MouseButtons Held, int32_t X, int32_t Y) {
  const MouseState& m = Mouse;
  const CursorValues cursor = PixelToDataValues(X, Y, 1, {});
  // With the right button held, just the cursor's time counts and the window is turned; otherwise
  // the start, the last and the present position go to the drag routine, each converted from
  // pixels to a distance and a time.
  if (Held & Qt::RightButton) {
    picks::TurnAutoPickWindow(picks::AutoPickParameters, cursor.T);
  } else {
    const CursorValues start = PixelToDataValues(m.DragStartPixelX, m.DragStartPixelY, 1, {});
    const CursorValues last = PixelToDataValues(m.DragLastPixelX, m.DragLastPixelY, 1, {});
    picks::DragAutoPickWindow(picks::AutoPickParameters, {start.D, start.T}, {last.D, last.T}, {cursor.D, cursor.T});
  }
  // This polygon is drawn with a normal pen and cannot be erased by drawing it twice. The picture
  // is therefore restored from the work copy at each move, and it has to happen before the new
  // outline is drawn.
  RestoreFromWorkCopy(1);
  DrawAutoPickWindowPolygon();
}

void TDataAnalysis::AutoPickWindowEnd(QObject*, int32_t, int32_t) {
  MouseState& m = Mouse;
  m.MouseDragActive = false;
  WorkingInfo->clear();
  if (picks::TAutoPickForm* form = picks::PickForms.AutoPickForm) {
    form->AutoPickEnableOrDisableOptions(1);
    form->show();
    form->raise();
  }
  // The final outline goes into the picture and not into the work copy, so the next restore of
  // window 1 removes it.
  RestoreFromWorkCopy(1);
  DrawAutoPickWindowPolygon();
  m.ManualZoomActive = false;
  SpeedButton9->setChecked(false);
  m.DragLastPixelX = 0;
  m.DragLastPixelY = 0;
}

// Converts the four corners from distance and time to pixels of window 1 and joins them in the
// order of their numbers. Corner numbers run from 1 to 4, the array from 0 to 3.
void TDataAnalysis::DrawAutoPickWindowPolygon() {
  std::array<platform::Point, 4> corners{};
  for (int32_t corner = 1; corner <= 4; ++corner) {
    double distance = 0;
    double time = 0;
    picks::GetAutoPickWindowCorner(corner, picks::AutoPickParameters, distance, time);
    platform::Point& p = corners[static_cast<size_t>(corner - 1)];
    DataToPixel(p.x, p.y, 1, distance, time);
  }
  platform::QtPicture& image = Images[1]->Picture();
  platform::Canvas& canvas = image.GetCanvas();
  // The default pen replaces whatever was left on the canvas, such as the inverting one of a
  // rubber band.
  canvas.pen = {};
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.Polygon(corners);
  image.Repaint();
}

// --- Trace gains and comment-marker points ----------------------------------------------------

void TDataAnalysis::TraceGainClick(QObject*, int32_t X, int32_t Y, bool raise) {
  MouseState& m = Mouse;
  CursorContext context = ReadOutContext();
  context.ReadAmplitude = true;  // the trace's header is the current one afterwards
  const CursorValues v = PixelToDataValues(X, Y, 1, context);
  m.DragStartDistance = v.D;
  m.DragStartTime = v.T;
  const int32_t trace = CursorReadOut.ReadOutTraceNo;
  std::vector<float>& gains = plot::DisplayProcessing.TraceGainTable;
  // The readout may name no trace of the file, and the gain table may be shorter than the number
  // of traces. In either case no gain changes and nothing is plotted again.
  if (trace < 1 || trace > shell::FileHeader.NumberOfTraces || static_cast<size_t>(trace) > gains.size()) return;
  float& gain = gains[static_cast<size_t>(trace - 1)];
  // Each click changes the gain by a tenth of its present value, so raising and lowering do not
  // cancel: 1.0 becomes 1.1 and then 0.99. The factor keeps the sign, and a gain of 0 stays 0.
  gain = raise ? gain + 0.1F * gain : gain - 0.1F * gain;
  if (io::TTraceHeaderTabellaForm* table = io::TraceHeaderTabellaForm) {
    QAbstractItemModel* model = table->StringGrid1->model();
    // Scrolls so that some context stays visible above the trace: trace 5 puts model row 3 at the
    // top, while traces 1 and 2 both use row 0.
    table->StringGrid1->scrollTo(model->index(std::max(trace - 2, 0), 0), QAbstractItemView::PositionAtTop);
    // The current header still carries the old gain, so it gets the new one before the table
    // rewrites the row for this trace.
    shell::Traces.TraceHeader.Gain = gain;
    table->TraceHeaderTabellaSetTextForOneRow(true, trace);
  }
  // The new gain shows after this replot, which runs whether or not the header table exists.
  SpeedButton6Click(SpeedButton6);
}

void TDataAnalysis::CommentMarkerPointClick(QObject*, int32_t X, int32_t Y) {
  // The conversion comes first because the trace number passed on below is taken from the readout
  // that belongs to this click.
  const CursorValues v = PixelToDataValues(X, Y, 1, ReadOutContext());
  EditCommentMarkerAtMouse(static_cast<float>(v.H), static_cast<float>(v.V), CursorReadOut.ReadOutTraceNo);
  // The cross hair restores the picture from the work copy: the new mark goes into it.
  if (LargeCross1->isChecked()) CopyIntoWorkCopy(1);
}

// --- The processing windows -------------------------------------------------------------------

void TDataAnalysis::HandClickedPointOver() {
  const MouseState& m = Mouse;
  processing::ProcessingWindowPointState& point = processing::ProcessingWindowPoint;
  point.ReferenceTraceNumber = m.SelectedTraceFirst;
  point.ClickedRangeEnd = m.SelectedTraceLast;
  point.ClickedDistance = static_cast<float>(m.ClickedDistance);
  // ClickedShift serves two purposes: for steps with time points it holds the clicked time, for a
  // trace move the shift reached. The processing window receives either through this one field.
  point.ClickedTime = m.ClickedShift;
}

void TDataAnalysis::ShowFilterWindowWith(QObject* Sender) {
  processing::TOneDProcessing* filter = processing::OneDProcessing;
  // The sender tells the two uses apart. This window as sender means a point or range was just
  // taken and is handed over; a picture as sender, used for the right button, opens the window and
  // leaves the earlier point alone.
  if (Sender == this) HandClickedPointOver();
  filter->show();
  filter->raise();
  filter->FormActivate(Sender);
  BringSequenceWindowForward();
}

void TDataAnalysis::ShowTraceProcessingWindowWith(QObject* Sender) {
  processing::TTraceInterpolationProcessing* window = processing::TraceInterpolationProcessing;
  // The hand-over has to come before FormActivate, so that the window finds the new trace range
  // and point when it is activated.
  if (Sender == this) HandClickedPointOver();
  window->FormActivate(Sender);
  window->show();
  window->raise();
  BringSequenceWindowForward();
}

void TDataAnalysis::FilterWindowClick(QObject* Sender, Qt::MouseButton Button, int32_t X, int32_t Y) {
  MouseState& m = Mouse;
  const bool right = Button == Qt::RightButton;
  const CursorValues v = PixelToDataValues(X, Y, Sender == Images[2] ? 2 : 1, ReadOutContext());
  // Steps other than background removal need one trace, so a click is enough. Background removal
  // works on a rectangle, so a left click merely begins a drag and the window opens when the drag
  // ends.
  if (shell::StepGlobals.CurrentStep.StepName != "background removal") {
    if (!right) SetTraceOf(m.SelectedTraceFirst, v.D);
    // A click left of the profile start gives a trace number of 0 or less, which is raised to the
    // first trace.
    m.SelectedTraceFirst = std::max(m.SelectedTraceFirst, 1);
    // The previews show the clicked trace at once and then follow the cursor while the button
    // is held.
    ShowFilterWindowWith(right ? static_cast<QObject*>(Images[1]) : this);
    if (!right) m.FilterTracePickActive = true;
    return;
  }
  if (right) {
    ShowFilterWindowWith(Images[1]);
  } else {
    BeginRectangleDrag(v, X, Y);
  }
}

// Repeats the hand-over of FilterWindowClick for each cursor position, so the window is activated
// anew with the trace now under the cursor.
void TDataAnalysis::FilterPreviewTraceMove(QObject*, int32_t X, int32_t Y) {
  MouseState& m = Mouse;
  const CursorValues v = PixelToDataValues(X, Y, 1, ReadOutContext());
  SetTraceOf(m.SelectedTraceFirst, v.H);
  m.SelectedTraceFirst = std::max(m.SelectedTraceFirst, 1);
  m.ClickedDistance = v.H;
  ShowFilterWindowWith(this);
}

void TDataAnalysis::BackgroundRemovalRectangleEnd(QObject*, int32_t X, int32_t Y) {
  MouseState& m = Mouse;
  // The band is erased while the start and last pixels still describe it.
  EraseRectangleRubberBand();
  m.MouseDragActive = false;
  m.ManualZoomActive = false;
  m.ProcessingRectangleActive = false;
  SetTraceOf(m.SelectedTraceFirst, m.DragStartDistance);
  const CursorValues v = PixelToDataValues(X, Y, 1, ReadOutContext());
  SetTraceOf(m.SelectedTraceLast, v.H);
  // The step takes the rectangle as start time, end time, start distance and end distance in
  // elements 1 to 4; element 0 is left alone. They are written before the window is shown, so its
  // activation already finds them.
  std::array<float, 5>& params = shell::StepGlobals.CurrentStep.FloatParams;
  params[1] = static_cast<float>(m.DragStartTime);
  params[2] = static_cast<float>(v.V);
  params[3] = static_cast<float>(m.DragStartDistance);
  params[4] = static_cast<float>(v.H);
  ShowFilterWindowWith(this);
}

void TDataAnalysis::TraceProcessingClick(QObject* Sender, Qt::MouseButton Button, int32_t X, int32_t Y) {
  const processing::TTraceInterpolationProcessing& w = *processing::TraceInterpolationProcessing;
  MouseState& m = Mouse;
  const bool right = Button == Qt::RightButton;
  const int32_t n = Sender == Images[2] ? 2 : 1;
  // Moving traces goes before all other choices and takes either mouse button.
  if (w.MoveTraces->isChecked()) {
    TraceMoveStart(n, X, Y);
    return;
  }
  const CursorValues v = PixelToDataValues(X, Y, n, ReadOutContext());
  const QRadioButton* polygon = w.CheckedPolygonFilter();
  // Steps whose edit points are a distance and a time: statics, muting, the two-layer
  // correction and the polygon drawn on a shown spectrum.
  const bool timePoint = ChecksAnyOf(w, {"static correction", "muting", "correct for 2 layers"}) ||
                         (polygon != nullptr && w.IsPolygonPhase2(polygon));
  // "single traces" makes a click a point only for the steps that take points; the others (the
  // spectrum window of the f-k and Walsh steps) take their rectangle whatever that choice.
  if (timePoint || (w.EditTracesButton->isChecked() && w.TakesClickedPoints())) {
    if (right) {
      ShowTraceProcessingWindowWith(Images[1]);
    } else {
      m.FilterTracePickActive = true;
      SetTraceOf(m.SelectedTraceFirst, v.D);
      m.SelectedTraceLast = m.SelectedTraceFirst;
      m.ClickedDistance = v.D;
      // For steps without a time the earlier ClickedShift stays as it is.
      if (timePoint) m.ClickedShift = static_cast<float>(v.T);
      ShowTraceProcessingWindowWith(this);
    }
    // A point is complete with the click, so no drag may remain active that a later mouse move
    // would continue as a rectangle.
    m.MouseDragActive = false;
    return;
  }
  if (right) {
    ShowTraceProcessingWindowWith(Images[1]);
  } else {
    BeginRectangleDrag(v, X, Y);
  }
}

void TDataAnalysis::ProcessingRectangleEnd(QObject*, int32_t X, int32_t Y) {
  const processing::TTraceInterpolationProcessing& w = *processing::TraceInterpolationProcessing;
  MouseState& m = Mouse;
  EraseRectangleRubberBand();
  m.MouseDragActive = false;
  m.ManualZoomActive = false;
  SetTraceOf(m.SelectedTraceFirst, m.DragStartDistance);
  const CursorValues v = PixelToDataValues(X, Y, 1, ReadOutContext());
  SetTraceOf(m.SelectedTraceLast, v.H);
  // These steps want trace and sample numbers, in the order first trace, last trace, first sample,
  // last sample, unlike the times and distances of background removal. With a start time of 0 and
  // an increment of 0.5, a time of 100 becomes sample 201.
  if (ChecksAnyOf(w, {"fk filter", "fk filter-lineparts", "fk spectrum", "2D-Walsh spectrum", "2D-Walsh filter"})) {
    // The analysed window of the spectrum: traces and samples.
    std::array<float, 5>& params = shell::StepGlobals.CurrentStep.FloatParams;
    params[1] = static_cast<float>(m.SelectedTraceFirst);
    params[2] = static_cast<float>(m.SelectedTraceLast);
    // Without a time increment the earlier sample limits stay in place.
    if (const std::optional<int32_t> sample = SampleOf(m.DragStartTime)) params[3] = static_cast<float>(*sample);
    if (const std::optional<int32_t> sample = SampleOf(v.V)) params[4] = static_cast<float>(*sample);
  }
  // ProcessingRectangleActive is still set while the window is activated here, and is cleared
  // after that.
  ShowTraceProcessingWindowWith(this);
  m.MouseDragActive = false;
  m.ProcessingRectangleActive = false;
}

// --- Trace moves --------------------------------------------------------------------------------

void TDataAnalysis::TraceMoveStart(int32_t window, int32_t X, int32_t Y) {
  MouseState& m = Mouse;
  const CursorValues v = PixelToDataValues(X, Y, window, ReadOutContext());
  m.DragStartDistance = v.D;
  m.DragStartTime = v.T;
  SetTraceOf(m.SelectedTraceFirst, v.D);
  m.SelectedTraceFirst = std::max(m.SelectedTraceFirst, 1);
  // A trace listed already goes on from its shift.
  const shell::EditPointTable& table = shell::EditValues;
  float shift = 0;
  // The table is used from index 1 up to Count, and the first entry for the trace wins. A trace
  // that is not listed starts with a shift of 0.
  for (int32_t i = 1; i <= table.Count; ++i) {
    if (table.TraceNumbers[static_cast<size_t>(i)] == m.SelectedTraceFirst) {
      shift = table.Values[static_cast<size_t>(i)];
      break;
    }
  }
  m.DragStartPixelX = X;
  m.DragStartPixelY = Y;
  m.MouseDragActive = true;
  m.TraceMoveActive = true;
  m.ClickedShift = shift;
  // Moving the start time back by the present shift makes the move continue without a jump. With a
  // shift of 3 and a click at time 50 the start becomes 47, so the cursor at 52 gives a shift of
  // 5.
  m.DragStartTime -= shift;
  m.LastClickedShift = shift;
  m.ClickedDistance = v.D;
  GenerateMoveTraceAndPlotIt(true);
}

void TDataAnalysis::TraceMoveDrag(QObject* Sender, int32_t X, int32_t Y) {
  if (!processing::TraceInterpolationProcessing->MoveTraces->isChecked()) return;
  MouseState& m = Mouse;
  const CursorValues v = PixelToDataValues(X, Y, Sender == Images[2] ? 2 : 1, ReadOutContext());
  m.ClickedShift = static_cast<float>(v.V - m.DragStartTime);
  GenerateMoveTraceAndPlotIt(false);
  // Stored after the plot, so that during it the last shift is still the one drawn before and the
  // clicked shift is the new one.
  m.LastClickedShift = m.ClickedShift;
}

// The release position is not used: the shift of the last move stands. The picture goes into the
// work copy before the window opens, and the shift reaches that window as its clicked time.
void TDataAnalysis::TraceMoveEnd(QObject*, int32_t, int32_t) {
  MouseState& m = Mouse;
  GenerateMoveTraceAndPlotIt(true);
  Images[1]->Picture().Repaint();
  CopyIntoWorkCopy(1);  // the moved trace stays in the picture
  m.TraceMoveActive = false;
  m.MouseDragActive = false;
  ShowTraceProcessingWindowWith(this);
}

// --- The range of the spectrum window -----------------------------------------------------------

void TDataAnalysis::HistogramRangeStart(QObject* Sender, int32_t X, int32_t Y) {
  BeginRectangleDrag(PixelToDataValues(X, Y, Sender == Images[2] ? 2 : 1, ReadOutContext()), X, Y);
}

void TDataAnalysis::HistogramRangeEnd(QObject*, int32_t X, int32_t Y) {
  MouseState& m = Mouse;
  m.MouseDragActive = false;
  m.ManualZoomActive = false;
  m.ProcessingRectangleActive = false;
  const CursorValues v = PixelToDataValues(X, Y, 1, ReadOutContext());
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // The mouse flags are already cleared, so leaving here ends the drag cleanly and keeps the
  // former range. Past this test SampleOf has a value, which the dereferences below rely on.
  if (!(h.TraceIncrement > 0) || !(h.TimeIncrement > 0)) return;
  // The traces inside the range: the first at or right of its start, the last at or left of
  // its end.
  plot::SectionWindowState& range = AnalysisWindow.Win[1];
  // Narrowing to float absorbs tiny division errors: a quotient of 2.9999999999999996 becomes 3,
  // so a start lying on a trace is recognised as such.
  const auto q1 = static_cast<float>((m.DragStartDistance - h.ProfileStart) / h.TraceIncrement);
  const int32_t below = shell::TruncDownward(q1);
  // With a profile start of 0 and an increment of 0.5, a start of 1.0 gives exactly 2, so trace 3.
  // A start of 1.2 gives 2.4, which lies past trace 3, so trace 4 is the first inside.
  range.FirstTrace = static_cast<float>(below) == q1 ? below + 1 : below + 2;
  const auto q2 = static_cast<float>((v.D - h.ProfileStart) / h.TraceIncrement);
  // An end of 2.3 with the same numbers gives 4.6, cut to 4, so trace 5 at distance 2.0 is the
  // last inside.
  range.LastTrace = shell::TruncDownward(q2) + 1;
  // The samples are rounded to the nearest, not drawn inwards like the traces.
  range.FirstSample = *SampleOf(m.DragStartTime);
  range.LastSample = *SampleOf(v.T);
  if (HistogramForm != nullptr) {
    HistogramForm->RecomputeAll();
    HistogramForm->raise();
  }
}

}  // namespace analysis
