/*
 * Fixes the exact sequence of the generator, whose state is a shared global that SetRandomSeed
 * sets and Random advances, and checks the Gaussian values derived from it.
 */
#include "shell/numeric/RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shell/numeric/NumericState.h"

namespace shell {
namespace {

TEST(RandomNumbersTest, LinearCongruentialSequence) {
  SetRandomSeed(0);
  // The state advances before it is returned: 0 * 134775813 + 1 = 1, divided by 2^32.
  EXPECT_EQ(Random(), 1.0 / 4294967296.0);  // seed 1
  EXPECT_EQ(RandomSeedState, 1U);
  EXPECT_EQ(Random(), 134775814.0 / 4294967296.0);
  SetRandomSeed(0xFFFFFFFFU);
  const double value = Random();  // 0xFFFFFFFF * 134775813 + 1 wraps
  EXPECT_EQ(RandomSeedState, 0xFFFFFFFFU * 134775813U + 1U);
  EXPECT_GE(value, 0.0);
  EXPECT_LT(value, 1.0);
}

TEST(RandomNumbersTest, GaussianPairsAndMoments) {
  SetRandomSeed(12345);
  float saved = 0.0F;
  int32_t haveSaved = 0;
  const float first = GaussianRandom(saved, haveSaved);
  EXPECT_EQ(haveSaved, 1);
  const float kept = saved;
  EXPECT_EQ(GaussianRandom(saved, haveSaved), kept);  // the second value of the pair
  EXPECT_EQ(haveSaved, 0);
  EXPECT_NE(first, kept);

  double sum = 0.0, sumOfSquares = 0.0;
  const int count = 20000;
  for (int i = 0; i < count; ++i) {
    const double g = GaussianRandom(saved, haveSaved);
    sum += g;
    sumOfSquares += g * g;
  }
  // The mean of 20000 values scatters by about 1 / sqrt(20000) = 0.007, so 0.03 is some four
  // deviations. The fixed seed makes the outcome repeatable.
  EXPECT_NEAR(sum / count, 0.0, 0.03);
  EXPECT_NEAR(sumOfSquares / count, 1.0, 0.05);
}

}  // namespace
}  // namespace shell
