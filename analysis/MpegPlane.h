#pragma once
// One 8-bit plane of a movie picture (luminance or one chrominance plane), padded to whole
// blocks, with the block access, the variance measure and the motion search of the encoder.
#include <cstdint>
#include <vector>

#include "analysis/MpegBlockTransform.h"

namespace analysis {

class TImageBW {
 public:
  // A plane of width x height pixels inside a padded plane of trueWidth x trueHeight (at
  // least the size); the contents are undefined until written and RepeatEdges.
  void SetSize(int32_t width, int32_t height, int32_t trueWidth, int32_t trueHeight);
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  int32_t TrueWidth() const { return trueWidth_; }
  int32_t TrueHeight() const { return trueHeight_; }

  uint8_t* Row(int32_t y) { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * trueWidth_; }
  const uint8_t* Row(int32_t y) const { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * trueWidth_; }

  // Fills the padding right of and below the picture with its last column and row, so that a
  // padded block reads what the clamped picture would; a plane without pixels becomes 128.
  void RepeatEdges();
  // The 8 x 8 pixels with top-left corner (x, y) of the padded plane, row by row.
  void Get8x8Block(int32_t x, int32_t y, MpegBlock& block) const;
  // Variance measure of the 16 x 16 block at (x, y): the mean of the squared differences from
  // the (truncated) mean; 0 for a block not wholly inside the picture.
  int32_t BlockSDV(int32_t x, int32_t y) const;

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t trueWidth_ = 0;
  int32_t trueHeight_ = 0;
  std::vector<uint8_t> pixels_;
};

// Result of the motion search of one macroblock: the displacement into the reference and its
// cost.
struct MotionVector {
  int32_t Dx = 0;
  int32_t Dy = 0;
  int32_t Err = 0;
};

inline constexpr int32_t MotionSearchRange = 4;
// Cost of a candidate block that is not wholly inside the picture, and the cost to beat at the
// start of a search.
inline constexpr int32_t NoMotionMatch = 999888777;

// Exhaustive full-pel search of the 16 x 16 block of `current` at (x, y) in `reference`, for
// vy and then vx from -4 to 4: the cost of a candidate is the sum of squared differences plus
// 16 (|vx| + |vy|); candidates not wholly inside the picture never win, and of equal costs the
// first in that order wins. Starts with Err = NoMotionMatch at (0, 0). `hint` (a displacement
// likely to fit, such as that of the previous macroblock) only speeds the search up: each
// candidate is left as soon as its sum can no longer win, so the result is the same for any
// hint.
MotionVector FindMotion(const TImageBW& current, const TImageBW& reference, int32_t x, int32_t y, MotionVector hint);

// The search a P-picture uses; tests and benchmarks put the plain search in its place.
using MotionSearch = MotionVector (*)(const TImageBW& current, const TImageBW& reference, int32_t x, int32_t y,
                                      MotionVector hint);

}  // namespace analysis
