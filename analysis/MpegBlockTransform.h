#pragma once
// The arithmetic of one intra-coded 8 x 8 block of the movie writer: the integer forward DCT
// and the quantisation with the default intra matrix.
#include <array>
#include <cstdint>

namespace analysis {

using MpegBlock = std::array<int32_t, 64>;  // row-major, natural order

// Two-dimensional forward DCT in place, in 32-bit integer arithmetic (constants 4096 times the
// cosines). Pixels enter without a level shift, so the DC coefficient is about 8 times the mean.
void ForwardDCT(MpegBlock& block);

// The quantised coefficients in natural order: DC divided by 64, coefficient i by
// quantization x the default intra matrix entry, rounded half away from zero, each limited to
// -255..255. `quantization` is 1..31.
MpegBlock QuantizeIntraBlock(const MpegBlock& coefficients, int32_t quantization);

}  // namespace analysis
