#pragma once
// The parts of a picture that drawings have changed since the journal was begun: rectangles, and
// single pixels (of one-pixel lines) as byte offsets into the picture's memory; or the whole
// picture, once a drawing's extent is not known or the parts grow too many or too large to be
// worth copying one by one.
#include <QRect>
#include <QSize>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class DamageJournal {
 public:
  // Starts an empty journal for a picture of `size`.
  void Begin(QSize size);
  // A drawing may have changed `area` (clipped to the picture here).
  void Add(const QRect& area);
  // Room for the byte offsets of `count` more pixels a drawing changes; KeepPixels(n) then keeps
  // the first n offsets written there (the room lasts until the next call).
  uint32_t* PixelSpace(size_t count);
  void KeepPixels(size_t count);
  // A drawing whose extent is not known.
  void AddEverything();
  bool Everything() const { return everything_; }
  std::span<const QRect> Parts() const { return parts_; }
  std::span<const uint32_t> Pixels() const { return {pixels_.data(), pixelCount_}; }

 private:
  // Keeps the journal only while copying its parts costs less than copying the picture.
  void CheckSize();

  std::vector<QRect> parts_;
  std::vector<uint32_t> pixels_;  // its first pixelCount_ entries are kept
  size_t pixelCount_ = 0;
  QRect bounds_;
  int64_t area_ = 0;  // the rectangles' pixels together, overlaps counted twice
  bool everything_ = false;
};

}  // namespace platform
