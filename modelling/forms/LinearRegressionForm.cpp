/*
 * Plots travel times over distance and lets the user shift the borders between fitted ranges with
 * the mouse. ShowLinRegressionPoints derives the extent and the pixel factors from the points, and
 * the drawing of lines, the search for borders and the coordinate display all build on these. A
 * drag changes the shared range table shell::EditValues in place, refits it and redraws the whole
 * picture through FormResize. Positions and table entries are counted from 1, and two successive
 * entries form one range.
 */
#include "modelling/forms/LinearRegressionForm.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>

#include "modelling/ModellingState.h"
#include "platform/qt/ImageControl.h"
#include "plot/Axis.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

constexpr int kPlotMargin = 40;
constexpr int kAxisOffset = 5;
// Start value for the nearest searches; a candidate has to lie closer than this in pixels to be
// found.
constexpr int kNoBorderDistance = 100000;
constexpr int kImageWidth = 640;
constexpr int kImageHeight = 420;
constexpr int kLayerColourCount = 10;

// Range r owns entries 2r - 1 (start) and 2r (end), so a table of 6 entries holds 3 ranges; an odd
// last entry is ignored.
int32_t RangeCount() { return shell::EditValues.Count / 2; }

float ModelVelocityScale() { return ModelData ? RegressionVelocityScale(ModelData->ModelType) : 1.0F; }

// The last three arguments are numbers of decimals, not limits. With 1, 2, 3 a value of 250 gets 2
// decimals and 50 gets 3. The comparisons are strict, so exactly 100 still counts as over 10, and
// values up to 10 get 5.
std::string Decimals(float value, float over1000, float over100, float over10) {
  const float a = std::abs(value);
  int decimals = 5;
  if (a > 1000) {
    decimals = static_cast<int>(over1000);
  } else if (a > 100) {
    decimals = static_cast<int>(over100);
  } else if (a > 10) {
    decimals = static_cast<int>(over10);
  }
  return shell::FormatFixed(value, 7, decimals);
}

}  // namespace

TLinearRegressionForm::TLinearRegressionForm(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("LinearRegressionForm"));
  auto* layout = new QHBoxLayout(this);
  Image1 = new platform::ImageControl(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setMinimumSize(kImageWidth, kImageHeight);
  // Without tracking Qt reports moves only while a button is held, and the coordinates would not
  // follow the pointer.
  Image1->setMouseTracking(true);
  Image1->installEventFilter(this);
  layout->addWidget(Image1, 1);
  ControlPanel = new QWidget(this);
  ControlPanel->setObjectName(QStringLiteral("ControlPanel"));
  auto* panel = new QVBoxLayout(ControlPanel);
  Reset = new QPushButton(QStringLiteral("Reset"), ControlPanel);
  ShowCoordinates1 = new QListWidget(ControlPanel);
  ShowCoordinates1->addItems({QStringLiteral("x:"), QStringLiteral("y:"), QStringLiteral("m:")});
  CloseButton = new QPushButton(QStringLiteral("close"), ControlPanel);
  TakeOverButton = new QPushButton(QStringLiteral("take over"), ControlPanel);
  for (QWidget* w : {static_cast<QWidget*>(Reset), static_cast<QWidget*>(ShowCoordinates1),
                     static_cast<QWidget*>(CloseButton), static_cast<QWidget*>(TakeOverButton)}) {
    panel->addWidget(w);
  }
  panel->addStretch();
  ControlPanel->setFixedWidth(150);
  layout->addWidget(ControlPanel);
  connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
  connect(TakeOverButton, &QPushButton::clicked, this, [this] { TakeOverButtonClick(); });
  resize(kImageWidth + 180, kImageHeight + 30);
}

// Usable only after ShowLinRegressionPoints has set origin and factor. With left 40, minimum 10
// and 6 pixels per unit, x = 20 lands on pixel 40 + 60 = 100.
int TLinearRegressionForm::PixelX(float x) const {
  return RegressionLeft + static_cast<int>(std::nearbyint((x - RegressionXMin) * RegressionXFactor));
}

// Later times lie further down, since pixel rows grow downwards from the minimum time at the top.
int TLinearRegressionForm::PixelY(float t) const {
  return RegressionTop + static_cast<int>(std::nearbyint((t - RegressionTMin) * RegressionTFactor));
}

