/*
 * Checks the fast Walsh transform, which works in place on the first n elements and returns the
 * exponent of n as a power of two. The last argument selects the scaling: 0 divides by n, 1 does
 * not, so one call of each kind restores the input.
 */
#include "shell/numeric/WalshTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>
#include <vector>

namespace shell {
namespace {

TEST(WalshTransformTest, AlternatingSignsGoToTheLastSequency) {
  std::vector<float> data = {1.0F, -1.0F, 1.0F, -1.0F};
  // The signs match the function with three changes, so the products add up to 4, and 4 / 4 = 1
  // lands at index 3.
  EXPECT_EQ(FastWalshTransform(data, 4, 0), 2);
  EXPECT_EQ(data, (std::vector<float>{0.0F, 0.0F, 0.0F, 1.0F}));
}

// The transform of a unit at position i is the Walsh function of sequency i: values +-1 with
// exactly i sign changes.
TEST(WalshTransformTest, OutputIsInSequencyOrder) {
  const int32_t n = 64;
  for (int32_t i = 0; i < n; ++i) {
    std::vector<float> data(n, 0.0F);
    data[static_cast<std::size_t>(i)] = 1.0F;
    EXPECT_EQ(FastWalshTransform(data, n, 1), 6);
    int changes = 0;
    for (std::size_t j = 0; j < data.size(); ++j) {
      ASSERT_EQ(std::fabs(data[j]), 1.0F);
      if (j > 0 && data[j] != data[j - 1]) ++changes;
    }
    EXPECT_EQ(changes, i);
  }
}

TEST(WalshTransformTest, ScaledThenUnscaledReturnsTheInput) {
  std::mt19937 random(2);
  std::uniform_real_distribution<float> value(-100.0F, 100.0F);
  for (const int32_t n : {1, 2, 256, 65536}) {
    // The three elements beyond n hold 7 and must survive both calls, which the comparison over
    // the whole array checks.
    std::vector<float> data(static_cast<std::size_t>(n) + 3, 7.0F);  // longer than n
    for (int32_t i = 0; i < n; ++i) data[static_cast<std::size_t>(i)] = value(random);
    const std::vector<float> input = data;
    FastWalshTransform(data, n, 0);
    FastWalshTransform(data, n, 1);
    for (std::size_t i = 0; i < data.size(); ++i) ASSERT_NEAR(data[i], input[i], 1e-3) << n << " " << i;
  }
}

TEST(WalshTransformTest, RejectsCountsThatAreNoPowerOfTwoOrExceedTheArray) {
  std::vector<float> data(8);
  EXPECT_THROW(FastWalshTransform(data, 6, 0), std::invalid_argument);
  // 16 is a power of two but exceeds the 8 elements present.
  EXPECT_THROW(FastWalshTransform(data, 16, 0), std::invalid_argument);
  EXPECT_THROW(FastWalshTransform(data, 0, 0), std::invalid_argument);
}

}  // namespace
}  // namespace shell
