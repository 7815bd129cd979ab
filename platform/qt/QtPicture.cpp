/*
 * Keeps a picture's pixels in a 32-bit image together with the one canvas that paints on it. The
 * constructors and SetSize settle the image first and only then make a canvas for it, since the
 * canvas refers to that image. Drawings and size changes feed a running count, and RestoreFrom
 * compares counts, picture identities and the damage journal to decide between copying back a few
 * parts and copying everything.
 */
#include "platform/qt/QtPicture.h"

#include <QPainter>
#include <algorithm>
#include <atomic>

namespace platform {

namespace {

uint64_t NewPictureIdentity() {
  // Numbers start at 1, so a restoredFrom_ of 0 matches no picture.
  static std::atomic<uint64_t> made{0};
  return ++made;
}

// `image` as a 32-bit RGB image; transparent parts of a picture show white, as on paper.
QImage OpaqueCopyOf(const QImage& image) {
  QImage copy(image.size(), QImage::Format_RGB32);
  copy.fill(Qt::white);
  if (!copy.isNull()) {
    QPainter painter(&copy);
    painter.drawImage(0, 0, image);
  }
  return copy;
}

// An image that a copy as above would leave as it is.
bool IsOwnKindOfImage(const QImage& image) {
  static const QImage fresh(1, 1, QImage::Format_RGB32);
  return image.format() == QImage::Format_RGB32 && image.dotsPerMeterX() == fresh.dotsPerMeterX() &&
         image.dotsPerMeterY() == fresh.dotsPerMeterY() && image.devicePixelRatio() == fresh.devicePixelRatio();
}

}  // namespace

QtPicture::QtPicture(int width, int height) : identity_(NewPictureIdentity()) { SetSize(width, height); }

QtPicture::QtPicture(const QImage& image) : image_(OpaqueCopyOf(image)), identity_(NewPictureIdentity()) {
  canvas_ = std::make_unique<QtCanvas>(image_);
}

QtPicture::QtPicture(QImage image, TakeOver)
    : image_(IsOwnKindOfImage(image) ? std::move(image) : OpaqueCopyOf(image)), identity_(NewPictureIdentity()) {
  canvas_ = std::make_unique<QtCanvas>(image_);
}

// canvas_ is declared after image_ and so is destroyed before it.
QtPicture::~QtPicture() = default;

void QtPicture::SetSize(int width, int height) {
  Pen pen;
  Brush brush;
  Font font;
  if (canvas_) {
    pen = canvas_->pen;
    brush = canvas_->brush;
    font = canvas_->font;
    // A new canvas counts from 0, so the old one's drawings move over first: 2 earlier changes and
    // 5 drawings become 7, then 8 with the new size.
    earlierChanges_ += canvas_->DrawingCount();
  }
  ++earlierChanges_;
  restoredFrom_ = 0;
  // The old canvas's painter must end before its image is replaced.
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

uint64_t QtPicture::ChangeCount() const { return earlierChanges_ + (canvas_ ? canvas_->DrawingCount() : 0); }

void QtPicture::RestoreFrom(const QtPicture& clean) {
  const bool onlyOwnDrawings = restoredFrom_ == clean.identity_ && clean.ChangeCount() == cleanChangesAtRestore_ &&
                               canvas_->CurrentDamageJournal() == &damage_;
  // The copying below must not be recorded as damage, and CopyDamageFrom needs the journal unset.
  canvas_->SetDamageJournal(nullptr);
  if (!onlyOwnDrawings || !canvas_->CopyDamageFrom(*clean.canvas_, damage_)) {
    const Rect whole{0, 0, Width(), Height()};
    canvas_->StretchCopy(whole, *clean.canvas_, {0, 0, clean.Width(), clean.Height()}, CopyMode::Copy);
  }
  damage_.Begin(image_.size());
  canvas_->SetDamageJournal(&damage_);
  restoredFrom_ = clean.identity_;
  cleanChangesAtRestore_ = clean.ChangeCount();
}

void QtPicture::Repaint() {
  if (repaint_) repaint_();
}

std::unique_ptr<Picture> QtPicture::CreateCompatible(int width, int height) const {
  return std::make_unique<QtPicture>(width, height);
}

}  // namespace platform
