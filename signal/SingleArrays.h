#pragma once
// Dense arrays held in memory: the section matrix of the 2D transforms, the block of the 3D
// transforms and the 16-bit blocks of 3D data on display.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/HugePageAllocator.h"

namespace processing {

// A dense matrix of Singles, row after row.
class SingleMatrix {
 public:
  // Resizes to rows x columns, every element 0. False (and an empty matrix) when the memory
  // cannot be had.
  bool Resize(int32_t rows, int32_t columns);
  int32_t Rows() const { return rows_; }
  int32_t Columns() const { return columns_; }
  float* operator[](int32_t row) { return values_.data() + static_cast<size_t>(row) * columns_; }
  const float* operator[](int32_t row) const { return values_.data() + static_cast<size_t>(row) * columns_; }
  float* Data() { return values_.data(); }

 private:
  std::vector<float> values_;
  int32_t rows_ = 0;
  int32_t columns_ = 0;
};

// The generation of a block's values: a number that changes whenever the values may have
// changed since it was last read, never the same for two blocks or two states of one block, so
// that what was worked out of the values (a cache) knows when it is stale. Copies and moves make
// both sides new.
class BlockGeneration {
 public:
  BlockGeneration() = default;
  BlockGeneration(const BlockGeneration&) {}
  BlockGeneration(BlockGeneration&& other) noexcept { other.MarkChanged(); }
  BlockGeneration& operator=(const BlockGeneration&) {
    MarkChanged();
    return *this;
  }
  BlockGeneration& operator=(BlockGeneration&& other) noexcept {
    MarkChanged();
    other.MarkChanged();
    return *this;
  }
  ~BlockGeneration() = default;

  // Safe from several threads writing the values side by side.
  void MarkChanged() { changed_.store(true, std::memory_order_relaxed); }
  uint64_t Current() const;

 private:
  mutable std::atomic<bool> changed_{true};
  mutable std::atomic<uint64_t> number_{0};
};

// Whether a block keeps the generation of its values. Only blocks that something is worked out
// of and kept (the 3D data on display) keep it: marking every write of a block costs the loops of
// the 3D transforms their vectorisation.
enum class ValueChanges { Untracked, Tracked };

// A dense block of values indexed [a][b][c], a = 0..Size1()-1 and so on; c runs fastest.
template <class Value, ValueChanges Changes = ValueChanges::Untracked>
class Dense3DArray {
 public:
  // Resizes to n1 x n2 x n3, every element 0. False (and an empty block) when the memory
  // cannot be had.
  bool Resize(int32_t n1, int32_t n2, int32_t n3);
  int32_t Size1() const { return n1_; }
  int32_t Size2() const { return n2_; }
  int32_t Size3() const { return n3_; }
  // With tracked changes the accesses that may write count as a change of the values.
  Value& operator()(int32_t a, int32_t b, int32_t c) {
    MarkChanged();
    return values_[Offset(a, b, c)];
  }
  Value operator()(int32_t a, int32_t b, int32_t c) const { return values_[Offset(a, b, c)]; }
  Value* Data() {
    MarkChanged();
    return values_.data();
  }
  const Value* Data() const { return values_.data(); }
  uint64_t Generation() const
    requires(Changes == ValueChanges::Tracked)
  {
    return generation_.Current();
  }
  // Distance in elements between neighbours along the first and the second index.
  int64_t Stride1() const { return static_cast<int64_t>(n2_) * n3_; }
  int64_t Stride2() const { return n3_; }

 private:
  void MarkChanged() {
    if constexpr (Changes == ValueChanges::Tracked) generation_.MarkChanged();
  }
  size_t Offset(int32_t a, int32_t b, int32_t c) const {
    return (static_cast<size_t>(a) * n2_ + static_cast<size_t>(b)) * n3_ + static_cast<size_t>(c);
  }
  // On huge pages: cuts and slices walk the block across its rows.
  std::vector<Value, platform::HugePageAllocator<Value>> values_;
  int32_t n1_ = 0;
  int32_t n2_ = 0;
  int32_t n3_ = 0;
  // Copied and assigned with the block, which makes both sides new (untracked blocks never mark it).
  BlockGeneration generation_;
};

// The block of Singles of the 3D transforms.
using T3DSingleArray = Dense3DArray<float>;
// The block of 16-bit values of 3D data held for display.
using T3DSmallIntArray = Dense3DArray<int16_t, ValueChanges::Tracked>;

extern template class Dense3DArray<float>;
extern template class Dense3DArray<int16_t, ValueChanges::Tracked>;

}  // namespace processing
