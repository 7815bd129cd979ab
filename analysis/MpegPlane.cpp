#include "analysis/MpegPlane.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace analysis {

void TImageBW::SetSize(int32_t width, int32_t height, int32_t trueWidth, int32_t trueHeight) {
  width_ = width;
  height_ = height;
  trueWidth_ = trueWidth;
  trueHeight_ = trueHeight;
  pixels_.resize(static_cast<std::size_t>(trueWidth) * static_cast<std::size_t>(trueHeight));
}

void TImageBW::RepeatEdges() {
  if (width_ <= 0 || height_ <= 0) {
    std::fill(pixels_.begin(), pixels_.end(), uint8_t{128});
    return;
  }
  for (int32_t y = 0; y < height_; ++y) {
    uint8_t* row = Row(y);
    std::fill(row + width_, row + trueWidth_, row[width_ - 1]);
  }
  for (int32_t y = height_; y < trueHeight_; ++y)
    std::memcpy(Row(y), Row(height_ - 1), static_cast<std::size_t>(trueWidth_));
}

void TImageBW::Get8x8Block(int32_t x, int32_t y, MpegBlock& block) const {
  for (int32_t i = 0; i < 8; ++i) {
    const uint8_t* row = Row(y + i) + x;
    for (int32_t j = 0; j < 8; ++j) block[i * 8 + j] = row[j];
  }
}

int32_t TImageBW::BlockSDV(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x + 15 >= width_ || y + 15 >= height_) return 0;
  int32_t sum = 0;
  for (int32_t i = 0; i < 16; ++i) {
    const uint8_t* row = Row(y + i) + x;
    for (int32_t j = 0; j < 16; ++j) sum += row[j];
  }
  const int32_t mean = sum / 256;
  int32_t squares = 0;
  for (int32_t i = 0; i < 16; ++i) {
    const uint8_t* row = Row(y + i) + x;
    for (int32_t j = 0; j < 16; ++j) squares += (row[j] - mean) * (row[j] - mean);
  }
  return squares / 256;
}

namespace {

constexpr int32_t RowsPerCheck = 4;

// Sum of squared differences of RowsPerCheck rows of 16 pixels.
int32_t RowsSSD(const uint8_t* a, std::ptrdiff_t strideA, const uint8_t* b, std::ptrdiff_t strideB) {
  int32_t sum = 0;
  for (int32_t i = 0; i < RowsPerCheck; ++i, a += strideA, b += strideB) {
    for (int32_t j = 0; j < 16; ++j) {
      const int32_t d = a[j] - b[j];
      sum += d * d;
    }
  }
  return sum;
}

// The block of `current` at (x, y), for the costs of its candidates.
struct SearchedBlock {
  const TImageBW& current;
  const TImageBW& reference;
  int32_t x;
  int32_t y;

  bool Inside(int32_t vx, int32_t vy) const {
    const int32_t c = x + vx;
    const int32_t d = y + vy;
    return c >= 0 && d >= 0 && c + 15 < current.Width() && d + 15 < current.Height();
  }
  // The cost of an inside candidate, or a value of at least `limit` once its partial sum
  // (checked every few rows) reaches `limit`.
  int32_t Cost(int32_t vx, int32_t vy, int32_t limit) const {
    int32_t cost = 16 * (std::abs(vx) + std::abs(vy));
    for (int32_t i = 0; i < 16 && cost < limit; i += RowsPerCheck) {
      cost += RowsSSD(current.Row(y + i) + x, current.TrueWidth(), reference.Row(y + vy + i) + x + vx,
                      reference.TrueWidth());
    }
    return cost;
  }
};

}  // namespace

MotionVector FindMotion(const TImageBW& current, const TImageBW& reference, int32_t x, int32_t y, MotionVector hint) {
  const SearchedBlock block{current, reference, x, y};
  // The hint's cost bounds every candidate: one before the hint in the search order wins only
  // when it costs no more, one after it only when it costs less.
  const bool hintUsable = std::abs(hint.Dx) <= MotionSearchRange && std::abs(hint.Dy) <= MotionSearchRange &&
                          block.Inside(hint.Dx, hint.Dy);
  const int32_t hintCost = hintUsable ? block.Cost(hint.Dx, hint.Dy, NoMotionMatch) : NoMotionMatch;
  MotionVector best{0, 0, NoMotionMatch};
  bool beforeHint = hintUsable;
  for (int32_t vy = -MotionSearchRange; vy <= MotionSearchRange; ++vy) {
    for (int32_t vx = -MotionSearchRange; vx <= MotionSearchRange; ++vx) {
      if (beforeHint && vx == hint.Dx && vy == hint.Dy) {
        beforeHint = false;
        if (hintCost < best.Err) best = {vx, vy, hintCost};
        continue;
      }
      if (!block.Inside(vx, vy)) continue;
      const int32_t limit = beforeHint ? std::min(best.Err, hintCost + 1) : std::min(best.Err, hintCost);
      const int32_t cost = block.Cost(vx, vy, limit);
      if (cost < limit) best = {vx, vy, cost};
    }
  }
  return best;
}

}  // namespace analysis
