#include "engines/stratawave/FourierTransform.h"

namespace stratawave {

void FindPowerOfTwo(int32_t n, int32_t& m) {
  for (int32_t e = 1; e <= 14; ++e) {
    if ((int32_t{1} << e) == n) {
      m = e;
      return;
    }
  }
}

void FastFourierTransform(int32_t, Complex*, float) {}

}  // namespace stratawave
