#include "platform/qt/DamageJournal.h"

#include <algorithm>

namespace platform {
namespace {

// Beyond this many rectangles, or parts covering more than half the picture, the whole picture
// is copied back at once.
constexpr size_t kMostParts = 1 << 15;

}  // namespace

void DamageJournal::Begin(QSize size) {
  parts_.clear();
  pixelCount_ = 0;
  bounds_ = QRect(QPoint(0, 0), size);
  area_ = 0;
  everything_ = false;
}

void DamageJournal::Add(const QRect& area) {
  if (everything_) return;
  const int left = std::max(area.left(), 0), top = std::max(area.top(), 0);
  const int right = std::min(area.right(), bounds_.right()), bottom = std::min(area.bottom(), bounds_.bottom());
  if (left > right || top > bottom) return;
  area_ += static_cast<int64_t>(right - left + 1) * (bottom - top + 1);
  parts_.emplace_back(QPoint(left, top), QPoint(right, bottom));
  CheckSize();
}

uint32_t* DamageJournal::PixelSpace(size_t count) {
  // The room grows by doubling, so that the offsets of many short lines cost no copies.
  if (pixels_.size() < pixelCount_ + count) pixels_.resize(std::max(2 * pixels_.size(), pixelCount_ + count));
  return pixels_.data() + pixelCount_;
}

void DamageJournal::KeepPixels(size_t count) {
  if (everything_) return;
  pixelCount_ += count;
  CheckSize();
}

void DamageJournal::AddEverything() {
  everything_ = true;
  parts_.clear();
  pixelCount_ = 0;
}

void DamageJournal::CheckSize() {
  const int64_t pictureArea = static_cast<int64_t>(bounds_.width()) * bounds_.height();
  if (parts_.size() > kMostParts || 2 * (area_ + static_cast<int64_t>(pixelCount_)) > pictureArea) AddEverything();
}

}  // namespace platform
