/*
 * Tests the chain that turns a two-component recording into a linearity and an angle: window
 * statistics, eigenvalues of the covariance matrix, sorting and the final measures. The stages are
 * first checked alone with values that can be worked out by hand, then together on synthetic
 * signals of known direction. The last test compares the direct two-by-two routine with the
 * general Jacobi path, and the two must agree exactly. Samples, matrices and eigenvalues are
 * counted from 1.
 */
#include "signal/Polarisation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "shell/numeric/GeometryRoutines.h"

namespace processing {
namespace {

constexpr double PolarisationPi = std::numbers::pi;

// Element 0 is filler and samples run to 65536, so the array extends past 65500, where the window
// routines stop.
std::vector<float> PolarisationSamples() { return std::vector<float>(65537, 0.0f); }

// A wavelet that is not symmetric about its centre, on samples 1..n.
float PolarisationWavelet(int i) { return static_cast<float>(std::sin(0.37 * i) + 0.4 * std::cos(0.11 * i * i)); }

TEST(PolarisationTest, WindowStatisticsUseTheClippedWindowAndDivideByTheCount) {
  auto x = PolarisationSamples();
  auto y = PolarisationSamples();
  for (int i = 1; i <= 4; ++i) {
    x[i] = static_cast<float>(i);      // 1 2 3 4
    y[i] = static_cast<float>(2 * i);  // 2 4 6 8
  }
  // The third argument is the distance to the last sample, not a count: 1 and 3 cover samples 1 to
  // 4, with mean 10 / 4. The squared deviations add up to 5, and dividing by 4 rather than 3 gives
  // the variance 1.25.
  EXPECT_FLOAT_EQ(WindowMean(x, 1, 3), 2.5f);
  EXPECT_FLOAT_EQ(WindowVariance(x, 1, 3), 1.25f);
  // y is 2x, so the covariance is twice the variance of x.
  EXPECT_FLOAT_EQ(WindowCovariance(x, y, 1, 3), 2.5f);
  // A window from sample -2 to 2 covers samples 1 and 2 only.
  EXPECT_FLOAT_EQ(WindowMean(x, -2, 4), 1.5f);
  EXPECT_FLOAT_EQ(WindowVariance(x, -2, 4), 0.25f);
  // This window would end at sample 0, and the next one starts past 65500. Neither holds a sample,
  // and the mean is 0 instead of a division by zero.
  EXPECT_EQ(WindowMean(x, 1, -1), 0.0f);
  EXPECT_EQ(WindowMean(x, 65501, 3), 0.0f);
  // The end is limited to sample 65500 (and never reads past the array).
  x[65500] = 8;
  // Samples 65499 and 65500 remain: (0 + 8) / 2 = 4.
  EXPECT_FLOAT_EQ(WindowMean(x, 65499, 100), 4.0f);
  std::vector<float> shortArray = {0, 2, 4};
  EXPECT_FLOAT_EQ(WindowMean(shortArray, 1, 100), 3.0f);
}

TEST(PolarisationTest, JacobiEigenDecomposesSymmetricMatrices) {
  EigenMatrix a{};
  EigenMatrix v{};
  EigenValues d{};
  int32_t rotations = -1;
  a[1][1] = 3;
  a[2][2] = -1;
  a[3][3] = 2;
  JacobiEigen(a, v, d, 3, rotations);
  // A diagonal matrix needs no rotation, and its entries come back in their own order, not sorted.
  EXPECT_EQ(rotations, 0);
  EXPECT_EQ(d[1], 3.0f);
  EXPECT_EQ(d[2], -1.0f);
  EXPECT_EQ(d[3], 2.0f);
  EXPECT_EQ(v[2][2], 1.0f);

  // A full 4 x 4 matrix: A v = lambda v for every column, columns orthonormal.
  const double m[5][5] = {{0}, {0, 4, 1, -2, 0.5}, {0, 1, 3, 0.7, 1}, {0, -2, 0.7, 5, -1}, {0, 0.5, 1, -1, 2}};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) a[i][j] = static_cast<float>(m[i][j]);
  JacobiEigen(a, v, d, 4, rotations);
  EXPECT_GT(rotations, 0);
  for (int col = 1; col <= 4; ++col) {
    for (int row = 1; row <= 4; ++row) {
      double product = 0;
      // Multiplies the separate matrix m, so the check does not depend on what JacobiEigen leaves
      // in a. The eigenvectors are the columns of v.
      for (int k = 1; k <= 4; ++k) product += m[row][k] * v[k][col];
      EXPECT_NEAR(product, d[col] * v[row][col], 1e-4);
    }
    for (int other = 1; other <= 4; ++other) {
      double dot = 0;
      for (int k = 1; k <= 4; ++k) dot += v[k][col] * v[k][other];
      EXPECT_NEAR(dot, col == other ? 1.0 : 0.0, 1e-5);
    }
  }

