#include "engines/gridpulse/NodeArray.h"

#include <new>
#include <string>

#include "engines/gridpulse/RunError.h"

namespace gridpulse {
namespace {

// Largest number of values one array may hold (about 16 GB of singles).
constexpr std::size_t LargestArray = std::size_t{1} << 32;

std::vector<float> ZeroedValues(std::size_t count, const std::string& what) {
  if (count > LargestArray) throw RunError("not enough memory for " + what);
  try {
    return std::vector<float>(count, 0.0f);
  } catch (const std::bad_alloc&) {
    throw RunError("not enough memory for " + what);
  }
}

}  // namespace

void NodeArray::Allocate(int32_t nx, int32_t ny, int32_t nz) {
  strideJ_ = static_cast<std::size_t>(nx) + 1;
  strideK_ = strideJ_ * (static_cast<std::size_t>(ny) + 1);
  values_ = ZeroedValues(strideK_ * (static_cast<std::size_t>(nz) + 1),
                         "a grid of " + std::to_string(nx + 1LL) + " x " + std::to_string(ny + 1LL) + " x " +
                             std::to_string(nz + 1LL) + " nodes");
}

void NodeArray::Release() {
  values_.clear();
  values_.shrink_to_fit();
}

void TraceBuffer::Allocate(int32_t rows, int32_t nt) {
  rows_ = rows;
  steps_ = nt + 1;
  values_ = ZeroedValues(static_cast<std::size_t>(rows) * static_cast<std::size_t>(steps_),
                         "the receiver traces");
}

}  // namespace gridpulse