void TLinearRegressionForm::ShowLinRegressionPoints(bool showAxis) {
  platform::Canvas& canvas = Image1->Picture().GetCanvas();
  canvas.font = shell::Globals.NumberFont;
  canvas.pen.color = platform::clBlack;
  canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
  RegressionLeft = RegressionTop = kPlotMargin;
  // Only the left and top margins are taken off, so the plot reaches the right and bottom edges of
  // the canvas.
  RegressionWidth = canvas.Width() - kPlotMargin;
  RegressionHeight = canvas.Height() - kPlotMargin;
  const int32_t n = points_.Count();
  RegressionXMin = RegressionXMax = RegressionTMin = RegressionTMax = 0;
  for (int32_t i = 1; i <= n; ++i) {
    const float x = points_.Positions[static_cast<std::size_t>(i)];
    const float t1 = points_.ForwardTimes[static_cast<std::size_t>(i)];
    const float t2 = points_.ReverseTimes[static_cast<std::size_t>(i)];
    // The first point seeds the limits; otherwise the zeros set above would stay in the range of
    // points that all lie above zero.
    if (i == 1) {
      RegressionXMin = RegressionXMax = x;
      RegressionTMin = RegressionTMax = t1;
    }
    RegressionXMin = std::min(RegressionXMin, x);
    RegressionXMax = std::max(RegressionXMax, x);
    RegressionTMin = std::min({RegressionTMin, t1, t2});
    RegressionTMax = std::max({RegressionTMax, t1, t2});
  }
  const float xSpan = RegressionXMax - RegressionXMin;
  const float tSpan = RegressionTMax - RegressionTMin;
  // Needs two different positions and two different times, or the factors below would divide by
  // zero. The negated form also catches NaN. On a new form the factors then stay 0, which the
  // mouse handlers test for.
  if (!(xSpan > 0) || !(tSpan > 0)) {
    Image1->update();
    return;
  }
  // A canvas 640 wide leaves 600 pixels, so a span of 100 distance units gives 6 pixels per unit.
  RegressionXFactor = static_cast<float>(RegressionWidth) / xSpan;
  RegressionTFactor = static_cast<float>(RegressionHeight) / tSpan;
  if (showAxis) {
    plot::AxisRequest distance;
    distance.X0 = RegressionLeft;
    distance.Y0 = RegressionTop - kAxisOffset;
    distance.Width = RegressionWidth;
    distance.Height = RegressionHeight;
    distance.MinValue = RegressionXMin;
    distance.MaxValue = RegressionXMax;
    distance.Side = -1;
    distance.Horizontal = true;
    distance.Title = "distance";
    distance.MarginX = distance.MarginY = kPlotMargin;
    float increment = xSpan / 10;
    // The axis takes the reciprocal of the factor, distance units per pixel.
    plot::DrawAxis(canvas, distance, 1 / RegressionXFactor, increment);
    plot::AxisRequest time;
    time.X0 = RegressionLeft - kAxisOffset;
    time.Y0 = RegressionTop;
    time.Width = RegressionWidth;
    time.Height = RegressionHeight;
    time.MinValue = RegressionTMin;
    time.MaxValue = RegressionTMax;
    time.MarginX = time.MarginY = kPlotMargin;
    time.Title = "time [" + std::string(shell::FileHeader.TimeDimension) + "]";
    increment = tSpan / 10;
    plot::DrawAxis(canvas, time, 1 / RegressionTFactor, increment);
  }
  canvas.pen.color = platform::clBlack;
  // A clear brush keeps the text background from wiping out neighbouring symbols.
  canvas.brush = {platform::clWhite, platform::BrushStyle::Clear};
  for (const char* symbol : {"*", "o"}) {
    const std::vector<float>& times = symbol[0] == '*' ? points_.ForwardTimes : points_.ReverseTimes;
    // Half the text size is subtracted so that the symbol's middle, not its corner, sits on the
    // point.
    const int halfWidth = canvas.TextWidth(symbol) / 2;
    const int halfHeight = canvas.TextHeight(symbol) / 2;
    for (int32_t i = 1; i <= n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      canvas.TextOut(PixelX(points_.Positions[k]) - halfWidth, PixelY(times[k]) - halfHeight, symbol);
    }
  }
  Image1->update();
}

