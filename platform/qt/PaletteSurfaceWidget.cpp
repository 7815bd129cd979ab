/*
 * Shows a palette surface kept at the widget's size, with an optional true-colour picture over it.
 * Each paint event matches the size, lets OnPaint draw into the surface, copies the surface to the
 * widget and then lays the overlay on top.
 */
#include "platform/qt/PaletteSurfaceWidget.h"

#include <QPainter>

#include "platform/qt/QtCanvas.h"

namespace platform {

PaletteSurfaceWidget::PaletteSurfaceWidget(QWidget* parent) : QWidget(parent) {
  surface_.Clear();
  resize(105, 105);
  KeepSurfaceSize();
}

PaletteSurface& PaletteSurfaceWidget::DIBSurface() {
  KeepSurfaceSize();
  return surface_;
}

void PaletteSurfaceWidget::KeepSurfaceSize() {
  if (surface_.Width() != width() || surface_.Height() != height()) surface_.Resize(width(), height());
}

void PaletteSurfaceWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  KeepSurfaceSize();
}

void PaletteSurfaceWidget::paintEvent(QPaintEvent* /*event*/) {
  KeepSurfaceSize();
  if (OnPaint) OnPaint(*this);
  {
    // The block ends the canvas before the QPainter below opens, as Qt allows one active painter
    // per device.
    QtCanvas canvas(static_cast<QPaintDevice&>(*this));
    canvas.StretchSurface(Rect{0, 0, width(), height()}, surface_, CopyMode::Copy);
  }
  if (overlay_.isNull()) return;
  QPainter painter(this);
  // Multiplying lets white overlay pixels leave the surface unchanged, while black ones turn it
  // black.
  painter.setCompositionMode(QPainter::CompositionMode_Multiply);
  painter.drawImage(overlayPlace_, overlay_);
}

void PaletteSurfaceWidget::SetTrueColorOverlay(const QRect& place, QImage picture) {
  overlayPlace_ = place;
  overlay_ = std::move(picture);
  update();
}

void PaletteSurfaceWidget::ClearTrueColorOverlay() {
  if (overlay_.isNull()) return;
  overlay_ = QImage();
  update();
}

}  // namespace platform
