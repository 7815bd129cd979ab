#include "signal/SingleArrays.h"

#include <initializer_list>
#include <new>
#include <stdexcept>

namespace processing {
namespace {

// Releases `values` and refills it with zeros for an array of the given extents. False (and
// `values` left empty) when an extent is negative, their product overflows or the memory
// cannot be had.
template <class Value>
bool AssignZeros(std::vector<Value>& values, std::initializer_list<int32_t> extents) {
  values.clear();
  values.shrink_to_fit();
  size_t count = 1;
  for (const int32_t extent : extents) {
    if (extent < 0 || __builtin_mul_overflow(count, static_cast<size_t>(extent), &count)) return false;
  }
  try {
    values.assign(count, Value{});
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

template <class Value>
bool Dense3DArray<Value>::Resize(int32_t n1, int32_t n2, int32_t n3) {
  n1_ = n2_ = n3_ = 0;
  if (!AssignZeros(values_, {n1, n2, n3})) return false;
  n1_ = n1;
  n2_ = n2;
  n3_ = n3;
  return true;
}

template class Dense3DArray<float>;
template class Dense3DArray<int16_t>;

}  // namespace processing
