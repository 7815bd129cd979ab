/*
 * Allocates the dense block and derives line and trace numbers from ensemble changes.
 */
#include "threed/ThreeDData.h"

#include <new>
#include <stdexcept>

namespace threed {

bool T3DSingleArray::Resize(int32_t n1, int32_t n2, int32_t n3) {
  // Frees the old block first, so the two never need memory together, and a failure below leaves
  // size 0.
  values_.clear();
  values_.shrink_to_fit();
  n1_ = n2_ = n3_ = 0;
  size_t count = 0;
  if (n1 < 0 || n2 < 0 || n3 < 0 || __builtin_mul_overflow(static_cast<size_t>(n1), static_cast<size_t>(n2), &count) ||
      __builtin_mul_overflow(count, static_cast<size_t>(n3), &count)) {
    return false;
  }
  try {
    values_.assign(count, 0.0F);
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  n1_ = n1;
  n2_ = n2;
  n3_ = n3;
  return true;
}

void ThreeDLinePosition::NextTrace(int32_t ensembleNumber) {
  if (!started_) {
    started_ = true;
    traceInLine_ = 1;
    line_ = 1;
  } else if (ensembleNumber == previousEnsemble_) {
    ++traceInLine_;
  } else {
    traceInLine_ = 1;
    ++line_;
  }
  previousEnsemble_ = ensembleNumber;
}

}  // namespace threed
