/*
 * Draws one chart to the widget, the clipboard or a printer page. Screen and clipboard both go
 * through Picture, while PrintIt draws straight on the page at a scaled size. Mouse drags change
 * the chart's view angles and ask for a repaint, and a resize carries the widget's size over to
 * the chart.
 */
#include "platform/qt/Rot3DView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/Printer.h"
#include "platform/qt/QtCanvas.h"

namespace platform {
namespace {

// Degrees of turn per pixel of a mouse drag.
constexpr double kDegreesPerPixel = 0.5;
// Pixels per inch of the screen the chart's sizes are meant for.
constexpr double kScreenPixelsPerInch = 96;

}  // namespace

Rot3DView::Rot3DView(QWidget* parent) : QWidget(parent) {
  // Moves arrive without a button held too, so lastMouse_ stays current and MouseMoved is emitted
  // while hovering.
  setMouseTracking(true);
  setMinimumSize(80, 80);
  chart_.Width = width();
  chart_.Height = height();
}

void Rot3DView::MakeVisible() {
  chart_.MakeVisible();
  update();
}

void Rot3DView::Clear() {
  chart_.Clear();
  update();
}

QImage Rot3DView::Picture() const {
  QImage image(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
  image.fill(Qt::white);
  QtCanvas canvas(image);
  chart_.Draw(canvas, {0, 0, image.width(), image.height()});
  return image;
}

bool Rot3DView::PrintIt(double scale) {
  // The negated test also refuses NaN, which scale <= 0 would let through.
  if (!(scale > 0)) return false;
  PrinterDevice& printer = CurrentPrinter();
  if (!printer.BeginDoc()) return false;
  Canvas* page = printer.PageCanvas();
  if (page == nullptr) {
    printer.Abort();
    return false;
  }
  const int dpi = printer.Capabilities().LogPixelsX;
  // Keeps the size in inches: at 600 dpi and scale 1 the factor is 6.25, so a widget 400 pixels
  // wide prints 2500 dots wide. Without a dpi the factor is the scale alone.
  const double pixels = scale * (dpi > 0 ? dpi / kScreenPixelsPerInch : 1.0);
  const int w = static_cast<int>(std::lround(width() * pixels));
  const int h = static_cast<int>(std::lround(height() * pixels));
  chart_.Draw(*page, {0, 0, std::max(1, w), std::max(1, h)});
  printer.EndDoc();
  return true;
}

void Rot3DView::CopyToClipboard() const { QGuiApplication::clipboard()->setImage(Picture()); }

void Rot3DView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, Picture());
}

void Rot3DView::resizeEvent(QResizeEvent* event) {
  chart_.Width = std::max(1, width());
  chart_.Height = std::max(1, height());
  QWidget::resizeEvent(event);
}

void Rot3DView::mousePressEvent(QMouseEvent* event) { lastMouse_ = event->position().toPoint(); }

void Rot3DView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const QPoint moved = at - lastMouse_;
  lastMouse_ = at;
  // The left button wins when both are held.
  if (event->buttons() & Qt::LeftButton) {
    chart_.ViewAngleZ += moved.x() * kDegreesPerPixel;
    chart_.ViewAngleX += moved.y() * kDegreesPerPixel;
    update();
  } else if (event->buttons() & Qt::RightButton) {
    chart_.ViewAngleY += moved.x() * kDegreesPerPixel;
    update();
  }
  emit MouseMoved();
}

}  // namespace platform
