/*
 * Lets the user shape a gain curve over time with the mouse and previews its effect on a reference
 * trace. The points live in the shared shell::EditValues table, and the mode flags in
 * TraceProcessingDialog decide whether a press inserts, removes or grabs one. Mouse events on
 * Image1 come in through the event filter, are turned into gain and time, and change the table.
 * ShowImage1 then sorts the table, redraws the curve, calls the processing window's
 * SetEditToStringGrid and filters the trace again. It also computes the scales the mouse handlers
 * divide by, so it has to run before they can do anything.
 */
#include "processing/forms/YGainManual.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/Axis.h"
#include "processing/control/TraceFilterDispatch.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/EditPointTable.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "signal/EditCurveFiles.h"
#include "signal/Gains.h"
#include "signal/ProcessingState.h"
#include "signal/TraceDrawingSignals.h"

namespace processing {

namespace {

// The clamp keeps the cast within int32_t, so 5e9 becomes 2000000000. In the default rounding mode
// halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t NearestInteger(double value) { return static_cast<int32_t>(std::clamp(std::nearbyint(value), -2e9, 2e9)); }

// The picture gets the widget's size, so a mouse position on the widget can serve as a picture
// pixel. The parent owns the image.
platform::ImageControl* NewImage(QWidget* parent, int width, int height) {
  auto* image = new platform::ImageControl(parent);
  image->setFixedSize(width, height);
  image->Picture().SetSize(width, height);
  return image;
}

// A read-out value in fixed notation: 1 decimal above 1000, 2 above 100 (with stepAt100), 3
// above 10, else 5.
std::string ReadOutText(float value, bool stepAt100) {
  const float a = std::fabs(value);
  // The limits themselves belong to the lower step: 1000 gets 2 decimals with stepAt100 and 3
  // without. The sign plays no part, so -250 is written like 250.
  const int decimals = a > 1000 ? 1 : (stepAt100 && a > 100) ? 2 : a > 10 ? 3 : 5;
  return shell::FormatFixed(value, 7, decimals);
}

// Draws `trace` into preview slot 1 of `image`, time down, scaled to its own maximum.
void DrawTrace(platform::ImageControl& image, const FilterArray& trace) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Starts at zero on each call, so no maximum carries over from the other trace. Heights in the
  // two previews therefore can't be compared with each other.
  float maxAbs = 0;
  PlotTraceInImage(trace, image.Picture().GetCanvas(), static_cast<float>(h.StartTime), h.TimeIncrement,
                   h.NumberOfSamples, 0, 1, false, true, maxAbs);
  image.update();
}

}  // namespace

TYGainManual::TYGainManual(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("YGainManual"));
  Image1 = NewImage(this, 320, 420);
  // Without tracking, Qt reports moves only while a button is held, and the read-out would stand
  // still otherwise.
  Image1->setMouseTracking(true);
  Image1->installEventFilter(this);
  Panel1 = new QFrame(this);
  auto* readOut = new QVBoxLayout(Panel1);
  ShowCoordinates1 = new QListWidget(Panel1);
  // Image1MouseMove writes to these rows by index: gain in row 0, time in row 1.
  ShowCoordinates1->addItems({QStringLiteral("x:"), QStringLiteral("y:")});
  ShowCoordinates1->setFixedSize(150, 2 * ShowCoordinates1->fontMetrics().height() + 12);
  readOut->addWidget(ShowCoordinates1);
  readOut->addStretch();
  Panel2 = new QFrame(this);
  auto* traces = new QHBoxLayout(Panel2);
  // Image2 shows the reference trace as it is, Image3 the same trace with the gain applied.
  Image2 = NewImage(Panel2, 80, 380);
  Image3 = NewImage(Panel2, 80, 380);
  traces->addWidget(Image2);
  traces->addWidget(Image3);
  auto* right = new QVBoxLayout;
  right->addWidget(Panel1);
  right->addWidget(Panel2);
  auto* all = new QHBoxLayout(this);
  all->addWidget(Image1, 0, Qt::AlignTop);
  all->addLayout(right);
}

// The inverse of the conversion in the mouse handlers; change both together. At 5 pixels per dB, a
// gain 20 dB above GainMin lies 100 pixels right of PlotLeft.
int32_t TYGainManual::PixelX(float gain) const { return PlotLeft + NearestInteger((gain - GainMin) * XScale); }

int32_t TYGainManual::PixelY(float time) const { return PlotTop + NearestInteger((time - TimeStart) * YScale); }

