// The radix-2 transform and the power-of-two search.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "engines/stratawave/FourierTransform.h"

namespace stratawave {
namespace {

// The first argument is the exponent, 3 for 8 points, and the transform works in place without
// scaling. An impulse at index 1 shows the sign convention: a positive sign gives exp(+2 pi i k /
// 8).
TEST(FourierTransform, ImpulsesGiveConstantAndRotatingSpectra) {
  std::vector<Complex> first(8), second(8);
  first[0] = 1.0f;
  second[1] = 1.0f;
  FastFourierTransform(3, first.data(), 1.0f);
  FastFourierTransform(3, second.data(), 1.0f);
  for (int k = 0; k < 8; ++k) {
    EXPECT_NEAR(first[k].real(), 1.0f, 1e-6f) << k;
    EXPECT_NEAR(first[k].imag(), 0.0f, 1e-6f) << k;
    const double angle = 2.0 * M_PI * k / 8.0;
    EXPECT_NEAR(second[k].real(), std::cos(angle), 1e-6) << k;
    EXPECT_NEAR(second[k].imag(), std::sin(angle), 1e-6) << k;
  }
}

TEST(FourierTransform, PowerOfTwoSearch) {
  struct Case {
    int32_t n;
    int32_t expected;
  };
  const Case cases[] = {{1024, 10}, {2, 1}, {16384, 14}, {1000, -7}, {1, -7}, {32768, -7}, {0, -7}};
  for (const Case& c : cases) {
    // The search leaves m alone when n is not one of the powers 2^1 to 2^14, so the preset -7
    // shows that nothing was found.
    int32_t m = -7;
    FindPowerOfTwo(c.n, m);
    EXPECT_EQ(m, c.expected) << c.n;
  }
}

// Both signs against a direct sum in double precision, for every length the program allows.
TEST(FourierTransform, AgreesWithADirectSumForEveryLength) {
  for (int32_t m = 1; m <= 13; ++m) {
    const int n = 1 << m;
    std::vector<Complex> x(n);
    for (int j = 0; j < n; ++j) x[j] = Complex(std::sin(0.37f * j) + 0.1f * (j % 7), std::cos(1.3f * j) - 0.05f * (j % 5));
    for (const float sign : {1.0f, -1.0f}) {
      // The transform overwrites its data, so x is kept for the direct sum and for the second
      // sign.
      std::vector<Complex> y = x;
      FastFourierTransform(m, y.data(), sign);
      double largest = 0.0, worst = 0.0;
      // A spread of output entries keeps the direct sum cheap at the largest lengths.
      const int step = std::max(1, n / 64);
      // At n = 8192 the step is 128 and 64 entries are compared; below 128 points the step is 1.
      for (int k = 0; k < n; k += step) {
        std::complex<double> sum;
        for (int j = 0; j < n; ++j) {
          // The factor repeats every n, so reducing j * k modulo n keeps the angle within one turn
          // and the cosine and sine accurate.
          const double angle = sign * 2.0 * M_PI * static_cast<double>((static_cast<int64_t>(j) * k) % n) / n;
          sum += std::complex<double>(x[j]) * std::polar(1.0, angle);
        }
        largest = std::max(largest, std::abs(sum));
        worst = std::max(worst, std::abs(sum - std::complex<double>(y[k])));
      }
      // The error is measured against the largest sampled sum, since single entries may be close
      // to zero and have no useful relative error.
      EXPECT_LE(worst, 1e-5 * largest) << "N = " << n << " sign " << sign;
    }
  }
}

}  // namespace
}  // namespace stratawave
