/*
 * Fits a polynomial by reducing the matrix of powers to triangular form and solving from the last
 * coefficient back to the first. The scaling chosen from the x range is stored in the result, so
 * evaluation applies the same mapping as the fit; coefficients are meaningless without that centre
 * and half range.
 */
#include "modelling/PolynomialFit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace modelling {

double FittedPolynomial::operator()(double x) const {
  const double s = (x - Centre) / HalfRange;
  double z = 0;
  // Horner's scheme from the highest power down. Testing before decrementing lets the unsigned
  // index reach 0 without wrapping. Coefficients 1, 2, 3 at s = 0.5 give 3, then 3.5, then 2.75.
  for (std::size_t k = Coefficients.size(); k-- > 0;) z = z * s + Coefficients[k];
  return z;
}

std::optional<FittedPolynomial> FitLeastSquaresPolynomial(const std::vector<double>& xs,
                                                          const std::vector<double>& zs, int32_t order) {
  // Surplus entries of the longer vector are ignored.
  const std::size_t rows = std::min(xs.size(), zs.size());
  if (order < 0 || rows == 0) return std::nullopt;
  const std::size_t columns = static_cast<std::size_t>(order) + 1;
  if (rows < columns) return std::nullopt;

  const auto [minX, maxX] = std::minmax_element(xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(rows));
  FittedPolynomial fit;
  fit.Centre = 0.5 * (*minX + *maxX);
  fit.HalfRange = 0.5 * (*maxX - *minX);
  // When the positions coincide only a constant is determined. A half range of 1 then keeps the
  // scaling divisible, and the fit becomes the mean of the z values.
  if (fit.HalfRange <= 0) {
    if (order > 0) return std::nullopt;
    fit.HalfRange = 1;
  }

  // The Vandermonde matrix of the scaled positions, column by column, and the right-hand side.
  std::vector<std::vector<double>> a(columns, std::vector<double>(rows));
  std::vector<double> b(zs.begin(), zs.begin() + static_cast<std::ptrdiff_t>(rows));
  for (std::size_t i = 0; i < rows; ++i) {
    const double s = (xs[i] - fit.Centre) / fit.HalfRange;
    double power = 1;
    // With x from 0 to 10, the position 2.5 scales to -0.5 and fills its row with 1, -0.5, 0.25
    // and so on.
    for (std::size_t k = 0; k < columns; ++k, power *= s) a[k][i] = power;
  }

  // Householder reflections turn a into R and apply the same to b.
  double largestDiagonal = 0;
  std::vector<double> diagonal(columns);
  for (std::size_t k = 0; k < columns; ++k) {
    double norm = 0;
    for (std::size_t i = k; i < rows; ++i) norm += a[k][i] * a[k][i];
    norm = std::sqrt(norm);
    // Alpha takes the sign opposite to the pivot, so subtracting it from v[0] adds magnitudes and
    // loses no digits to cancellation.
    const double alpha = a[k][k] > 0 ? -norm : norm;
    diagonal[k] = alpha;
    largestDiagonal = std::max(largestDiagonal, std::fabs(alpha));
    if (norm == 0) continue;
    std::vector<double> v(a[k].begin() + static_cast<std::ptrdiff_t>(k), a[k].end());
    v[0] -= alpha;
    double vv = 0;
    for (const double e : v) vv += e * e;
    if (vv == 0) continue;
    const auto reflect = [&](std::vector<double>& column) {
      double dot = 0;
      for (std::size_t i = k; i < rows; ++i) dot += v[i - k] * column[i];
      const double factor = 2 * dot / vv;
      for (std::size_t i = k; i < rows; ++i) column[i] -= factor * v[i - k];
    };
    // Column k itself is not reflected: its new diagonal is kept in `diagonal`, and its entries
    // from row k down are not read again.
    for (std::size_t j = k + 1; j < columns; ++j) reflect(a[j]);
    reflect(b);
  }
  // A vanishing diagonal of R: the positions do not determine the polynomial.
  for (const double d : diagonal)
    if (std::fabs(d) <= 1e-10 * largestDiagonal || d == 0) return std::nullopt;

  // Back substitution: a[j][k] with j > k is row k, column j of R. The entries of b past the last
  // column hold the residual and are not needed. The check above guarantees nonzero divisors.
  fit.Coefficients.assign(columns, 0);
  for (std::size_t k = columns; k-- > 0;) {
    double sum = b[k];
    for (std::size_t j = k + 1; j < columns; ++j) sum -= a[j][k] * fit.Coefficients[j];
    fit.Coefficients[k] = sum / diagonal[k];
  }
  return fit;
}

}  // namespace modelling
