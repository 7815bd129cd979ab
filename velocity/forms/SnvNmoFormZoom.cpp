// The mouse over the CMP velocity analysis window's data images: the read-out of the cursor, the
// manual zoom with a rubber band, the scroll bars of the zoomed gather and the intercept-time
// lines drawn over a refraction gather, which rebuild the model.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "velocity/AdaptationCurves.h"
#include "velocity/AdaptationTable.h"
#include "velocity/AdaptationVelocities.h"
#include "velocity/InterceptTimes.h"
#include "velocity/VelocityPicks.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

// These numbers index the per-window arrays, such as Win, XMinValues and XUnitsPerPixel.
// DataImage1 belongs to 8 and DataImage2 to 9; the analysis image uses 5.
constexpr int32_t kGatherWindow = 8;
constexpr int32_t kSecondLineWindow = 9;

QString ZoomReadOut(const char* label, double value) {
  // The value is narrowed to float before formatting, and its text is cut to 20 characters.
  return QString::fromLatin1(label) +
         platform::FromWin1252(shell::FloatToTextShort(static_cast<float>(value)).substr(0, 20));
}

// Draws (or, drawn again, erases) a rubber band or line: black, 2 pixels, inverting.
void InvertingPen(platform::Canvas& canvas) {
  canvas.pen = {platform::clBlack, 2, platform::PenStyle::Solid, platform::PenMode::Not};
  canvas.brush = {platform::clWhite, platform::BrushStyle::Clear};
}

// The outline is closed by four separate lines. A second call with the same corners inverts the
// same pixels again, which is how the band is erased, so callers must keep the corners they last
// drew.
void RubberRectangle(platform::Canvas& canvas, int x0, int y0, int x1, int y1) {
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y0);
  canvas.LineTo(x1, y1);
  canvas.LineTo(x0, y1);
  canvas.LineTo(x0, y0);
}

// Works on a local copy of the unit text, so the header's own text stays as it is. Only the first
// factor is returned; the drag asks with direct = false, the intercept times and the plot view
// with true.
float FirstVelocityFactor(bool direct) {
  float f1 = 1, f2 = 1;
  shell::ShortString unit = shell::FileHeader.VelocityDimension;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, direct);
  return f1;
}

}  // namespace

// Picks the window from the sender: 9 for DataImage2, 5 for the analysis image and 8 for any
// other. The sender is cast without a check, so it must be a widget.
void TSnvNmoForm::ShowCursorReadOut(QObject* Sender, int32_t x, int32_t y) {
  const int32_t window = Sender == DataImage2 ? kSecondLineWindow : Sender == AnalysisImage ? 5 : kGatherWindow;
  MouseCoordinates at = MouseToCoordinates(x, y, window, static_cast<QWidget*>(Sender));
  if (Sender == StackTraceImage) at.A = 0;
  ShowCoordinates->item(0)->setText(ZoomReadOut("x: ", at.A));
  ShowCoordinates->item(1)->setText(ZoomReadOut("y: ", at.B));
  // Rows 2 and 3 are written only while their option is on; otherwise they keep the text they had.
  if (plot::PlotGlobals.DepthAxis) ShowCoordinates->item(2)->setText(ZoomReadOut("d: ", at.Depth));
  if (ShowAmplitudes->isChecked()) ShowCoordinates->item(3)->setText(ZoomReadOut("A: ", at.Amplitude));
}

// Only arms the zoom: the next press on a data image fixes the first corner, and the release
// applies the range and disarms it. In PixelsPerTrace mode it refuses and releases the button
// again.
void TSnvNmoForm::ManualZoom1Click() {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  if (g.PixelsPerTrace) {
    platform::ShowWarning("manual zooming not allowed for pointmode PixelsPerTrace");
    SpeedButton9->setChecked(false);
    return;
  }
  NmoWindow.ManualZoomActive = true;
  SpeedButton9->setChecked(true);
  WorkingInfo->setText(QStringLiteral("Choose zoom range in primary line"));
  WorkingInfo->adjustSize();
}

