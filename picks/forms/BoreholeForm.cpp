/*
 * Plots a borehole's track, and in view mode 1 the migrated points as well, into the picture of a
 * tool window. Showing and resizing both end in Draw, which chooses the drawing method by
 * PickSaveShared.BoreholeViewMode. Either method clears the canvas, reads its files, builds a
 * BoreholeFrame from the ranges read and plots through it. The distance range comes through
 * PickSaveHandOver, the elevation range from the files. The window's pointer is kept in PickForms
 * and cleared on closing, when the window deletes itself.
 */
#include "picks/forms/BoreholeForm.h"

#include <QCloseEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "pickfiles/PickState.h"
#include "picks/BoreholeFiles.h"
#include "picks/forms/PickFormsState.h"
#include "platform/qt/WindowPlacement.h"
#include "plot/Axis.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

// Pixels left free around the plot; the top margin is larger because the axis labels stand in it.
constexpr int kMarginSide = 5;
constexpr int kMarginTop = 20;
constexpr int kMarginBottom = 5;

// The drawing frame of an image of width w and height h for the 2D window's distance range and
// the elevation range.
struct BoreholeFrame {
  int Width = 0;
  int Height = 0;
  double DistanceStart = 0;
  double DistanceEnd = 0;
  double H = 0;  // pixels per distance unit
  double V = 0;  // pixels per elevation unit
  double ZMin = 0;

  // Without a distance callback, or with an empty range, the scale stays 0 instead of dividing by
  // zero: At then puts the points on the left or bottom margin. A width of 665 over distances 0 to
  // 100 gives H = 655 / 100 = 6.55.
  BoreholeFrame(int w, int h, const BoreholeRanges& ranges) : Width(w), Height(h) {
    if (PickSaveHandOver.DistanceRange1) std::tie(DistanceStart, DistanceEnd) = PickSaveHandOver.DistanceRange1();
    const double range = DistanceEnd - DistanceStart;
    H = range > 0 ? (w - 2 * kMarginSide) / range : 0;
    const double zRange = static_cast<double>(ranges.MaxElevation) - ranges.MinElevation;
    V = zRange > 0 ? (h - kMarginTop - kMarginBottom) / zRange : 0;
    ZMin = ranges.MinElevation;
  }
  // Pixel rows count downwards, so the elevation is subtracted from the bottom. With height 153
  // and elevations 0 to 64, V is 128 / 64 = 2: elevation 0 lands on row 148 and 64 on row 20, the
  // edge of the top margin. Nothing is clipped; a length outside the distance range falls outside
  // the plot area.
  platform::Point At(float length, float elevation) const {
    return {kMarginSide + shell::RoundHalfEven((length - DistanceStart) * H),
            Height - kMarginBottom - shell::RoundHalfEven((elevation - ZMin) * V)};
  }
  void DrawAxis(platform::Canvas& canvas) const {
    // Also keeps 1 / H below from dividing by zero.
    if (H <= 0) return;
    plot::AxisRequest axis;
    axis.X0 = kMarginSide;
    axis.Y0 = kMarginTop;
    axis.Width = Width - 2 * kMarginSide;
    axis.Height = Height - kMarginTop - kMarginBottom;
    axis.MinValue = static_cast<float>(DistanceStart);
    axis.MaxValue = static_cast<float>(DistanceEnd);
    axis.Side = -1;  // labels in the top margin
    axis.Horizontal = true;
    axis.MarginX = kMarginSide;
    axis.MarginY = kMarginTop;
    float increment = 0;
    plot::DrawAxis(canvas, axis, static_cast<float>(1 / H), increment);
    canvas.pen.color = platform::clBlack;
  }
};

void DrawPolyline(platform::Canvas& canvas, const std::vector<platform::Point>& points) {
  // One point alone has no length to draw, so it gets a neighbour one pixel to the right and shows
  // as a short mark. An empty list draws nothing.
  if (points.size() == 1) {
    canvas.Polyline(std::vector<platform::Point>{points[0], {points[0].x + 1, points[0].y}});
  } else if (points.size() > 1) {
    canvas.Polyline(points);
  }
}

std::vector<platform::Point> LinePoints(const BoreholePoints& points, const BoreholeFrame& frame) {
  std::vector<platform::Point> out;
  // At most MaxBoreholePoints are taken. The count comes from Length alone, so Elevation must hold
  // at least as many entries.
  const size_t n = std::min(points.Length.size(), static_cast<size_t>(MaxBoreholePoints));
  out.reserve(n);
  for (size_t k = 0; k < n; ++k) out.push_back(frame.At(points.Length[k], points.Elevation[k]));
  return out;
}

}  // namespace

TBoreholeForm::TBoreholeForm(QWidget* owner) : QWidget(owner, Qt::Tool) {
  setObjectName(QStringLiteral("BoreholeForm"));
  setWindowTitle(QStringLiteral("borehole"));
  setAttribute(Qt::WA_DeleteOnClose);
  Image1 = new platform::ImageControl(this);
  resize(665, 153);
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

void TBoreholeForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormShow();
}

void TBoreholeForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void TBoreholeForm::closeEvent(QCloseEvent* event) {
  // The size is kept in PickSettings, where FormShow finds it when the window is next created.
  PickSettings.BoreholeWindowWidth = width();
  PickSettings.BoreholeWindowHeight = height();
  if (PickSaveHandOver.SetBoreholeItemChecked) PickSaveHandOver.SetBoreholeItemChecked(false);
  // The accepted close deletes the window (WA_DeleteOnClose), so the pointer must go, or
  // ShowBoreholeWindow would use a freed window instead of creating a new one.
  PickForms.BoreholeForm = nullptr;
  event->accept();
}

void TBoreholeForm::FormShow() {
  // A stored size of 0 means none is remembered; the present size, 665 by 153 from the
  // constructor, then stands.
  int w = PickSettings.BoreholeWindowWidth > 0 ? PickSettings.BoreholeWindowWidth : width();
  int h = PickSettings.BoreholeWindowHeight > 0 ? PickSettings.BoreholeWindowHeight : height();
  const shell::DisplayCapabilityState& display = shell::Display;
  if (display.DisplayWidth > 0) w = std::min(w, display.DisplayWidth);
  if (display.DisplayHeight > 0) h = std::min(h, display.DisplayHeight);
  // A window as large as the display would hide its title bar: it keeps within the free area
  // of its screen, frame included.
  if (const QScreen* screen = this->screen()) {
    const QSize room = screen->availableGeometry().marginsRemoved(platform::WindowFrameAllowance()).size();
    w = std::min(w, room.width());
    h = std::min(h, room.height());
  }
  if (w != width() || h != height()) resize(w, h);
  // When the size has not changed no resize event comes, so without this call a new view mode
  // would not be drawn.
  FormResize();
}

void TBoreholeForm::FormResize() {
  Image1->setGeometry(rect());
  // A picture keeps at least one pixel each way, even when the window is squeezed to nothing.
  Image1->Picture().SetSize(std::max(width(), 1), std::max(height(), 1));
  Draw();
}

void TBoreholeForm::Draw() {
  if (PickSaveShared.BoreholeViewMode == 1) {
    DrawBoreholeMigration();
  } else {
    DrawBoreholeLine();
  }
  Image1->Picture().Repaint();
  Image1->update();
}

namespace {

// The canvas filled with aqua, the number font and a black pen.
platform::Canvas& PrepareCanvas(platform::Picture& picture) {
  platform::Canvas& canvas = picture.GetCanvas();
  canvas.font = shell::Globals.NumberFont;
  canvas.pen = {};
  canvas.brush = {platform::clAqua, platform::BrushStyle::Solid};
  // Covers the previous drawing, so a failed read afterwards leaves a plain aqua area rather than
  // an outdated plot.
  canvas.FillRect({0, 0, picture.Width(), picture.Height()});
  return canvas;
}

}  // namespace

void TBoreholeForm::DrawBoreholeLine() {
  platform::Picture& picture = Image1->Picture();
  platform::Canvas& canvas = PrepareCanvas(picture);
  BoreholePoints line;
  BoreholeRanges ranges;
  bool failed = false;
  ReadBoreholeLine(line, ranges, failed, PickSaveShared.BoreholeLineFileName, true);
  if (failed) return;
  const BoreholeFrame frame(picture.Width(), picture.Height(), ranges);
  frame.DrawAxis(canvas);
  canvas.pen.color = platform::clBlack;
  DrawPolyline(canvas, LinePoints(line, frame));
}

void TBoreholeForm::DrawBoreholeMigration() {
  platform::Picture& picture = Image1->Picture();
  platform::Canvas& canvas = PrepareCanvas(picture);
  BoreholePoints line;
  BoreholePoints migrated;
  BoreholeRanges ranges;
  bool lineFailed = false;
  bool failed = false;
  ReadBoreholeLine(line, ranges, lineFailed, PickSaveShared.BoreholeLineFileName, true);
  // The same ranges object passes through both readers, the line first, and the frame is built
  // from what it holds afterwards. A failed line is no reason to stop: the reader is told through
  // lineFailed, and the migrated points are drawn without the red track.
  ReadGVMigrationFile(migrated, ranges, failed, PickSaveShared.MigrationFileName, lineFailed);
  if (failed) return;
  const BoreholeFrame frame(picture.Width(), picture.Height(), ranges);
  frame.DrawAxis(canvas);
  if (!lineFailed) {
    canvas.pen.color = platform::clRed;
    DrawPolyline(canvas, LinePoints(line, frame));
    canvas.pen.color = platform::clBlack;
  }
  // A run lists indices into the migrated arrays. Drawing each run by itself keeps a line from
  // joining the points of different runs.
  for (const std::vector<size_t>& run : MigrationRuns(migrated.Code)) {
    std::vector<platform::Point> points;
    points.reserve(run.size());
    for (size_t k : run) points.push_back(frame.At(migrated.Length[k], migrated.Elevation[k]));
    DrawPolyline(canvas, points);
  }
}

void ShowBoreholeWindow(QWidget* owner, int32_t mode) {
  if (PickForms.BoreholeForm == nullptr) PickForms.BoreholeForm = new TBoreholeForm(owner);
  // Must be set before the window is shown, because the show event already draws by it.
  PickSaveShared.BoreholeViewMode = mode;
  TBoreholeForm& form = *PickForms.BoreholeForm;
  // Qt sends no show event to a window that is already visible, so FormShow is called directly to
  // draw it again.
  if (form.isVisible()) {
    form.FormShow();
  } else {
    form.show();
  }
  form.raise();
}

}  // namespace picks
