#include "platform/qt/QtPicture.h"

#include <QPainter>
#include <algorithm>

namespace platform {

QtPicture::QtPicture(int width, int height) { SetSize(width, height); }

QtPicture::QtPicture(const QImage& image) : image_(image.size(), QImage::Format_RGB32) {
  // Transparent parts of a picture show white, as on paper.
  image_.fill(Qt::white);
  if (!image_.isNull()) {
    QPainter painter(&image_);
    painter.drawImage(0, 0, image);
  }
  canvas_ = std::make_unique<QtCanvas>(image_);
}

QtPicture::~QtPicture() = default;

void QtPicture::SetSize(int width, int height) {
  Pen pen;
  Brush brush;
  Font font;
  if (canvas_) {
    pen = canvas_->pen;
    brush = canvas_->brush;
    font = canvas_->font;
  }
  canvas_.reset();
  // A picture of the same size keeps its memory: fresh memory costs more than the fill.
  const QSize size(std::max(width, 0), std::max(height, 0));
  if (image_.size() != size) image_ = QImage(size, QImage::Format_RGB32);
  image_.fill(Qt::white);
  canvas_ = std::make_unique<QtCanvas>(image_);
  canvas_->pen = pen;
  canvas_->brush = brush;
  canvas_->font = font;
}

void QtPicture::Repaint() {
  if (repaint_) repaint_();
}

std::unique_ptr<Picture> QtPicture::CreateCompatible(int width, int height) const {
  return std::make_unique<QtPicture>(width, height);
}

}  // namespace platform