// Starts one of two drags, and an armed zoom goes before an intercept line. The start is kept
// twice, in data coordinates (ZoomStartA and ZoomStartB) for the result and in pixels (AnchorX and
// AnchorY) for the drawing.
void TSnvNmoForm::DataImage2MouseDown(QObject* Sender, int32_t x, int32_t y) {
  NmoWindowState& w = NmoWindow;
  if (w.ManualZoomActive) {
    const int32_t window = Sender == DataImage2 ? kSecondLineWindow : kGatherWindow;
    const MouseCoordinates at = MouseToCoordinates(x, y, window, static_cast<QWidget*>(Sender));
    w.ZoomStartA = at.A;
    w.ZoomStartB = at.B;
    // With the last position on the anchor, the first erase of the drag covers a rectangle of no
    // size.
    w.AnchorX = w.LastMouseX = x;
    w.AnchorY = w.LastMouseY = y;
    w.MouseDragActive = true;
    return;
  }
  if (!InterceptTimeButton->isChecked() || Sender != DataImage1) return;
  // The line continues the last one, or starts at the shot at time 0.
  const AdaptationState& a = Adaptations;
  double startX = w.CurveShotPosition, startT = 0;
  if (a.AdaptationCount >= 1) {
    // The points count from 1, so the entry at AdaptationCount is the last one, not one past the
    // end.
    const AdaptationPointRecord& last = a.AdaptationTable.Points[static_cast<size_t>(a.AdaptationCount)];
    startX = last.Position;
    startT = last.Time;
  }
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const double xStep = g.XUnitsPerPixel[kGatherWindow], yStep = g.YUnitsPerPixel[kGatherWindow];
  w.ZoomStartA = startX;
  w.ZoomStartB = startT;
  // A step of 0 means there is no scale to divide by; the anchor then keeps its old pixels.
  if (xStep != 0 && yStep != 0) {
    // With times 0 to 100 shown and 0.5 per pixel, a start at time 20 lies (20 - 0) / 0.5 = 40
    // pixels below the top margin. On a flipped axis it lies (100 - 20) / 0.5 = 160 below.
    const double down = g.FlipYAxis ? (Win[kGatherWindow].ShownYMax - startT) / yStep
                                    : (startT - Win[kGatherWindow].ShownYMin) / yStep;
    w.AnchorX = g.PlotMarginLeft +
                static_cast<int32_t>(std::nearbyint((startX - Win[kGatherWindow].ShownXMin) / xStep));
    w.AnchorY = g.PlotMarginTop + static_cast<int32_t>(std::nearbyint(down));
  }
  // The line begins at the anchor and not under the cursor, so the last position is set there as
  // well. The first drag step then has only a line of no length to erase.
  w.LastMouseX = w.AnchorX;
  w.LastMouseY = w.AnchorY;
  w.MouseDragActive = true;
}

// The drag helpers erase at LastMouseX and LastMouseY, so these may take the new position only
// after the helpers have run.
void TSnvNmoForm::DataImage2MouseMove(QObject* Sender, int32_t x, int32_t y) {
  NmoWindowState& w = NmoWindow;
  ++w.MouseMoveCount;
  ShowCursorReadOut(Sender, x, y);
  // At least 1, because the move count is divided by it below. A PlotDelay of 5 lets every fifth
  // move through to the analysis image; 0 lets every move through.
  const int32_t delay = std::max(1, shell::GlobalSettings.PlotDelay);
  if (w.ManualZoomActive && w.MouseDragActive && (Sender == DataImage1 || Sender == DataImage2)) {
    DragRubberRectangle(Sender, x, y);
  } else if (Sender == AnalysisImage && w.MouseMoveCount % delay == 0 && AnalysisViewChecked()) {
    AnalysisImageMouseMove(x, y);
  } else if (InterceptTimeButton->isChecked() && w.MouseDragActive && Sender == DataImage1) {
    DragInterceptLine(x, y);
  }
  w.LastMouseX = x;
  w.LastMouseY = y;
  if (shell::GlobalSettings.CMPRepaintImages == 1) FormPaint();
}

// Inverts the band at the last position, which removes it, and then inverts it at the new one. The
// picture's own pixels come back without a replot.
void TSnvNmoForm::DragRubberRectangle(QObject* Sender, int32_t x, int32_t y) {
  const NmoWindowState& w = NmoWindow;
  auto* image = static_cast<platform::ImageControl*>(Sender);
  platform::Canvas& canvas = image->Picture().GetCanvas();
  InvertingPen(canvas);
  RubberRectangle(canvas, w.AnchorX, w.AnchorY, w.LastMouseX, w.LastMouseY);
  RubberRectangle(canvas, w.AnchorX, w.AnchorY, x, y);
  canvas.pen = {};
  image->update();
}

