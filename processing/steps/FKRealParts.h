#pragma once
// The traces of an f-k array back in the time domain, gathered in the array's own order (sample
// row by sample row) rather than trace by trace across all rows, which would touch a new part of
// memory for every sample.
#include <cstdint>
#include <vector>

namespace processing {

// Traces (a, b), a = 0..Groups-1, b = 0..Neighbours-1: the real part of sample i (from 1) of
// trace (a, b) is at First[(i - 1) RowStride + a GroupStride + 2 b].
struct RealPartBlock {
  const float* First = nullptr;
  int64_t RowStride = 0;
  int64_t GroupStride = 0;
  int32_t Groups = 1;
  int32_t Neighbours = 1;
  int32_t Samples = 0;
};

// `traces` := the block's traces, trace (a, b) at [(b Groups + a) Samples], its samples one
// after the other. Spread over the kept threads; the result does not depend on them.
void GatherRealParts(const RealPartBlock& block, std::vector<float>& traces);

}  // namespace processing
