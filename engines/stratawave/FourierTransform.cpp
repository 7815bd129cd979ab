#include "engines/stratawave/FourierTransform.h"

#include <span>

#include "shell/numeric/Fft.h"

namespace stratawave {

void FindPowerOfTwo(int32_t n, int32_t& m) {
  for (int32_t e = 1; e <= 14; ++e) {
    if ((int32_t{1} << e) == n) {
      m = e;
      return;
    }
  }
}

void FastFourierTransform(int32_t m, Complex* x, float sign) {
  const int32_t n = int32_t{1} << m;
  // A complex<float> is laid out as its real and imaginary part, the interleaved form the
  // shared transform works on.
  const std::span<float> interleaved(reinterpret_cast<float*>(x), 2 * static_cast<size_t>(n));
  shell::ComplexFFTDynArray(interleaved, n, sign > 0.0f ? 1 : -1);
}

}  // namespace stratawave