// Swaps the old line for the new one by inverting, then works out the apparent velocity from the
// line's start to the cursor. FinishInterceptLine reads shell::Globals.AdaptedVelocity for the
// table entry and does not calculate it again.
void TSnvNmoForm::DragInterceptLine(int32_t x, int32_t y) {
  const NmoWindowState& w = NmoWindow;
  platform::Canvas& canvas = DataImage1->Picture().GetCanvas();
  InvertingPen(canvas);
  canvas.MoveTo(w.AnchorX, w.AnchorY);
  canvas.LineTo(w.LastMouseX, w.LastMouseY);
  canvas.MoveTo(w.AnchorX, w.AnchorY);
  canvas.LineTo(x, y);
  canvas.pen = {};
  DataImage1->update();
  const MouseCoordinates at = MouseToCoordinates(x, y, kGatherWindow, DataImage1);
  CalcApparentVelocity(w.ZoomStartA, w.ZoomStartB, at.A, at.B, FirstVelocityFactor(false), NmoWindow.AdaptationLength,
                       shell::Globals.AdaptedVelocity);
}

void TSnvNmoForm::DataImage2MouseUp(QObject* Sender, int32_t x, int32_t y) {
  const NmoWindowState& w = NmoWindow;
  // A release without a press that started a drag is ignored, for instance when the zoom is armed
  // but no corner has been set.
  if (!w.MouseDragActive) return;
  if (w.ManualZoomActive) {
    FinishZoom(Sender, x, y);
  } else if (InterceptTimeButton->isChecked() && Sender == DataImage1) {
    FinishInterceptLine(x, y);
  }
}

// Removes the band, leaves the zoom mode, turns the two corners into axis limits and reloads the
// data with them. The state is cleared before the reload, so a mouse move handled in between
// cannot continue the drag.
void TSnvNmoForm::FinishZoom(QObject* Sender, int32_t x, int32_t y) {
  NmoWindowState& w = NmoWindow;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  auto* image = static_cast<platform::ImageControl*>(Sender);
  platform::Canvas& canvas = image->Picture().GetCanvas();
  InvertingPen(canvas);
  RubberRectangle(canvas, w.AnchorX, w.AnchorY, w.LastMouseX, w.LastMouseY);
  canvas.pen = {};
  w.MouseDragActive = false;
  w.ManualZoomActive = false;
  SpeedButton9->setChecked(false);
  WorkingInfo->clear();

  const bool secondLine = Sender == DataImage2;
  const int32_t window = secondLine ? kSecondLineWindow : kGatherWindow;
  const auto n = static_cast<size_t>(window);
  // The release point is converted while the picture still shows the old range, before the limits
  // below are replaced.
  const MouseCoordinates at = MouseToCoordinates(x, y, window, image);
  // Sorting the corners lets the user drag in any direction: a start at 30 and a release at 10
  // give 10 to 30.
  const double a0 = std::min(w.ZoomStartA, at.A), a1 = std::max(w.ZoomStartA, at.A);
  const double b0 = std::min(w.ZoomStartB, at.B), b1 = std::max(w.ZoomStartB, at.B);
  // A click without movement, or a band with no width or height, leaves the limits alone. The
  // reload below still runs.
  if (a1 > a0 && b1 > b0) {
    // The conversion gives (time, distance) on a rotated display: x always takes the distances.
    const bool rotated = g.Rotate90Degree;
    // On a rotated display with A from 0 to 50 (time) and B from 10 to 30 (distance), x gets 10 to
    // 30 and y gets 0 to 50.
    g.XMinValues[n] = static_cast<float>(rotated ? b0 : a0);
    g.XMaxValues[n] = static_cast<float>(rotated ? b1 : a1);
    g.YMinValues[n] = static_cast<float>(rotated ? a0 : b0);
    g.YMaxValues[n] = static_cast<float>(rotated ? a1 : b1);
    // The analysis image lies beside the gather on the same y range, so window 5 follows a zoom of
    // the gather. A zoom in the second line leaves it alone.
    if (!secondLine && AnalysisViewChecked()) {
      g.YMinValues[5] = g.YMinValues[n];
      g.YMaxValues[5] = g.YMaxValues[n];
    }
  }
  // Manual scaling is on only around the reload. The scroll handlers do the same, so the flag must
  // be cleared after each LoadDataClick.
  g.ManualScaling = true;
  LoadDataClick(Reset1);
  g.ManualScaling = false;
  if (!secondLine) FitGatherScrollBars();
  w.LastMouseX = w.LastMouseY = 0;
}

