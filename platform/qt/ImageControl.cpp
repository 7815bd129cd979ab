/*
 * The picture's repaint callback schedules an update, and the next paint event draws its image at
 * the origin.
 */
#include "platform/qt/ImageControl.h"

#include <QPainter>

namespace platform {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
  picture_.SetRepaintCallback([this] { update(); });
}

void ImageControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_.Image());
}

}  // namespace platform
