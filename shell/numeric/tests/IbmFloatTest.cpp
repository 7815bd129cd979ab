/*
 * Checks conversion between doubles and four-byte IBM hexadecimal floats, whose value is a 24-bit
 * fraction times a power of 16. Fixed vectors settle the encoding, the rounding and the treatment
 * of values out of range. Two randomised sweeps with fixed seeds then test the round trip from
 * either side, one starting from IEEE singles and one from IBM words. A separate predicate tells
 * the first sweep whether to demand an exact result or just a close one.
 */
#include "shell/numeric/IbmFloat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace shell {
namespace {

using IbmWord = std::array<uint8_t, 4>;

// The first byte holds the sign bit and the exponent plus 64, the other three the fraction. For
// 100 that is 0x64 / 256 * 16^2, hence 42 64 00 00. Zero is written with exponent byte 0x40,
// though a word of four zero bytes also reads as 0.
TEST(IbmFloatTest, StandardVectorsConvertExactlyBothWays) {
  struct Case {
    double value;
    IbmWord word;
  };
  const std::vector<Case> cases = {
      {1.0, {0x41, 0x10, 0x00, 0x00}},
      {-2.0, {0xC1, 0x20, 0x00, 0x00}},
      {100.0, {0x42, 0x64, 0x00, 0x00}},
      {0.15625, {0x40, 0x28, 0x00, 0x00}},
      {-118.625, {0xC2, 0x76, 0xA0, 0x00}},
      {16.0, {0x42, 0x10, 0x00, 0x00}},
      {0.0625, {0x40, 0x10, 0x00, 0x00}},
      {std::ldexp(1.0, -260), {0x00, 0x10, 0x00, 0x00}},            // smallest normalised: 16^-65
      {std::ldexp(16777215.0, 228), {0x7F, 0xFF, 0xFF, 0xFF}},      // largest: (1 - 2^-24) * 16^63
      {-std::ldexp(16777215.0, 228), {0xFF, 0xFF, 0xFF, 0xFF}},
      {0.0, {0x40, 0x00, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IbmFloatBytes(c.value), c.word) << c.value;
    EXPECT_EQ(IbmToReal(c.word), c.value) << c.value;
  }
  EXPECT_EQ(IbmToReal({0x00, 0x00, 0x00, 0x00}), 0.0);
}

// A fraction that rounds up to 1 moves to the next exponent instead of being cut to 0xFFFFFF.
TEST(IbmFloatTest, FractionRoundedUpToOneTakesTheNextExponent) {
  // 0.99999999 * 2^24 is about 16777215.83 and rounds to 2^24, which no longer fits in 24 bits.
  EXPECT_EQ(IbmFloatBytes(0.99999999), (IbmWord{0x41, 0x10, 0x00, 0x00}));
  EXPECT_EQ(IbmFloatBytes(15.9999999), (IbmWord{0x42, 0x10, 0x00, 0x00}));
  EXPECT_EQ(IbmFloatBytes(std::nextafter(1.0, 0.0)), (IbmWord{0x41, 0x10, 0x00, 0x00}));
}

TEST(IbmFloatTest, OutOfRangeAndNonFiniteValues) {
  const double infinity = std::numeric_limits<double>::infinity();
  // Values that are too large become the largest word with their sign, while values that are too
  // small and NaN become the word for zero.
  EXPECT_EQ(IbmFloatBytes(1e80), (IbmWord{0x7F, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(IbmFloatBytes(-infinity), (IbmWord{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(IbmFloatBytes(1e-80), (IbmWord{0x40, 0x00, 0x00, 0x00}));
  EXPECT_EQ(IbmFloatBytes(std::nan("")), (IbmWord{0x40, 0x00, 0x00, 0x00}));
}

// True when x = F * 16^e / 2^24 for a whole F < 2^24 and an IBM exponent e.
bool IbmCanHold(float x) {
  if (x == 0.0F) return true;
  int binaryExponent = 0;
  std::frexp(static_cast<double>(x), &binaryExponent);  // |x| in [2^(p-1), 2^p)
  // Adding 400 before dividing keeps the numerator positive, so that integer division rounds down:
  // p = 1 gives 1 and p = -3 gives 0.
  const int hexExponent = (binaryExponent + 3 + 400) / 4 - 100;  // ceil(p / 4)
  if (hexExponent < -64 || hexExponent > 63) return false;
  const double fraction = std::ldexp(std::fabs(static_cast<double>(x)), 24 - 4 * hexExponent);
  // A power of 16 can leave up to three leading zero bits in the fraction, so not every 24-bit
  // mantissa fits. For 1 + 2^-23 the scaled value is 1048576.125, which is not whole.
  return fraction == std::trunc(fraction) && fraction < 16777216.0;
}

TEST(IbmFloatTest, EveryIeeeSingleThatIbmCanHoldRoundTrips) {
  std::mt19937 random(8);
  std::uniform_int_distribution<uint32_t> mantissa(0, (1U << 23) - 1);
  int held = 0;
  // Exponent 255 is left out because it encodes infinities and NaN. Exponent 0 brings in zero and
  // the subnormals.
  for (uint32_t exponent = 0; exponent < 255; ++exponent) {
    std::vector<uint32_t> mantissas = {0, 1, (1U << 23) - 1, 1U << 22, 0x7FFFF8};
    for (int i = 0; i < 40; ++i) mantissas.push_back(mantissa(random));
    // With the low four bits cleared, a normal single can afford to lose three, so these samples
    // supply enough values that convert exactly.
    for (int i = 0; i < 20; ++i) mantissas.push_back(mantissa(random) & ~0xFU);  // short mantissas
    for (const uint32_t m : mantissas) {
      for (const uint32_t sign : {0U, 0x80000000U}) {
        const float x = std::bit_cast<float>(sign | exponent << 23 | m);
        const double back = IbmToReal(IbmFloatBytes(x));
        if (IbmCanHold(x)) {
          ++held;
          ASSERT_EQ(back, static_cast<double>(x)) << std::hexfloat << x;
        } else {
          // A normalised fraction is at least 2^20, so one unit in its last place is at most 2^-20
          // of the value.
          ASSERT_LE(std::fabs(back - x), std::ldexp(std::fabs(static_cast<double>(x)), -20)) << std::hexfloat << x;
        }
      }
    }
  }
  // Guards against a predicate that rejects nearly everything, which would leave the exact
  // comparison almost untested. The loops make 255 * 65 * 2 = 33150 samples.
  EXPECT_GT(held, 10000);
}

TEST(IbmFloatTest, EveryNormalisedIbmWordRoundTrips) {
  std::mt19937 random(9);
  // The lower limit keeps the first hex digit non-zero. A word such as 42 01 00 00 also means 1,
  // but it would come back as 41 10 00 00.
  std::uniform_int_distribution<uint32_t> fraction(0x100000, 0xFFFFFF);
  // The 256 first bytes cover both signs with each exponent, and the first two rounds use the
  // smallest and the largest fraction.
  for (uint32_t first = 0; first < 256; ++first) {
    for (int i = 0; i < 20; ++i) {
      const uint32_t f = i == 0 ? 0x100000 : (i == 1 ? 0xFFFFFF : fraction(random));
      const IbmWord word{static_cast<uint8_t>(first), static_cast<uint8_t>(f >> 16), static_cast<uint8_t>(f >> 8),
                      static_cast<uint8_t>(f)};
      ASSERT_EQ(IbmFloatBytes(IbmToReal(word)), word) << first << " " << f;
    }
  }
}

}  // namespace
}  // namespace shell