// Sets the range, step and position of both scroll bars from the full and the shown extent. With 0
// to 100 in full, 20 to 45 shown, a ScrollSize of 100 and a minimum of 0, the ratio is 4 and the
// maximum 400. The step is then 75 / 400 = 0.1875 and the position 20 / 0.1875, rounded to 107.
void TSnvNmoForm::FitGatherScrollBars() {
  NmoWindowState& w = NmoWindow;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t scrollSize = shell::GlobalSettings.ScrollSize;
  const auto fit = [scrollSize](QScrollBar* bar, float& step, double fullStart, double fullEnd, double shownStart,
                                double shownEnd) {
    const double shown = shownEnd - shownStart, full = fullEnd - fullStart;
    const double ratio = shown > 0 ? full / shown : 1;
    // Blocks the bar's signals, so setting its range and value here cannot set off a scroll and
    // another reload.
    const QSignalBlocker quiet(bar);
    // The cap keeps a very deep zoom within the range of int.
    bar->setMaximum(static_cast<int>(std::nearbyint(std::min(ratio * scrollSize, 1e9))));
    const int span = bar->maximum() - bar->minimum();
    step = span > 0 ? static_cast<float>((full - shown) / span) : 0;
    // When the whole extent is shown the step is 0, and the division is skipped.
    if (step > 0) bar->setValue(bar->minimum() + static_cast<int>(std::nearbyint((shownStart - fullStart) / step)));
  };
  fit(HorScrollBar2, w.HorizontalScrollStep, h.ProfileStart, h.ProfileEnd, g.XMinValues[kGatherWindow],
      g.XMaxValues[kGatherWindow]);
  fit(VerScrollBar2, w.VerticalScrollStep, w.GatherTimeStart, w.GatherTimeEnd, g.YMinValues[kGatherWindow],
      g.YMaxValues[kGatherWindow]);
}

// Reverses the fit: the slider's distance from its minimum times the step, added to the profile
// start, is the new left edge. A position of 107 with a step of 0.1875 gives about 20.06 from a
// profile start of 0. Track and EndScroll are passed over, so they cause no reload.
void TSnvNmoForm::HorScrollBar2Scroll(ScrollCode code) {
  if (code == ScrollCode::Track || code == ScrollCode::EndScroll) return;
  const NmoWindowState& w = NmoWindow;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // The width is taken before the left limit moves, so scrolling keeps the zoom.
  const float width = g.XMaxValues[kGatherWindow] - g.XMinValues[kGatherWindow];
  const auto start = static_cast<float>(shell::FileHeader.ProfileStart +
                                        (HorScrollBar2->sliderPosition() - HorScrollBar2->minimum()) *
                                            static_cast<double>(w.HorizontalScrollStep));
  // An unchanged start means the slider has not moved the view, and the reload is spared.
  if (start == g.XMinValues[kGatherWindow]) return;
  g.XMinValues[kGatherWindow] = start;
  g.XMaxValues[kGatherWindow] = start + width;
  g.ManualScaling = true;
  LoadDataClick(Reset1);
  g.ManualScaling = false;
}

// Does for the times what HorScrollBar2Scroll does for the distances, counting from
// GatherTimeStart.
void TSnvNmoForm::VerScrollBar2Scroll(ScrollCode code) {
  if (code == ScrollCode::Track || code == ScrollCode::EndScroll) return;
  const NmoWindowState& w = NmoWindow;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const float height = g.YMaxValues[kGatherWindow] - g.YMinValues[kGatherWindow];
  const auto start = static_cast<float>(
      w.GatherTimeStart +
      (VerScrollBar2->sliderPosition() - VerScrollBar2->minimum()) * static_cast<double>(w.VerticalScrollStep));
  if (start == g.YMinValues[kGatherWindow]) return;
  g.YMinValues[kGatherWindow] = start;
  g.YMaxValues[kGatherWindow] = start + height;
  // Window 5 must scroll along with the gather, or the two images would no longer match in y.
  if (AnalysisViewChecked()) {
    g.YMinValues[5] = g.YMinValues[kGatherWindow];
    g.YMaxValues[5] = g.YMaxValues[kGatherWindow];
  }
  g.ManualScaling = true;
  LoadDataClick(Reset1);
  g.ManualScaling = false;
}

// The button's state is not asked: switching the mode on or off resets the adaptations either way.
void TSnvNmoForm::InterceptTimeButtonClick() {
  ResetAdaptations();
  ReplotDataAndDerivedImages(false);
}

