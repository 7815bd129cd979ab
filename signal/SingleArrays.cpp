#include "signal/SingleArrays.h"

#include <algorithm>
#include <initializer_list>
#include <new>
#include <stdexcept>

namespace processing {
namespace {

// Refills `values` with zeros for an array of the given extents: in place when the count stays,
// otherwise released first, so that the old and the new array are never held together. False
// (and `values` left empty) when an extent is negative, their product overflows or the memory
// cannot be had.
template <class Values>
bool AssignZeros(Values& values, std::initializer_list<int32_t> extents) {
  size_t count = 1;
  for (const int32_t extent : extents) {
    if (extent < 0 || __builtin_mul_overflow(count, static_cast<size_t>(extent), &count)) {
      values.clear();
      values.shrink_to_fit();
      return false;
    }
  }
  if (count == values.size()) {
    std::fill(values.begin(), values.end(), typename Values::value_type{});
    return true;
  }
  values.clear();
  values.shrink_to_fit();
  try {
    values.assign(count, typename Values::value_type{});
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  return true;
}

}  // namespace

bool SingleMatrix::Resize(int32_t rows, int32_t columns) {
  rows_ = columns_ = 0;
  if (!AssignZeros(values_, {rows, columns})) return false;
  rows_ = rows;
  columns_ = columns;
  return true;
}

uint64_t BlockGeneration::Current() const {
  static std::atomic<uint64_t> lastNumber{0};
  if (changed_.exchange(false, std::memory_order_relaxed)) {
    number_.store(lastNumber.fetch_add(1, std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  }
  return number_.load(std::memory_order_relaxed);
}

template <class Value, ValueChanges Changes>
bool Dense3DArray<Value, Changes>::Resize(int32_t n1, int32_t n2, int32_t n3) {
  MarkChanged();
  n1_ = n2_ = n3_ = 0;
  if (!AssignZeros(values_, {n1, n2, n3})) return false;
  n1_ = n1;
  n2_ = n2;
  n3_ = n3;
  return true;
}

template class Dense3DArray<float>;
template class Dense3DArray<int16_t, ValueChanges::Tracked>;

}  // namespace processing