// Draws t = regB + (x - XMin) / regM, so regB is the time at RayParameters.XMin and regM a
// velocity. With regB 10, regM 2 and XMin 0 the line passes 60 at x = 100. A regM of 0 has no line
// and would divide by zero; indexes outside the points are refused.
void TLinearRegressionForm::ShowSingleLinRegression(int32_t icolor, int32_t istart, int32_t iend, float regB,
                                                    float regM, float scale) {
  const int32_t n = points_.Count();
  if (regM == 0 || istart < 1 || iend < 1 || istart > n || iend > n) return;
  platform::Canvas& canvas = Image1->Picture().GetCanvas();
  // Cycles through colours 1 to 10: range 1 takes colour 2, range 9 colour 10 and range 10 colour
  // 1.
  canvas.pen.color = shell::LayerShow.LayerShowColors[static_cast<std::size_t>(icolor % kLayerColourCount + 1)];
  canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
  const auto x0 = static_cast<float>(RayParameters.XMin);
  const float xa = points_.Positions[static_cast<std::size_t>(istart)];
  const float xb = points_.Positions[static_cast<std::size_t>(iend)];
  const int ax = PixelX(xa);
  const int ay = PixelY(regB + (xa - x0) / regM);
  const int bx = PixelX(xb);
  const int by = PixelY(regB + (xb - x0) / regM);
  canvas.MoveTo(ax, ay);
  canvas.LineTo(bx, by);
  canvas.TextOut(ax + (bx - ax) / 2, ay + (by - ay) / 2, shell::FloatToTextByMagnitude(regM * scale));
  Image1->update();
}

void TLinearRegressionForm::FormResize() {
  Image1->Picture().SetSize(Image1->width(), Image1->height());
  // Comes before the lines because it clears the canvas and sets the factors that place them.
  ShowLinRegressionPoints(true);
  const shell::EditPointTable& ranges = shell::EditValues;
  if (ranges.Count < 2) return;
  const float scale = ModelVelocityScale();
  for (int32_t r = 1; r <= RangeCount(); ++r) {
    // The range's first entry holds the intercept and its second the velocity, both in Values and
    // in Values2, which gives the two lines drawn per range.
    const auto a = static_cast<std::size_t>(2 * r - 1);
    const auto b = static_cast<std::size_t>(2 * r);
    ShowSingleLinRegression(r, ranges.TraceNumbers[a], ranges.TraceNumbers[b], ranges.Values[a], ranges.Values[b],
                            scale);
    ShowSingleLinRegression(r, ranges.TraceNumbers[a], ranges.TraceNumbers[b], ranges.Values2[a],
                            ranges.Values2[b], scale);
  }
}

int32_t TLinearRegressionForm::FindNearestRangeBoundary(int x, bool setDragging) {
  const shell::EditPointTable& ranges = shell::EditValues;
  int32_t index = 0;
  int best = kNoBorderDistance;
  for (int32_t k = 1; k <= ranges.Count; ++k) {
    const int32_t point = ranges.TraceNumbers[static_cast<std::size_t>(k)];
    if (point < 1 || point > points_.Count()) continue;
    const int bx = PixelX(points_.Positions[static_cast<std::size_t>(point)]);
    const int distance = std::abs(x - bx);
    const bool rangeStart = k % 2 == 1;
    // Neighbouring ranges can share a border point, so two entries may be equally near. On or
    // right of the border the range start wins, left of it the range end. With entries 2 and 3
    // both at pixel 200, x = 205 returns 3 and x = 195 returns 2.
    if (best > distance || (distance == best && ((x >= bx && rangeStart) || (x < bx && !rangeStart)))) {
      index = k;
      best = distance;
      // Set only when a border was found, so a press with no usable entries starts no drag.
      if (setDragging) BoundaryDragging = true;
    }
  }
  return index;
}