// Turns the released line into a table entry, derives the intercept times and the model from the
// table and replots. The order matters, since each step works on the result of the one before.
void TSnvNmoForm::FinishInterceptLine(int32_t x, int32_t y) {
  NmoWindowState& w = NmoWindow;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  w.AdaptationWindow = 1;
  const MouseCoordinates at = MouseToCoordinates(x, y, kGatherWindow, DataImage1);
  platform::Canvas& canvas = DataImage1->Picture().GetCanvas();
  InvertingPen(canvas);
  // The first pair removes the last dragged line, the second draws it to the point of release.
  canvas.MoveTo(w.AnchorX, w.AnchorY);
  canvas.LineTo(w.LastMouseX, w.LastMouseY);
  canvas.MoveTo(w.AnchorX, w.AnchorY);
  canvas.LineTo(x, y);
  canvas.pen = {};
  w.MouseDragActive = false;
  w.LastMouseX = w.LastMouseY = 0;

  const HyperbolaParameterState& p = HyperbolaParameters;
  AdaptationEdit edit;
  edit.Kind = SegmentKind;
  edit.Add = true;
  edit.Window = kGatherWindow;
  edit.X = static_cast<float>(at.A);
  edit.T = static_cast<float>(at.B);
  // The start was fixed in DataImage2MouseDown: the end of the last line, or the shot at time 0.
  edit.StartX = static_cast<float>(w.ZoomStartA);
  edit.StartT = static_cast<float>(w.ZoomStartB);
  edit.Velocity = shell::Globals.AdaptedVelocity;
  edit.Angle = p.HyperbolaAngle;
  edit.Radius = p.HyperbolaRadius;
  edit.Width = p.HyperbolaWidth;
  edit.XScale = g.XUnitsPerPixel[kGatherWindow];
  edit.YScale = g.YUnitsPerPixel[kGatherWindow];
  EditAdaptationTable(edit);  // a full table takes no further line
  UpdateInterceptTimes({.Vsp = false, .ShotPosition = w.CurveShotPosition, .ShotOffset = h.ShotOffset,
                        .VelocityFactor = FirstVelocityFactor(true)});
  // The selection moves to the last model point only if the lines gave a model.
  if (InterceptLinesToModel(Adaptations, NmoModel)) w.SelectedModelPoint = NmoModel.ModelPointCount;
  // Has to come before the lines are plotted, as the replot draws the gather anew.
  ReplotDataAndDerivedImages(true);

  // Every line over the gather and its clean copy; the entries of window 8 go to ImageB.
  AdaptationRedraw redraw;
  redraw.Edit.Window = kGatherWindow;
  redraw.View = kGatherWindow;
  // The window number is ignored because only the gather is drawn. The view is built afresh at
  // each call and so has the scales that hold after the replot.
  redraw.ViewOf = [this](int32_t) { return GatherAdaptationView(); };
  platform::Picture* const clean = &DataImage1Work;
  platform::Picture* const shown = &DataImage1->Picture();
  for (platform::Picture* target : {clean, shown}) {
    redraw.ImageB = target;
    UpdateAndPlotAdaptations(redraw);
  }
  DataImage1->update();
}

// Collects the gather's scales, shown range and margins as they are now. The result is a snapshot,
// so it must be built again after a zoom or replot.
AdaptationWindowView TSnvNmoForm::GatherAdaptationView() const {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  AdaptationWindowView view;
  view.XScale = g.XUnitsPerPixel[kGatherWindow];
  view.YScale = g.YUnitsPerPixel[kGatherWindow];
  view.XStart = Win[kGatherWindow].ShownXMin;
  view.YStart = Win[kGatherWindow].ShownYMin;
  view.YEnd = Win[kGatherWindow].ShownYMax;
  view.TraceIncrement = h.TraceIncrement;
  view.MarginLeft = g.PlotMarginLeft;
  view.MarginTop = g.PlotMarginTop;
  // The right edge leaves out the margin, the bottom does not: a picture 800 wide with a right
  // margin of 20 is bounded at 780, but at its full height.
  view.Bounds = {g.PlotMarginLeft, g.PlotMarginTop, DataImage1->Picture().Width() - g.PlotMarginRight,
                 DataImage1->Picture().Height()};
  view.TimeDimension = h.TimeDimension;
  view.VelocityFactor = FirstVelocityFactor(true);
  view.Rotate90Degree = g.Rotate90Degree;
  view.FlipYAxis = g.FlipYAxis;
  view.ShotPosition = NmoWindow.CurveShotPosition;
  return view;
}

}  // namespace velocity
