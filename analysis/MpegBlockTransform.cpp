#include "analysis/MpegBlockTransform.h"

#include <algorithm>

#include "analysis/MpegVlcTables.h"

namespace analysis {

namespace {

// One 8-point transform of the eight consecutive values at `in`, its results written down a
// column from `out` (out[0], out[8], ...); divisions truncate toward zero.
void Dct8(const int32_t* in, int32_t* out) {
  const int32_t s07 = in[0] + in[7], d07 = in[0] - in[7];
  const int32_t s16 = in[1] + in[6], d16 = in[1] - in[6];
  const int32_t s25 = in[2] + in[5], d25 = in[2] - in[5];
  const int32_t s34 = in[3] + in[4], d34 = in[3] - in[4];
  const int32_t a0 = s07 + s34, a3 = s07 - s34, a1 = s16 + s25, a2 = s16 - s25;
  out[0] = (a0 + a1) * 2896 / 8192;
  out[4 * 8] = (a0 - a1) * 2896 / 8192;
  out[2 * 8] = (a3 * 3784 + a2 * 1567) / 8192;
  out[6 * 8] = (a3 * 1567 - a2 * 3784) / 8192;
  const int32_t t = (d16 + d25) * 2896 / 4096;
  const int32_t u = (d16 - d25) * 2896 / 4096;
  const int32_t e = d34 + u, f = d34 - u, g = d07 - t, h = d07 + t;
  out[1 * 8] = (h * 4017 + e * 799) / 8192;
  out[7 * 8] = (h * 799 - e * 4017) / 8192;
  out[5 * 8] = (g * 2276 + f * 3406) / 8192;
  out[3 * 8] = (g * 3406 - f * 2276) / 8192;
}

}  // namespace

void ForwardDCT(MpegBlock& block) {
  // Rows of the block into the columns of the temporary array, then its rows back into the
  // columns of the block.
  MpegBlock transposed;
  for (int32_t row = 0; row < 8; ++row) Dct8(&block[row * 8], &transposed[row]);
  for (int32_t row = 0; row < 8; ++row) Dct8(&transposed[row * 8], &block[row]);
}

MpegBlock QuantizeIntraBlock(const MpegBlock& coefficients, int32_t quantization) {
  MpegBlock quantised;
  for (int32_t i = 0; i < 64; ++i) {
    const int32_t divisor = i == 0 ? 8 * DefaultIntraMatrix[0] : quantization * DefaultIntraMatrix[i];
    int32_t v = 8 * coefficients[i];
    if (v > 0) v += divisor / 2;
    if (v < 0) v -= divisor / 2;
    quantised[i] = std::clamp(v / divisor, -255, 255);
  }
  return quantised;
}

}  // namespace analysis
