#pragma once
// A small dense linear-algebra kit: LU decomposition (Crout's method with partial pivoting and
// implicit row scaling), back substitution and inversion. Matrices and vectors are indexed
// from 1; row 0, column 0 and element 0 are unused.
#include <cstdint>
#include <vector>

namespace shell {

// A square matrix of doubles, n x n, indexed [row][column] from 1.
class DoubleMatrix {
 public:
  explicit DoubleMatrix(int32_t n);
  int32_t Size() const { return n_; }
  double* operator[](int32_t row) { return &values_[static_cast<std::size_t>(row) * stride()]; }
  const double* operator[](int32_t row) const { return &values_[static_cast<std::size_t>(row) * stride()]; }
  void SwapRows(int32_t row1, int32_t row2);

 private:
  std::size_t stride() const { return static_cast<std::size_t>(n_) + 1; }
  int32_t n_;
  std::vector<double> values_;
};

// Replaces a by its LU decomposition with rows exchanged as recorded in index[1..n]
// (resized to n + 1); parity is +1 or -1 by the number of exchanges. singular is set, and
// the decomposition abandoned, when a row is all zero or no column below the diagonal
// offers a non-zero pivot: such a matrix has no inverse and its results would be meaningless.
void LUDecompose(DoubleMatrix& a, std::vector<int32_t>& index, double& parity, bool& singular);

// Solves a x = b for a decomposed by LUDecompose; b[1..n] is replaced by x.
void LUBackSubstitute(const DoubleMatrix& a, const std::vector<int32_t>& index, std::vector<double>& b);

// y := the inverse of a (a is destroyed). When a is singular, singular is set and y is left
// untouched.
void InvertMatrixLU(DoubleMatrix& a, DoubleMatrix& y, bool& singular);

}  // namespace shell