  SortEigenDescending(v, d, 4);
  EXPECT_GE(d[1], d[2]);
  EXPECT_GE(d[2], d[3]);
  EXPECT_GE(d[3], d[4]);
  double product = 0;
  // Sorting has to move the columns of v along with d; row 2 of the product shows that column 1
  // still belongs to d[1].
  for (int k = 1; k <= 4; ++k) product += m[2][k] * v[k][1];
  EXPECT_NEAR(product, d[1] * v[2][1], 1e-4);

  // An order outside 1..9 leaves everything cleared.
  v[1][1] = 5;
  d[1] = 5;
  JacobiEigen(a, v, d, 10, rotations);
  EXPECT_EQ(v[1][1], 0.0f);
  EXPECT_EQ(d[1], 0.0f);
  EXPECT_EQ(rotations, 0);
}

TEST(PolarisationTest, SortEigenDescendingKeepsTheFirstOfEqualValues) {
  EigenMatrix v{};
  EigenValues d{};
  d[1] = 1;
  d[2] = 5;
  d[3] = 5;
  for (int col = 1; col <= 3; ++col) v[1][col] = static_cast<float>(col);  // marks the column
  // The columns marked 1, 2, 3 belong to the values 1, 5, 5 and end up in the order 2, 3, 1.
  SortEigenDescending(v, d, 3);
  EXPECT_EQ(d[1], 5.0f);
  EXPECT_EQ(v[1][1], 2.0f);
  EXPECT_EQ(d[2], 5.0f);
  EXPECT_EQ(v[1][2], 3.0f);
  EXPECT_EQ(d[3], 1.0f);
  EXPECT_EQ(v[1][3], 1.0f);
}

TEST(PolarisationTest, LinearityRangesFromIsotropicToLinear) {
  struct Case {
    float l1, l2, l3, expected;
  };
  // The expected values fit the sum of the squared pairwise differences over twice the squared
  // sum: (1, 0.25, 0) gives 1.625 / 3.125 = 0.52. Three zeros would be 0 / 0 there and have to
  // yield 0.
  for (const Case& c : {Case{2, 0, 0, 1}, Case{1, 1, 1, 0}, Case{0, 0, 0, 0}, Case{1, 0.25f, 0, 0.52f},
                        Case{4, 2, 0, 0.3333333f}}) {
    float linearity = -1;
    PolarisationLinearity(c.l1, c.l2, c.l3, linearity);
    EXPECT_NEAR(linearity, c.expected, 1e-6) << c.l1 << " " << c.l2 << " " << c.l3;
  }
}

TEST(PolarisationTest, TwoComponentsGiveTheAngleOfALinearlyPolarisedSignal) {
  for (double degrees : {0.0, 20.0, 45.0, 90.0, 135.0, 160.0}) {
    const double alpha = degrees * PolarisationPi / 180;
    auto x = PolarisationSamples();
    auto y = PolarisationSamples();
    for (int i = 1; i <= 200; ++i) {
      // x carries the sine and y the cosine, so the angle is measured from the y axis towards x.
      x[i] = static_cast<float>(std::sin(alpha) * PolarisationWavelet(i));
      y[i] = static_cast<float>(std::cos(alpha) * PolarisationWavelet(i));
    }
    float linearity = 0;
    float angle = -1;
    CalcPolarisation2Components(x, y, 21, 120, linearity, angle);
    EXPECT_NEAR(linearity, 1.0f, 1e-4) << degrees;
    EXPECT_GE(angle, 0.0f);
    EXPECT_LT(angle, 2 * PolarisationPi);
    // The principal axis has no sign: the angle is alpha or alpha + pi.
    const double axis = std::fmod(angle, PolarisationPi);
    // Measures the distance on a circle of length pi. For alpha = 0 an axis just under pi is a
    // close match, which the plain difference would miss.
    EXPECT_NEAR(std::min(std::fabs(axis - alpha), PolarisationPi - std::fabs(axis - alpha)), 0.0, 1e-3) << degrees;
  }

  // Two identical traces: 45 degrees. Only y moving: the axis of y, angle 0.
  auto x = PolarisationSamples();
  auto y = PolarisationSamples();
  for (int i = 1; i <= 50; ++i) x[i] = y[i] = PolarisationWavelet(i);
  float linearity = 0;
  float angle = 0;
  CalcPolarisation2Components(x, y, 1, 50, linearity, angle);
  EXPECT_NEAR(angle, PolarisationPi / 4, 1e-5);
  EXPECT_NEAR(linearity, 1.0f, 1e-6);
  for (int i = 1; i <= 50; ++i) x[i] = 0;
  CalcPolarisation2Components(x, y, 1, 50, linearity, angle);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_NEAR(linearity, 1.0f, 1e-6);

  // Circular motion is not linear.
  for (int i = 1; i <= 400; ++i) {
    x[i] = static_cast<float>(std::sin(2 * PolarisationPi * i / 40));
    y[i] = static_cast<float>(std::cos(2 * PolarisationPi * i / 40));
  }
  CalcPolarisation2Components(x, y, 1, 400, linearity, angle);
  // Ten full periods give equal variances and no covariance. Two equal eigenvalues and a third of
  // 0 lead to 2 / (2 * 4) = 0.25, not 0.
  EXPECT_NEAR(linearity, 0.25f, 1e-3);
}

TEST(PolarisationTest, TheTwoByTwoFormGivesTheJacobiResultToTheLastBit) {
  // Variances and covariances of every size and sign, with the special cases of a diagonal
  // matrix, equal variances and a covariance too small to turn the axes.
  std::vector<std::array<float, 3>> matrices = {{2, 1, 0}, {1, 2, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, -1},
                                                {0, 0, 0}, {3, 3, 1e-3F}, {1e6F, 1, 1e-9F}, {0, 4, 2}};
  uint32_t seed = 12345;
  const auto next = [&seed] {
    // Unsigned overflow wraps by definition, so the fixed seed gives the same sequence on each
    // run. The upper 24 bits fit a float exactly, and the result lies in [0, 1).
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 20000; ++i) {
    const float scale = std::pow(10.0F, 6 * next() - 3);
    const float xx = scale * next();
    const float yy = scale * next();
    // Bounded by the root of xx * yy, as the covariance of real signals is.
    const float xy = (next() - 0.5F) * 2 * std::sqrt(xx * yy);
    matrices.push_back({xx, yy, xy});
  }
  for (const auto& [xx, yy, xy] : matrices) {
    EigenMatrix a{};
    a[1][1] = xx;
    a[2][2] = yy;
    a[1][2] = a[2][1] = xy;
    EigenMatrix v{};
    EigenValues d{};
    int32_t rotations = 0;
    JacobiEigen(a, v, d, 2, rotations);
    SortEigenDescending(v, d, 2);
    float expectedLinearity = 0;
    PolarisationLinearity(d[1], d[2], 0, expectedLinearity);
    // A y part of exactly 0 gives the angle 0 without calling the arctangent; {2, 1, 0} takes this
    // branch, since its first eigenvector is (1, 0).
    const float expectedAngle = v[2][1] != 0 ? static_cast<float>(shell::ArcTanFullCircle(v[1][1], v[2][1])) : 0.0F;
    float linearity = -1;
    float angle = -1;
    PolarisationOfCovariance2(xx, yy, xy, linearity, angle);
    // The comparison is exact, so reordering the arithmetic in either routine can break it even
    // when the results stay accurate.
    EXPECT_EQ(linearity, expectedLinearity) << xx << " " << yy << " " << xy;
    EXPECT_EQ(angle, expectedAngle) << xx << " " << yy << " " << xy;
  }
}

}  // namespace
}  // namespace processing
