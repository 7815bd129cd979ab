/*
 * Factors a square matrix in place and uses the factors to solve systems and to build an inverse.
 * LUDecompose must run first; its matrix and row index then serve any number of LUBackSubstitute
 * calls, provided singular came back false. InvertMatrixLU chains the two, solving once for each
 * column of the identity.
 */
#include "shell/numeric/LinearAlgebra.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace shell {

// One extra row and column let the 1-based indices address the storage directly.
DoubleMatrix::DoubleMatrix(int32_t n)
    : n_(n), values_((static_cast<std::size_t>(n) + 1) * (static_cast<std::size_t>(n) + 1), 0.0) {}

void DoubleMatrix::SwapRows(int32_t row1, int32_t row2) {
  double* first = (*this)[row1];
  double* second = (*this)[row2];
  // Whole rows move, including the multipliers already stored left of the diagonal, which must
  // stay with their row.
  for (std::size_t k = 0; k < stride(); ++k) std::swap(first[k], second[k]);
}

void LUDecompose(DoubleMatrix& a, std::vector<int32_t>& index, double& parity, bool& singular) {
  const int32_t n = a.Size();
  singular = false;
  parity = 1.0;
  index.assign(static_cast<std::size_t>(n) + 1, 0);

  // Implicit scaling: each row's pivot candidate is judged relative to the row's largest entry.
  std::vector<double> scale(static_cast<std::size_t>(n) + 1, 0.0);
  for (int32_t i = 1; i <= n; ++i) {
    double big = 0.0;
    for (int32_t j = 1; j <= n; ++j) big = std::max(big, std::fabs(a[i][j]));
    if (big == 0.0) {
      singular = true;
      return;
    }
    // With rows (2, 1000) and (1, 1) the first column's merits are 0.002 and 1, so the second row
    // becomes the pivot although 1 < 2.
    scale[static_cast<std::size_t>(i)] = 1.0 / big;
  }

  for (int32_t j = 1; j <= n; ++j) {
    // Rows above the diagonal go downwards because each sum uses the finished a[k][j] of the rows
    // before it.
    for (int32_t i = 1; i < j; ++i) {
      double sum = a[i][j];
      for (int32_t k = 1; k < i; ++k) sum -= a[i][k] * a[k][j];
      a[i][j] = sum;
    }
    double big = 0.0;
    int32_t pivotRow = j;
    for (int32_t i = j; i <= n; ++i) {
      double sum = a[i][j];
      for (int32_t k = 1; k < j; ++k) sum -= a[i][k] * a[k][j];
      a[i][j] = sum;
      const double merit = scale[static_cast<std::size_t>(i)] * std::fabs(sum);
      if (merit > big) {
        big = merit;
        pivotRow = i;
      }
    }
    if (big == 0.0) {  // no pivot in this column: the matrix is singular
      singular = true;
      return;
    }
    if (pivotRow != j) {
      a.SwapRows(pivotRow, j);
      parity = -parity;
      // Row j's old scale follows it to pivotRow; the scale at j is not read again, as later
      // columns search only below j.
      scale[static_cast<std::size_t>(pivotRow)] = scale[static_cast<std::size_t>(j)];
    }
    index[static_cast<std::size_t>(j)] = pivotRow;
    if (j != n) {
      const double pivot = a[j][j];
      for (int32_t i = j + 1; i <= n; ++i) a[i][j] /= pivot;
    }
  }
}

void LUBackSubstitute(const DoubleMatrix& a, const std::vector<int32_t>& index, std::vector<double>& b) {
  const int32_t n = a.Size();
  int32_t firstNonZero = 0;  // forward substitution skips the leading zeros of b
  for (int32_t i = 1; i <= n; ++i) {
    const auto p = static_cast<std::size_t>(index[static_cast<std::size_t>(i)]);
    double sum = b[p];
    // Replays the row exchanges in the order they were made: the displaced element waits at p
    // until its own turn.
    b[p] = b[static_cast<std::size_t>(i)];
    if (firstNonZero != 0) {
      for (int32_t j = firstNonZero; j < i; ++j) sum -= a[i][j] * b[static_cast<std::size_t>(j)];
    } else if (sum != 0.0) {
      firstNonZero = i;
    }
    b[static_cast<std::size_t>(i)] = sum;
  }
  // Solves from the last unknown upwards; the divisor a[i][i] is non-zero because LUDecompose
  // reports a column without a pivot as singular.
  for (int32_t i = n; i >= 1; --i) {
    double sum = b[static_cast<std::size_t>(i)];
    for (int32_t j = i + 1; j <= n; ++j) sum -= a[i][j] * b[static_cast<std::size_t>(j)];
    b[static_cast<std::size_t>(i)] = sum / a[i][i];
  }
}

// y must be a different matrix from a, of at least the same size, since a holds the factors while
// y is filled column by column.
void InvertMatrixLU(DoubleMatrix& a, DoubleMatrix& y, bool& singular) {
  const int32_t n = a.Size();
  std::vector<int32_t> index;
  double parity = 1.0;
  LUDecompose(a, index, parity, singular);
  if (singular) return;
  std::vector<double> column(static_cast<std::size_t>(n) + 1);
  for (int32_t j = 1; j <= n; ++j) {
    std::fill(column.begin(), column.end(), 0.0);
    column[static_cast<std::size_t>(j)] = 1.0;
    LUBackSubstitute(a, index, column);
    for (int32_t k = 1; k <= n; ++k) y[k][j] = column[static_cast<std::size_t>(k)];
  }
}

}  // namespace shell