void TYGainManual::ShowImage1(QObject*, bool ShowAxis) {
  // Sorting comes first because the lines below join neighbours in table order.
  SortEditValues();
  platform::Canvas& canvas = Image1->Picture().GetCanvas();
  canvas.font = shell::Globals.NumberFont;
  canvas.pen.color = platform::clBlack;
  canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
  Image1->update();
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  PlotWidth = Image1->Picture().Width() - PlotLeft;
  PlotHeight = Image1->Picture().Height() - PlotTop;
  XScale = static_cast<float>(PlotWidth) / (GainMax - GainMin);
  TimeStart = static_cast<float>(h.StartTime);
  // The last sample lies NumberOfSamples - 1 increments after the start. With 501 samples, an
  // increment of 2 and a start of 0, the end is 1000 at zoom 1 and 500 at zoom 2.
  TimeEnd = TimeStart + (h.NumberOfSamples - 1) * h.TimeIncrement / TracePreviewScales.Zoom[1];
  // A single sample gives an empty span, which would divide by zero below. The picture then stays
  // blank, and the grid and previews are not refreshed.
  if (TimeEnd - TimeStart <= 0) return;
  YScale = static_cast<float>(PlotHeight) / (TimeEnd - TimeStart);
  if (ShowAxis && XScale > 0 && YScale > 0) {
    float gainIncrement = 10;
    plot::DrawAxis(canvas,
                   {.X0 = PlotLeft, .Y0 = PlotTop, .Width = PlotWidth, .Height = PlotHeight, .MinValue = GainMin,
                    .MaxValue = GainMax, .Side = -1, .Horizontal = true, .Title = "gain [db]",
                    .MarginX = PlotLeft, .MarginY = PlotTop},
                   1.0F / XScale, gainIncrement);
    float timeIncrement = (TimeEnd - TimeStart) / 10;
    // The cut comes before the closing bracket is added, so a long unit loses its end but never
    // the bracket. "time [" takes 6 of the 26 characters, which leaves 20 for the unit.
    const std::string title = ("time [" + h.TimeDimension.Str()).substr(0, 26) + "]";
    plot::DrawAxis(canvas,
                   {.X0 = PlotLeft, .Y0 = PlotTop, .Width = PlotWidth, .Height = PlotHeight, .MinValue = TimeStart,
                    .MaxValue = TimeEnd, .Side = 1, .Title = title, .MarginX = PlotLeft, .MarginY = PlotTop},
                   1.0F / YScale, timeIncrement);
  }
  const shell::EditPointTable& list = shell::EditValues;
  canvas.pen.color = platform::clBlack;
  canvas.brush.style = platform::BrushStyle::Clear;
  for (int32_t i = 1; i <= list.Count; ++i) {
    const auto k = static_cast<size_t>(i);
    const int32_t x = PixelX(list.Values[k]);
    const int32_t y = PixelY(list.Values2[k]);
    canvas.TextOut(x - canvas.TextWidth("*") / 2, y - canvas.TextHeight("*") / 2, "*");
    // The first point has no predecessor, so a lone point shows as a star without a line.
    if (i > 1) {
      const std::array<platform::Point, 2> line = {
          platform::Point{PixelX(list.Values[k - 1]), PixelY(list.Values2[k - 1])}, platform::Point{x, y}};
      canvas.Polyline(line);
    }
  }
  if (TraceInterpolationProcessing != nullptr) TraceInterpolationProcessing->SetEditToStringGrid();

  // The reference trace with the curve's gain at every sample.
  auto curve = std::make_unique<FilterArray>();
  // TraceNumbers holds sample numbers here, as SetPoint writes them, not numbers of traces.
  InterpolateGainCurve(*curve, list.TraceNumbers, list.Values, true);
  auto reference = std::make_unique<FilterArray>(shell::Traces.TraceBuffer);
  auto gained = std::make_unique<FilterArray>();
  TraceFilterRun run;
  ApplyFilterToTrace(*reference, *gained, *curve, run, ProcessingWindowPoint.ReferenceTraceNumber);
  DrawTrace(*Image3, *gained);
  DrawTrace(*Image2, *reference);
}

void TYGainManual::FormActivate() {
  shell::ReadListedFileHeader(1);
  // Ends a drag whose button release never reached this window.
  Dragging = false;
  ShowImage1(this, true);
}

// Keeps picture and widget pixels equal. Qt also sends a resize event before a window is first
// shown, so ShowImage1 can run before FormActivate has.
void TYGainManual::FormResize() {
  for (platform::ImageControl* image : {Image1, Image2, Image3}) image->Picture().SetSize(image->width(), image->height());
  ShowImage1(this, true);
}

