/*
 * Checks the LU routines on systems small enough to solve by hand. Vectors and matrices count from
 * 1, so element 0 of a right-hand side is a placeholder. A system is solved by LUDecompose first
 * and then LUBackSubstitute with the same matrix and row index, once the singular flag has been
 * seen to be false.
 */
#include "shell/numeric/LinearAlgebra.h"

#include <gtest/gtest.h>

#include <vector>

namespace shell {
namespace {

DoubleMatrix LuTestMatrix(const std::vector<std::vector<double>>& rows) {
  DoubleMatrix m(static_cast<int32_t>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows and columns both shift by one, so rows[0][1] lands in m[1][2]. The inner loop also runs
    // to rows.size(), hence the input must be square.
    for (std::size_t j = 0; j < rows.size(); ++j) m[static_cast<int32_t>(i + 1)][j + 1] = rows[i][j];
  }
  return m;
}

TEST(LinearAlgebraTest, DecomposeExchangesRowsForAZeroPivot) {
  DoubleMatrix a = LuTestMatrix({{0, 1}, {1, 0}});
  std::vector<int32_t> index;
  double parity = 0.0;
  bool singular = true;
  LUDecompose(a, index, parity, singular);
  EXPECT_FALSE(singular);
  EXPECT_EQ(parity, -1.0);
  // The zero in row 1 makes rows 1 and 2 change places, giving index[1] = 2 and parity -1. For
  // column 2 just row 2 is left, so index[2] = 2.
  EXPECT_EQ(index[1], 2);
  EXPECT_EQ(index[2], 2);
}

TEST(LinearAlgebraTest, SolvesAHandWorkedSystem) {
  // 2x + y + z = 5, 4x - 6y = -2, -2x + 7y + 2z = 9 has the solution (1, 1, 2).
  DoubleMatrix a = LuTestMatrix({{2, 1, 1}, {4, -6, 0}, {-2, 7, 2}});
  std::vector<int32_t> index;
  double parity = 0.0;
  bool singular = true;
  LUDecompose(a, index, parity, singular);
  ASSERT_FALSE(singular);
  std::vector<double> b = {0, 5, -2, 9};
  LUBackSubstitute(a, index, b);
  EXPECT_NEAR(b[1], 1.0, 1e-12);
  EXPECT_NEAR(b[2], 1.0, 1e-12);
  EXPECT_NEAR(b[3], 2.0, 1e-12);
  // A right-hand side with leading zeros: (0, 0, 16) has the solution (-6, -4, 16).
  DoubleMatrix a2 = LuTestMatrix({{2, 1, 1}, {4, -6, 0}, {-2, 7, 2}});
  LUDecompose(a2, index, parity, singular);
  // Checked by hand: -12 - 4 + 16 = 0, -24 + 24 = 0 and 12 - 28 + 32 = 16.
  std::vector<double> b2 = {0, 0, 0, 16};
  LUBackSubstitute(a2, index, b2);
  EXPECT_NEAR(b2[1], -6.0, 1e-12);
  EXPECT_NEAR(b2[2], -4.0, 1e-12);
  EXPECT_NEAR(b2[3], 16.0, 1e-12);
}

TEST(LinearAlgebraTest, InvertsAHandWorkedMatrix) {
  DoubleMatrix a = LuTestMatrix({{4, 7}, {2, 6}});
  DoubleMatrix y(2);
  bool singular = true;
  InvertMatrixLU(a, y, singular);
  ASSERT_FALSE(singular);
  // The determinant is 4 * 6 - 7 * 2 = 10, so the inverse is {6, -7; -2, 4} divided by 10.
  EXPECT_NEAR(y[1][1], 0.6, 1e-12);
  EXPECT_NEAR(y[1][2], -0.7, 1e-12);
  EXPECT_NEAR(y[2][1], -0.2, 1e-12);
  EXPECT_NEAR(y[2][2], 0.4, 1e-12);
}

// A singular matrix is reported and yields no inverse, whether a row is zero or the rows are
// merely dependent.
TEST(LinearAlgebraTest, SingularMatricesAreReported) {
  const std::vector<std::vector<std::vector<double>>> matrices = {
      {{1, 2}, {0, 0}},
      {{1, 2}, {2, 4}},
      {{1, 2, 3}, {4, 5, 6}, {5, 7, 9}},
      {{0, 0, 1}, {0, 1, 0}, {0, 2, 0}},
  };
  for (const auto& rows : matrices) {
    DoubleMatrix a = LuTestMatrix(rows);
    DoubleMatrix y(a.Size());
    // The marker value shows that a singular matrix leaves the output as it was.
    y[1][1] = 42.0;
    bool singular = false;
    InvertMatrixLU(a, y, singular);
    EXPECT_TRUE(singular) << rows[0][0] << rows[0][1];
    EXPECT_EQ(y[1][1], 42.0);
  }
}

}  // namespace
}  // namespace shell
