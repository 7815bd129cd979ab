#pragma once
// Neighbouring time slices of a block of 3D data held as planes of their own. The block holds
// each trace's samples side by side, so a slice read from it takes a cache line of memory per
// point, and that line holds the trace's neighbouring samples too. The cache takes the slab of
// neighbouring slices out of those lines in one pass; the slices of the slab then come from
// their planes, which are read in the order of memory.
#include <cstdint>
#include <vector>

#include "signal/SingleArrays.h"

namespace threed {

class SliceSlabCache {
 public:
  // Slices held together: 8 planes take a quarter of a block of 32 samples, less of a longer one.
  // Taking a slab reads every trace's run of 8 samples and writes them out; a longer slab would
  // serve more slices but make the first one of each much slower than a slice read on its own.
  static constexpr int32_t kSlabSlices = 8;

  // The slab holding samples first..last of `data`, taken out of the block when the slab held
  // does not hold them or the block has changed since; nullptr (and nothing held) when the range
  // does not fit a slab or the block holds too few samples for planes of their own.
  const SliceSlabCache* SlabFor(const processing::T3DSmallIntArray& data, int32_t first, int32_t last);

  // Sample `sample` of the slab at every trace: the trace (x, y) of the block at [x * PlaneStride() + y].
  const int16_t* Plane(int32_t sample) const {
    return planes_.data() + static_cast<size_t>(sample - firstSample_) * planeSize_;
  }
  int64_t PlaneStride() const { return planeStride_; }

 private:
  void TakeSlab(const processing::T3DSmallIntArray& data, int32_t first);
  void Release();

  std::vector<int16_t> planes_;
  size_t planeSize_ = 0;
  int64_t planeStride_ = 0;
  int32_t firstSample_ = 0;
  uint64_t generation_ = 0;
  bool held_ = false;
};

}  // namespace threed