// Distance is the sum of the horizontal and vertical offsets. From a click at (100,50), a point at
// (100,59) counts 9 and beats one at (105,55), which counts 10. On a tie the lower index wins. The
// result is 0 for an empty list or when no point is nearer than 100000; otherwise even a distant
// click finds a point.
int32_t TYGainManual::NearestPoint(int32_t X, int32_t Y) const {
  const shell::EditPointTable& list = shell::EditValues;
  int32_t nearest = 0;
  int64_t best = 100000;
  for (int32_t i = 1; i <= list.Count; ++i) {
    const auto k = static_cast<size_t>(i);
    const int64_t d = std::abs(int64_t{X} - PixelX(list.Values[k])) + std::abs(int64_t{Y} - PixelY(list.Values2[k]));
    if (best > d) {
      nearest = i;
      best = d;
    }
  }
  return nearest;
}

// Stores the time twice, and the two must agree: the drawing uses Values2, the gain curve the
// sample number. With a start of 10 and an increment of 0.5, time 22 becomes sample 24. The caller
// ensures a valid index and a nonzero TimeIncrement.
void TYGainManual::SetPoint(int32_t index, float gain, float time) {
  shell::EditPointTable& list = shell::EditValues;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const auto k = static_cast<size_t>(index);
  list.TraceNumbers[k] = NearestInteger((time - h.StartTime) / h.TimeIncrement);
  list.Values[k] = gain;
  list.Values2[k] = time;
}

void TYGainManual::Image1MouseDown(int32_t X, int32_t Y) {
  Dragging = false;
  // The scales are divisors below, and SetPoint divides by the increment.
  if (XScale <= 0 || YScale <= 0 || shell::FileHeader.TimeIncrement <= 0) return;
  const float gain = GainMin + static_cast<float>(X - PlotLeft) / XScale;
  const float time = TimeStart + static_cast<float>(Y - PlotTop) / YScale;
  const TraceProcessingDialogState& modes = TraceProcessingDialog;
  shell::EditPointTable& list = shell::EditValues;
  if (modes.EditInsertMode) {
    // A full list takes no further point; the user is told so.
    shell::EditPointAppender appender(list);
    if (const int32_t i = appender.Append(); i > 0) SetPoint(i, gain, time);
    appender.ReportOverflow();
  } else if (modes.EditRemoveMode) {
    if (const int32_t k = NearestPoint(X, Y); k > 0) {
      // Closes the gap so the points stay contiguous from 1 to Count. Removing point 2 of 5 moves
      // points 3 to 5 into places 2 to 4, clears place 5 and leaves a count of 4.
      for (int32_t i = k; i < list.Count; ++i) {
        const auto at = static_cast<size_t>(i);
        list.TraceNumbers[at] = list.TraceNumbers[at + 1];
        list.Values[at] = list.Values[at + 1];
        list.Values2[at] = list.Values2[at + 1];
      }
      const auto last = static_cast<size_t>(list.Count);
      list.TraceNumbers[last] = 0;
      list.Values[last] = list.Values2[last] = 0;
      --list.Count;
    }
  } else if (modes.EditChangeMode) {
    // The press only picks the point; it takes a new position with the first move.
    SelectedPoint = NearestPoint(X, Y);
    Dragging = SelectedPoint > 0;
  }
  ShowImage1(this, true);
}

void TYGainManual::Image1MouseMove(int32_t X, int32_t Y) {
  if (XScale <= 0 || YScale <= 0) return;
  const float gain = GainMin + static_cast<float>(X - PlotLeft) / XScale;
  const float time = TimeStart + static_cast<float>(Y - PlotTop) / YScale;
  ShowCoordinates1->item(0)->setText(platform::FromWin1252(ReadOutText(gain, true) + "[db]"));
  ShowCoordinates1->item(1)->setText(
      platform::FromWin1252(ReadOutText(time, false) + "[" + shell::FileHeader.TimeDimension.Str() + "]"));
  // The mode and the count are tested again because both are shared state that can change between
  // the press and this move.
  if (Dragging && TraceProcessingDialog.EditChangeMode && SelectedPoint >= 1 &&
      SelectedPoint <= shell::EditValues.Count) {
    SetPoint(SelectedPoint, gain, time);
    ShowImage1(this, true);
  }
}

void TYGainManual::Image1MouseUp() { Dragging = false; }

bool TYGainManual::event(QEvent* event) {
  // Runs on every activation, not just the first, so the curve is redrawn from the current table
  // and header.
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

void TYGainManual::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

bool TYGainManual::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == Image1 &&
      (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)) {
    const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (type == QEvent::MouseButtonPress) Image1MouseDown(p.x(), p.y());
    if (type == QEvent::MouseMove) Image1MouseMove(p.x(), p.y());
    if (type == QEvent::MouseButtonRelease) Image1MouseUp();
    // Returning true ends the handling here, so Image1 itself doesn't see these three kinds of
    // event.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace processing
