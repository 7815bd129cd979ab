/*
 * Pins down the edge behaviour of the small numeric helpers: what they return outside their
 * mathematical domain, on ties, at the limits of the integer range and for NaN. Callers get a
 * defined value in these cases rather than an infinity or an undefined cast. The array helpers
 * count from 1, so index 0 is outside their data.
 */
#include "shell/numeric/NumericRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace shell {
namespace {

TEST(NumericRoutinesTest, DecadeStepOfRange) {
  EXPECT_FLOAT_EQ(DecadeStepOfRange(0.0F, 0.5F), 0.1F);
  // The width of the range decides, not its position: 3 to 4 has width 1 and gives 0.1. Between
  // widths 15 and 25 the step changes from 1 to 10, and width 150 still gives 10.
  EXPECT_FLOAT_EQ(DecadeStepOfRange(3.0F, 4.0F), 0.1F);
  EXPECT_FLOAT_EQ(DecadeStepOfRange(0.0F, 15.0F), 1.0F);
  EXPECT_FLOAT_EQ(DecadeStepOfRange(0.0F, 25.0F), 10.0F);
  EXPECT_FLOAT_EQ(DecadeStepOfRange(-50.0F, 100.0F), 10.0F);
}


TEST(NumericRoutinesTest, Signs) {

  EXPECT_EQ(SignOfSingle(0.0F), 1.0F);
  EXPECT_EQ(SignOfSingle(-0.5F), -1.0F);
  // NaN compares false with everything, so it ends up on the negative side, while zero counts as
  // positive.
  EXPECT_EQ(SignOfSingle(std::numeric_limits<float>::quiet_NaN()), -1.0F);
}

TEST(NumericRoutinesTest, LogarithmsAndPowers) {
  EXPECT_FLOAT_EQ(SafeLog10(100.0F), 2.0F);
  // Arguments without a logarithm give 0, which a caller cannot tell from the logarithm of 1.
  EXPECT_EQ(SafeLog10(0.0F), 0.0F);
  EXPECT_EQ(SafeLog10(-5.0F), 0.0F);
  EXPECT_EQ(SafeLog10(std::numeric_limits<float>::quiet_NaN()), 0.0F);
  EXPECT_FLOAT_EQ(SafeLn(std::numbers::e_v<float>), 1.0F);
  EXPECT_EQ(SafeLn(-1.0F), 0.0F);
  // Powers of ten worked out by hand, to single precision.
  EXPECT_FLOAT_EQ(PowerOfTen(3.0F), 1000.0F);
  EXPECT_FLOAT_EQ(PowerOfTen(0.0F), 1.0F);
  EXPECT_FLOAT_EQ(PowerOfTen(-2.0F), 0.01F);
  EXPECT_FLOAT_EQ(PowerOfTen(0.5F), 3.1622777F);
  // Amplitude is 10 to the power dB / 20, so 20 dB is a factor of 10 and -40 dB a factor of 0.01.
  EXPECT_FLOAT_EQ(DbToAmplitude(20.0F), 10.0F);
  EXPECT_FLOAT_EQ(DbToAmplitude(-40.0F), 0.01F);
}

TEST(NumericRoutinesTest, SignedPower) {
  EXPECT_NEAR(SignedPower(-8.0, 1.0 / 3.0), -2.0, 1e-12);  // 1 / exponent is odd
  // An even exponent drops the sign of the base, while the odd exponent 3 below keeps it.
  EXPECT_NEAR(SignedPower(-8.0, 2.0), 64.0, 1e-9);
  EXPECT_NEAR(SignedPower(-2.0, 3.0), -8.0, 1e-12);
  EXPECT_NEAR(SignedPower(-40000.0, 3.0), 6.4e13, 1e3);  // no sign above 32000
  // A base this close to zero counts as zero; the true square, 1e-42, would still fit in a double.
  EXPECT_EQ(SignedPower(1e-21, 2.0), 0.0);
  EXPECT_NEAR(SignedPower(-4.0, 0.0), 1.0, 1e-12);
  EXPECT_NEAR(SignedPower(9.0, 0.5), 3.0, 1e-12);
}

TEST(NumericRoutinesTest, AngleFunctions) {

  // The end points are compared exactly with pi / 2 in single precision. A formula that divides by
  // sqrt(1 - x * x) would divide by zero here.
  EXPECT_EQ(ArcSinSingle(1.0F), 1.5707964F);
  EXPECT_EQ(ArcSinSingle(-1.0F), -1.5707964F);
  EXPECT_FLOAT_EQ(ArcSinSingle(0.5F), static_cast<float>(std::numbers::pi / 6));
  // The arc cosine covers [0, pi], also for negative arguments.
  const std::vector<float> arguments = {-1.0F, -0.999F, -0.5F, -0.1F, 0.0F, 0.3F, 0.5F, 0.999F, 1.0F};
  for (const float x : arguments) EXPECT_NEAR(ArcCosSingle(x), std::acos(x), 1e-6) << x;
}

TEST(NumericRoutinesTest, IsNearMultiple) {
  EXPECT_TRUE(IsNearMultiple(10.05F, 5.0F, 0.1F));
  // The nearest multiple may be negative: -9.95 is 0.05 away from -10, inside the tolerance of
  // 0.1.
  EXPECT_TRUE(IsNearMultiple(-9.95F, 5.0F, 0.1F));
  EXPECT_FALSE(IsNearMultiple(10.2F, 5.0F, 0.1F));
  EXPECT_TRUE(IsNearMultiple(0.05F, 5.0F, 0.1F));   // multiple 0
  EXPECT_FALSE(IsNearMultiple(0.1F, 5.0F, 0.1F));   // strict comparison
  EXPECT_FALSE(IsNearMultiple(10.0F, 0.0F, 1.0F));  // step 0
}

TEST(NumericRoutinesTest, RoundingGoesToTheEvenNeighbourAndStaysInRange) {
  // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Values beyond int32_t stop at
  // its limits, and NaN gives 0 below; a plain cast would be undefined for both.
  const std::vector<std::pair<double, int32_t>> cases = {{2.5, 2},  {3.5, 4},         {-2.5, -2}, {0.49, 0},
                                                         {-0.6, -1}, {1e12, INT32_MAX}, {-1e12, INT32_MIN}};
  for (const auto& [x, rounded] : cases) EXPECT_EQ(RoundHalfEven(x), rounded) << x;
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
}

TEST(NumericRoutinesTest, TruncationAndPowersOfTwo) {
  EXPECT_EQ(TruncDownward(-0.5F), -1);
  EXPECT_EQ(TruncDownward(0.5F), 0);
  // This differs from std::floor, which keeps -2: a whole negative value also moves one down.
  EXPECT_EQ(TruncDownward(-2.0F), -3);
  EXPECT_EQ(TruncDownward(2.9F), 2);
  // The smallest result is 2, also for 1, zero and negative counts.
  const std::vector<std::pair<int32_t, int32_t>> next = {{-3, 2}, {0, 2}, {1, 2}, {2, 2}, {3, 4}, {4, 4},
                                                         {5, 8}, {1000, 1024}, {1024, 1024}, {65500, 65536}};
  for (const auto& [n, p] : next) EXPECT_EQ(NextPowerOfTwo(n), p) << n;
  // The exponent is rounded up for counts between two powers: 5 needs 2^3 = 8, so it gives 3.
  const std::vector<std::pair<int32_t, int32_t>> exponents = {{1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {65536, 16}};
  for (const auto& [n, k] : exponents) EXPECT_EQ(PowerOfTwoExponent(n), k) << n;
}

TEST(NumericRoutinesTest, RoundToDecadeStep) {
  struct Case {
    float x;
    bool roundUp;
    float result;
    float step;
  };
  // Up and down mean towards plus and minus infinity, so -37 goes up to -30 and down to -40. Below
  // 1 the step is reported as a multiplier: 0.037 * 100 = 3.7 becomes 4, which is 0.04 again after
  // the division.
  const std::vector<Case> cases = {
      {37.0F, true, 40.0F, 10.0F},     {37.0F, false, 30.0F, 10.0F},  {-37.0F, false, -40.0F, 10.0F},
      {-37.0F, true, -30.0F, 10.0F},   {0.037F, true, 0.04F, 100.0F}, {0.037F, false, 0.03F, 100.0F},
      {-0.037F, false, -0.04F, 100.0F}, {5.0F, true, 6.0F, 1.0F},      {1234.0F, true, 2000.0F, 1000.0F},
      {1.0F, true, 1.0F, 1.0F},
  };
  for (const Case& c : cases) {
    // The start value must be overwritten, because the third argument asks for the step to be
    // derived from x.
    float step = 123.0F;
    EXPECT_FLOAT_EQ(RoundToDecadeStep(c.x, step, true, c.roundUp), c.result) << c.x << " " << c.roundUp;
    EXPECT_FLOAT_EQ(step, c.step) << c.x;
  }
  float step = 100.0F;  // a given step is kept
  EXPECT_FLOAT_EQ(RoundToDecadeStep(1234.0F, step, false, false), 1200.0F);
  EXPECT_FLOAT_EQ(step, 100.0F);
  step = 7.0F;
  // Zero belongs to no decade, so the step stays as given even though a derived one was asked for.
  EXPECT_EQ(RoundToDecadeStep(0.0F, step, true, true), 0.0F);
  EXPECT_EQ(step, 7.0F);
}

TEST(NumericRoutinesTest, WindowMedianOrMean) {
  std::vector<float> data(65537, 0.0F);
  const std::vector<float> values = {3.0F, 1.0F, 2.0F, 5.0F};
  std::copy(values.begin(), values.end(), data.begin() + 1);
  // The two numbers are the first and last index, both included; the final argument selects the
  // median with 1 and the mean with 0.
  EXPECT_EQ(WindowMedianOrMean(data, 1, 4, 1), 3.0F);  // descending 5 3 2 1: the upper median
  EXPECT_EQ(WindowMedianOrMean(data, 1, 3, 1), 2.0F);
  EXPECT_EQ(WindowMedianOrMean(data, 2, 2, 1), 1.0F);
  EXPECT_FLOAT_EQ(WindowMedianOrMean(data, 1, 4, 0), 2.75F);
  // A window whose first index lies after its last is empty and gives 0.
  EXPECT_EQ(WindowMedianOrMean(data, 4, 3, 1), 0.0F);
  EXPECT_EQ(data[1], 3.0F);  // works on a copy
  // The array has 65537 elements, so its last index is 65536 and a window up to 65537 runs one
  // past the end.
  EXPECT_THROW(WindowMedianOrMean(data, 1, 65537, 0), std::out_of_range);
}

TEST(NumericRoutinesTest, ClearNanValuesKeepsInfinities) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  std::vector<float> data = {nan, 1.0F, nan, -infinity, -nan, 2.0F, nan};
  // The count 5 covers indices 1 to 5. NaN of either sign becomes 0 there, and the infinity stays.
  ClearNanValues(data, 5);
  EXPECT_TRUE(std::isnan(data[0]));  // index 0 is not part of the array
  EXPECT_EQ(data[1], 1.0F);
  EXPECT_EQ(data[2], 0.0F);
  EXPECT_EQ(data[3], -infinity);
  EXPECT_EQ(data[4], 0.0F);
  EXPECT_EQ(data[5], 2.0F);
  EXPECT_TRUE(std::isnan(data[6]));  // beyond n
}

}  // namespace
}  // namespace shell