int32_t TLinearRegressionForm::NearestPoint(int x) const {
  int32_t nearest = 0;
  int best = kNoBorderDistance;
  for (int32_t i = 1; i <= points_.Count(); ++i) {
    const int distance = std::abs(x - PixelX(points_.Positions[static_cast<std::size_t>(i)]));
    // Strictly smaller, so of several points at the same distance the first one is kept.
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  return nearest;
}

void TLinearRegressionForm::Image1MouseDown(int x, int /*y*/) {
  BoundaryDragging = false;
  // More than two entries means that an inner border exists; a single range has only its outer
  // ends, which do not move.
  if (RegressionXFactor > 0 && RegressionTFactor > 0 && shell::EditValues.Count > 2) {
    SelectedBoundary = FindNearestRangeBoundary(x, true);
  }
}

void TLinearRegressionForm::Image1MouseUp() { BoundaryDragging = false; }

void TLinearRegressionForm::MoveSelectedBoundary(int x) {
  shell::EditPointTable& ranges = shell::EditValues;
  const int32_t s = SelectedBoundary;
  const int32_t p = NearestPoint(x);
  // The first and last entries are fixed, which also keeps the neighbour addressed below inside
  // the table.
  if (p > 0 && s > 1 && s < ranges.Count) {
    ranges.TraceNumbers[static_cast<std::size_t>(s)] = p;
    // An inner border is stored twice, as the end of one range and the start of the next, and both
    // must move together. Dragging entry 2 to point 7 sets entry 3 to 7 as well; dragging entry 3
    // sets entry 2.
    if (s % 2 == 0) {
      ranges.TraceNumbers[static_cast<std::size_t>(s + 1)] = p;
    } else if (s > 2) {
      ranges.TraceNumbers[static_cast<std::size_t>(s - 1)] = p;
    }
    FitRegressionRanges(points_, static_cast<float>(RayParameters.XMin), ranges);
  }
}

void TLinearRegressionForm::Image1MouseMove(int x, int y) {
  if (!(RegressionXFactor > 0) || !(RegressionTFactor > 0)) return;
  // The inverse of PixelX, hence the test for positive factors above: pixel 100 with left 40,
  // minimum 10 and factor 6 gives 20.
  const float distance = RegressionXMin + static_cast<float>(x - RegressionLeft) / RegressionXFactor;
  const float time = RegressionTMin + static_cast<float>(y - RegressionTop) / RegressionTFactor;
  ShowCoordinates1->item(0)->setText(QString::fromStdString(Decimals(distance, 1, 2, 3) + "[m]"));
  ShowCoordinates1->item(1)->setText(QString::fromStdString(
      Decimals(time, 1, 3, 3) + "[" + std::string(shell::FileHeader.TimeDimension) + "]"));
  // Passes false because merely hovering must not start a drag.
  const int32_t k = FindNearestRangeBoundary(x, false);
  if (k > 0 && ModelData) {
    // Entries 1 and 2 belong to range 1, entries 3 and 4 to range 2.
    const int32_t r = (k + 1) / 2;
    ShowCoordinates1->item(2)->setText(
        QString::fromStdString(shell::FloatToTextByMagnitude(RangeVelocity(shell::EditValues, r, ModelVelocityScale()))));
  }
  if (BoundaryDragging && SelectedBoundary >= 1 && SelectedBoundary <= shell::EditValues.Count) {
    MoveSelectedBoundary(x);
    // A full redraw is needed because the old lines can only be removed by clearing the canvas.
    FormResize();
  }
}

void TLinearRegressionForm::TakeOverButtonClick() {
  if (!ModelData || shell::EditValues.Count <= 2) return;
  TakeOverRangeVelocities(*ModelData, ActLayer, shell::EditValues, false);
  close();
}

// Closing with this button also writes the velocities into the layer. The second close() covers
// the case where the take-over returns early without closing.
void TLinearRegressionForm::CloseButtonClick() {
  TakeOverButtonClick();
  close();
}

// Returning true consumes the image's mouse events; everything else goes on to QDialog. The
// positions are relative to the image, as the handlers expect.
bool TLinearRegressionForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image1) {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        Image1MouseDown(p.x(), p.y());
        return true;
      }
      case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        Image1MouseMove(p.x(), p.y());
        return true;
      }
      case QEvent::MouseButtonRelease:
        Image1MouseUp();
        return true;
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Qt also sends a resize event before the first show, so the first picture is drawn from here as
// well.
void TLinearRegressionForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FormResize();
}

}  // namespace modelling
