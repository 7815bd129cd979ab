/*
 * Checks the Toeplitz solver, its vector helpers, the shaping filter design and several fitting
 * routines against independent or closed-form results. Vectors are counted from 1, so element 0 is
 * a filler and n values need n + 1 elements. The solver and the filter design are compared with a
 * general LU solution of the same equations, built by ToeplitzSolveByLU. The regression cases run
 * on the shared-state fixture, since one of them sets the global file header and step parameters.
 */
#include "signal/Levinson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/testing/SharedStateTest.h"
#include "shell/numeric/LinearAlgebra.h"
#include "shell/profile/ProcessingStepRecord.h"
#include "shell/profile/ProfileState.h"
#include "signal/RegressionFits.h"

namespace processing {
namespace {

// Solves the symmetric Toeplitz system of r[1..n] with the general LU solver.
std::vector<double> ToeplitzSolveByLU(const std::vector<double>& r, const std::vector<double>& g, int32_t n) {
  shell::DoubleMatrix m(n);
  // Entry (i, j) depends only on |i - j|. Lag k is stored at r[k + 1], so r[1] fills the diagonal.
  for (int32_t i = 1; i <= n; ++i) {
    for (int32_t j = 1; j <= n; ++j) m[i][j] = r[static_cast<std::size_t>(std::abs(i - j)) + 1];
  }
  std::vector<int32_t> index;
  double parity = 0;
  bool singular = false;
  shell::LUDecompose(m, index, parity, singular);
  EXPECT_FALSE(singular);
  // LUBackSubstitute replaces the right-hand side by the solution, so it is given a copy of g.
  std::vector<double> x(g);
  shell::LUBackSubstitute(m, index, x);
  return x;
}

TEST(LevinsonTest, SolvesToeplitzSystemsAsTheLUSolverDoes) {
  for (const int32_t n : {1, 2, 3, 4, 7, 12}) {
    std::vector<double> r(n + 2, 0.0), g(n + 1, 0.0), f(n + 1, 0.0), a(n + 1, 0.0);
    for (int32_t i = 1; i <= n; ++i) {
      // The damped cosine is a valid autocorrelation by itself, and the extra 0.5 at lag 0 raises
      // the eigenvalues by that amount, which keeps the matrix away from singular. r[1] becomes
      // 1.5.
      r[i] = std::pow(0.6, i - 1) * std::cos(0.7 * (i - 1)) + (i == 1 ? 0.5 : 0.0);  // positive definite
      g[i] = std::sin(1.3 * i) + 0.2 * i;
    }
    LevinsonSolve(n, r, g, f, a);
    const std::vector<double> expected = ToeplitzSolveByLU(r, g, n);
    for (int32_t i = 1; i <= n; ++i) EXPECT_NEAR(f[i], expected[i], 1e-10) << n << " " << i;
    // a is the prediction-error operator: R a = (E, 0, ..., 0).
    for (int32_t i = 2; i <= n; ++i) {
      // Row 1 is left out because its product is E rather than 0; with n = 1 no row remains to be
      // checked.
      double row = 0;
      for (int32_t j = 1; j <= n; ++j) row += r[std::abs(i - j) + 1] * a[j];
      EXPECT_NEAR(row, 0, 1e-10) << n << " " << i;
    }
  }
}

TEST(LevinsonTest, ZeroLagZeroLeavesTheFilter) {
  std::vector<double> r{0, 0, 1}, g{0, 1, 1}, f{0, 5, 6}, a(3);
  // r[1] = 0 offers no pivot to divide by, so the preset 5 and 6 stay in place.
  LevinsonSolve(2, r, g, f, a);
  EXPECT_EQ(f[1], 5);
  EXPECT_EQ(f[2], 6);
  // Order 3 needs elements up to index 3, but these vectors end at index 2.
  EXPECT_THROW(LevinsonSolve(3, r, g, f, a), std::invalid_argument);
}

TEST(LevinsonTest, AZeroPivotStopsWithTheSolutionOfTheOrderBefore) {
  // Lags 0 and 1 equal: the minor of order 2 is singular.
  std::vector<double> r{0, 2, 2, 1}, g{0, 4, 1, 1}, f(4, 0.0), a(4);
  LevinsonSolve(3, r, g, f, a);
  // Order 1 gives 4 / 2 = 2. The next pivot vanishes with 2 * 2 - 2 * 2 = 0, so the recursion ends
  // there and f[2] and f[3] are still 0.
  EXPECT_EQ(f[1], 2);
  EXPECT_EQ(f[2], 0);
  EXPECT_EQ(f[3], 0);
}

TEST(LevinsonTest, VectorHelpers) {
  const std::vector<double> a{0, 1, 2, 3}, b{0, 1, -1};
  std::vector<double> c(5, 9.0);
  ConvolveDoubles(a, b, c, 3, 2);
  // The 3 + 2 - 1 = 4 results are 1, 2 - 1, 3 - 2 and -3. The 9 in c[0] shows that the filler is
  // not written.
  EXPECT_EQ(c, (std::vector<double>{9, 1, 1, 1, -3}));
  std::vector<double> g(4);
  CrossCorrelateDoubles(a, b, g, 3, 2, 3);  // g[i] = sum x[i-1+k] y[k], m = min(lx - i + 1, ly)
  EXPECT_EQ(g, (std::vector<double>{0, -1, -1, 3}));
  double s = 0;
  DotProductDoubles(a, a, s, 2, 1, 1);
  // The last two arguments shift the start of both vectors by one, so the sum is 2 * 2 + 3 * 3.
  EXPECT_EQ(s, 13);
  double minimum = 0;
  int32_t index = 0;
  FindMinimumIndex(3, std::vector<double>{0, 2, -1, -1}, minimum, index);
  // The minimum occurs at 2 and 3; the lower index is returned.
  EXPECT_EQ(index, 2);
  EXPECT_EQ(minimum, -1);
  EXPECT_THROW(ConvolveDoubles(a, b, c, 3, 3), std::invalid_argument);
}

TEST(LevinsonTest, NextLagUpdateMatchesAFreshSolution) {
  // The shaping filter design updates the filter lag by lag; each must equal a new solution.
  const std::vector<double> b{0, 1, -0.6, 0.3, 0.1};
  const std::vector<double> d{0, 0.2, 1, 0.4};
  const int32_t lb = 4, ld = 3;
  const int32_t la = 5;
  // The output has la + lb - 1 = 8 samples and there are 8 + ld - 1 = 10 lags, so e needs 11
  // elements with its filler.
  std::vector<double> a(la + 1), c(la + lb + ld), e(la + lb + ld - 1), s(3 * la + 1);
  const ShapingFilterDesign design = DesignShapingFilter({b, d, a, c, e, s}, lb, ld, la);
  const int32_t lc = design.OutputLength;
  const int32_t best = design.BestLag;
  const int32_t lags = design.LagCount;
  EXPECT_EQ(lc, 8);
  EXPECT_EQ(lags, 10);
  // Error of every lag from a direct solution of the normal equations.
  std::vector<double> r(la + 2, 0.0);
  CrossCorrelateDoubles(b, b, r, lb, lb, la);
  double dd = 0;
  DotProductDoubles(d, d, dd, ld, 0, 0);
  int32_t expectedBest = 0;
  double smallest = 1e300;
  for (int32_t lag = 1; lag <= lags; ++lag) {
    std::vector<double> placed(lags + 1, 0.0);
    for (int32_t k = 1; k <= ld; ++k) {
      // The lag is the output sample on which the last value of d falls. At lag 1 only d[3] is
      // placed, on sample 1. At lag 10 the values reach samples 8 to 10, of which the correlation
      // below uses sample 8 alone.
      const int32_t position = lag - ld + k;
      if (position >= 1) placed[position] = d[k];
    }
    std::vector<double> g(la + 1);
    CrossCorrelateDoubles(placed, b, g, lc, lb, la);
    const std::vector<double> f = ToeplitzSolveByLU(r, g, la);
    // At the least-squares solution the squared error is dd minus the product of f and g; dividing
    // by dd makes it relative to the energy of d.
    double fg = 0;
    DotProductDoubles(f, g, fg, la, 0, 0);
    EXPECT_NEAR(e[lag], (dd - fg) / dd, 1e-9) << lag;
    // The small margin keeps the earlier lag when two errors differ by rounding alone.
    if ((dd - fg) / dd < smallest - 1e-12) {
      smallest = (dd - fg) / dd;
      expectedBest = lag;
    }
  }
  EXPECT_EQ(best, expectedBest);
}

TEST(LevinsonTest, ShapingAWaveletIntoItselfFindsTheUnitFilter) {
  const std::vector<double> b{0, 0.5, 1, -0.3};
  std::vector<double> a(2), c(7), e(6), s(4);
  const ShapingFilterDesign design = DesignShapingFilter({b, b, a, c, e, s}, 3, 3, 1);
  EXPECT_EQ(design.BestLag, 3);  // the placed output ends at sample 3, where the wavelet ends
  EXPECT_NEAR(e[3], 0, 1e-12);
  EXPECT_NEAR(a[1], 1, 1e-12);
  for (int32_t i = 1; i <= 3; ++i) EXPECT_NEAR(c[i], b[i], 1e-12);
}

using RegressionFitsTest = platform::testsupport::SharedStateTest;

TEST_F(RegressionFitsTest, LinearRegression) {
  const std::vector<float> x{0, 1, 2, 3, 4, 5}, t{0, 10, 20, 30, 40, 50};  // t = (x - 0) / 0.1
  float intercept = -1, inverseSlope = -1, r2 = -1;
  // The slope is 10 and the routine returns its inverse, 0.1. The -1 presets would reveal a result
  // that was not written.
  CalcLinearRegression(x, t, 0, 1, 5, intercept, inverseSlope, r2);
  EXPECT_NEAR(inverseSlope, 0.1, 1e-6);
  EXPECT_NEAR(r2, 1, 1e-5);
  EXPECT_NEAR(intercept, 0, 1e-4);
  // One point does not define a line, so the three results are set to 0.
  CalcLinearRegression(x, t, 0, 2, 2, intercept, inverseSlope, r2);
  EXPECT_EQ(intercept, 0);
  EXPECT_EQ(inverseSlope, 0);
  EXPECT_EQ(r2, 0);
  // A range past the arrays is clipped to them.
  CalcLinearRegression(x, t, 1, 3, 99, intercept, inverseSlope, r2);
  EXPECT_NEAR(intercept, 10, 1e-4);  // t at x0 = 1
}

TEST_F(RegressionFitsTest, VelocityGradientGridFitFindsAGridVelocity) {
  // Equals 0.1 * 0.87 = 0.087, a velocity that lies exactly on the search grid. The times below
  // form a straight line from x = 2, so the fitted gradient h has to be 0.
  const float v = 0.1F * (0.5F + 0.01F * 37);
  std::vector<float> x(11), t(11);
  for (int32_t i = 1; i <= 10; ++i) {
    x[i] = 2.0F + static_cast<float>(i);
    t[i] = (x[i] - 2) / v;
  }
  float g = 0, h = -1;
  FitVelocityGradientCurve(x, t, 2, 1, 10, 0.1F, g, h);
  EXPECT_NEAR(g, v, 1e-6);
  EXPECT_EQ(h, 0);
}

TEST_F(RegressionFitsTest, ParameterTimeWindow) {
  shell::FileHeader.TimeIncrement = 0.5F;
  shell::FileHeader.StartTime = 2;
  shell::FileHeader.NumberOfSamples = 100;
  auto& params = shell::StepGlobals.CurrentStep.FloatParams;
  struct Case {
    float from, to;
    int32_t first, last;
  };
  // Limits become round((t - 2) / 0.5), kept within 1 to 100. Halves go to the even number: 3.25
  // gives 2.5 and sample 2, 4.75 gives 5.5 and sample 6. For 12 and 5 the end, 6, is raised to the
  // start, 20.
  for (const Case c : {Case{2, 12, 1, 20}, Case{12, 5, 20, 20}, Case{-5, 500, 1, 100}, Case{3.25F, 4.75F, 2, 6}}) {
    params[1] = c.from;
    params[2] = c.to;
    int32_t first = -1, last = -1;
    GetParameterTimeWindow(first, last);
    EXPECT_EQ(first, c.first) << c.from;
    EXPECT_EQ(last, c.last) << c.to;
  }
}

TEST_F(RegressionFitsTest, PolynomialInterpolationIsExactForACubic) {
  const auto cubic = [](float x) { return 2 * x * x * x - x + 3; };
  const std::vector<float> xa{0, -1, 0.5F, 2, 3};
  std::vector<float> ya(5);
  // Four points fix a cubic uniquely, so what remains is float rounding.
  for (int32_t i = 1; i <= 4; ++i) ya[i] = cubic(xa[i]);
  float y = 0, dy = 0;
  PolynomialInterpolate(xa, ya, 4, 1.2F, y, dy);
  EXPECT_NEAR(y, cubic(1.2F), 1e-4);
  // Here x coincides with the node xa[3], where the result should be the node's own value, 17.
  PolynomialInterpolate(xa, ya, 4, 2, y, dy);
  EXPECT_NEAR(y, cubic(2), 1e-5);
  // A count beyond the arrays uses the points they hold.
  PolynomialInterpolate(xa, ya, 20, 1.2F, y, dy);
  EXPECT_NEAR(y, cubic(1.2F), 1e-4);
}

}  // namespace
}  // namespace processing
