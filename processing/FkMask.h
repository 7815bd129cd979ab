#pragma once
// Pass and stop masks of the f-k and 2D-Walsh filters: a polygon drawn over the spectrum
// section becomes a grid of byte weights, PassValue where the spectrum passes, 0 where it is
// stopped and a taper in between on the stop side of the outline.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace processing {

// A grid of bytes indexed [x][y], x = 0..Width()-1, y = 0..Height()-1.
class ByteGrid {
 public:
  // Resizes to width x height, every cell 0.
  void Resize(int32_t width, int32_t height);
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  uint8_t& operator()(int32_t x, int32_t y) { return cells_[static_cast<size_t>(x) * height_ + y]; }
  uint8_t operator()(int32_t x, int32_t y) const { return cells_[static_cast<size_t>(x) * height_ + y]; }
  bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

 private:
  std::vector<uint8_t> cells_;
  int32_t width_ = 0;
  int32_t height_ = 0;
};

// The mask grids of the filter steps, each (NX + 2) x (NY + 2) cells; x counts wavenumber
// columns (traces), y frequency rows (samples). The border lies outside every polygon. The
// caller allocates both, applies FKMask (value / PassValue) and shrinks them afterwards.
struct FKMaskState {
  ByteGrid FKMask;
  ByteGrid FKTaperMask;  // largest taper value per cell while the taper runs
};

inline FKMaskState FKMasks;

// Taper kinds of the spectrum taper choice: "none", "linear", "Hanning", "Hanning **2".
enum FKTaperType : int32_t { FKTaperNone = 0, FKTaperLinear = 1, FKTaperHanning = 2, FKTaperHanningSquared = 3 };

// Fills FKMasks.FKMask from the closed polygon in shell::EditValues.IntTable (row 1 the x
// cells, row 2 the y cells of points 1..pointCount, within 1..nx and 1..ny; the caller appends
// the first point once more as the last). The outline always passes; with passInside the
// region it encloses passes (a region enclosed twice counts as outside again), otherwise the
// outside passes. With a taper, stop cells within taperX and taperY cells (normalised distance
// up to 1) of the outline get PassValue times the taper weight, around vertices in an
// ellipse; half-widths below 1 count as 1.
void FillPolygonMask(int32_t nx, int32_t ny, int32_t taperType, int32_t taperY, int32_t taperX, bool passInside,
                     uint16_t passValue, int32_t& pointCount);

}  // namespace processing
